#include "testing/multi_internet_core.h"

#include "testing/capture_network.h"
#include "testing/initial_data_service.h"
#include "testing/multi_internet_network.h"
#include "testing/private_network.h"

#include <vector>

namespace testing_support {
namespace {

std::string provider_side(int link) {
    return "isp" + std::to_string(link) + "c";
}

std::string core_side(int link) {
    return "core" + std::to_string(link);
}

std::string link_address(int link, int end) {
    return "172.16." + std::to_string(link) + "." + std::to_string(end);
}

constexpr std::uint16_t bridge_tcp_port = 47001;
constexpr std::uint16_t bridge_udp_port = 47002;

} // namespace

std::variant<std::unique_ptr<MultiInternetCore>, std::string>
MultiInternetCore::build(MultiInternetNetwork& network) {
    std::unique_ptr<MultiInternetCore> core(new MultiInternetCore());
    core->pki.write_ca_file(core->ca_path);
    if (auto failure = core->space.open(); !failure.empty()) {
        return failure;
    }
    for (int link = 0; link < MultiInternetNetwork::links; ++link) {
        // Made here, each end then moved to its namespace; the pair goes with those namespaces.
        if (auto failure = run_ip_steps({
                {"link", "add", provider_side(link), "type", "veth", "peer", "name", core_side(link)},
                {"link", "set", "dev", provider_side(link), "netns",
                 std::to_string(network.provider_thread_id(link))},
                {"link", "set", "dev", core_side(link), "netns", std::to_string(core->space.thread_id())},
            });
            !failure.empty()) {
            return failure;
        }
        const std::string wan = "10." + std::to_string(link) + ".0.0/24";
        // Runs inside the provider's namespace, so the settings and routes apply to that provider
        // alone. Forwarding is what lets it pass packets between its client link and the core.
        const auto provider = [&] {
            for (const auto& [setting, value] :
                 {std::pair{"net/ipv4/ip_forward", "1"}, std::pair{"net/ipv4/conf/all/rp_filter", "0"}}) {
                if (auto refused = set_private_network_sysctl(setting, value); !refused.empty()) {
                    return refused;
                }
            }
            return run_ip_steps({
                {"addr", "add", link_address(link, 1) + "/24", "dev", provider_side(link)},
                {"link", "set", "dev", provider_side(link), "up"},
                {"route", "add", "198.18.0.0/24", "via", link_address(link, 2)},
            });
        };
        if (auto failure = network.in_provider(link, provider); !failure.empty()) {
            return failure;
        }
        if (auto failure = core->space.run([&] {
                return run_ip_steps({
                    {"addr", "add", link_address(link, 2) + "/24", "dev", core_side(link)},
                    {"link", "set", "dev", core_side(link), "up"},
                    {"route", "add", wan, "via", link_address(link, 1)},
                });
            });
            !failure.empty()) {
            return failure;
        }
    }
    if (auto failure = core->space.run([&] {
            if (auto refused = set_private_network_sysctl("net/ipv4/conf/all/rp_filter", "0");
                !refused.empty()) {
                return refused;
            }
            // These addresses must exist before `start_services`, because binding to an address
            // the namespace does not have fails.
            if (auto refused = run_ip_steps({
                    {"link", "set", "lo", "up"},
                    {"addr", "add", std::string(web_api_host) + "/32", "dev", "lo"},
                    {"addr", "add", bridge_ipv4(1) + "/32", "dev", "lo"},
                    {"addr", "add", bridge_ipv4(2) + "/32", "dev", "lo"},
                });
                !refused.empty()) {
                return refused;
            }
            return core->start_services();
        });
        !failure.empty()) {
        return failure;
    }
    // Runs in the caller's namespace, not the core's. "replace" also succeeds where a default
    // route is already present.
    if (auto failure = run_ip(
            {"route", "replace", "default", "via", "10.0.0.1", "dev", MultiInternetNetwork::device(0)});
        !failure.empty()) {
        return failure;
    }
    return core;
}

// On the core's thread: the I/O thread it starts lives in the core too.
std::string MultiInternetCore::start_services() {
    // First, because every server below is built on this thread's context.
    io = std::make_unique<IoThread>();
    login = std::make_unique<LoginService>();
    login->add_account({.email = account_email, .password = account_password});
    events = std::make_unique<ServerEventsService>();
    WebApiServer::Options options;
    options.address = web_api_host;
    options.port = web_api_port;
    options.keep_records = false;
    web_api = std::make_unique<WebApiServer>(io->io_context(), pki.localhost(), options);
    login->install(*web_api);
    events->install(*web_api);
    auto data = loopback_initial_data({bridge_tcp_port, bridge_udp_port});
    for (int bridge = 0; bridge < data.sorted_bridges_size(); ++bridge) {
        auto& record = *data.mutable_sorted_bridges(bridge);
        // The record's id picks the address: bridge 1 becomes 198.18.0.2. Ids here have to agree
        // with those given to the relay below, or clients would be sent to an address without a
        // bridge.
        record.set_ipv4(bridge_ipv4(record.id()));
        record.clear_ipv6();
    }
    serve_initial_data(*web_api, data);
    serve_remote_pings(*web_api, data.remote_pings3());

    // Has to exist before the relay's options are filled in, since its address and ports are read
    // from it there.
    echo_server = std::make_unique<EchoServer>(io->io_context(), boost::asio::ip::make_address(web_api_host));
    RelayServer::Options relay;
    relay.bridges.clear();
    for (const std::uint32_t id : {1U, 2U}) {
        RelayServer::BridgeOptions bridge;
        bridge.id = id;
        bridge.ipv4 = boost::asio::ip::make_address_v4(bridge_ipv4(static_cast<int>(id)));
        bridge.ipv6 = false;
        bridge.high_udp_port = false;
        bridge.tcp_port = bridge_tcp_port;
        bridge.udp_port = bridge_udp_port;
        relay.bridges.push_back(bridge);
    }
    relay.final_server_aliases = {"fra", "ams"};
    relay.destination_override = RelayServer::Options::Destination{
        echo_server->address(), echo_server->tcp_port(), echo_server->udp_port()};
    relay_server = std::make_unique<RelayServer>(io->io_context(), std::move(relay));
    return {};
}

// Also runs for a core whose `build` failed halfway, hence the check for a null `web_api` and the
// ignored result of deleting a route that may never have been added. `login` and `events` are left
// to member destruction, which comes after the server that calls them is gone.
MultiInternetCore::~MultiInternetCore() {
    (void)run_ip({"route", "del", "default", "via", "10.0.0.1", "dev", MultiInternetNetwork::device(0)});
    // The stand-ins before their context, the context before the namespace of their sockets.
    if (web_api) {
        web_api->stop();
    }
    relay_server.reset();
    web_api.reset();
    echo_server.reset();
    io.reset();
}

} // namespace testing_support

// Multi-internet end to end: a session logged in to the service's stand-ins in a core namespace
// behind three providers, each forwarding its client link to the core without address
// translation. Once the network map has the three links as its interfaces, its latency probes
// leave by each of them, and the relay sees each link's own client address.
#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/capture_network.h"
#include "testing/multi_internet_core.h"
#include "testing/multi_internet_network.h"
#include "testing/run_coroutine.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <net/if.h>
#include <string>
#include <variant>
#include <vector>

namespace libquorvel {
namespace {

using namespace std::chrono_literals;
using testing_support::MultiInternetCore;
using testing_support::MultiInternetNetwork;
namespace ip = boost::asio::ip;

constexpr int links = MultiInternetNetwork::links;
// Generous: background pinging takes one bridge a pass, and the machine is loaded.
constexpr auto patience = 120s;

std::vector<ip::address> client_addresses() {
    std::vector<ip::address> addresses;
    for (int link = 0; link < links; ++link) {
        addresses.push_back(ip::make_address(MultiInternetNetwork::client_ipv4(link)));
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// What the client's interface list hands the map for each link.
NetworkInterfaces link_interfaces() {
    NetworkInterfaces list;
    for (int link = 0; link < links; ++link) {
        auto record = std::make_shared<NetworkInterface>();
        record->id = NetworkInterfaceID(
            static_cast<std::int32_t>(::if_nametoindex(MultiInternetNetwork::device(link).c_str())));
        record->ipv4 = ip::make_address_v4(MultiInternetNetwork::client_ipv4(link)).to_bytes();
        list.push_back(std::move(record));
    }
    return list;
}

// What came back to each pool, by its ID, through the process-wide callback.
std::map<std::uint32_t, std::string> echoed;

// The client addresses the relay's sockets of every session came from, sorted and distinct.
std::vector<ip::address> relay_socket_sources(const testing_support::RelayServer& relay) {
    std::vector<ip::address> sources;
    for (const auto& session : relay.sessions()) {
        for (const auto& link : session.links) {
            sources.push_back(link.peer);
        }
    }
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    return sources;
}

// Opens `count` TCP connections of the app to the first final server, each sending a text of its
// own, and runs the context until each text came back and the relay's sockets came from every
// link, or time ran out: empty, or what was missing.
std::string connect_over_every_link(const std::shared_ptr<API>& api, boost::asio::io_context& context,
                                    const testing_support::RelayServer& relay, int count) {
    echoed.clear();
    quorvel_callback_connection_payload_received = [](BridgePool& pool, const char* data,
                                                      std::size_t length) {
        echoed[pool.get_id().value].append(data, length);
    };
    CreateConnectionArgs args;
    args.target = AppID{1};
    args.protocol = connection_protocol_tcp;
    args.tcp_routes = 2;
    args.fs_choice = FinalServerID{1};
    // The relay sends every session to its echo server whatever it names.
    args.destination = QUORVEL_HOST_ADDRESS{4, {30, 20, 10, 45}};
    args.port = 7000;
    args.process = std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});
    std::vector<std::pair<std::shared_ptr<BridgePool>, std::string>> pools;
    for (int n = 0; n < count; ++n) {
        auto made = api->create_bridge_pool(args);
        if (auto* error = std::get_if<Error>(&made)) {
            return "connection " + std::to_string(n) + ": " + std::string(error->text());
        }
        auto pool = std::get<std::shared_ptr<BridgePool>>(std::move(made));
        const std::string text = "game data of connection " + std::to_string(n);
        if (pool->start(nullptr, 0) != 0 || pool->send_payload(text.data(), text.size()) != 0) {
            return "connection " + std::to_string(n) + " did not start";
        }
        pools.emplace_back(std::move(pool), text);
    }
    const auto expected = client_addresses();
    const auto done = [&] {
        return std::all_of(
                   pools.begin(), pools.end(),
                   [](const auto& entry) { return echoed[entry.first->get_id().value] == entry.second; }) &&
               relay_socket_sources(relay) == expected;
    };
    const auto deadline = std::chrono::steady_clock::now() + patience;
    context.restart();
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        context.run_one_for(50ms);
    }
    std::string missing;
    for (const auto& [pool, text] : pools) {
        if (echoed[pool->get_id().value] != text) {
            missing += " connection " + std::to_string(pool->get_id().value) + " got back \"" +
                       echoed[pool->get_id().value] + "\";";
        }
    }
    missing += " relay sockets came from:";
    for (const auto& source : relay_socket_sources(relay)) {
        missing += " " + source.to_string();
    }
    const bool succeeded = done();
    for (const auto& [pool, text] : pools) {
        pool->close("test over");
    }
    quorvel_callback_connection_payload_received = nullptr;
    return succeeded ? std::string()
                     : "not every connection went through or not every link was used;" + missing;
}

// Empty when each bridge saw probes from exactly the three client addresses, the map holds an IPv4
// ping of each bridge under each interface, and connections then open relay sockets from each
// link; otherwise what was missing when time ran out.
std::string probe_and_connect_over_every_link() {
    auto built = MultiInternetNetwork::build();
    if (auto* failure = std::get_if<std::string>(&built)) {
        return "the provider network: " + *failure;
    }
    auto network = std::move(std::get<std::unique_ptr<MultiInternetNetwork>>(built));
    auto behind = MultiInternetCore::build(*network);
    if (auto* failure = std::get_if<std::string>(&behind)) {
        return "the core: " + *failure;
    }
    auto core = std::move(std::get<std::unique_ptr<MultiInternetCore>>(behind));

    // The login and the downloads take the default route, mi0.
    auto context = std::make_shared<boost::asio::io_context>();
    auto api = std::make_shared<API>(context);
    const char* host = MultiInternetCore::web_api_host;
    const std::uint16_t port = MultiInternetCore::web_api_port;
    api->get_web_service()->set_trusted_ca_file__threadsafe(core->ca_file());
    api->get_web_service()->set_endpoints__threadsafe(&host, &port, 1);
    // Probes the relay stand-in answers (it does not play the bridges' ICMP), in this child alone.
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::udp;
    (void)api->set_background_routes_update(true);
    StartupOptions options;
    options.email = MultiInternetCore::account_email;
    options.credentials = PlainPassword{MultiInternetCore::account_password};
    options.language = "en";
    options.client_version = "2.0.0";
    options.os_version = "Linux";
    if (const auto error = testing_support::run_coroutine(*context, api->start(options)); error.failed()) {
        return "the start: " + std::string(error.text());
    }
    const auto map = api->get_nullable_network_map();
    const auto interfaces = link_interfaces();
    map->set_multi_internet_interfaces(interfaces);

    const auto expected = client_addresses();
    const auto all_probed = [&] {
        for (const std::uint32_t bridge : {1U, 2U}) {
            auto sources = core->relay().probe_sources(bridge);
            std::sort(sources.begin(), sources.end());
            if (sources != expected) {
                return false;
            }
        }
        for (const auto& record : interfaces) {
            for (const std::int32_t bridge : {1, 2}) {
                const auto ping = map->get_ping_from_client_to_bridge(record->id, BridgeServerID(bridge));
                const auto* measured = std::get_if<DualStackPing>(&ping);
                if (measured == nullptr || !measured->ipv4) {
                    return false;
                }
            }
        }
        return true;
    };
    // The session's own loop pings on this thread.
    context->restart();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!all_probed() && std::chrono::steady_clock::now() < deadline) {
        context->run_one_for(100ms);
    }
    std::string missing;
    for (const std::uint32_t bridge : {1U, 2U}) {
        missing += " bridge " + std::to_string(bridge) + " probed from:";
        for (const auto& source : core->relay().probe_sources(bridge)) {
            missing += " " + source.to_string();
        }
    }
    std::string failure = all_probed() ? std::string() : "not every link probed every bridge;" + missing;
    if (failure.empty()) {
        // Enough connections that each link's routes get some.
        failure = connect_over_every_link(api, *context, core->relay(), 6);
    }
    api->stop();
    context->restart();
    context->poll();
    return failure;
}

TEST(MultiInternetEndToEnd, EveryLinkProbesAndCarriesConnectionsFromItsOwnAddress) {
    std::string skip;
    const auto outcome = testing_support::run_in_capture_namespace(probe_and_connect_over_every_link, skip);
    if (!outcome) {
        GTEST_SKIP() << "no network namespace of our own: " << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace libquorvel

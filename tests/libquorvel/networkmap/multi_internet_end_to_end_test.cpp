// Multi-internet end to end: a session logged in to the service's stand-ins in a core namespace
// behind three providers, each forwarding its client link to the core without address
// translation. Once the network map has the three links as its interfaces, its latency probes
// leave by each of them, and the relay sees each link's own client address.
#include "libquorvel/api/api.h"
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

// Empty when each bridge saw probes from exactly the three client addresses and the map holds an
// IPv4 ping of each bridge under each interface; otherwise what was missing when time ran out.
std::string probe_over_every_link() {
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
    const bool done = all_probed();
    api->stop();
    context->restart();
    context->poll();
    return done ? std::string() : "not every link probed every bridge;" + missing;
}

TEST(MultiInternetEndToEnd, EveryLinkProbesEveryBridgeFromItsOwnAddress) {
    std::string skip;
    const auto outcome = testing_support::run_in_capture_namespace(probe_over_every_link, skip);
    if (!outcome) {
        GTEST_SKIP() << "no network namespace of our own: " << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace libquorvel

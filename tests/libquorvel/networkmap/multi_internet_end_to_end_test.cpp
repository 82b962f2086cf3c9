// Multi-internet end to end: a session logged in to the service's stand-ins in a core namespace
// behind three providers, each forwarding its client link to the core without address
// translation, so the relay sees which link each probe and relay socket left by. The network map
// gets the links the user enabled as its interfaces: probes and connections must leave by each of
// them and by no other, by the default route alone once multi-internet is off, and a link that
// carries nothing must get no measurement.
#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/log_capture.h"
#include "testing/multi_internet_core.h"
#include "testing/multi_internet_network.h"
#include "testing/run_coroutine.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <net/if.h>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace libquorvel {
namespace {

using namespace std::chrono_literals;
using testing_support::MultiInternetCore;
using testing_support::MultiInternetNetwork;
namespace ip = boost::asio::ip;

// Generous: background pinging takes one bridge a pass, and the machine is loaded.
constexpr auto patience = 120s;
constexpr std::int32_t bridges[] = {1, 2};

// What came back to each pool, by its ID, through the process-wide callback.
std::map<std::uint32_t, std::string> echoed;

std::vector<ip::address> addresses_of(const std::vector<int>& links) {
    std::vector<ip::address> addresses;
    for (const int link : links) {
        addresses.push_back(ip::make_address(MultiInternetNetwork::client_ipv4(link)));
    }
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

std::string text_of(const std::vector<ip::address>& addresses) {
    std::string text;
    for (const auto& address : addresses) {
        text += " " + address.to_string();
    }
    return text.empty() ? " nothing" : text;
}

NetworkInterfaceID interface_id(int link) {
    return NetworkInterfaceID(
        static_cast<std::int32_t>(::if_nametoindex(MultiInternetNetwork::device(link).c_str())));
}

// What the client's interface list hands the map for these links.
NetworkInterfaces interfaces_of(const std::vector<int>& links) {
    NetworkInterfaces list;
    for (const int link : links) {
        auto record = std::make_shared<NetworkInterface>();
        record->id = interface_id(link);
        record->ipv4 = ip::make_address_v4(MultiInternetNetwork::client_ipv4(link)).to_bytes();
        list.push_back(std::move(record));
    }
    return list;
}

// The providers, the core and a session started on it; the session's loop runs on this thread
// whenever a step waits.
class MultiInternetSession {
public:
    // Empty when the session runs, otherwise what went wrong.
    std::string open() {
        auto built = MultiInternetNetwork::build();
        if (auto* failure = std::get_if<std::string>(&built)) {
            return "the provider network: " + *failure;
        }
        network = std::move(std::get<std::unique_ptr<MultiInternetNetwork>>(built));
        auto behind = MultiInternetCore::build(*network);
        if (auto* failure = std::get_if<std::string>(&behind)) {
            return "the core: " + *failure;
        }
        core = std::move(std::get<std::unique_ptr<MultiInternetCore>>(behind));

        // The login and the downloads take the default route, mi0.
        const char* host = MultiInternetCore::web_api_host;
        const std::uint16_t port = MultiInternetCore::web_api_port;
        api->get_web_service()->set_trusted_ca_file__threadsafe(core->ca_file());
        api->get_web_service()->set_endpoints__threadsafe(&host, &port, 1);
        // Probes the relay stand-in answers (it does not play the bridges' ICMP), in this child alone.
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::udp;
        (void)api->set_background_routes_update(true);
        options.email = MultiInternetCore::account_email;
        options.credentials = PlainPassword{MultiInternetCore::account_password};
        options.language = "en";
        options.client_version = "2.0.0";
        options.os_version = "Linux";
        if (const auto error = testing_support::run_coroutine(*context, api->start(options));
            error.failed()) {
            return "the start: " + std::string(error.text());
        }
        map = api->get_nullable_network_map();
        quorvel_callback_connection_payload_received = [](BridgePool& pool, const char* data,
                                                          std::size_t length) {
            echoed[pool.get_id().value].append(data, length);
        };
        return {};
    }

    ~MultiInternetSession() {
        quorvel_callback_connection_payload_received = nullptr;
        api->stop();
        context->restart();
        context->poll();
    }

    void use_links(const std::vector<int>& links) {
        map->set_multi_internet_interfaces(interfaces_of(links));
    }

    // Runs the session's loop until `done` holds; false when time ran out first.
    bool run_until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        context->restart();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            context->run_one_for(50ms);
        }
        return true;
    }

    // Whether the map holds an IPv4 ping of every bridge measured over each interface.
    bool measured(const std::vector<NetworkInterfaceID>& interfaces) const {
        for (const auto id : interfaces) {
            for (const std::int32_t bridge : bridges) {
                const auto ping = map->get_ping_from_client_to_bridge(id, BridgeServerID(bridge));
                const auto* dual = std::get_if<DualStackPing>(&ping);
                if (dual == nullptr || !dual->ipv4) {
                    return false;
                }
            }
        }
        return true;
    }

    std::vector<ip::address> probe_sources(std::int32_t bridge) const {
        auto sources = core->relay().probe_sources(static_cast<std::uint32_t>(bridge));
        std::sort(sources.begin(), sources.end());
        return sources;
    }

    // Opens `count` TCP connections of the app to the first final server, each sending a text of
    // its own; empty once every text came back and the relay sockets of these connections came
    // from exactly `expected`, otherwise what was missing when time ran out.
    std::string connect(int count, const std::vector<ip::address>& expected) {
        std::set<testing_support::relay::SessionId> earlier;
        for (const auto& session : core->relay().sessions()) {
            earlier.insert(session.id);
        }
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
            const std::string text = "game data of connection " + std::to_string(pool->get_id().value);
            if (const int code = pool->start(nullptr, 0); code != 0) {
                const auto errors = log.texts('E');
                return "connection " + std::to_string(n) + " did not start: code " + std::to_string(code) +
                       (errors.empty() ? "" : ", " + errors.back());
            }
            if (const int code = pool->send_payload(text.data(), text.size()); code != 0) {
                return "connection " + std::to_string(n) + " cannot send: code " + std::to_string(code);
            }
            pools.emplace_back(std::move(pool), text);
        }
        const auto sources = [&] {
            std::vector<ip::address> found;
            for (const auto& session : core->relay().sessions()) {
                if (!earlier.contains(session.id)) {
                    for (const auto& link : session.links) {
                        found.push_back(link.peer);
                    }
                }
            }
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
            return found;
        };
        const auto all_back = [&] {
            return std::all_of(pools.begin(), pools.end(), [](const auto& entry) {
                return echoed[entry.first->get_id().value] == entry.second;
            });
        };
        const bool done = run_until([&] { return all_back() && sources() == expected; });
        std::string failure;
        if (!done) {
            failure = all_back() ? "" : "not every connection's data came back;";
            failure += " relay sockets came from" + text_of(sources()) + ", not from" + text_of(expected);
        }
        for (const auto& [pool, text] : pools) {
            pool->close("test over");
        }
        return failure;
    }

    std::unique_ptr<MultiInternetNetwork> network;
    std::unique_ptr<MultiInternetCore> core;

private:
    testing_support::LogCapture log;
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(context);
    std::shared_ptr<NetworkMap> map;
    // Read by the library while it starts.
    StartupOptions options;
};

// The steps in one session, each on what the one before left: the first failure's reason, or empty.
std::string every_link_carries_its_share() {
    MultiInternetSession session;
    if (auto failure = session.open(); !failure.empty()) {
        return failure;
    }
    const std::vector<int> all{0, 1, 2};

    // Every link probes every bridge from its own address, and the map keeps each measurement.
    session.use_links(all);
    if (!session.run_until([&] {
            return session.probe_sources(1) == addresses_of(all) &&
                   session.probe_sources(2) == addresses_of(all) &&
                   session.measured({interface_id(0), interface_id(1), interface_id(2)});
        })) {
        return "probes: bridge 1 from" + text_of(session.probe_sources(1)) + ", bridge 2 from" +
               text_of(session.probe_sources(2));
    }
    if (auto failure = session.connect(6, addresses_of(all)); !failure.empty()) {
        return "all links: " + failure;
    }

    // mi1 disabled: new connections leave it alone.
    session.use_links({0, 2});
    if (auto failure = session.connect(6, addresses_of({0, 2})); !failure.empty()) {
        return "mi1 disabled: " + failure;
    }

    // Multi-internet off: the default interface alone, which the default route takes through mi0.
    session.use_links({});
    if (!session.run_until([&] { return session.measured({NetworkInterfaceID(0)}); })) {
        return "multi-internet off: the default interface never measured both bridges";
    }
    if (auto failure = session.connect(4, addresses_of({0})); !failure.empty()) {
        return "multi-internet off: " + failure;
    }

    // All three again, but mi2's provider drops everything: mi2 gets no measurement, not even one
    // taken over the default route when its probe socket cannot have its cached port. (With no
    // route over an enabled interface a connection finds no routes at all; the client's discovery
    // keeps such a link out of the list.)
    if (auto failure = session.network->blackhole(2, true); !failure.empty()) {
        return failure;
    }
    session.use_links(all);
    if (!session.run_until([&] { return session.measured({interface_id(0), interface_id(1)}); })) {
        return "mi2 blackholed: mi0 and mi1 were never measured again";
    }
    if (session.measured({interface_id(2)})) {
        return "mi2 blackholed: still measured";
    }
    return {};
}

TEST(MultiInternetEndToEnd, EachEnabledLinkCarriesProbesAndConnectionsFromItsOwnAddress) {
    std::string skip;
    const auto outcome = testing_support::run_in_capture_namespace(testing_support::current_gtest(),
                                                                   every_link_carries_its_share, skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no network namespace of our own: " << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace libquorvel

#pragma once

// A network map that knows the bridges of a running relay stand-in, for tests that carry a pool
// through it.

#include "libquorvel/api/api.h"
#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/echo_server.h"
#include "testing/io_thread.h"
#include "testing/relay_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace libquorvel::test {

// The final server the relay stand-in's routes lead to.
inline constexpr std::int32_t fs_id = 3;

// Interfaces 1 and 2 on 127.0.0.1 and 127.0.0.5: two ways out of the machine, for two routes.
inline NetworkInterfaces two_loopback_interfaces() {
    NetworkInterfaces interfaces;
    for (const auto& [interface_id, last_octet] : {std::pair{1, 1}, std::pair{2, 5}}) {
        auto network_interface = std::make_shared<NetworkInterface>();
        network_interface->id = NetworkInterfaceID(interface_id);
        network_interface->ipv4 = {127, 0, 0, static_cast<std::uint8_t>(last_octet)};
        interfaces.push_back(network_interface);
    }
    return interfaces;
}

// Every bridge of the relay, measured from each interface at 10 ms plus its ID (so bridge 1 is
// the best) and from the final server at 5 ms.
inline void add_relay_bridges(NetworkMap& map, const testing_support::RelayServer& relay,
                              const NetworkInterfaces& interfaces, FinalServerID final_server) {
    for (const auto& info : relay.bridges()) {
        Quorvel_WebService_Protocol_L2::BridgeServer message;
        message.set_id(static_cast<std::int32_t>(info.id));
        message.set_ipv4(info.ipv4.to_string());
        message.set_country_code("DE");
        if (info.ipv6) {
            message.set_ipv6(info.ipv6->to_string());
        }
        message.set_tcp_port(info.tcp_port);
        message.set_udp_port(info.udp_port);
        auto bridge = make_bridge_server(message);
        bridge->high_udp_port = info.high_udp_port;
        for (const auto& network_interface : interfaces) {
            bridge->pings[network_interface->id] = DualStackPing{10 + info.id, std::nullopt};
        }
        map.bridges[bridge->id] = bridge;
        (*map.remote_pings->final_to_bridge.write())[final_server][bridge->id] = 5;
    }
}

// The game server's IPv4 address as a pool takes it.
inline QUORVEL_HOST_ADDRESS host_address(const boost::asio::ip::address& address) {
    QUORVEL_HOST_ADDRESS host{4, {}};
    const auto bytes = address.to_v4().to_uint();
    std::memcpy(host.address, &bytes, sizeof(bytes));
    return host;
}

// The relay stand-in's default bridge 1 (127.0.0.2) and a bridge 2 on 127.0.0.3.
inline testing_support::RelayServer::Options two_relay_bridges() {
    testing_support::RelayServer::Options options;
    testing_support::RelayServer::BridgeOptions second;
    second.id = 2;
    second.ipv4 = boost::asio::ip::make_address_v4("127.0.0.3");
    options.bridges.push_back(second);
    return options;
}

// The bound of a test's wait on a live relay. A busy machine makes such a run slow, not stuck, so
// the wait gives up only once nothing has moved for a whole window: neither the counters of the
// relay's sessions nor what the test reports as arrived at the game. The window covers a machine
// several times slower than a quiet one, where a lossy route's retransmission rounds and the
// sanitizers' threads left whole runs still for over 30 s.
class ProgressWatch {
public:
    explicit ProgressWatch(const testing_support::RelayServer& relay,
                           std::chrono::steady_clock::duration window = std::chrono::seconds(120))
        : relay_(relay)
        , window_(window) {}

    bool stalled(std::uint64_t arrived) {
        const auto now = std::chrono::steady_clock::now();
        // The relay's counters are copied under its lock: a look every 100 ms is enough.
        if (now - last_look_ < std::chrono::milliseconds(100)) {
            return false;
        }
        last_look_ = now;
        auto seen = counters(arrived);
        if (seen != last_seen_) {
            last_seen_ = std::move(seen);
            last_change_ = now;
            return false;
        }
        return now - last_change_ > window_;
    }

private:
    std::vector<std::uint64_t> counters(std::uint64_t arrived) const {
        std::vector<std::uint64_t> seen{arrived};
        for (const auto& session : relay_.sessions()) {
            seen.insert(seen.end(),
                        {session.upstream_bytes, session.upstream_packets, session.duplicates,
                         session.downstream_packets, session.unconfirmed, session.confirmations_sent,
                         session.keep_alive_requests, session.links.size(),
                         static_cast<std::uint64_t>(session.fin_from_client) + 2u * session.fin_to_client +
                             4u * session.fin_from_destination + 8u * session.rst + 16u * session.ended});
        }
        return seen;
    }

    const testing_support::RelayServer& relay_;
    std::chrono::steady_clock::duration window_;
    std::chrono::steady_clock::time_point last_look_{};
    std::chrono::steady_clock::time_point last_change_ = std::chrono::steady_clock::now();
    std::vector<std::uint64_t> last_seen_;
};

// The relay stand-in on a thread of its own with an echo server behind it as the game server, and
// a library session of the stand-in's user whose network map starts empty.
struct RelaySession {
    explicit RelaySession(testing_support::RelayServer::Options options)
        : relay{relay_thread.io_context(), std::move(options)} {
        ApiTestAccess::user_email(*api) = "player@quorvel.test";
        ApiTestAccess::network_map(*api) = map;
    }

    testing_support::IoThread relay_thread;
    // The game server the relay connects each session to, by its kind.
    testing_support::EchoServer destination{relay_thread.io_context()};
    testing_support::RelayServer relay;
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(context);
    std::shared_ptr<NetworkMap> map = make_empty_network_map();
};

} // namespace libquorvel::test

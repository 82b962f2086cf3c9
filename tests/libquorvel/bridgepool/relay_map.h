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

#include <cstring>
#include <memory>
#include <utility>

namespace libquorvel::test {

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

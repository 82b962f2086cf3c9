#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/io_thread.h"
#include "testing/log_capture.h"
#include "testing/relay_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
using namespace std::chrono_literals;

constexpr std::int32_t fs_id = 3;
constexpr const char* fs_alias = "fs-local";

// Two bridges of the relay stand-in on 127.0.0.2 and 127.0.0.3 (and ::1), known to a network
// map with two local interfaces, and a session that knows the user.
struct RelayNetwork {
    testing_support::IoThread relay_thread;
    testing_support::RelayServer relay{relay_thread.io_context(), relay_options()};
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(context);
    std::shared_ptr<NetworkMap> map = test::make_empty_network_map();
    std::shared_ptr<const App> app = test::make_app(7);
    std::shared_ptr<const FinalServer> fs = make_fs();
    std::shared_ptr<const ProcessInformation> process =
        std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});

    static testing_support::RelayServer::Options relay_options() {
        testing_support::RelayServer::Options options;
        testing_support::RelayServer::BridgeOptions second;
        second.id = 2;
        second.ipv4 = boost::asio::ip::make_address_v4("127.0.0.3");
        options.bridges.push_back(second);
        return options;
    }

    static std::shared_ptr<const FinalServer> make_fs() {
        Quorvel_WebService_Protocol_L2::FinalServer message;
        message.set_id(fs_id);
        message.set_alias(fs_alias);
        message.set_country_code("DE");
        return test::make_final_server(message);
    }

    RelayNetwork() {
        ApiTestAccess::user_email(*api) = "player@quorvel.test";
        ApiTestAccess::network_map(*api) = map;

        NetworkInterfaces interfaces;
        for (const auto& [interface_id, last_octet] : {std::pair{1, 1}, std::pair{2, 5}}) {
            auto network_interface = std::make_shared<NetworkInterface>();
            network_interface->id = NetworkInterfaceID(interface_id);
            network_interface->ipv4 = {127, 0, 0, static_cast<std::uint8_t>(last_octet)};
            interfaces.push_back(network_interface);
        }
        *map->interfaces.write() = interfaces;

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
            auto bridge = test::make_bridge_server(message);
            bridge->high_udp_port = info.high_udp_port;
            for (const auto& network_interface : interfaces) {
                bridge->pings[network_interface->id] = DualStackPing{10 + info.id, std::nullopt};
            }
            map->bridges[bridge->id] = bridge;
            (*map->remote_pings->final_to_bridge.write())[FinalServerID(fs_id)][bridge->id] = 5;
        }
    }

    std::shared_ptr<BridgePool> make_pool(DesiredRoutes routes, int protocol = connection_protocol_tcp) {
        const auto id = ApiTestAccess::ids(*api).acquire().value();
        QUORVEL_HOST_ADDRESS destination{4, {}};
        const auto loopback = boost::asio::ip::make_address_v4("127.0.0.1").to_uint();
        std::memcpy(destination.address, &loopback, sizeof(loopback));
        return std::make_shared<BridgePool>(api, id, app, nullptr, protocol, routes, fs, destination, 9,
                                            process);
    }

    // Runs the pool's context until `done` holds; false after 10 s without it.
    template <typename Predicate>
    bool run_until(Predicate done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        context->restart();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            context->run_one_for(20ms);
        }
        return true;
    }

    std::vector<testing_support::RelayServer::SessionInfo> sessions() const { return relay.sessions(); }
};

TEST(BridgePoolSetup, SendsQueuedDataThenTheProcessInformation) {
    RelayNetwork network;
    auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
    const std::string payload = "first datagram";
    ASSERT_EQ(pool->start(payload.data(), payload.size()), 0);
    ASSERT_TRUE(network.run_until([&] {
        const auto sessions = network.sessions();
        return sessions.size() == 1 && sessions[0].upstream_bytes == payload.size() &&
               sessions[0].process_id.has_value();
    }));
    const auto session = network.sessions()[0];
    EXPECT_EQ(session.app_id, 7u);
    EXPECT_FALSE(session.community_server_id.has_value());
    EXPECT_EQ(session.process_name, "game");
    EXPECT_EQ(session.process_id, 42u);
    EXPECT_EQ(session.flags, 0x09);
    pool->close("test over");
}

TEST(BridgePoolSetup, FailuresBeforeAnyRouteOpens) {
    const testing_support::LogCapture capture;
    RelayNetwork network;
    ApiTestAccess::user_email(*network.api).clear();
    EXPECT_EQ(network.make_pool(DesiredRoutes{1, 0})->start(nullptr, 0), 15);

    ApiTestAccess::user_email(*network.api) = "player@quorvel.test";
    ApiTestAccess::network_map(*network.api).reset();
    EXPECT_EQ(network.make_pool(DesiredRoutes{1, 0})->start(nullptr, 0), 79);
}

} // namespace
} // namespace libquorvel

#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/bridgepool/spare_route_search.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/pool_fixture.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
using SocketAccess = BridgePoolSocketTestAccess;
using Clock = BridgePool::Clock;
using namespace std::chrono_literals;
using Match = testing_support::LogCapture::Match;

std::vector<BridgeServerID> ids(std::initializer_list<std::int32_t> values) {
    std::vector<BridgeServerID> out;
    for (const auto value : values) {
        out.emplace_back(value);
    }
    return out;
}

TEST(SpareRouteSearch, ClearsTheTriedBridgesOnceThenGivesUp) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> answers; // 0 finds bridge 9
        std::vector<BridgeServerID> ignored;
        bool found;
        std::size_t queries;
        std::vector<BridgeServerID> ignored_after;
    };
    const std::vector<Case> cases = {
        {"found at once", {0}, ids({1, 2}), true, 1, ids({1, 2, 9})},
        {"not found twice", {not_found, not_found}, ids({1, 2}), false, 2, {}},
        {"found after clearing", {not_found, 0}, ids({1, 2}), true, 2, ids({9})},
        {"other error reuses at once", {bad_input}, ids({1, 2}), false, 1, ids({1, 2})},
        {"nothing to clear", {not_found}, {}, false, 1, {}},
    };
    for (const auto& c : cases) {
        std::size_t asked = 0;
        std::vector<std::vector<BridgeServerID>> excluded_seen;
        const failover::SpareRouteQuery query = [&](std::span<const BridgeServerID> excluded, Route& route) {
            excluded_seen.emplace_back(excluded.begin(), excluded.end());
            const auto answer = c.answers.at(asked++);
            if (answer == 0) {
                route = Route{BridgeServerID(9), BridgeServerID(0), 20, 0};
            }
            return answer;
        };
        auto ignored = c.ignored;
        const auto route = failover::find_spare_route(BridgePoolID(1), BridgeServerID(2), ignored, query,
                                                      [](BridgeServerID) { return std::string(); });
        EXPECT_EQ(route.has_value(), c.found) << c.name;
        EXPECT_EQ(asked, c.queries) << c.name;
        EXPECT_EQ(ignored, c.ignored_after) << c.name;
        EXPECT_EQ(excluded_seen.front(), c.ignored) << c.name;
    }
}

// A session whose network map knows bridges 1-4 over the default interface, each usable as a
// spare, and a pool with one unopened IPv4 relay socket per bridge in `slots`.
struct FailoverPool {
    test::PoolArgs args;
    std::shared_ptr<NetworkMap> map = test::make_empty_network_map();
    std::shared_ptr<BridgePool> pool;
    std::shared_ptr<NetworkInterface> default_interface = std::make_shared<NetworkInterface>();
    Clock::time_point now = Clock::now();

    explicit FailoverPool(std::initializer_list<std::int32_t> slots, std::int32_t known_bridges = 4) {
        ApiTestAccess::network_map(*args.api) = map;
        auto apps = std::make_shared<AppsMap>();
        (*apps)[AppID(7)] = test::make_app(7);
        ApiTestAccess::apps(*args.api) = apps;
        for (std::int32_t id = 1; id <= known_bridges; ++id) {
            Quorvel_WebService_Protocol_L2::BridgeServer message;
            message.set_id(id);
            message.set_ipv4("127.0.0." + std::to_string(id + 1));
            message.set_ipv6("::1");
            message.set_country_code("DE");
            message.set_tcp_port(9);
            message.set_udp_port(9);
            auto bridge = test::make_bridge_server(message);
            // The higher the ID, the better the bridge, so the search order is plain to see.
            bridge->pings[default_interface->id] = DualStackPing{static_cast<Ping>(100 - id), std::nullopt};
            map->bridges[bridge->id] = bridge;
            (*map->remote_pings->final_to_bridge.write())[FinalServerID(3)][bridge->id] = 5;
        }
        pool = args.make();
        for (const auto id : slots) {
            add_socket(id, BridgePoolSocket::flag_ipv4, default_interface);
        }
    }

    std::shared_ptr<BridgePoolSocket> add_socket(std::int32_t bridge, std::uint8_t version_flag,
                                                 std::shared_ptr<NetworkInterface> network_interface) {
        auto socket = std::make_shared<BridgePoolSocket>(
            args.io, pool->get_id(), BridgeProtocol::tcp,
            Route{BridgeServerID(bridge), BridgeServerID(0), 10, 0}, std::move(network_interface));
        socket->set_flag(version_flag);
        SocketAccess::last_receive_time(*socket) = now;
        Access::sockets(*pool).push_back(socket);
        return socket;
    }

    std::shared_ptr<BridgePoolSocket> slot(std::size_t index) { return Access::sockets(*pool)[index]; }

    // A replacement's pending connect holds the pool, and the pool its context: closing cancels
    // the connect, and running the context lets the cancelled completion go.
    ~FailoverPool() {
        pool->close("test over");
        args.io->restart();
        args.io->run_for(1s);
    }
};

TEST(BridgePoolFailover, FirstSearchAvoidsEveryActiveBridge) {
    FailoverPool fixture({1, 2, 3});
    const auto failed = fixture.slot(1);

    Access::fail(*fixture.pool, 1, fixture.now);

    EXPECT_TRUE(failed->is_closed());
    ASSERT_NE(fixture.slot(1), failed);
    EXPECT_EQ(fixture.slot(1)->get_route().first_bridge, BridgeServerID(4));
    EXPECT_EQ(Access::ignored_bridges(*fixture.pool), ids({1, 3, 2, 4}));
}

TEST(BridgePoolFailover, IpV6SocketRetriesTheSameRouteOverIpV4) {
    FailoverPool fixture({});
    const auto failed = fixture.add_socket(2, BridgePoolSocket::flag_ipv6, fixture.default_interface);

    Access::fail(*fixture.pool, 0, fixture.now);

    const auto replacement = fixture.slot(0);
    ASSERT_NE(replacement, failed);
    EXPECT_EQ(replacement->get_route(), failed->get_route());
    EXPECT_TRUE(replacement->has_flag(BridgePoolSocket::flag_ipv4));
    EXPECT_TRUE(Access::ignored_bridges(*fixture.pool).empty());
}

TEST(BridgePoolFailover, FailedIpV4RetryGoesOnToTheSpareSearch) {
    testing_support::LogCapture log;
    // Bridge 5 is unknown to the map, so its IPv4 retry cannot even start.
    FailoverPool fixture({});
    const auto failed = fixture.add_socket(5, BridgePoolSocket::flag_ipv6, fixture.default_interface);

    Access::fail(*fixture.pool, 0, fixture.now);
    EXPECT_EQ(fixture.slot(0), failed);
    EXPECT_EQ(log.count("Cannot initiate spare bridge connection", 'E', Match::part), 1u);

    Access::fail(*fixture.pool, 0, fixture.now + 1s);
    EXPECT_EQ(log.count("Attempt to use IPv4 for bridge 5", 'D', Match::part), 1u);
    EXPECT_EQ(log.count("Search for spare bridge to replace socket of bridge #5", 'D', Match::part), 1u);
    ASSERT_NE(fixture.slot(0), failed);
    EXPECT_EQ(fixture.slot(0)->get_route().first_bridge, BridgeServerID(4));
}

TEST(BridgePoolFailover, NoSpareLeftReusesTheFailedBridge) {
    testing_support::LogCapture log;
    FailoverPool fixture({2}, 2);
    // Without a measured ping to the final server neither bridge can be a spare.
    fixture.map->remote_pings->final_to_bridge.write()->clear();
    Access::ignored_bridges(*fixture.pool) = ids({1});
    const auto failed = fixture.slot(0);

    Access::fail(*fixture.pool, 0, fixture.now);

    // Not found with {1, 2} excluded clears the list; not found again with it empty gives up.
    EXPECT_EQ(log.count("Search for spare bridge", 'D', Match::part), 2u);
    EXPECT_EQ(log.count("Clear ignored bridges to try again...", 'W', Match::part), 2u);
    EXPECT_EQ(log.count("No spare route found, current route will be reused...", 'W', Match::part), 1u);
    ASSERT_NE(fixture.slot(0), failed);
    EXPECT_EQ(fixture.slot(0)->get_route(), (Route{BridgeServerID(2), BridgeServerID(0), 0, 0}));
}

TEST(BridgePoolFailover, LostInterfaceWarnsEveryTickAndSearchesNothing) {
    testing_support::LogCapture log;
    FailoverPool fixture({});
    auto gone = std::make_shared<NetworkInterface>();
    gone->id = NetworkInterfaceID(2);
    gone->ipv4 = {192, 0, 2, 77}; // not an address of this machine
    const auto failed = fixture.add_socket(1, BridgePoolSocket::flag_ipv4, gone);

    for (int tick = 0; tick < 2; ++tick) {
        Access::fail(*fixture.pool, 0, fixture.now + std::chrono::seconds(tick));
        EXPECT_EQ(fixture.slot(0), failed);
    }
    EXPECT_EQ(log.count("now the interface is not available", 'W', Match::part), 2u);
    EXPECT_EQ(log.count("Search for spare bridge", 'D', Match::part), 0u);
    EXPECT_TRUE(Access::ignored_bridges(*fixture.pool).empty());
}

TEST(BridgePoolFailover, SilentUdpConnectionIsClosedByTheFailover) {
    testing_support::LogCapture log;
    FailoverPool fixture({});
    fixture.pool = fixture.args.make(connection_protocol_udp);
    const auto failed = fixture.add_socket(1, BridgePoolSocket::flag_ipv4, fixture.default_interface);
    Access::app_payload_time(*fixture.pool) = fixture.now - 10s;
    Access::remote_payload_time(*fixture.pool) = fixture.now - 10s;

    Access::fail(*fixture.pool, 0, fixture.now);

    EXPECT_TRUE(fixture.pool->is_closed());
    EXPECT_TRUE(failed->is_closed());
    EXPECT_EQ(fixture.slot(0), failed);
    EXPECT_EQ(log.count("Close: No UDP payload", 'D', Match::part), 1u);
}

} // namespace
} // namespace libquorvel

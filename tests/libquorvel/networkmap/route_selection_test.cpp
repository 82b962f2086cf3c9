#include "libquorvel/networkmap/route_selection.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace libquorvel {
namespace {

using test::AppSpec;
using test::RouteWorld;

struct Selection : ::testing::Test {
    RouteWorld world;
    std::shared_ptr<App> app = AppSpec().build();
    GetBestInitialRoutesFlags flags;
    bool multibridge = false;
    std::uint8_t lower_protocol = 0;
    std::size_t count = 4;
    InitialRoutesByInterface out;

    Error select(std::int32_t fs = 1) {
        const InitialRoutesRequest request{*app,        FinalServerID{fs}, Port{27015}, flags,
                                           multibridge, lower_protocol,    count};
        return select_initial_routes(world.sources(), request, out);
    }

    // "first[->second]:ping" per route of the default interface.
    std::vector<std::string> routes() {
        std::vector<std::string> texts;
        const auto& found = out.at(RouteWorld::default_nic);
        for (std::size_t n = 0; n < found.count; ++n) {
            const Route& r = found.routes[n];
            auto text = std::to_string(r.first_bridge.value);
            if (r.second_bridge.value != 0) {
                text += "->" + std::to_string(r.second_bridge.value);
            }
            texts.push_back(text + ":" + std::to_string(r.ping));
        }
        return texts;
    }
    std::uint8_t first_kind() { return out.at(RouteWorld::default_nic).routes[0].kind; }
};

using Texts = std::vector<std::string>;

TEST(RouteKindCode, NamesEveryBit) {
    EXPECT_STREQ(route_kind_code(0), "___");
    EXPECT_STREQ(route_kind_code(Route::ipv6), "__6");
    EXPECT_STREQ(route_kind_code(Route::local | Route::ipv6), "_L6");
    EXPECT_STREQ(route_kind_code(Route::expensive), "E__");
    EXPECT_STREQ(route_kind_code(Route::expensive | Route::local | Route::ipv6), "EL6");
}

TEST_F(Selection, AClientPingOf1000CountsAsNoReply) {
    struct Case {
        std::optional<Ping> v4;
        std::optional<Ping> v6;
        bool usable;
    };
    for (const auto& c : std::vector<Case>{
             {999, {}, true}, {1000, {}, false}, {{}, 999, true}, {1000, 1000, false}, {5000, 40, true}}) {
        RouteWorld fresh;
        fresh.add_bridge(1, c.v4, c.v6);
        fresh.fs_to_bridge(1, 1, 10);
        world = std::move(fresh);
        out.clear();
        const auto error = select();
        EXPECT_EQ(error.succeeded(), c.usable) << error.text();
        if (!c.usable) {
            EXPECT_EQ(error.text(), "Not found");
        }
    }
}

TEST_F(Selection, EqualIpv4AndIpv6PingsGiveAnIpv6Route) {
    world.add_bridge(1, 30, 30);
    world.fs_to_bridge(1, 1, 10);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), Texts{"1:40"});
    EXPECT_EQ(first_kind(), Route::ipv6);

    world.bridges.at(BridgeServerID{1})->pings[RouteWorld::default_nic] = DualStackPing{29, 30};
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), Texts{"1:39"});
    EXPECT_EQ(first_kind(), 0);
}

TEST_F(Selection, KeepsTheLowestTotalsWhateverTheVisitOrder) {
    for (int id : {6, 2, 5, 1, 4, 3}) {
        world.add_route(id, 10 * id, 5);
    }
    count = 10;
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:15", "2:25", "3:35", "4:45"}));

    count = 0;
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(out.at(RouteWorld::default_nic).count, 0u);
}

TEST_F(Selection, OnlyTheBestRouteMayBeExpensiveAndOrdinaryBridgesRefillTheList) {
    for (int id = 1; id <= 5; ++id) {
        world.add_route(id, 10 * id, 0).tier_id = 3;
    }
    world.add_route(6, 60, 0);
    world.add_route(7, 70, 0);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:10", "6:60", "7:70"}));
    EXPECT_EQ(first_kind(), Route::expensive);
}

TEST_F(Selection, ExcludedTiersFollowTheAppAndThePort) {
    AppSpec spec;
    spec.exclude_tier(3, Quorvel_WebService_Protocol_L2::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
    spec.exclude_tier(4, Quorvel_WebService_Protocol_L2::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
    spec.message.add_ports_disallowed_for_expensive_bridges(27015);
    app = spec.build();
    world.add_route(1, 10, 0).tier_id = 3;
    world.add_route(2, 20, 0).tier_id = 4;
    world.add_route(3, 30, 0);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), Texts{"3:30"});

    spec.message.clear_ports_disallowed_for_expensive_bridges();
    app = spec.build();
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"2:20", "3:30"}));
}

TEST_F(Selection, ADualBridgeRouteMustWinByTwoMilliseconds) {
    multibridge = true;
    world.add_route(1, 20, 30);  // single 50
    world.add_route(2, 10, 100); // single 110, and the first hop of the dual route
    world.add_bridge(3, std::nullopt);
    world.bridge_to_bridge(2, 3, 20);
    world.fs_to_bridge(1, 3, 18); // dual 48
    ASSERT_TRUE(select().succeeded());
    // A single route through a bridge of the dual route does not come again.
    EXPECT_EQ(routes(), (Texts{"2->3:48", "1:50"}));

    world.fs_to_bridge(1, 3, 19); // dual 49
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:50", "2:110"}));

    world.fs_to_bridge(1, 3, 18);
    app = AppSpec(7, false).build();
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:50", "2:110"}));
}

TEST_F(Selection, ADualBridgeRouteNeedsAnAdmittedSecondBridge) {
    multibridge = true;
    world.add_route(1, 20, 30);
    world.add_route(2, 10, 100);
    world.bridge_to_bridge(2, 3, 20);
    world.fs_to_bridge(1, 3, 18);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:50", "2:110"}));
}

TEST_F(Selection, PreferredRoutesComeFirstAndOnce) {
    flags.prefer_local = true;
    flags.prefer_ipv6 = true;
    world.add_route(1, 20, 30);
    auto& both = world.add_bridge(2, 60, 60);
    both.in_user_country = true;
    world.fs_to_bridge(1, 2, 10);
    world.add_route(3, 30, 30);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"2:70", "1:50", "3:60"}));
    EXPECT_EQ(first_kind(), Route::local | Route::ipv6);

    flags.prefer_local = false;
    both.in_user_country = false;
    world.add_bridge(4, 25, 25);
    world.fs_to_bridge(1, 4, 100);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"2:70", "1:50", "3:60", "4:125"}));
}

TEST_F(Selection, Ipv4OnlyPingingDropsTheIpv6Preference) {
    flags.prefer_ipv6 = true;
    world.add_route(1, 20, 30);
    world.add_bridge(2, std::nullopt, 40);
    world.fs_to_bridge(1, 2, 30);
    for (const auto& [protocol, expected] : std::vector<std::pair<std::uint8_t, Texts>>{
             {0, {"2:70", "1:50"}}, {2, {"2:70", "1:50"}}, {1, {"1:50", "2:70"}}}) {
        lower_protocol = protocol;
        ASSERT_TRUE(select().succeeded());
        EXPECT_EQ(routes(), expected) << int(protocol);
    }
}

TEST_F(Selection, HugeRemotePingsNeverWrapIntoAWinningRoute) {
    multibridge = true;
    world.add_route(1, 100, 100);
    for (const Ping huge : {Ping{65535}, Ping{65536 + 5}, Ping{2147483647}}) {
        world.add_route(2, 10, huge);
        ASSERT_TRUE(select().succeeded());
        EXPECT_EQ(routes(), Texts{"1:200"}) << huge;

        // Nor through a second bridge.
        world.add_route(2, 10, 500);
        world.add_bridge(3, std::nullopt);
        world.bridge_to_bridge(2, 3, huge);
        world.fs_to_bridge(1, 3, 1);
        ASSERT_TRUE(select().succeeded());
        EXPECT_EQ(routes(), (Texts{"1:200", "2:510"})) << huge;
        world.bridges.erase(BridgeServerID{3});
    }
    // Totals saturate below 65,536 instead of wrapping.
    world.add_route(2, 999, 65534);
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:200", "2:65535"}));
}

TEST_F(Selection, FillsEveryInterfaceAndStopsAtOneWithoutRoutes) {
    const NetworkInterfaceID second{3};
    auto nic = std::make_shared<NetworkInterface>();
    nic->id = second;
    world.interfaces.push_back(nic);
    world.add_route(1, 20, 30);
    world.add_route(2, 40, 30);
    world.bridges.at(BridgeServerID{2})->pings[second] = DualStackPing{5, std::nullopt};
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(routes(), (Texts{"1:50", "2:70"}));
    EXPECT_EQ(out.at(second).count, 1u);
    EXPECT_EQ(out.at(second).routes[0].ping, 35u);

    out.clear();
    world.bridges.at(BridgeServerID{2})->pings.erase(second);
    EXPECT_EQ(select().text(), "Not found");
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(Selection, ReportsMissingRemotePings) {
    world.add_route(1, 20, 30);
    EXPECT_EQ(select(9).text(), "There are no pings from FS #9");
    world.remote.reset();
    EXPECT_EQ(select().text(), "Remote pings does not exist");
    EXPECT_TRUE(out.empty());
}

TEST_F(Selection, LogsTheRoutesFound) {
    const testing_support::LogCapture capture;
    multibridge = true;
    app = AppSpec(7, false).build();
    flags.log_available_routes = true;
    world.add_route(1, 20, 30).in_user_country = true;
    ASSERT_TRUE(select().succeeded());
    EXPECT_EQ(capture.texts('D'),
              (Texts{"Find the best routes for application #7 and FS #1",
                     "Find only single bridge routes because it is not a game", "Expensive routes allowed",
                     "Available route: [You] 020 ms [_L_ #0001 bs1             ] 030 ms [FS]",
                     "Found 1 routes for default interface:", "  Route 1 (50 ms): _L_ #1 bs1"}));
}

} // namespace
} // namespace libquorvel

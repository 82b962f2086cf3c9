/*
 * Checks which single bridge is picked as a spare when others have been tried, and what is left in
 * the caller's route when none is found. Each test changes the fixture's world, app, exclusions or
 * expensive flag and then calls choose(), which writes its answer into the shared route. A total
 * is the client's ping to the bridge plus the bridge's ping to the final server.
 */
#include "libquorvel/api/error.h"
#include "libquorvel/networkmap/spare_route.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace libquorvel {
namespace {

using test::AppSpec;
using test::RouteWorld;

struct Spare : ::testing::Test {
    RouteWorld world;
    std::shared_ptr<App> app = AppSpec().build();
    std::vector<BridgeServerID> excluded;
    bool allow_expensive = false;
    // Starts with values no search here produces, so a route left untouched can be told from one
    // that was reset.
    Route route{BridgeServerID{77}, BridgeServerID{78}, 9, Route::local};

    Spare() {
        world.add_route(1, 20, 30); // 50
        world.add_route(2, 30, 30); // 60
    }

    // The request is built anew on each call, so changes a test makes to the app or the flags
    // between calls take effect.
    std::int32_t choose(std::int32_t fs = 1) {
        const SpareRouteRequest request{app.get(), FinalServerID{fs}, excluded, allow_expensive,
                                        world.interfaces.front().get()};
        return choose_spare_route(world.sources(), request, route);
    }
};

TEST_F(Spare, TakesTheLowestTotalAmongTheBridgesNotTried) {
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route, (Route{BridgeServerID{1}, BridgeServerID{0}, 50, 0}));

    excluded = {BridgeServerID{1}};
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route.first_bridge, BridgeServerID{2});

    // With both bridges excluded the search fails and the first bridge is reset to 0.
    excluded.push_back(BridgeServerID{2});
    EXPECT_EQ(choose(), not_found);
    EXPECT_EQ(route.first_bridge, BridgeServerID{0});
}

TEST_F(Spare, ExpensiveBridgesOnlyWhenAllowedAndNotExcludedByTheApp) {
    // 5 + 5 = 10 would beat bridge 1's 50, so only the tier keeps this bridge out.
    world.add_route(3, 5, 5).tier_id = 2;
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route.first_bridge, BridgeServerID{1});

    allow_expensive = true;
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route, (Route{BridgeServerID{3}, BridgeServerID{0}, 10, 0}));

    // allow_expensive is still true here: the app's exclusion outranks it.
    AppSpec spec;
    spec.exclude_tier(2, Quorvel_WebService_Protocol_L2::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
    app = spec.build();
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route.first_bridge, BridgeServerID{1});
}

TEST_F(Spare, AnIpv6OnlyBridgeCountsWithKindZero) {
    // 10 + 10 = 20 over IPv6 beats the 50 of bridge 1.
    world.add_bridge(4, std::nullopt, 10);
    world.fs_to_bridge(1, 4, 10);
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route, (Route{BridgeServerID{4}, BridgeServerID{0}, 20, 0}));
}

TEST_F(Spare, ATimedOutBridgeServesOnlyWhenNothingElseAnswers) {
    world.add_bridge(5, 1000);
    world.fs_to_bridge(1, 5, 0);
    world.fs_to_bridge(1, 2, 2147483647); // saturates: never chosen
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route.first_bridge, BridgeServerID{1});

    // Left are bridge 5 with 1000 + 0 and bridge 2 with its saturated total.
    excluded = {BridgeServerID{1}};
    EXPECT_EQ(choose(), 0);
    EXPECT_EQ(route.first_bridge, BridgeServerID{5});
}

TEST_F(Spare, MissingRemotePingsLeaveTheRouteUntouched) {
    const Route before = route;
    // Final server 9 has no remote pings at all; unlike the case with every bridge excluded, the
    // route is not reset.
    EXPECT_EQ(choose(9), not_found);
    EXPECT_EQ(route, before);
    world.remote.reset();
    EXPECT_EQ(choose(), not_found);
    EXPECT_EQ(route, before);
}

} // namespace
} // namespace libquorvel

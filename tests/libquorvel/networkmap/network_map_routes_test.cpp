#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/schema/community_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <gtest/gtest.h>

namespace libquorvel {
namespace {

// The map's route queries read its own records, the session's apps and
// settings, and the process-wide ping protocols.
struct MapRoutes : ::testing::Test {
  std::shared_ptr<API> api =
      std::make_shared<API>(std::make_shared<boost::asio::io_context>());
  std::shared_ptr<NetworkMap> map = test::make_empty_network_map();
  InitialRoutesByInterface out;

  MapRoutes() {
    map->api = api;
    auto apps = std::make_shared<AppsMap>();
    (*apps)[AppID{7}] = test::AppSpec(7).build();
    ApiTestAccess::apps(*api) = apps;

    test::RouteWorld world;
    world.add_route(1, 20, 30);
    world.add_route(2, 10, 100);
    world.add_bridge(3, std::nullopt);
    world.bridge_to_bridge(2, 3, 20);
    world.fs_to_bridge(1, 3, 18);
    map->bridges = world.bridges;
    map->remote_pings = world.remote;
  }
  ~MapRoutes() override {
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::automatic;
  }

  std::string initial(const std::variant<AppID, CommunityServerID> &target) {
    const auto error = map->get_best_initial_routes(target, FinalServerID{1},
                                                    Port{1}, {}, 4, out);
    return std::string(error.text());
  }
  BridgeServerID first_route() {
    return out.at(NetworkInterfaceID{0}).routes[0].first_bridge;
  }
};

TEST_F(MapRoutes, InitialRoutesFollowTheSessionsSettings) {
  ASSERT_EQ(initial(AppID{7}), "");
  EXPECT_EQ(first_route(), BridgeServerID{1});
  api->set_multibridge_routes(true);
  ASSERT_EQ(initial(AppID{7}), "");
  EXPECT_EQ(out.at(NetworkInterfaceID{0}).routes[0].second_bridge,
            BridgeServerID{3});

  Quorvel_WebService_Protocol_L2::CommunityServer message;
  message.set_id(6);
  message.set_original_app_id(7);
  const auto server = std::make_shared<CommunityServer>(&message, map.get());
  map->community_servers[server->id] = server;
  out.clear();
  EXPECT_EQ(initial(CommunityServerID{6}), "");
  EXPECT_EQ(out.size(), 1u);
}

TEST_F(MapRoutes, TheUsersIpv4OnlyChoiceOverridesTheServices) {
  map->bridges.at(BridgeServerID{2})->pings[NetworkInterfaceID{0}] =
      DualStackPing{std::nullopt, 10};
  LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::ipv4_and_ipv6;
  const auto error = map->get_best_initial_routes(
      AppID{7}, FinalServerID{1}, Port{1}, {false, false, true}, 4, out);
  ASSERT_TRUE(error.succeeded());
  EXPECT_EQ(first_route(), BridgeServerID{1});
  LowerPingProtocols::m_remote_protocols = LowerPingProtocols::automatic;
}

TEST_F(MapRoutes, InitialRoutesNeedTheirTargetAndTheSession) {
  EXPECT_EQ(initial(CommunityServerID{6}), "Community server #6 not found");
  EXPECT_EQ(initial(AppID{8}), "Application #8 not found");
  ApiTestAccess::apps(*api) = nullptr;
  EXPECT_EQ(initial(AppID{7}), "Applications have not been loaded");
  api.reset();
  EXPECT_EQ(initial(AppID{7}), "Pointer to the API is undefined or expired.");
}

TEST_F(MapRoutes, SpareRoutesAvoidTheBridgesTried) {
  Route route;
  const BridgeServerID tried[] = {BridgeServerID{1}};
  EXPECT_EQ(map->get_best_spare_route(nullptr, FinalServerID{1}, tried, 1,
                                      false, map->default_interface, &route),
            0);
  EXPECT_EQ(route.first_bridge, BridgeServerID{2});
  EXPECT_EQ(map->get_best_spare_route(nullptr, FinalServerID{1}, nullptr, 0,
                                      false, map->default_interface, &route),
            0);
  EXPECT_EQ(route.first_bridge, BridgeServerID{1});
  EXPECT_EQ(map->get_best_spare_route(nullptr, FinalServerID{1}, nullptr, 0,
                                      false, nullptr, &route),
            not_found);
}

} // namespace
} // namespace libquorvel

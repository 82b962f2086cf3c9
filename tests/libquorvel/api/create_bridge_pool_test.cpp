#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/community_server.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace libquorvel {
namespace {

struct PoolCreation : ::testing::Test {
  std::shared_ptr<API> api =
      std::make_shared<API>(std::make_shared<boost::asio::io_context>());
  std::shared_ptr<NetworkMap> map = test::make_empty_network_map();
  std::shared_ptr<AppsMap> apps = std::make_shared<AppsMap>();
  CreateConnectionArgs args;

  PoolCreation() {
    map->api = api;
    const auto fs = test::make_fs(3, "DE");
    map->finals[fs->id] = fs;
    test::AppSpec spec(7);
    spec.allow_fs(fs);
    (*apps)[AppID{7}] = spec.build();
    ApiTestAccess::apps(*api) = apps;
    ApiTestAccess::network_map(*api) = map;

    args.target = AppID{7};
    args.protocol = connection_protocol_tcp;
    args.tcp_routes = 2;
    args.fs_choice = FinalServerID{3};
    args.destination = QUORVEL_HOST_ADDRESS{4, {4, 3, 2, 1}};
    args.port = 27015;
    args.process =
        std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});
  }

  std::shared_ptr<BridgePool> create() {
    auto result = api->create_bridge_pool(args);
    if (auto *error = std::get_if<Error>(&result)) {
      ADD_FAILURE() << error->text();
      return nullptr;
    }
    return std::get<std::shared_ptr<BridgePool>>(result);
  }
  // The failure text, or "" when a pool was made.
  std::string failure() {
    const auto result = api->create_bridge_pool(args);
    const auto *error = std::get_if<Error>(&result);
    return error != nullptr ? std::string(error->text()) : std::string();
  }
  std::size_t ids_in_use() { return ApiTestAccess::ids(*api).in_use(); }
};

TEST_F(PoolCreation, RouteCountsAreCheckedPerTransportAndTogether) {
  struct Case {
    std::uint8_t tcp;
    std::uint8_t udp;
    std::string failure;
  };
  const std::string invalid =
      "Invalid number of routes to use (negative or greater than allowed)";
  for (const auto &c : std::vector<Case>{
           {4, 0, ""},
           {2, 2, ""},
           {0, 4, ""},
           {5, 0, invalid},
           {0, 255, invalid},
           {3, 2, "Exceeded total allowed number of routes to use"}}) {
    args.tcp_routes = c.tcp;
    args.udp_routes = c.udp;
    EXPECT_EQ(failure(), c.failure) << int(c.tcp) << "," << int(c.udp);
  }
  EXPECT_EQ(ids_in_use(), 0u);
}

TEST_F(PoolCreation, PoolIdsCountUpAndComeBackOnFailure) {
  args.route_preferences = CreateConnectionArgs::prefer_ipv6_routes;
  auto first = create();
  auto second = create();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->get_id().value, 1u);
  EXPECT_EQ(second->get_id().value, 2u);
  EXPECT_EQ(first->get_fs()->id, FinalServerID{3});
  first.reset();
  EXPECT_EQ(ids_in_use(), 1u);

  args.fs_choice = FinalServerID{99};
  EXPECT_EQ(failure(), "FS 99 not found");
  args.fs_choice = FinalServerID{3};
  args.process = nullptr;
  EXPECT_EQ(failure(), "Null pointer to process information");
  EXPECT_EQ(ids_in_use(), 1u);

  args.process = std::make_shared<ProcessInformation>();
  EXPECT_EQ(create()->get_id().value, 5u);
}

TEST_F(PoolCreation, RefusesBadRequestsBeforeTakingAnId) {
  args.protocol = 3;
  EXPECT_EQ(failure(), "Invalid protocol");
  args.protocol = connection_protocol_udp;
  args.target = AppID{8};
  EXPECT_EQ(failure(), "App #8 not found");
  args.target = CommunityServerID{6};
  EXPECT_EQ(failure(), "CommunityServer #6 not found");
  args.target = AppID{7};
  ApiTestAccess::apps(*api) = nullptr;
  EXPECT_EQ(failure(), "Not started");
  ApiTestAccess::network_map(*api) = nullptr;
  EXPECT_EQ(failure(), "Not started");
  EXPECT_EQ(ids_in_use(), 0u);
}

TEST_F(PoolCreation, ACommunityServerLendsItsApp) {
  Quorvel_WebService_Protocol_L2::CommunityServer message;
  message.set_id(6);
  message.set_original_app_id(7);
  message.add_allowed_fs_ids(3);
  const auto server = std::make_shared<CommunityServer>(&message, map.get());
  map->community_servers[server->id] = server;
  args.target = server->id;
  args.fs_choice = std::monostate{};
  const auto pool = create();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->get_fs()->id, FinalServerID{3});
}

TEST_F(PoolCreation, AnAutomaticChoiceNamesItsFailureAndAnUnregisteredRoute) {
  testing_support::LogCapture capture;
  args.fs_choice = std::monostate{};
  const auto pool = create();
  ASSERT_TRUE(pool);
  EXPECT_EQ(capture.texts('W').back(),
            "No registered route for app #7 and 1.2.3.4");

  args.fs_choice = RegionID{4};
  EXPECT_EQ(failure(), std::string("Cannot find FS automatically: ") +
                           quorvel_error_to_string(app_without_regions));

  args.fs_choice = std::monostate{};
  args.destination.version = 5;
  EXPECT_THROW(create(), std::runtime_error);
  EXPECT_EQ(ids_in_use(), 1u) << "only the pool made above holds an ID";
}

} // namespace
} // namespace libquorvel

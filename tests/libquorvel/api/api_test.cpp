#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/api/api_test_access.h"

#include <gtest/gtest.h>

namespace libquorvel {

namespace {

using testing_support::LogCapture;

std::shared_ptr<API> make_api() {
    return std::make_shared<API>(std::make_shared<boost::asio::io_context>());
}

TEST(Api, FreshSessionHasNothingBuilt) {
    const auto api = make_api();
    EXPECT_EQ(api->get_nullable_apps(), nullptr);
    EXPECT_EQ(api->get_nullable_network_map(), nullptr);
    EXPECT_TRUE(api->get_user_email().empty());
    EXPECT_EQ(api->get_user_continent(), 0);
    EXPECT_EQ(api->get_start_progress().get().percent, 0);
    EXPECT_EQ(api->get_start_progress().get().text, "Initialization");
    EXPECT_FALSE(api->get_stop_flag().is_stop_requested());
}

TEST(Api, StopWithoutStartLogsAndRaisesTheFlag) {
    const LogCapture capture;
    const auto api = make_api();
    const auto borrowed = api->get_stop_flag();
    api->stop();
    EXPECT_EQ(capture.texts('D'), (std::vector<std::string>{"Stop...", "Stopped"}));
    EXPECT_TRUE(borrowed.is_stop_requested());
}

TEST(Api, StopWithoutAFlagIsALogicError) {
    const auto api = make_api();
    ApiTestAccess::stop_flag(*api).reset();
    EXPECT_THROW(api->stop(), std::logic_error);
}

TEST(Api, BorrowedFlagDoesNotFollowAReplacedFlag) {
    const auto api = make_api();
    const auto before = api->get_stop_flag();
    ApiTestAccess::stop_flag(*api) = std::make_shared<std::atomic<bool>>(false);
    api->stop();
    EXPECT_FALSE(before.is_stop_requested());
    EXPECT_TRUE(api->get_stop_flag().is_stop_requested());
    EXPECT_FALSE(BorrowedStopFlag().is_stop_requested());
}

TEST(Api, HighUdpPortsTogglesOnlyItsBit) {
    const LogCapture capture;
    const auto api = make_api();
    api->set_high_udp_ports(false);
    api->set_high_udp_ports(false);
    EXPECT_EQ(api->get_settings().flags.load(), 0);
    api->set_high_udp_ports(true);
    EXPECT_EQ(api->get_settings().flags.load(), Settings::high_udp_ports);
    api->set_high_udp_ports(false);
    EXPECT_EQ(api->get_settings().flags.load(), 0);
    EXPECT_EQ(capture.texts('D'),
              (std::vector<std::string>{"High UDP ports is disabled", "High UDP ports is disabled",
                                        "High UDP ports is enabled", "High UDP ports is disabled"}));
}

TEST(Api, SettersStoreTheirValues) {
    const auto api = make_api();
    api->set_multibridge_routes(true);
    api->set_qualitative_socket_qos(true);
    EXPECT_TRUE(api->get_settings().multibridge_routes);
    EXPECT_TRUE(api->get_settings().qualitative_socket_qos);
    // Before a start the background setting is only stored.
    EXPECT_TRUE(api->set_background_routes_update(true).succeeded());
    EXPECT_TRUE(api->get_settings().background_routes_update);
    EXPECT_TRUE(api->set_background_routes_update(true).succeeded());
    EXPECT_TRUE(api->set_background_routes_update(false).succeeded());
    EXPECT_FALSE(api->get_settings().background_routes_update);
}

TEST(Api, GeolocationNeedsAStartedSession) {
    const auto api = make_api();
    const auto result = api->get_ip_geolocation(boost::asio::ip::make_address_v4("8.8.8.8"));
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result).text(), "Not started.");
}

TEST(Api, FilterIsSharedAndStable) {
    const auto api = make_api();
    const auto filter = api->get_background_ping_smart_optimization_filter__threadsafe();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter, api->get_background_ping_smart_optimization_filter__threadsafe());
    EXPECT_EQ(filter->enabled.load(), 0);
}

TEST(Api, DestructionLogsDestructed) {
    const LogCapture capture;
    make_api().reset();
    EXPECT_EQ(capture.texts('D'), std::vector<std::string>{"Destructed"});
}

TEST(BridgePoolIds, IssuedInOrderAndReleasedFromAnyThread) {
    const auto api = make_api();
    auto& ids = ApiTestAccess::ids(*api);
    EXPECT_EQ(ids.acquire()->value, 1u);
    EXPECT_EQ(ids.acquire()->value, 2u);
    std::thread([&] { api->release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID{1}); }).join();
    EXPECT_EQ(ids.in_use(), 1u);
    // The counter moves on: a freed ID is reused only after the counter wraps.
    EXPECT_EQ(ids.acquire()->value, 3u);
    api->release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID{99}); // unknown IDs are ignored
    EXPECT_EQ(ids.in_use(), 2u);
}

} // namespace
} // namespace libquorvel

#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/bridge_pinger.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/networkmap/unpack_pool.h"
#include "libquorvel/webservice/web_service.h"
#include "platform/fakes/fake_icmp_echo.h"
#include "testing/log_capture.h"
#include "testing/probe_responder.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"

#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace libquorvel::test {
namespace {

using testing_support::LogCapture;
using testing_support::ProbeResponder;

constexpr std::int64_t second_ns = 1'000'000'000;
constexpr std::int64_t start_ns = 500 * second_ns;

std::shared_ptr<NetworkInterface> loopback_interface(std::uint32_t id) {
    auto result = std::make_shared<NetworkInterface>();
    result->id = NetworkInterfaceID{static_cast<std::int32_t>(id)};
    result->ipv4 = {127, 0, 0, 1};
    return result;
}

// A session with background pinging on, a map whose bridges are local probe responders, and a
// steady clock the test moves by hand. Probes go over TCP and IPv4 unless a test says otherwise.
class BackgroundPinging : public ::testing::Test {
protected:
    BackgroundPinging() {
        LowerPingProtocols::m_user_protocols = LowerPingProtocols::ipv4_only;
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::tcp;
        (void)api->set_background_routes_update(true);
        map = make_network_map(
            empty_data(), {},
            {.wall_time_100ns = [] { return std::uint64_t{0}; }, .steady_now_ns = [this] { return now_ns; }});
        map->api = api;
        map->io_context = io;
        // Without endpoints; a stopped request ends before it needs one.
        map->web_service = std::make_shared<WebService>(io);
        map->flags = NetworkMap::background_pinging;
    }

    ~BackgroundPinging() override {
        map->stop();
        LowerPingProtocols::m_user_protocols = LowerPingProtocols::automatic;
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::automatic;
    }

    static QUORVEL_INITIAL_DATA empty_data() {
        QUORVEL_INITIAL_DATA data;
        data.message.mutable_remote_pings3();
        return data;
    }

    // A responder bridge with ID 10 + its index, on the continent.
    std::shared_ptr<BridgeServer> add_bridge(Continents on = continent::europe) {
        const std::size_t index = responder.add_bridge();
        auto bridge = responder.record(index, BridgeServerID{static_cast<std::int32_t>(10 + index)});
        bridge->continent = on;
        map->bridges.insert_or_assign(bridge->id, bridge);
        return bridge;
    }

    // One tick, and then every probe it started until the last has ended.
    void tick_and_run() {
        map->process_1s_timer_event(now_ns, BorrowedStopFlag(stop_flag));
        io->restart();
        io->run();
    }

    [[nodiscard]] std::uint32_t probes_of(std::size_t bridge) const {
        std::uint32_t probes = 0;
        for (const auto& connection : responder.tcp_connections(bridge)) {
            probes += connection.probes;
        }
        return probes;
    }

    LogCapture log;
    ProbeResponder responder;
    std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(io);
    StopFlag stop_flag = std::make_shared<std::atomic<bool>>(false);
    std::int64_t now_ns = start_ns;
    std::shared_ptr<NetworkMap> map;
};

TEST_F(BackgroundPinging, APassIsDueTwoSecondsAfterTheLast) {
    const auto bridge = add_bridge();
    tick_and_run();
    ASSERT_EQ(map->last_background_ping, start_ns);
    EXPECT_EQ(probes_of(0), 5U);

    now_ns = start_ns + 2 * second_ns - 1'000'000;
    tick_and_run();
    EXPECT_EQ(map->last_background_ping, start_ns);
    EXPECT_EQ(probes_of(0), 5U);

    now_ns = start_ns + 2 * second_ns;
    tick_and_run();
    EXPECT_EQ(map->last_background_ping, now_ns);
    EXPECT_EQ(probes_of(0), 10U);
    ASSERT_TRUE(bridge->pings.contains(NetworkInterfaceID{0}));
    EXPECT_TRUE(bridge->pings.at(NetworkInterfaceID{0}).ipv4.has_value());
    EXPECT_FALSE(bridge->pings.at(NetworkInterfaceID{0}).ipv6.has_value());
}

TEST_F(BackgroundPinging, StoppedOrSwitchedOffTicksDoNothing) {
    add_bridge();
    stop_flag->store(true);
    map->flags = NetworkMap::background_pinging | NetworkMap::remote_pings_refresh;
    tick_and_run();
    stop_flag->store(false);
    map->flags = 0;
    tick_and_run();
    (void)api->set_background_routes_update(false);
    map->flags = NetworkMap::background_pinging;
    tick_and_run();

    EXPECT_EQ(probes_of(0), 0U);
    EXPECT_EQ(map->last_background_ping, 0);
    EXPECT_EQ(map->last_remote_pings_update, 0);
}

TEST_F(BackgroundPinging, VisitsTheBridgesInTurn) {
    add_bridge();
    add_bridge();
    add_bridge();
    std::vector<std::size_t> probed;
    std::vector<std::uint32_t> before(3, 0);
    for (int pass = 0; pass < 4; ++pass) {
        tick_and_run();
        for (std::size_t i = 0; i < 3; ++i) {
            if (probes_of(i) != before[i]) {
                probed.push_back(i);
                before[i] = probes_of(i);
            }
        }
        now_ns += 2 * second_ns;
    }

    std::vector<std::size_t> expected;
    for (const auto& bridge : *map->background_bridges.read()) {
        expected.push_back(bridge->id.value - 10);
    }
    expected.push_back(expected.front());
    EXPECT_EQ(probed, expected);
}

TEST_F(BackgroundPinging, TheFilterRebuildsTheListOnlyWhenItChanges) {
    add_bridge(continent::europe);
    add_bridge(continent::asia);
    add_bridge(continent::europe);
    tick_and_run();
    EXPECT_EQ(map->background_bridges.read()->size(), 3U);

    const auto filter = api->get_background_ping_smart_optimization_filter__threadsafe();
    filter->enabled = 1;
    filter->continents[2] = 1; // Europe
    log.clear();
    now_ns += 2 * second_ns;
    tick_and_run();
    now_ns += 2 * second_ns;
    tick_and_run();

    const ContinentFlags europe_only{false, false, true, false, false, false};
    std::size_t expected = 0;
    for (const auto& [id, bridge] : map->bridges) {
        expected += is_continent_allowed(api->get_user_continent(), bridge->continent, europe_only) ? 1 : 0;
    }
    EXPECT_EQ(log.count("Rebuild the collection of bridges to ping in background..."), 1U);
    EXPECT_EQ(log.count("... collected " + std::to_string(expected) + " bridges"), 1U);
    for (const auto& bridge : *map->background_bridges.read()) {
        EXPECT_TRUE(is_continent_allowed(api->get_user_continent(), bridge->continent, europe_only));
    }
    EXPECT_GE(expected, 2U);
}

TEST_F(BackgroundPinging, AnEmptyListIsLoggedAndRetriedNextTick) {
    tick_and_run();
    now_ns += second_ns;
    tick_and_run();
    const std::string line =
        std::string("Cannot ping routes in background: ") + quorvel_error_to_string(not_initialized);
    EXPECT_EQ(log.count(line), 2U);
    EXPECT_EQ(map->last_background_ping, 0);
}

TEST_F(BackgroundPinging, EachInterfaceGetsItsOwnEntry) {
    const auto bridge = add_bridge();
    map->set_multi_internet_interfaces({loopback_interface(1), loopback_interface(2)});
    tick_and_run();

    EXPECT_EQ(probes_of(0), 10U);
    ASSERT_EQ(bridge->pings.size(), 2U);
    EXPECT_TRUE(bridge->pings.at(NetworkInterfaceID{1}).ipv4.has_value());
    EXPECT_TRUE(bridge->pings.at(NetworkInterfaceID{2}).ipv4.has_value());
}

TEST_F(BackgroundPinging, APassWithoutRepliesEmptiesTheTable) {
    const auto bridge = add_bridge();
    tick_and_run();
    ASSERT_FALSE(bridge->pings.empty());

    responder.close_bridge(0);
    now_ns += 2 * second_ns;
    tick_and_run();
    EXPECT_TRUE(bridge->pings.empty());
}

TEST_F(BackgroundPinging, UnansweredIcmpCountsAsOneSecondAndTheBestReplyWins) {
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::icmp;
    auto icmp = std::make_shared<platform::FakeIcmpEcho>(io->get_executor());
    map->icmp_echo = icmp;
    const auto silent = add_bridge();
    const auto answering = add_bridge();
    icmp->script(boost::asio::ip::make_address("127.0.0.2"),
                 {.result = {platform::IcmpEchoStatus::no_reply}});
    icmp->script(boost::asio::ip::make_address("127.0.0.3"),
                 {.result = {platform::IcmpEchoStatus::reply, std::chrono::milliseconds(35), {}}});
    tick_and_run();
    now_ns += 2 * second_ns;
    tick_and_run();

    const auto ping_of = [](const BridgeServer& bridge) {
        return bridge.pings.at(NetworkInterfaceID{0}).ipv4;
    };
    EXPECT_EQ(ping_of(*silent), std::optional<Ping>(BridgePinger::no_reply));
    EXPECT_EQ(ping_of(*answering), std::optional<Ping>(35));
    EXPECT_EQ(icmp->sent().size(), 10U);
}

TEST_F(BackgroundPinging, StartPingsTheFirstBridgeAndThenChecksTheRemotePings) {
    add_bridge();
    EXPECT_TRUE(map->start_background_update(BorrowedStopFlag(stop_flag)).succeeded());
    EXPECT_EQ(map->flags, NetworkMap::background_pinging | NetworkMap::remote_pings_refresh);
    EXPECT_EQ(map->last_background_ping, start_ns);
    EXPECT_EQ(map->last_remote_pings_update, start_ns);
    stop_flag->store(true);
    io->run();
}

TEST_F(BackgroundPinging, StartWithTheSettingOffSendsNothingButSwitchesBothOn) {
    add_bridge();
    (void)api->set_background_routes_update(false);
    map->flags = 0;
    EXPECT_TRUE(map->start_background_update(BorrowedStopFlag(stop_flag)).succeeded());
    EXPECT_EQ(map->flags, NetworkMap::background_pinging | NetworkMap::remote_pings_refresh);
    EXPECT_EQ(map->last_remote_pings_update, start_ns);
    stop_flag->store(true);
    io->run();
    EXPECT_EQ(probes_of(0), 0U);
}

TEST_F(BackgroundPinging, StartWithoutTheSessionFailsAndLeavesTheRefreshOff) {
    map->api.reset();
    map->flags = 0;
    EXPECT_EQ(map->start_background_update(BorrowedStopFlag(stop_flag)).text(),
              "Pointer to the API is undefined or expired (on ping the first available bridge)");
    EXPECT_EQ(map->flags, NetworkMap::background_pinging);
}

TEST(NetworkMapStop, JoinsTheWorkerButNeverFromItsOwnThread) {
    const auto map = make_empty_network_map();
    map->unpack_pool = make_unpack_pool();
    std::atomic<bool> finished{false};
    map->unpack_pool->post([&finished] { finished = true; });
    map->stop();
    EXPECT_TRUE(finished);
    EXPECT_EQ(map->unpack_pool, nullptr);

    map->unpack_pool = make_unpack_pool();
    std::promise<void> stopped;
    map->unpack_pool->post([&map, &stopped] {
        map->stop();
        stopped.set_value();
    });
    EXPECT_EQ(stopped.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(map->unpack_pool, nullptr);
}

} // namespace
} // namespace libquorvel::test

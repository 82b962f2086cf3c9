#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/pool_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
using SocketAccess = BridgePoolSocketTestAccess;
using Clock = BridgePool::Clock;
using namespace std::chrono_literals;
using Match = testing_support::LogCapture::Match;

// A pool with unopened relay sockets in its slots, every clock of the pool and its sockets at
// `start`, so that each test moves time by handing the tick its own `now`. The session has no
// network map: a failover closes the socket and leaves it in its slot.
struct TimerPool {
    test::PoolArgs args;
    std::shared_ptr<BridgePool> pool;
    Clock::time_point start = Clock::now();

    explicit TimerPool(int protocol = connection_protocol_tcp, std::size_t slots = 1)
        : pool(args.make(protocol)) {
        for (std::size_t i = 0; i < slots; ++i) {
            Route route{BridgeServerID(static_cast<std::int32_t>(i + 1)), BridgeServerID(0), 10, 0};
            auto socket = std::make_shared<BridgePoolSocket>(args.io, pool->get_id(), BridgeProtocol::tcp,
                                                             route, std::make_shared<NetworkInterface>());
            socket->set_flag(BridgePoolSocket::flag_ipv4);
            SocketAccess::last_receive_time(*socket) = start;
            Access::sockets(*pool).push_back(socket);
        }
        Access::last_bridge_packet_time(*pool) = start;
        Access::last_send_time(*pool) = start;
        Access::app_payload_time(*pool) = start;
        Access::remote_payload_time(*pool) = start;
    }

    std::shared_ptr<BridgePoolSocket> socket(std::size_t slot = 0) { return Access::sockets(*pool)[slot]; }

    // A stored data packet made at `created`, with one delivery entry per socket.
    std::shared_ptr<OutboundPacket> store(Clock::time_point created, std::uint64_t number,
                                          bool confirmed = false) {
        auto packet = std::make_shared<OutboundPacket>();
        packet->created_time = created;
        packet->packet_number = number;
        packet->stored = true;
        for (const auto& slot : Access::sockets(*pool)) {
            packet->deliveries.push_back(DeliveryEntry{slot, 0, confirmed, false});
        }
        Access::outbound_packets(*pool).write()->push_back(packet);
        if (!confirmed) {
            ++Access::unconfirmed_count(*pool);
        }
        return packet;
    }

    std::size_t stored() { return Access::outbound_packets(*pool).read()->size(); }

    // Keeps the bridges and the application talking, so that only the rule under test acts.
    void keep_alive_at(Clock::time_point now) {
        Access::last_bridge_packet_time(*pool) = now;
        Access::last_send_time(*pool) = now;
        Access::app_payload_time(*pool) = now;
        Access::remote_payload_time(*pool) = now;
        for (const auto& slot : Access::sockets(*pool)) {
            if (slot) {
                SocketAccess::last_receive_time(*slot) = now;
            }
        }
    }
};

TEST(BridgePoolTimer, SilentSocketIsReplacedFromSixSeconds) {
    testing_support::LogCapture log;
    TimerPool fixture;
    Access::last_bridge_packet_time(*fixture.pool) = fixture.start + 5s;

    Access::tick(*fixture.pool, fixture.start + 5900ms);
    EXPECT_FALSE(fixture.socket()->is_closed());

    Access::tick(*fixture.pool, fixture.start + 6s);
    EXPECT_TRUE(fixture.socket()->is_closed());
    EXPECT_GE(log.count("is inactive 6 seconds", 'D', Match::part), 1U);
    // Without a network map the closed socket waits in its slot for the next tick.
    EXPECT_EQ(Access::sockets(*fixture.pool).size(), 1u);
    EXPECT_NE(fixture.socket(), nullptr);
    EXPECT_GE(log.count("Pointer to the network map is undefined or expired.", 'E', Match::part), 1U);
    EXPECT_FALSE(fixture.pool->is_closed());
}

TEST(BridgePoolTimer, BrokenSocketIsReplacedAtTheNextTick) {
    TimerPool fixture(connection_protocol_tcp, 2);
    fixture.socket(1)->set_flag(BridgePoolSocket::flag_broken);

    Access::tick(*fixture.pool, fixture.start + 10ms);

    EXPECT_FALSE(fixture.socket(0)->is_closed());
    EXPECT_TRUE(fixture.socket(1)->is_closed());
}

TEST(BridgePoolTimer, NoPacketFromAnyBridgeForTenSecondsClosesThePool) {
    testing_support::LogCapture log;
    TimerPool fixture;
    const auto alive = [&](Clock::time_point now) {
        SocketAccess::last_receive_time(*fixture.socket()) = now;
        Access::last_send_time(*fixture.pool) = now;
    };

    alive(fixture.start + 9999ms);
    Access::tick(*fixture.pool, fixture.start + 9999ms);
    EXPECT_FALSE(fixture.pool->is_closed());

    alive(fixture.start + 10s);
    Access::tick(*fixture.pool, fixture.start + 10s);
    EXPECT_TRUE(fixture.pool->is_closed());
    EXPECT_GE(log.count("Close: No alive bridges", 'D', Match::part), 1U);
    EXPECT_TRUE(Access::sockets(*fixture.pool).empty() || fixture.socket() == nullptr);
}

TEST(BridgePoolTimer, OneKeepAlivePerIdleTickOnEverySocket) {
    TimerPool fixture(connection_protocol_tcp, 2);
    const auto queued = [&](std::size_t slot) { return fixture.socket(slot)->get_send_queue().size(); };
    const auto live_sockets = [&](Clock::time_point now) {
        SocketAccess::last_receive_time(*fixture.socket(0)) = now;
        SocketAccess::last_receive_time(*fixture.socket(1)) = now;
    };

    live_sockets(fixture.start + 999ms);
    Access::tick(*fixture.pool, fixture.start + 999ms);
    EXPECT_EQ(queued(0), 0u);

    live_sockets(fixture.start + 1s);
    Access::tick(*fixture.pool, fixture.start + 1s);
    EXPECT_EQ(queued(0), 1u);
    EXPECT_EQ(queued(1), 1u);

    // The keep-alive itself was a send: the next second counts from it.
    live_sockets(fixture.start + 1900ms);
    Access::tick(*fixture.pool, fixture.start + 1900ms);
    EXPECT_EQ(queued(0), 1u);

    live_sockets(fixture.start + 2s);
    Access::tick(*fixture.pool, fixture.start + 2s);
    EXPECT_EQ(queued(0), 2u);
    EXPECT_EQ(queued(1), 2u);

    // Any send to the bridges in the last second suppresses it.
    Access::last_send_time(*fixture.pool) = fixture.start + 2500ms;
    live_sockets(fixture.start + 3s);
    Access::tick(*fixture.pool, fixture.start + 3s);
    EXPECT_EQ(queued(0), 2u);
}

TEST(BridgePoolTimer, UdpConnectionClosesOnlyWhenBothDirectionsAreSilent) {
    testing_support::LogCapture log;
    TimerPool fixture(connection_protocol_udp);
    const auto now = fixture.start + 20s;
    fixture.keep_alive_at(now);

    Access::app_payload_time(*fixture.pool) = now - 12s;
    Access::remote_payload_time(*fixture.pool) = now - 9s;
    Access::tick(*fixture.pool, now);
    EXPECT_FALSE(fixture.pool->is_closed());

    Access::remote_payload_time(*fixture.pool) = now - 10s;
    Access::tick(*fixture.pool, now);
    EXPECT_TRUE(fixture.pool->is_closed());
    EXPECT_GE(log.count("Close: No UDP payload", 'D', Match::part), 1U);
}

TEST(BridgePoolTimer, TcpKeepsUnconfirmedPacketsAndDropsConfirmedOnesAfterASecond) {
    TimerPool fixture;
    fixture.store(fixture.start, 1);
    fixture.store(fixture.start, 2, true);
    fixture.store(fixture.start + 500ms, 3, true);

    const auto now = fixture.start + 100s - 500ms;
    fixture.keep_alive_at(now);
    Access::tick(*fixture.pool, fixture.start + 1s);
    // Packet 2 is a second old and confirmed; packet 3 is confirmed but younger.
    EXPECT_EQ(fixture.stored(), 2u);

    fixture.keep_alive_at(fixture.start + 100s);
    Access::tick(*fixture.pool, fixture.start + 100s);
    ASSERT_EQ(fixture.stored(), 1u);
    EXPECT_EQ(Access::outbound_packets(*fixture.pool).read()->front()->packet_number, 1u);
    EXPECT_EQ(Access::unconfirmed_count(*fixture.pool), 1u);
}

TEST(BridgePoolTimer, UdpDropsEveryPacketAtFiveSeconds) {
    testing_support::LogCapture log;
    TimerPool fixture(connection_protocol_udp);
    fixture.store(fixture.start, 1);
    fixture.store(fixture.start, 2, true);
    fixture.store(fixture.start + 1s, 3);
    ASSERT_EQ(Access::unconfirmed_count(*fixture.pool), 2u);

    fixture.keep_alive_at(fixture.start + 4999ms);
    Access::tick(*fixture.pool, fixture.start + 4999ms);
    EXPECT_EQ(fixture.stored(), 3u);

    fixture.keep_alive_at(fixture.start + 5s);
    Access::tick(*fixture.pool, fixture.start + 5s);
    EXPECT_EQ(fixture.stored(), 1u);
    // Only the unconfirmed packet 1 leaves the count; packet 3 stays in it.
    EXPECT_EQ(Access::unconfirmed_count(*fixture.pool), 1u);
    EXPECT_GE(log.count("Delete obsolete UDP data packet 1", 'W', Match::part), 1U);
    EXPECT_GE(log.count("Delete obsolete UDP data packet 2", 'W', Match::part), 1U);
}

TEST(BridgePoolTimer, LostPacketIsReportedOncePerDeliveryFromOneSecond) {
    // UDP: a TCP store would already have dropped the packet one socket confirmed.
    TimerPool fixture(connection_protocol_udp, 2);
    std::vector<std::pair<BridgePoolSocket*, std::uint64_t>> reports;
    fixture.args.api->on_packet_lost = [&](const std::shared_ptr<BridgePool>&,
                                           const std::shared_ptr<BridgePoolSocket>& socket,
                                           const std::shared_ptr<OutboundPacket>& packet) {
        reports.emplace_back(socket.get(), *packet->packet_number);
    };
    const auto packet = fixture.store(fixture.start, 1);
    packet->deliveries[1].confirmed = true;

    fixture.keep_alive_at(fixture.start + 500ms);
    Access::tick(*fixture.pool, fixture.start + 500ms);
    EXPECT_TRUE(reports.empty());

    for (const auto when : {1s, 2s}) {
        fixture.keep_alive_at(fixture.start + when);
        Access::tick(*fixture.pool, fixture.start + when);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, fixture.socket(0).get());
    EXPECT_EQ(reports[0].second, 1u);
}

TEST(BridgePoolTimer, HandlerExceptionIsLoggedAndTheWalkGoesOn) {
    testing_support::LogCapture log;
    TimerPool fixture(connection_protocol_tcp, 2);
    int calls = 0;
    fixture.args.api->on_packet_lost = [&](const auto&, const auto&, const auto&) {
        ++calls;
        throw std::runtime_error("handler broke");
    };
    fixture.store(fixture.start, 1);
    // A replaced socket no longer owes anything and is not reported.
    fixture.store(fixture.start, 2)->deliveries[0].socket.reset();

    fixture.keep_alive_at(fixture.start + 1s);
    Access::tick(*fixture.pool, fixture.start + 1s);
    EXPECT_EQ(calls, 3);
    EXPECT_GE(log.count("Exception in user handler for on-packet-lost: handler broke", 'E', Match::part), 1U);
}

// Real time: the loop ticks on its own and a close during the wait ends it quietly.
TEST(BridgePoolTimer, LoopTicksEverySecondAndEndsSilentlyOnClose) {
    testing_support::LogCapture log;
    TimerPool fixture;
    fixture.keep_alive_at(Clock::now());
    Access::spawn_timer_loop(*fixture.pool);

    const auto deadline = Clock::now() + 5s;
    while (fixture.socket()->get_send_queue().empty() && Clock::now() < deadline) {
        fixture.args.io->run_one_for(100ms);
    }
    EXPECT_EQ(fixture.socket()->get_send_queue().size(), 1u) << "one keep-alive after the first idle second";

    fixture.pool->close("test");
    fixture.args.io->restart();
    fixture.args.io->run_for(2s);
    EXPECT_TRUE(fixture.args.io->stopped()) << "the loop still waits after the close";
    EXPECT_EQ(log.count("Cannot wait for the timer", 'E', Match::part), 0U);
}

} // namespace
} // namespace libquorvel

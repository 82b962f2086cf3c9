#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/echo_server.h"
#include "testing/io_thread.h"
#include "testing/relay_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/bridgepool/relay_map.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace libquorvel {
namespace {

using namespace std::chrono_literals;

using test::fs_id;

// Every route loses, reorders and duplicates one packet in twenty, both ways. Losses and holds
// are kept short so that the run measures the protocol's recovery, not the stand-in's timers.
testing_support::ImpairmentSettings lossy(std::uint64_t seed) {
    testing_support::ImpairmentSettings settings;
    settings.drop = 0.05;
    settings.reorder = 0.05;
    settings.duplicate = 0.05;
    settings.reorder_hold = 20ms;
    settings.loss_stall = 20ms;
    settings.seed = seed;
    return settings;
}

// Only losses, one packet in twenty each way: the case where a FIN can overtake lost data.
testing_support::ImpairmentSettings losing(std::uint64_t seed) {
    testing_support::ImpairmentSettings settings;
    settings.drop = 0.05;
    settings.loss_stall = 20ms;
    settings.seed = seed;
    return settings;
}

// What reached the program through the process-wide callbacks.
struct Echoed {
    std::string stream;
    std::map<std::string, int> datagrams;
    bool paused = false;
    // One past the index of the newest datagram echoed.
    int newest = 0;
    // The game server's FIN, and how much of the stream had come before it.
    int fins = 0;
    std::size_t stream_before_fin = 0;
};
Echoed echoed;

// Two impaired bridges of the relay stand-in on 127.0.0.2 and 127.0.0.3, an echo server as the
// game server, and a session whose network map knows both bridges over two local interfaces
// (or the interfaces given, each bridge impaired as given for its ID).
struct ImpairedRelay : test::RelaySession {

    decltype(quorvel_callback_connection_payload_received) previous_payload =
        quorvel_callback_connection_payload_received;
    decltype(quorvel_callback_connection_upstream_buffer_state_changed) previous_buffer_state =
        quorvel_callback_connection_upstream_buffer_state_changed;
    decltype(quorvel_callback_connection_tcp_fin_received) previous_fin =
        quorvel_callback_connection_tcp_fin_received;

    static testing_support::RelayServer::Options relay_options(std::chrono::milliseconds tick) {
        auto options = test::two_relay_bridges();
        options.tick = tick;
        return options;
    }

    ImpairedRelay() : ImpairedRelay(test::two_loopback_interfaces(), lossy) {}

    // `tick`: how soon the relay notices a quiet session and sends what it has unconfirmed.
    template <typename Impairment>
    ImpairedRelay(const NetworkInterfaces& interfaces, Impairment impairment,
                  std::chrono::milliseconds tick = 100ms)
        : RelaySession(relay_options(tick)) {
        echoed = {};
        quorvel_callback_connection_payload_received = [](BridgePool&, const char* data, std::size_t length) {
            echoed.stream.append(data, length);
        };
        quorvel_callback_connection_upstream_buffer_state_changed = [](BridgePool&, bool resume) {
            echoed.paused = !resume;
        };
        quorvel_callback_connection_tcp_fin_received = [](BridgePool&) {
            ++echoed.fins;
            echoed.stream_before_fin = echoed.stream.size();
        };

        *map->interfaces.write() = interfaces;

        test::add_relay_bridges(*map, relay, interfaces, FinalServerID(fs_id));
        for (const auto& info : relay.bridges()) {
            relay.impair(info.id, impairment(info.id));
        }
    }

    std::shared_ptr<BridgePool> make_pool(DesiredRoutes routes, int protocol) {
        Quorvel_WebService_Protocol_L2::FinalServer fs;
        fs.set_id(fs_id);
        fs.set_alias("fs-local");
        fs.set_country_code("DE");
        const auto id = ApiTestAccess::ids(*api).acquire().value();
        const auto port =
            protocol == connection_protocol_tcp ? destination.tcp_port() : destination.udp_port();
        return std::make_shared<BridgePool>(
            api, id, test::make_app(7), nullptr, protocol, routes, test::make_final_server(fs),
            test::host_address(destination.address()), port,
            std::make_shared<ProcessInformation>(ProcessInformation{"game", 42}));
    }

    // Runs the pool's context until `done` holds, calling `step` between handlers; false once
    // neither the relay nor what reached the game moved for 30 s.
    template <typename Step, typename Predicate>
    bool run_until(Step step, Predicate done) {
        test::ProgressWatch watch(relay);
        context->restart();
        while (!done()) {
            if (watch.stalled(echoed.stream.size() + echoed.datagrams.size() +
                              static_cast<std::uint64_t>(echoed.fins))) {
                return false;
            }
            step();
            context->run_one_for(20ms);
        }
        return true;
    }

    // A pool holds its context and the context's pending operations hold the pool: the
    // operations that closing aborted must run before either can go.
    ~ImpairedRelay() {
        context->restart();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!context->stopped() && std::chrono::steady_clock::now() < deadline) {
            context->run_one_for(20ms);
        }
        quorvel_callback_connection_payload_received = previous_payload;
        quorvel_callback_connection_upstream_buffer_state_changed = previous_buffer_state;
        quorvel_callback_connection_tcp_fin_received = previous_fin;
    }
};

std::string random_bytes(std::size_t size) {
    std::mt19937_64 generator(42);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

// A game's TCP stream of `size` bytes, echoed by the game server.
void expect_stream_echoed(DesiredRoutes routes, std::size_t size) {
    ImpairedRelay network;
    auto pool = network.make_pool(routes, connection_protocol_tcp);
    const auto sent = random_bytes(size);
    constexpr std::size_t chunk = 16 * 1024;
    ASSERT_EQ(pool->start(sent.data(), chunk), 0);
    std::size_t offset = chunk;

    const auto send_more = [&] {
        // The game writes as long as the pool lets it and no further ahead than it reads back.
        while (!echoed.paused && offset < sent.size() && offset - echoed.stream.size() < 512 * 1024) {
            const auto length = std::min(chunk, sent.size() - offset);
            ASSERT_EQ(pool->send_payload(sent.data() + offset, length), 0);
            offset += length;
        }
    };
    // Stops at the first byte that differs; each byte is compared once.
    std::size_t checked = 0;
    const bool done = network.run_until(send_more, [&] {
        const auto arrived = std::min(echoed.stream.size(), sent.size());
        if (echoed.stream.compare(checked, arrived - checked, sent, checked, arrived - checked) != 0) {
            return true;
        }
        checked = arrived;
        return echoed.stream.size() >= sent.size();
    });
    ASSERT_TRUE(done) << echoed.stream.size() << " of " << sent.size() << " bytes echoed, " << offset
                      << " sent, paused " << echoed.paused << ", relay passed on "
                      << network.relay.sessions().at(0).upstream_bytes << ", unconfirmed downstream "
                      << network.relay.sessions().at(0).unconfirmed << ", links "
                      << network.relay.sessions().at(0).links.size();
    ASSERT_EQ(echoed.stream.size(), sent.size());
    EXPECT_TRUE(echoed.stream == sent) << "the echo differs from what was sent";

    const auto sessions = network.relay.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].upstream_bytes, sent.size());
    pool->close("test over");
}

// Over TCP bridges a loss is a stall of the connection, as on the real network.
TEST(BridgePoolImpairedEndToEnd, TcpStreamOverTcpBridgesComesBackByteExactAndInOrder) {
    expect_stream_echoed(DesiredRoutes{1, 0}, 10 * 1024 * 1024);
}

// Over UDP bridges every loss, duplicate and reordering reaches the protocol. A packet whose
// confirmations are lost on both routes stays unconfirmed until a quiet tick makes the sender
// resend it, so the pause at 100 unconfirmed packets bounds the rate here; 1 MB (some 2,400
// pieces each way) goes through every recovery path many times.
TEST(BridgePoolImpairedEndToEnd, TcpStreamOverUdpBridgesComesBackByteExactAndInOrder) {
    expect_stream_echoed(DesiredRoutes{0, 1}, 1024 * 1024);
}

// A game sends 256 KiB and closes its write side, over one UDP route that loses one packet in
// twenty each way, to a relay that applies a FIN the moment it arrives. A FIN sent right behind
// the data would overtake whatever of it was lost and cut the stream short without a word; held
// until the data is confirmed, it never does. Each run has its own loss pattern.
TEST(BridgePoolImpairedEndToEnd, EveryByteArrivesBeforeTheFinOverALossyDatagramRoute) {
    constexpr int runs = 50;
    constexpr std::size_t size = 256 * 1024;
    const auto sent = random_bytes(size);
    NetworkInterfaces one_interface{test::two_loopback_interfaces().front()};
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // A relay that notices quiet sooner than a real one keeps the 50 runs short; the pool
        // still resends at most once per round trip, however often it is asked.
        ImpairedRelay network(
            one_interface, [](std::uint64_t) { return testing_support::ImpairmentSettings{}; }, 50ms);
        auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_tcp);
        constexpr std::size_t chunk = 16 * 1024;
        ASSERT_EQ(pool->start(sent.data(), chunk), 0);
        std::size_t offset = chunk;
        // The losses start once the relay has accepted the route: a set-up request lost on a
        // datagram route is not what this run is about.
        ASSERT_TRUE(network.run_until([] {},
                                      [&] {
                                          const auto sockets = pool->get_sockets();
                                          return sockets.size() == 1 &&
                                                 sockets[0]->has_flag(BridgePoolSocket::flag_accepted);
                                      }));
        for (const auto& info : network.relay.bridges()) {
            network.relay.impair(info.id, losing(run * 10 + info.id));
        }
        bool finished = false;
        const auto send_more = [&] {
            while (!echoed.paused && offset < sent.size()) {
                const auto length = std::min(chunk, sent.size() - offset);
                ASSERT_EQ(pool->send_payload(sent.data() + offset, length), 0);
                offset += length;
            }
            if (offset == sent.size() && !finished) {
                pool->send_tcp_fin();
                finished = true;
            }
        };
        const bool closed = network.run_until(send_more, [&] { return pool->is_closed(); });
        pool->close("test over");
        const auto sessions = network.relay.sessions();
        ASSERT_EQ(sessions.size(), 1u);
        const auto& session = sessions[0];
        ASSERT_TRUE(closed) << echoed.stream.size() << " bytes echoed, FIN " << echoed.fins
                            << ", relay passed on " << session.upstream_bytes << " and dropped "
                            << session.upstream_bytes_after_fin << " after the FIN";
        EXPECT_EQ(session.links.size(), 1u);
        // The destination had every byte before the FIN, and nothing came after it.
        EXPECT_TRUE(session.fin_from_client);
        EXPECT_EQ(session.upstream_bytes, size);
        EXPECT_EQ(session.upstream_bytes_after_fin, 0u);
        // Its FIN came back behind the whole echo.
        EXPECT_TRUE(session.fin_to_client);
        EXPECT_EQ(echoed.fins, 1);
        EXPECT_EQ(echoed.stream_before_fin, size);
        EXPECT_TRUE(echoed.stream == sent) << "the echo differs from what was sent";
    }
}

TEST(BridgePoolImpairedEndToEnd, UdpDatagramsArriveOnceEach) {
    ImpairedRelay network;
    auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
    constexpr int total = 10'000;
    const auto datagram = [](int index) {
        auto text = "datagram " + std::to_string(index);
        text.resize(200, '.');
        return text;
    };
    const auto first = datagram(0);
    ASSERT_EQ(pool->start(first.data(), first.size()), 0);
    int sent = 1;

    const auto send_more = [&] {
        // A game sends at its own pace; this one keeps at most 64 datagrams ahead of the newest
        // echo, so that a lost one does not hold it back.
        while (sent < total && sent - echoed.newest < 64) {
            const auto text = datagram(sent++);
            ASSERT_EQ(pool->send_payload(text.data(), text.size()), 0);
        }
    };
    quorvel_callback_connection_payload_received = [](BridgePool&, const char* data, std::size_t length) {
        const std::string text(data, length);
        ++echoed.datagrams[text];
        echoed.newest = std::max(echoed.newest, std::atoi(text.c_str() + 9) + 1);
    };
    // Datagrams are not resent once both routes lost them, so the run is over when everything
    // is sent, the relay echoed what it passed on and has every echo confirmed.
    ASSERT_TRUE(network.run_until(send_more,
                                  [&] {
                                      const auto sessions = network.relay.sessions();
                                      return sent == total && sessions.size() == 1 &&
                                             sessions[0].unconfirmed == 0 &&
                                             sessions[0].downstream_packets == sessions[0].upstream_packets &&
                                             echoed.datagrams.size() >= total * 99 / 100;
                                  }))
        << echoed.datagrams.size() << " of " << total << " datagrams echoed";

    for (const auto& [text, count] : echoed.datagrams) {
        EXPECT_EQ(count, 1) << text.substr(0, text.find('.')) << " delivered " << count << " times";
    }
    const auto session = network.relay.sessions().at(0);
    EXPECT_LE(session.upstream_packets, static_cast<std::uint64_t>(total));
    EXPECT_LE(echoed.datagrams.size(), session.downstream_packets);
    pool->close("test over");
}

// The pool's thread may read a confirmation well after it came (later in a batch, or busy with
// other work): the round trip it reports, which the connections page shows, is still measured to
// when the confirmation arrived.
TEST(BridgePoolImpairedEndToEnd, AConfirmationReadLateMeasuresTheRoundTripToItsArrival) {
    ImpairedRelay network(test::two_loopback_interfaces(),
                          [](std::uint32_t) { return testing_support::ImpairmentSettings{}; });
    static std::vector<Ping> rtts;
    rtts.clear();
    const auto previous = quorvel_callback_connection_socket_rtt_measured;
    quorvel_callback_connection_socket_rtt_measured = [](const std::shared_ptr<const BridgePoolSocket>&,
                                                         Ping rtt) { rtts.push_back(rtt); };
    auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
    const std::string first(100, 'a');
    ASSERT_EQ(pool->start(first.data(), first.size()), 0);
    // The routes open and confirm the first datagram.
    ASSERT_TRUE(network.run_until([] {}, [] { return !rtts.empty(); }));
    network.context->restart();
    network.context->run_for(200ms);
    rtts.clear();

    const std::string next(100, 'b');
    ASSERT_EQ(pool->send_payload(next.data(), next.size()), 0);
    // The relay confirms within a millisecond or two while the pool's thread reads nothing.
    constexpr auto held = 150ms;
    std::this_thread::sleep_for(held);
    ASSERT_TRUE(network.run_until([] {}, [] { return !rtts.empty(); }));
    for (const Ping rtt : rtts) {
        EXPECT_LT(rtt, Ping(held.count() / 2)) << "measured to the read, not the arrival";
    }
    quorvel_callback_connection_socket_rtt_measured = previous;
    pool->close("test over");
}

} // namespace
} // namespace libquorvel

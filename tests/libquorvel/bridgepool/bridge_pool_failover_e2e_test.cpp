#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/echo_server.h"
#include "testing/io_thread.h"
#include "testing/log_capture.h"
#include "testing/relay_server.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/relay_map.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
using namespace std::chrono_literals;

using test::fs_id;
constexpr std::size_t transfer_size = 10 * 1024 * 1024;
constexpr std::uint32_t first_bridge = 1;
constexpr std::uint32_t spare_bridge = 2;

// What came back from the destination, through the process-wide callback.
std::string received;
std::vector<std::string> received_datagrams;

// Bridge B1 (127.0.0.2) and the spare B2 (127.0.0.3) of the relay stand-in, known to a network map
// with one local interface: B1 measures better, so the pool opens on it, and B2 has every ping the
// spare search needs.
struct FailoverNetwork : test::RelaySession {
    std::shared_ptr<NetworkInterface> local = std::make_shared<NetworkInterface>();

    static testing_support::RelayServer::Options relay_options() {
        testing_support::RelayServer::Options options;
        options.bridges.front().ipv6 = false;
        testing_support::RelayServer::BridgeOptions spare;
        spare.id = spare_bridge;
        spare.ipv4 = boost::asio::ip::make_address_v4("127.0.0.3");
        spare.ipv6 = false;
        options.bridges.push_back(spare);
        return options;
    }

    FailoverNetwork() : RelaySession(relay_options()) {
        received.clear();
        received_datagrams.clear();
        quorvel_callback_connection_payload_received = [](BridgePool&, const char* data, std::size_t length) {
            received.append(data, length);
            received_datagrams.emplace_back(data, length);
        };
        // The spare search looks the pool's application up among the session's.
        auto apps = std::make_shared<AppsMap>();
        (*apps)[AppID(7)] = test::make_app(7);
        ApiTestAccess::apps(*api) = apps;
        local->id = NetworkInterfaceID(1);
        local->ipv4 = {127, 0, 0, 1};
        *map->interfaces.write() = NetworkInterfaces{local};
        test::add_relay_bridges(*map, relay, NetworkInterfaces{local}, FinalServerID(fs_id));
    }

    std::shared_ptr<BridgePool> make_pool(int protocol) {
        Quorvel_WebService_Protocol_L2::FinalServer message;
        message.set_id(fs_id);
        message.set_alias("fs-local");
        message.set_country_code("DE");
        const auto port =
            protocol == connection_protocol_tcp ? destination.tcp_port() : destination.udp_port();
        // One relay socket over TCP: a killed bridge resets it, so the next timer tick fails it over.
        return std::make_shared<BridgePool>(
            api, ApiTestAccess::ids(*api).acquire().value(), test::make_app(7), nullptr, protocol,
            DesiredRoutes{1, 0}, test::make_final_server(message), test::host_address(destination.address()),
            port, std::make_shared<ProcessInformation>(ProcessInformation{"game", 42}));
    }

    // Runs the pool's context, calling `step` between handlers, until `done` holds; false once
    // neither the relay nor what came back moved for 30 s.
    template <typename Step, typename Predicate>
    bool run_until(Step step, Predicate done) {
        test::ProgressWatch watch(relay);
        context->restart();
        while (!done()) {
            if (watch.stalled(received.size())) {
                return false;
            }
            step();
            context->poll();
            context->run_one_for(1ms);
        }
        return true;
    }

    bool uses_bridge(BridgePool& pool, std::uint32_t bridge) {
        const auto sockets = Access::sockets(pool);
        return std::any_of(sockets.begin(), sockets.end(), [&](const auto& socket) {
            return socket && socket->has_flag(BridgePoolSocket::flag_accepted) && !socket->is_broken() &&
                   socket->get_route().first_bridge == BridgeServerID(static_cast<std::int32_t>(bridge));
        });
    }

    ~FailoverNetwork() {
        quorvel_callback_connection_payload_received = nullptr;
        context->restart();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!context->stopped() && std::chrono::steady_clock::now() < deadline) {
            context->run_one_for(20ms);
        }
    }
};

// A pattern no shifted or repeated stretch of which matches itself.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (auto& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

// Sends `chunks` in order with at most `window` bytes unanswered, kills B1 once half has come
// back, and reports how long the spare took to carry data again.
template <typename Received>
void transfer_across_the_kill(const ::testing::TestInfo& test, FailoverNetwork& network, BridgePool& pool,
                              const std::vector<std::string>& chunks, std::size_t window,
                              Received received_bytes) {
    // The map must offer B2 as a spare, or the test would only show the pool giving up.
    const auto spare = network.map->bridges.find(BridgeServerID(spare_bridge));
    ASSERT_NE(spare, network.map->bridges.end());
    ASSERT_TRUE(spare->second->pings.contains(network.local->id));
    std::size_t next = 0;
    std::size_t sent = 0;
    std::optional<std::chrono::steady_clock::time_point> killed;
    std::optional<std::chrono::steady_clock::time_point> recovered;
    std::size_t at_kill = 0;
    const auto step = [&] {
        const auto back = received_bytes();
        while (next < chunks.size() && sent - back < window) {
            ASSERT_EQ(pool.send_payload(chunks[next].data(), chunks[next].size()), 0);
            sent += chunks[next++].size();
        }
        if (!killed && back >= transfer_size / 2) {
            network.relay.kill(first_bridge);
            killed = std::chrono::steady_clock::now();
            at_kill = back;
        }
        if (killed && !recovered && back > at_kill && network.uses_bridge(pool, spare_bridge)) {
            recovered = std::chrono::steady_clock::now();
        }
    };
    ASSERT_TRUE(network.run_until(step, [&] { return received_bytes() >= transfer_size; }))
        << received_bytes() << " of " << transfer_size << " bytes came back";
    ASSERT_TRUE(killed.has_value());
    ASSERT_TRUE(recovered.has_value());
    const auto recovery = std::chrono::duration_cast<std::chrono::milliseconds>(*recovered - *killed).count();
    ::testing::Test::RecordProperty("recovery_ms", static_cast<int>(recovery));
    std::printf("[ %s ] data flowed through the spare bridge %lld ms after bridge %u died\n", test.name(),
                static_cast<long long>(recovery), first_bridge);

    EXPECT_FALSE(network.uses_bridge(pool, first_bridge));
    EXPECT_TRUE(network.uses_bridge(pool, spare_bridge));
    // One session on the relay, joined by the replacement socket: the same connection went on.
    const auto sessions = network.relay.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_TRUE(std::any_of(sessions[0].links.begin(), sessions[0].links.end(),
                            [](const auto& link) { return link.bridge == spare_bridge && link.open; }));
}

TEST(BridgePoolFailoverEndToEnd, TcpTransferCompletesThroughTheSpareBridge) {
    const testing_support::LogCapture capture;
    FailoverNetwork network;
    auto pool = network.make_pool(connection_protocol_tcp);
    const auto data = pattern(transfer_size);
    std::vector<std::string> chunks;
    for (std::size_t offset = 0; offset < data.size(); offset += 16 * 1024) {
        chunks.push_back(data.substr(offset, 16 * 1024));
    }
    ASSERT_EQ(pool->start(nullptr, 0), 0);
    transfer_across_the_kill(*::testing::UnitTest::GetInstance()->current_test_info(), network, *pool, chunks,
                             512 * 1024, [] { return received.size(); });
    EXPECT_TRUE(received == data) << "the echoed stream differs from what was sent";
    pool->close("test over");
}

TEST(BridgePoolFailoverEndToEnd, UdpStreamCompletesThroughTheSpareBridge) {
    const testing_support::LogCapture capture;
    FailoverNetwork network;
    auto pool = network.make_pool(connection_protocol_udp);
    const auto data = pattern(transfer_size);
    constexpr std::size_t datagram = 1024;
    std::vector<std::string> chunks;
    for (std::size_t offset = 0; offset < data.size(); offset += datagram) {
        chunks.push_back(data.substr(offset, datagram));
    }
    ASSERT_EQ(pool->start(nullptr, 0), 0);
    transfer_across_the_kill(*::testing::UnitTest::GetInstance()->current_test_info(), network, *pool, chunks,
                             64 * datagram, [] { return received.size(); });
    // Datagrams may come out of order across the switch, but each exactly once and unchanged.
    auto sorted_sent = chunks;
    auto sorted_received = received_datagrams;
    std::sort(sorted_sent.begin(), sorted_sent.end());
    std::sort(sorted_received.begin(), sorted_received.end());
    EXPECT_TRUE(sorted_received == sorted_sent)
        << received_datagrams.size() << " datagrams of " << chunks.size();
    pool->close("test over");
}

} // namespace
} // namespace libquorvel

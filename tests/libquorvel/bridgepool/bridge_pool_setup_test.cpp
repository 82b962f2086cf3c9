#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_connection.h"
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
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
using namespace std::chrono_literals;

using test::fs_id;
constexpr const char* fs_alias = "fs-local";

// Two bridges of the relay stand-in on 127.0.0.2 and 127.0.0.3 (and ::1), known to a network
// map with two local interfaces, and a session that knows the user.
struct RelayNetwork : test::RelaySession {
    // make_pool hands these objects to the pool as they are at that moment, so a test that needs
    // another app must replace it before the call.
    std::shared_ptr<const App> app = test::make_app(7);
    std::shared_ptr<const FinalServer> fs = make_fs();
    std::shared_ptr<const ProcessInformation> process =
        std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});

    static std::shared_ptr<const FinalServer> make_fs() {
        Quorvel_WebService_Protocol_L2::FinalServer message;
        message.set_id(fs_id);
        message.set_alias(fs_alias);
        message.set_country_code("DE");
        return test::make_final_server(message);
    }

    // The map and the bridge records are built from one interface list, so that the interface IDs
    // in both agree.
    RelayNetwork() : RelaySession(test::two_relay_bridges()) {
        const auto interfaces = test::two_loopback_interfaces();
        *map->interfaces.write() = interfaces;

        test::add_relay_bridges(*map, relay, interfaces, FinalServerID(fs_id));
    }

    // `protocol` is the game's own connection and picks the destination port; `routes` separately
    // gives the TCP and UDP routes wanted per interface. DesiredRoutes{1, 1} over the two
    // interfaces makes four sockets.
    std::shared_ptr<BridgePool> make_pool(DesiredRoutes routes, int protocol = connection_protocol_tcp) {
        const auto id = ApiTestAccess::ids(*api).acquire().value();
        const auto port =
            protocol == connection_protocol_tcp ? destination.tcp_port() : destination.udp_port();
        return std::make_shared<BridgePool>(api, id, app, nullptr, protocol, routes, fs,
                                            test::host_address(destination.address()), port, process);
    }

    // Runs the pool's context until `done` holds; false once the relay's sessions did not move
    // for 30 s.
    template <typename Predicate>
    bool run_until(Predicate done) {
        test::ProgressWatch watch(relay);
        // A context that ran out of work stays stopped, and run_one_for would return at once
        // without running a handler.
        context->restart();
        while (!done()) {
            if (watch.stalled(0)) {
                return false;
            }
            // The wait is bounded so that `done` and the stall check are evaluated again even when
            // no handler becomes ready.
            context->run_one_for(20ms);
        }
        return true;
    }

    std::vector<testing_support::RelayServer::SessionInfo> sessions() const { return relay.sessions(); }

    // A pool holds its I/O context and the context's pending operations hold the pool, so the
    // operations that closing the pools aborted must run before either can go.
    ~RelayNetwork() {
        context->restart();
        // The context stops by itself once no work is left; the deadline keeps an operation that
        // does not end from hanging the test run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!context->stopped() && std::chrono::steady_clock::now() < deadline) {
            context->run_one_for(20ms);
        }
    }
};

TEST(BridgePoolSetup, SendsQueuedDataThenTheProcessInformation) {
    RelayNetwork network;
    auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
    const std::string payload = "first datagram";
    const std::string second = "second datagram, stored before the socket connects";
    ASSERT_EQ(pool->start(payload.data(), payload.size()), 0);
    // The context has not run since start, so this datagram is handed over before any connect
    // handler could have been called.
    ASSERT_EQ(pool->send_payload(second.data(), second.size()), 0);
    ASSERT_TRUE(network.run_until([&] {
        // The byte count must equal 14 + 50 = 64, both datagrams counted once, and the process
        // information must have come as well.
        const auto sessions = network.sessions();
        return sessions.size() == 1 && sessions[0].upstream_bytes == payload.size() + second.size() &&
               sessions[0].process_id.has_value();
    }));
    const auto session = network.sessions()[0];
    // Both datagrams were counted before the process information arrived, which is what proves the
    // order.
    EXPECT_EQ(session.upstream_packets_before_process_information, 2u);
    EXPECT_EQ(session.app_id, 7u);
    EXPECT_FALSE(session.community_server_id.has_value());
    EXPECT_EQ(session.process_name, "game");
    EXPECT_EQ(session.process_id, 42u);
    EXPECT_EQ(session.flags, 0x09);
    pool->close("test over");
}

// The sockets of a pool, or empty until every one of them has answered or failed.
std::vector<std::shared_ptr<BridgePoolSocket>> settled_sockets(BridgePool& pool) {
    auto sockets = Access::sockets(pool);
    // An empty slot counts as unsettled. For a pool without sockets all_of holds, but the result
    // is empty all the same, so callers can wait for a non-empty result.
    const bool settled = std::all_of(sockets.begin(), sockets.end(), [](const auto& socket) {
        return socket && (socket->has_flag(BridgePoolSocket::flag_accepted) ||
                          socket->has_flag(BridgePoolSocket::flag_broken));
    });
    return settled ? sockets : decltype(sockets){};
}

TEST(BridgePoolSetup, OneTcpAndOneUdpSocketPerInterface) {
    RelayNetwork network;
    auto pool = network.make_pool(DesiredRoutes{1, 1});
    ASSERT_EQ(pool->start(nullptr, 0), 0);
    ASSERT_TRUE(network.run_until([&] {
        const auto sessions = network.sessions();
        // Two interfaces with one TCP and one UDP route each give four links. The sockets are
        // checked too, because the relay may list a link before the pool has read its answer.
        return sessions.size() == 1 && sessions[0].links.size() == 4 && !settled_sockets(*pool).empty();
    }));

    std::map<std::int32_t, std::vector<BridgeProtocol>> by_interface;
    for (const auto& socket : Access::sockets(*pool)) {
        EXPECT_TRUE(socket->has_flag(BridgePoolSocket::flag_accepted));
        by_interface[socket->get_network_interface()->id.value].push_back(socket->get_protocol());
    }
    // The vectors compare in order, so this also requires the pool to list an interface's TCP
    // socket before its UDP socket.
    const std::vector<BridgeProtocol> expected{BridgeProtocol::tcp, BridgeProtocol::udp};
    EXPECT_EQ(by_interface,
              (std::map<std::int32_t, std::vector<BridgeProtocol>>{{1, expected}, {2, expected}}));

    const auto links = network.sessions()[0].links;
    EXPECT_EQ(std::count_if(links.begin(), links.end(), [](const auto& link) { return link.tcp; }), 2);
    EXPECT_TRUE(std::all_of(links.begin(), links.end(), [](const auto& link) { return link.open; }));
    pool->close("test over");
}

TEST(BridgePoolSetup, TwoBridgeRouteNamesBothBridges) {
    RelayNetwork network;
    network.api->set_multibridge_routes(true);
    Quorvel_WebService_Protocol_L2::App app;
    app.set_id(7);
    app.set_category("game");
    network.app = std::make_shared<App>(&app, FinalServerMap{}, DatacenterMap{});
    // Bridge 1 is near the player, bridge 2 near the final server, and the two are close.
    const BridgeServerID near_player(1);
    const BridgeServerID near_server(2);
    // Through either bridge alone the path costs 5 + 200 = 205; through both it costs 5 + 3 + 5 =
    // 13, so the pair wins clearly. Each interface gets the same pings and so the same choice.
    for (const auto& [bridge, ping] : {std::pair{near_player, 5u}, std::pair{near_server, 200u}}) {
        for (auto& [interface_id, measured] : network.map->bridges[bridge]->pings) {
            measured = DualStackPing{ping, std::nullopt};
        }
    }
    {
        // The write handle ends with this block, so it is no longer held when the pool starts.
        auto final_pings = network.map->remote_pings->final_to_bridge.write();
        (*final_pings)[FinalServerID(fs_id)][near_player] = 200;
        (*final_pings)[FinalServerID(fs_id)][near_server] = 5;
    }
    (*network.map->remote_pings->bridge_to_bridge.write())[near_player][near_server] = 3;

    auto pool = network.make_pool(DesiredRoutes{1, 0});
    ASSERT_EQ(pool->start(nullptr, 0), 0);
    ASSERT_TRUE(network.run_until([&] {
        const auto sessions = network.sessions();
        return sessions.size() == 1 && sessions[0].links.size() == 2;
    }));
    const auto links = network.sessions()[0].links;
    for (const auto& link : links) {
        // The link itself goes to the bridge near the player; the pair names that bridge first and
        // the one near the final server second.
        EXPECT_EQ(link.bridge, 1u);
        EXPECT_TRUE(link.tcp);
        EXPECT_EQ(link.bridge_pair, std::optional(std::pair<std::uint32_t, std::uint32_t>{1, 2}));
    }
    pool->close("test over");
}

TEST(BridgePoolSetup, SecondStartIsRefused) {
    RelayNetwork network;
    auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
    ASSERT_EQ(pool->start(nullptr, 0), 0);
    // No handler has run in between, so the refusal depends on the earlier call alone and not on a
    // route being open.
    EXPECT_EQ(pool->start(nullptr, 0), 83);
    pool->close("test over");
}

// The callback receives nothing that leads back to the test, so reasons are collected here and
// cleared before each case.
std::vector<std::string> rejection_reasons;

void record_rejection(BridgePool& /*pool*/, const char* reason) {
    rejection_reasons.emplace_back(reason);
}

TEST(BridgePoolSetup, EveryRejectionIsReportedAndMarksTheSocket) {
    const testing_support::LogCapture capture;
    // The callback is shared by the whole process, so the earlier one is kept to be put back after
    // the last case.
    const auto previous = std::exchange(quorvel_callback_connection_rejected, &record_rejection);
    // Each pair is the status the relay answers with and the text the callback must receive; 99
    // covers a status that has no text of its own.
    const std::pair<std::uint32_t, std::string> cases[] = {
        {1, "FS is connecting to DS"},
        {3, "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}"},
        {4, "Refused"},
        {6, "Too many connections on FS"},
        {7, "Too many connections on FS for this user"},
        {9, "DS is offline"},
        {10, "Invalid authentication token"},
        {11, "Incompatible BS"},
        {12, "Incompatible FS"},
        {99, "<unknown>"},
    };
    for (const auto& [status, reason] : cases) {
        SCOPED_TRACE(status);
        rejection_reasons.clear();
        RelayNetwork network;
        // Every bridge rejects, so the outcome does not depend on which one the pool picks for an
        // interface.
        for (const auto& bridge : network.relay.bridges()) {
            network.relay.reject(bridge.id, status);
        }
        auto pool = network.make_pool(DesiredRoutes{0, 1}, connection_protocol_udp);
        ASSERT_EQ(pool->start(nullptr, 0), 0);
        ASSERT_TRUE(network.run_until([&] { return !settled_sockets(*pool).empty(); }));
        for (const auto& socket : Access::sockets(*pool)) {
            EXPECT_TRUE(socket->is_broken());
            EXPECT_FALSE(socket->has_flag(BridgePoolSocket::flag_accepted));
        }
        // There must be exactly one report per socket, each with this reason; a missing or
        // repeated report changes the length and fails.
        EXPECT_EQ(rejection_reasons, std::vector<std::string>(Access::sockets(*pool).size(), reason));
        pool->close("test over");
    }
    quorvel_callback_connection_rejected = previous;
}

TEST(BridgePoolSetup, FailuresBeforeAnyRouteOpens) {
    const testing_support::LogCapture capture;
    RelayNetwork network;
    ApiTestAccess::user_email(*network.api).clear();
    EXPECT_EQ(network.make_pool(DesiredRoutes{1, 0})->start(nullptr, 0), 15);

    // With the email back in place the missing map is the only obstacle left, so 79 can be told
    // apart from the 15 above.
    ApiTestAccess::user_email(*network.api) = "player@quorvel.test";
    ApiTestAccess::network_map(*network.api).reset();
    EXPECT_EQ(network.make_pool(DesiredRoutes{1, 0})->start(nullptr, 0), 79);
}

} // namespace
} // namespace libquorvel

/*
 * Checks what a BridgePool does when it is closed and what it writes to the log about its buffers,
 * stored packets and errors. The close tests fill a pool with loopback sockets and queued packets
 * through the test access class, call close, and then compare the recorded callbacks, the bytes at
 * the peers and the state of the sockets. The diagnostics tests set up the pool's internals by
 * hand and compare the captured lines exactly. CloseEvents must be alive while a pool closes,
 * because it installs the process-wide callbacks that record the order.
 */
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/pool_fixture.h"
#include "tests/libquorvel/bridgepool/socket_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel {
namespace {

using Access = BridgePoolTestAccess;
namespace field = proxy_protocol::field;

// Records the order in which the close callbacks arrive.
struct CloseEvents {
    // Static because the callbacks are lambdas without captures and have no other way to reach the
    // list. It therefore outlives each test, and the constructor has to empty it.
    static inline std::vector<std::string> events;
    CloseEvents() {
        events.clear();
        quorvel_callback_connection_close_initiated = [](BridgePool& pool) {
            events.push_back("initiated " + std::to_string(pool.get_id().value));
        };
        quorvel_callback_connection_closed = [](BridgePool& pool) {
            events.push_back("closed " + std::to_string(pool.get_id().value));
        };
        quorvel_callback_connection_socket_closed = [](const std::shared_ptr<const BridgePoolSocket>&) {
            events.emplace_back("socket closed");
        };
    }
    // The callback variables are process-wide, so they are reset here to keep later tests from
    // recording into this list. The tests declare this object before their pool, so it is
    // destroyed after the pool.
    ~CloseEvents() {
        quorvel_callback_connection_close_initiated = nullptr;
        quorvel_callback_connection_closed = nullptr;
        quorvel_callback_connection_socket_closed = nullptr;
    }
};

// The packet number is kept twice, encoded in the bytes and in the member, and the two must agree.
// The confirmation request starts as 1, so a test can tell whether the pool rewrote it to 0.
std::shared_ptr<OutboundPacket> data_packet(std::uint64_t number) {
    auto packet = std::make_shared<OutboundPacket>();
    proxy_protocol::append_uint_field(packet->bytes, field::message_id, proxy_protocol::message::data);
    proxy_protocol::append_uint64_field(packet->bytes, field::packet_number, number);
    proxy_protocol::append_uint8_field(packet->bytes, field::confirmation_requested, 1);
    packet->packet_number = number;
    packet->stored = true;
    return packet;
}

// Reads the flag from the encoded bytes, which are what a peer would receive.
std::uint8_t confirmation_request(const OutboundPacket& packet) {
    return proxy_protocol::read_uint<std::uint8_t>(
        proxy_protocol::find_field(BufferView(packet.bytes), field::confirmation_requested));
}

// A pool with two sockets that have the same packets queued. Member order matters: loopback needs
// args.io, and the constructor builds the pool from args, so args comes first. The packets in
// stored are shared by pointer between both queues and the pool's outbound list, so a change to
// one packet's bytes shows in all of them.
struct ClosingPool {
    test::PoolArgs args;
    test::LoopbackSockets loopback{args.io};
    std::shared_ptr<BridgePool> pool;
    std::vector<std::shared_ptr<OutboundPacket>> stored{data_packet(1), data_packet(2), data_packet(3)};

    // Every socket has its set-up request out but nothing sent yet: the stored packets wait
    // in each queue, behind one unnumbered packet.
    explicit ClosingPool(int protocol, BridgeProtocol socket_protocol) : pool(args.make(protocol)) {
        for (int i = 0; i < 2; ++i) {
            auto socket = loopback.make(socket_protocol, pool->get_id());
            socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
            socket->enqueue(test::make_packet(6, 'k'));
            for (const auto& packet : stored) {
                socket->enqueue(packet);
            }
            Access::sockets(*pool).push_back(std::move(socket));
        }
        // Leaves an empty slot between the two sockets, giving socket, null, socket. Code that
        // walks the list has to skip it, and get_sockets is expected to return only the entries at
        // 0 and 2.
        Access::sockets(*pool).insert(Access::sockets(*pool).begin() + 1, nullptr);
        *Access::outbound_packets(*pool).write() = {stored.begin(), stored.end()};
    }
};

TEST(BridgePoolClose, TcpPoolFlushesEverySocketInOrderThenClosesIt) {
    testing_support::LogCapture capture;
    const CloseEvents events;
    ClosingPool closing(connection_protocol_tcp, BridgeProtocol::tcp);
    // Keeps the sockets alive and reachable after close, when the pool itself no longer returns
    // any.
    const auto sockets = closing.pool->get_sockets();
    ASSERT_EQ(sockets.size(), 2u);
    EXPECT_EQ(sockets[0], Access::sockets(*closing.pool)[0]);
    EXPECT_EQ(sockets[1], Access::sockets(*closing.pool)[2]);

    closing.pool->close("App closed");
    // A second close must add no events, so the list below still holds one "initiated 1" and one
    // "closed 1".
    closing.pool->close("again");

    EXPECT_EQ(CloseEvents::events,
              (std::vector<std::string>{"initiated 1", "socket closed", "socket closed", "closed 1"}));
    EXPECT_TRUE(closing.pool->get_sockets().empty());
    // The stored packets lose their confirmation request before they go out.
    std::vector<std::shared_ptr<OutboundPacket>> expected{test::make_packet(6, 'k')};
    expected.insert(expected.end(), closing.stored.begin(), closing.stored.end());
    // Has to be computed after close: the pool changes the stored packets in place, and bytes
    // taken earlier would still carry the confirmation request 1.
    const auto expected_bytes = test::concat(expected);
    for (std::size_t peer = 0; peer < 2; ++peer) {
        EXPECT_EQ(closing.loopback.read_tcp(peer, expected_bytes.size()), expected_bytes);
        EXPECT_TRUE(sockets[peer]->is_closed());
        EXPECT_EQ(sockets[peer]->get_bytes_sent(), expected_bytes.size());
    }
    for (const auto& packet : closing.stored) {
        EXPECT_EQ(confirmation_request(*packet), 0);
    }
    const auto debug = capture.texts('D');
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "[BridgePool #1] Close: App closed"), 1);
    // Packet 2 waits in two queues, but its confirmation is cancelled, and logged, once.
    EXPECT_EQ(std::count(debug.begin(), debug.end(), "[BridgePool #1] Cancel confirmation for packet 2"), 1);
}

TEST(BridgePoolClose, UdpPoolClosesWithoutSendingItsQueues) {
    const CloseEvents events;
    ClosingPool closing(connection_protocol_udp, BridgeProtocol::udp);
    const auto sockets = closing.pool->get_sockets();
    closing.pool->close("No UDP payload");

    EXPECT_EQ(CloseEvents::events,
              (std::vector<std::string>{"initiated 1", "socket closed", "socket closed", "closed 1"}));
    for (std::size_t peer = 0; peer < 2; ++peer) {
        EXPECT_EQ(sockets[peer]->get_bytes_sent(), 0u);
        EXPECT_EQ(closing.loopback.udp_peers[peer].available(), 0u);
    }
    // Nothing goes out on this path, and the stored packet keeps its confirmation request, unlike
    // in the TCP pool.
    EXPECT_EQ(confirmation_request(*closing.stored[0]), 1);
}

TEST(BridgePoolClose, CancelsTheTimerWaitOfTheLoop) {
    const CloseEvents events;
    test::PoolArgs args;
    const auto pool = args.make();
    auto timer = std::make_shared<boost::asio::steady_timer>(*args.io, std::chrono::hours(1));
    boost::system::error_code waited;
    timer->async_wait([&](const boost::system::error_code& error) { waited = error; });
    Access::timer(*pool) = timer;

    pool->close("No alive bridges");
    // Returns only when the wait has completed. Without the cancellation by close it would block
    // for the full hour, and the handler that sets waited runs inside this call.
    args.io->run();
    EXPECT_EQ(waited, boost::asio::error::operation_aborted);
}

TEST(BridgePoolClose, PoolWithoutSharedOwnerOnlyAnnouncesTheClose) {
    const CloseEvents events;
    test::PoolArgs args;
    // Built on the stack, so no shared_ptr owns it. Closing such a pool gives the first event
    // only: its socket stays open and no closed event follows.
    BridgePool pool(args.api, BridgePoolID(9), args.app, nullptr, connection_protocol_tcp, args.routes,
                    args.fs, args.destination, 1, args.process);
    test::LoopbackSockets loopback{args.io};
    const auto socket = loopback.make(BridgeProtocol::tcp);
    Access::sockets(pool).push_back(socket);

    pool.close("gone");
    EXPECT_EQ(CloseEvents::events, std::vector<std::string>{"initiated 9"});
    EXPECT_FALSE(socket->is_closed());
}

TEST(BridgePoolDiagnostics, BufferUsageIsReportedFromSeventyFivePercent) {
    testing_support::LogCapture capture;
    test::PoolArgs args;
    const auto pool = args.make();
    capture.clear();
    Buffer writer;
    // Fixes the capacity at 200, and the sizes below stay within it. 149 of 200 is 74.5%, which
    // must not be rounded up to the 75% that starts the reports; 150 is exactly 75%. The Buffer
    // without capacity must produce no line.
    writer.reserve(200);
    for (const std::uint64_t size : {148u, 149u, 150u, 200u}) {
        writer.resize(size);
        pool->print_packet_writer_usage(writer, "data packet");
    }
    pool->print_packet_writer_usage(Buffer(), "empty");
    EXPECT_EQ(capture.texts('D'),
              (std::vector<std::string>{
                  "[BridgePool #1] Usage of buffer `data packet` is 75% (150 of 200 bytes)",
                  "[BridgePool #1] Usage of buffer `data packet` is 100% (200 of 200 bytes)",
              }));
}

TEST(BridgePoolDiagnostics, OutboundPacketsReport) {
    testing_support::LogCapture capture;
    test::PoolArgs args;
    const auto pool = args.make();
    capture.clear();
    pool->print_outbound_packets_memory_usage();
    EXPECT_EQ(capture.texts('D'), std::vector<std::string>{"[BridgePool #1] No outbound packets"});

    capture.clear();
    const auto unconfirmed = test::make_packet(100, 'a');
    Access::outbound_packets(*pool).write()->push_back(unconfirmed);
    // The packet was pushed straight into the list, past the pool's own accounting, so the cached
    // count is set by hand. Here it matches, and comparing whole lines with their levels shows
    // that no warning follows.
    Access::unconfirmed_count(*pool) = 1;
    pool->print_outbound_packets_memory_usage();
    EXPECT_EQ(
        capture.lines(),
        (std::vector<testing_support::LogCapture::Line>{
            {'D', "[BridgePool #1] Outbound packets: total 1 packet (100 bytes), where: 1 unconfirmed data "
                  "packet (100 bytes), "}}));

    capture.clear();
    for (int i = 0; i < 2; ++i) {
        auto confirmed = test::make_packet(10, 'c');
        confirmed->deliveries.push_back({.confirmed = true});
        Access::outbound_packets(*pool).write()->push_back(confirmed);
    }
    // Wrong on purpose: of the three packets only the first is unconfirmed, as the other two have
    // a confirmed delivery. The report counts for itself and warns that 3 is not 1.
    Access::unconfirmed_count(*pool) = 3;
    pool->print_outbound_packets_memory_usage();
    EXPECT_EQ(
        capture.lines(),
        (std::vector<testing_support::LogCapture::Line>{
            {'D', "[BridgePool #1] Outbound packets: total 3 packets (120 bytes), where: 1 unconfirmed data "
                  "packet (100 bytes), 2 confirmed data packets (20 bytes), "},
            {'W', "[BridgePool #1] Cached number of unconfirmed outbound data packets is wrong (3 != 1)"}}));

    // A report while the list is being changed is refused, not torn.
    const auto writing = Access::outbound_packets(*pool).write();
    // The write handle above lives until the end of the test, so the list is still held here. The
    // earlier writes used temporary handles that were gone by the end of their statements, which
    // is why those reports could read the list.
    EXPECT_THROW(pool->print_outbound_packets_memory_usage(), std::logic_error);
}

TEST(BridgePoolDiagnostics, ErrorLines) {
    testing_support::LogCapture capture;
    test::PoolArgs args;
    const auto pool = args.make();
    test::LoopbackSockets loopback{args.io};
    const auto socket = loopback.make(BridgeProtocol::udp);
    const auto address = fmt::format("{}", fmt::ptr(socket.get()));
    capture.clear();

    // These helpers log and hand back a code, so a caller can return their result directly: the
    // given code for an error, and 1 for an exception.
    EXPECT_EQ(pool->and_log_error("Cannot enqueue data packet", 90), 90);
    EXPECT_EQ(pool->and_log_error(*socket, "Cannot connect", 38), 38);
    EXPECT_EQ(pool->and_log_exception("Start", std::runtime_error("boom")), 1);
    pool->log_error("Cannot start", Error("No route"));
    // A bare code is logged as its text from quorvel_error_to_string, while the Error and
    // error_code overloads log their own message.
    pool->log_error("Cannot send", 16);
    pool->log_error(*socket, "Cannot receive", boost::asio::error::make_error_code(boost::asio::error::eof));
    pool->log_error(*socket, "Closed by bridge");

    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{
                  "[BridgePool #1] Cannot enqueue data packet",
                  "[BridgePool #%1] [Socket " + address + "] Cannot connect",
                  "[BridgePool #%1] Start: boom",
                  "[BridgePool #1] Cannot start: No route",
                  std::string("[BridgePool #1] Cannot send: ") + quorvel_error_to_string(16),
                  "[BridgePool #1] [Socket " + address + "] Cannot receive: End of file",
                  "[BridgePool #1] [Socket " + address + "] Closed by bridge",
              }));
}

} // namespace
} // namespace libquorvel

#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "testing/log_capture.h"
#include "testing/process_descriptors.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/socket_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace libquorvel {
namespace {

using test::make_packet;

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(BridgePoolSocket, SendsQueuedPacketsInOrderOnceTheSetupRequestIsOut) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    auto socket = loopback.make(BridgeProtocol::tcp);
    const std::vector packets{make_packet(10, 'a'), make_packet(70000, 'b'), make_packet(5, 'c')};
    for (const auto& packet : packets) {
        socket->enqueue(packet);
    }

    socket->activate_sender();
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::flag_sender_running));
    EXPECT_EQ(socket->get_send_queue().size(), 3u);
    EXPECT_TRUE(contains(capture.texts('D'), "Not connected yet, the packet will be sent later"));

    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->activate_sender();
    // A second activation while the first packet is under way starts nothing.
    socket->activate_sender();
    EXPECT_TRUE(contains(capture.texts('D'), "Sender is running, ignore activation"));
    EXPECT_EQ(socket->get_send_queue().size(), 2u);
    loopback.drain(*socket);

    EXPECT_TRUE(socket->get_send_queue().empty());
    EXPECT_EQ(socket->get_bytes_sent(), 70015u);
    EXPECT_EQ(loopback.read_tcp(0, 70015), test::concat(packets));
    EXPECT_FALSE(socket->is_broken());
}

// A burst of small packets (a read's worth of confirmations) leaves a stream socket in gathered
// writes of at most 64 packets, in order; a datagram socket still sends one at a time.
// A stream's queued packets leave in one gathered write, a datagram socket's in one batched send,
// still a datagram each.
TEST(BridgePoolSocket, GathersQueuedPacketsIntoOneWriteOrOneDatagramEach) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    auto stream = loopback.make(BridgeProtocol::tcp);
    auto datagrams = loopback.make(BridgeProtocol::udp);
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (int i = 0; i < 100; ++i) {
        packets.push_back(make_packet(36, static_cast<std::uint8_t>(i)));
    }
    packets.push_back(make_packet(20000, 'x'));
    for (const auto& socket : {stream, datagrams}) {
        for (const auto& packet : packets) {
            socket->enqueue(packet);
        }
        socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    }

    stream->activate_sender();
    EXPECT_EQ(stream->get_send_queue().size(), packets.size() - 64);
    loopback.drain(*stream);
    const auto expected = test::concat(packets);
    EXPECT_EQ(stream->get_bytes_sent(), expected.size());
    EXPECT_TRUE(loopback.read_tcp(0, expected.size()) == expected);

    loopback.io->restart(); // the first drain ran the context out of work
    datagrams->activate_sender();
    EXPECT_EQ(datagrams->get_send_queue().size(), packets.size() - 64);
    loopback.drain(*datagrams);
    EXPECT_EQ(datagrams->get_bytes_sent(), expected.size());
    std::vector<std::uint8_t> datagram(65536);
    for (const auto& packet : packets) {
        const auto size = loopback.udp_peers[0].receive(boost::asio::buffer(datagram));
        ASSERT_EQ(size, packet->bytes.size());
        EXPECT_TRUE(std::equal(packet->bytes.begin(), packet->bytes.end(), datagram.begin()));
    }
    EXPECT_FALSE(stream->is_broken());
    EXPECT_FALSE(datagrams->is_broken());
}

TEST(BridgePoolSocket, SendErrorDropsThatPacketKeepsTheRestAndBreaksTheSocket) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    auto socket = loopback.make(BridgeProtocol::udp);
    // Too large for one datagram: the system refuses the second send.
    const std::vector packets{make_packet(10, 'a'), make_packet(70000, 'b'), make_packet(5, 'c')};
    for (const auto& packet : packets) {
        socket->enqueue(packet);
    }
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->activate_sender();
    loopback.drain(*socket);

    EXPECT_EQ(socket->get_bytes_sent(), 10u);
    ASSERT_EQ(socket->get_send_queue().size(), 1u);
    EXPECT_EQ(socket->get_send_queue().front(), packets[2]);
    EXPECT_TRUE(socket->is_broken());
    EXPECT_TRUE(contains(capture.texts('E'), "Cannot send packet: Message too long"));
    std::array<std::uint8_t, 16> datagram{};
    EXPECT_EQ(loopback.udp_peers[0].receive(boost::asio::buffer(datagram)), 10u);
    // Sent in one batch, the packet after the refused one did not leave either.
    loopback.udp_peers[0].non_blocking(true);
    boost::system::error_code nothing;
    loopback.udp_peers[0].receive(boost::asio::buffer(datagram), 0, nothing);
    EXPECT_EQ(nothing, boost::asio::error::would_block);
}

// A relay route whose send buffer filled (the capture holding a new flow's first datagrams, a
// congested uplink) sends the rest in order once there is room, and afterwards its registration
// asks for no room: a datagram socket gains room with every datagram let go, so a socket left
// asking would wake the I/O thread once more after each send.
TEST(BridgePoolSocket, AFullDatagramRouteSendsTheRestOnceThereIsRoomAndAsksForNoMore) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    auto socket = std::make_shared<BridgePoolSocket>(loopback.io, BridgePoolID(1), BridgeProtocol::udp,
                                                     Route{}, std::make_shared<NetworkInterface>());
    // A datagram pair stands for the route: its queue fills and refuses more without waiting, as
    // a full UDP send buffer does, and empties as the test reads.
    std::array<int, 2> pair{};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair.data()), 0);
    socket->as_udp().assign(boost::asio::ip::udp::v4(), pair[0]);
    const int reader = pair[1];
    const std::size_t descriptors = testing_support::open_descriptors();

    constexpr std::size_t count = 600;
    for (std::size_t i = 0; i < count; ++i) {
        auto packet = make_packet(1000, static_cast<std::uint8_t>(i));
        packet->bytes[1] = static_cast<std::uint8_t>(i >> 8);
        socket->enqueue(packet);
    }
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->activate_sender();
    loopback.io->poll();
    ASSERT_TRUE(socket->has_flag(BridgePoolSocket::flag_sender_running)) << "the pair never filled";

    std::vector<std::size_t> arrived;
    std::array<std::uint8_t, 2000> datagram{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (arrived.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (ssize_t n; (n = ::recv(reader, datagram.data(), datagram.size(), MSG_DONTWAIT)) > 0;) {
            ASSERT_EQ(n, 1000) << "a datagram cut or joined";
            arrived.push_back(datagram[0] | (std::size_t(datagram[1]) << 8));
        }
        loopback.io->restart();
        loopback.io->run_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(arrived.size(), count) << "datagrams never left once there was room";
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(arrived[i], i) << "out of order";
    }
    EXPECT_FALSE(socket->is_broken()) << "the full buffer broke the route";
    EXPECT_EQ(socket->get_bytes_sent(), count * 1000);
    EXPECT_FALSE(socket->has_flag(BridgePoolSocket::flag_sender_running))
        << "still sending with nothing queued";
    const auto interest = testing_support::reactor_interest(socket->as_udp().native_handle());
    ASSERT_TRUE(interest) << "the route left its reactor";
    EXPECT_EQ(*interest & EPOLLOUT, 0U) << "the route's registration still asks for room";
    EXPECT_EQ(testing_support::open_descriptors(), descriptors) << "the wait's copy stayed open";

    // Closed while it waits for room, the route lets its wait go with it.
    for (std::size_t i = 0; i < count; ++i) {
        socket->enqueue(make_packet(1000, 'x'));
    }
    socket->activate_sender();
    loopback.io->restart();
    loopback.io->poll();
    ASSERT_TRUE(socket->has_flag(BridgePoolSocket::flag_sender_running)) << "the pair never filled again";
    socket->close();
    loopback.io->restart();
    loopback.io->run_for(std::chrono::milliseconds(50));
    EXPECT_EQ(testing_support::open_descriptors(), descriptors - 1)
        << "a copy of the closed route stayed open";
    ::close(reader);
}

struct ClosedCallbacks {
    static inline int closed = 0;
    static inline std::vector<const BridgePoolSocket*> deleted;
    ClosedCallbacks() {
        closed = 0;
        deleted.clear();
        quorvel_callback_connection_socket_closed = [](const std::shared_ptr<const BridgePoolSocket>&) {
            ++closed;
        };
        quorvel_callback_connection_socket_deleted = [](const BridgePoolSocket* socket) {
            deleted.push_back(socket);
        };
    }
    ~ClosedCallbacks() {
        quorvel_callback_connection_socket_closed = nullptr;
        quorvel_callback_connection_socket_deleted = nullptr;
    }
};

TEST(BridgePoolSocket, ClosesOnceAndThenNeitherSendsNorFlushes) {
    const testing_support::LogCapture capture;
    const ClosedCallbacks callbacks;
    test::LoopbackSockets loopback;
    auto socket = loopback.make(BridgeProtocol::tcp);
    const auto total = BridgePoolSocket::total();
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->enqueue(make_packet(4, 'a'));

    socket->close();
    socket->close();
    EXPECT_EQ(ClosedCallbacks::closed, 1);
    EXPECT_EQ(socket->as_nullable_tcp(), nullptr);
    EXPECT_THROW((void)socket->as_tcp(), std::bad_variant_access);

    socket->activate_sender();
    EXPECT_TRUE(contains(capture.texts('D'), "Ignore activation, because socket is closed"));
    socket->send_all_packets_synchronously();
    EXPECT_EQ(socket->get_send_queue().size(), 1u);
    EXPECT_EQ(socket->get_bytes_sent(), 0u);

    const auto* address = socket.get();
    socket.reset();
    EXPECT_EQ(ClosedCallbacks::deleted, std::vector{address});
    EXPECT_EQ(BridgePoolSocket::total(), total - 1);
    EXPECT_TRUE(contains(capture.texts('D'), "] Destructed (total: "));
}

TEST(BridgePoolSocket, DeletedCallbackExceptionIsLogged) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    quorvel_callback_connection_socket_deleted = [](const BridgePoolSocket*) {
        throw std::runtime_error("handler failed");
    };
    loopback.make(BridgeProtocol::udp).reset();
    quorvel_callback_connection_socket_deleted = nullptr;
    EXPECT_EQ(capture.texts('E'),
              std::vector<std::string>{"Exception in on-socket-deleted handler: handler failed"});
}

// A small send buffer and a peer that reads nothing leave a large packet half written.
std::shared_ptr<BridgePoolSocket>
start_stalled_send(test::LoopbackSockets& loopback,
                   const std::vector<std::shared_ptr<OutboundPacket>>& packets) {
    loopback.acceptor.set_option(boost::asio::socket_base::receive_buffer_size(1 << 18));
    auto socket = loopback.make(BridgeProtocol::tcp);
    socket->as_tcp().set_option(boost::asio::socket_base::send_buffer_size(1 << 18));
    for (const auto& packet : packets) {
        socket->enqueue(packet);
    }
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->activate_sender();
    loopback.io->poll();
    return socket;
}

TEST(BridgePoolSocket, FlushFinishesThePacketInFlightBeforeTheQueue) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    const std::vector packets{make_packet(1 << 23, 'a'), make_packet(300, 'b')};
    auto socket = start_stalled_send(loopback, packets);
    ASSERT_TRUE(socket->has_flag(BridgePoolSocket::flag_sender_running));
    // The order is under test, not the bound: 8 MiB through a sanitizer build on a busy machine
    // may take longer than the real one-second limit.
    BridgePoolSocketTestAccess::synchronous_send_limit(*socket) = std::chrono::minutes(1);

    std::vector<std::uint8_t> received;
    std::thread reader([&] { received = test::read_to_end(loopback.tcp_peers[0]); });
    socket->send_all_packets_synchronously();
    EXPECT_FALSE(socket->is_broken());
    socket->close();
    reader.join();

    const auto expected = test::concat(packets);
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected);
    EXPECT_EQ(socket->get_bytes_sent(), expected.size());
    // The wait that was pending finds its packet taken over and counts nothing twice.
    loopback.io->run();
    EXPECT_EQ(socket->get_bytes_sent(), expected.size());
}

TEST(BridgePoolSocket, FlushFinishesAGatheredSendFromWhereItStands) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    // Small buffers both ways leave the gathered write of 60 packets partly out.
    loopback.acceptor.set_option(boost::asio::socket_base::receive_buffer_size(4096));
    auto socket = loopback.make(BridgeProtocol::tcp);
    socket->as_tcp().set_option(boost::asio::socket_base::send_buffer_size(4096));
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (int i = 0; i < 70; ++i) {
        packets.push_back(make_packet(1000, static_cast<std::uint8_t>(i)));
    }
    for (const auto& packet : packets) {
        socket->enqueue(packet);
    }
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    socket->activate_sender();
    loopback.io->poll();
    ASSERT_TRUE(socket->has_flag(BridgePoolSocket::flag_sender_running));
    ASSERT_EQ(socket->get_send_queue().size(), 70u - 64u);

    std::vector<std::uint8_t> received;
    std::thread reader([&] { received = test::read_to_end(loopback.tcp_peers[0]); });
    BridgePoolSocketTestAccess::synchronous_send_limit(*socket) = std::chrono::minutes(1);
    socket->send_all_packets_synchronously();
    EXPECT_FALSE(socket->is_broken());
    socket->close();
    reader.join();

    const auto expected = test::concat(packets);
    EXPECT_TRUE(received == expected);
    EXPECT_EQ(socket->get_bytes_sent(), expected.size());
    loopback.io->run();
    EXPECT_EQ(socket->get_bytes_sent(), expected.size());
}

TEST(BridgePoolSocket, FlushGivesUpOnAStalledBridge) {
    const testing_support::LogCapture capture;
    test::LoopbackSockets loopback;
    auto socket = start_stalled_send(loopback, {make_packet(1 << 23, 'a'), make_packet(300, 'b')});
    BridgePoolSocketTestAccess::synchronous_send_limit(*socket) = std::chrono::milliseconds(20);

    socket->send_all_packets_synchronously();
    EXPECT_TRUE(socket->is_broken());
    EXPECT_EQ(socket->get_bytes_sent(), 0u);
    EXPECT_EQ(socket->get_send_queue().size(), 1u);
    EXPECT_TRUE(contains(capture.texts('E'), "Cannot send packet synchronously: Connection timed out"));
}

} // namespace
} // namespace libquorvel

#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/line_share.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/bridgepool/outbound_store.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "platform/datagram_batch.h"
#include "testing/joined_arrivals.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/bridgepool/bridge_pool_test_access.h"
#include "tests/libquorvel/bridgepool/pool_fixture.h"

#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace field = proxy_protocol::field;
namespace message = proxy_protocol::message;
using Access = BridgePoolTestAccess;
using Clock = BridgePool::Clock;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;
using LogCapture = testing_support::LogCapture;
using Match = LogCapture::Match;

// What the pool told the program, through the process-wide callback variables.
struct Told {
    std::string payload;
    std::vector<std::string> datagrams;
    std::vector<bool> upstream_states;
    std::vector<Ping> socket_rtts;
    std::vector<Ping> pings;
    int fins = 0;
    int rsts = 0;
    int closes = 0;
};
Told told;

void install_callbacks() {
    told = {};
    quorvel_callback_connection_payload_received = [](BridgePool&, const char* data, std::size_t length) {
        told.payload.append(data, length);
        told.datagrams.emplace_back(data, length);
    };
    quorvel_callback_connection_upstream_buffer_state_changed = [](BridgePool&, bool resume) {
        told.upstream_states.push_back(resume);
    };
    quorvel_callback_connection_socket_rtt_measured = [](const std::shared_ptr<const BridgePoolSocket>&,
                                                         Ping rtt) { told.socket_rtts.push_back(rtt); };
    quorvel_callback_connection_ping_measured = [](BridgePool&, Ping rtt) { told.pings.push_back(rtt); };
    quorvel_callback_connection_tcp_fin_received = [](BridgePool&) { ++told.fins; };
    quorvel_callback_connection_tcp_rst_received = [](BridgePool&) { ++told.rsts; };
    quorvel_callback_connection_closed = [](BridgePool&) { ++told.closes; };
}

void remove_callbacks() {
    quorvel_callback_connection_payload_received = nullptr;
    quorvel_callback_connection_upstream_buffer_state_changed = nullptr;
    quorvel_callback_connection_socket_rtt_measured = nullptr;
    quorvel_callback_connection_ping_measured = nullptr;
    quorvel_callback_connection_tcp_fin_received = nullptr;
    quorvel_callback_connection_tcp_rst_received = nullptr;
    quorvel_callback_connection_closed = nullptr;
}

// A relay packet as the bridge would send it: the message ID, then the given integer fields.
Bytes relay_packet(std::uint32_t message_id,
                   std::initializer_list<std::pair<std::uint32_t, std::uint64_t>> fields = {},
                   std::string_view payload = {}) {
    Bytes bytes;
    proxy_protocol::append_uint_field(bytes, field::message_id, message_id);
    for (const auto& [id, value] : fields) {
        proxy_protocol::append_uint64_field(bytes, id, value);
    }
    if (!payload.empty()) {
        proxy_protocol::append_field_header(bytes, field::payload, payload.size());
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
    return bytes;
}

Bytes data_packet(std::uint64_t number, std::string_view payload, bool confirm = true) {
    return relay_packet(message::data,
                        {{field::packet_number, number}, {field::confirmation_requested, confirm ? 1 : 0}},
                        payload);
}

std::size_t stored(BridgePool& pool) {
    return Access::outbound_packets(pool).read()->size();
}

std::uint32_t message_of(const OutboundPacket& packet) {
    return proxy_protocol::read_uint<std::uint32_t>(
        proxy_protocol::find_field(BufferView(packet.bytes), field::message_id));
}

std::uint64_t number_field(const OutboundPacket& packet, std::uint32_t id) {
    return proxy_protocol::read_uint<std::uint64_t>(proxy_protocol::find_field(BufferView(packet.bytes), id));
}

class DataPath : public ::testing::Test {
protected:
    void SetUp() override { install_callbacks(); }
    void TearDown() override { remove_callbacks(); }

    std::shared_ptr<BridgePool> make_pool(int protocol) { return args.make(protocol); }

    // A relay socket of the pool that has not sent its set-up request: what the pool hands it
    // stays in its queue for the test to read.
    std::shared_ptr<BridgePoolSocket> add_socket(BridgePool& pool,
                                                 BridgeProtocol protocol = BridgeProtocol::udp) {
        auto socket = std::make_shared<BridgePoolSocket>(context, pool.get_id(), protocol, Route{},
                                                         std::make_shared<NetworkInterface>());
        Access::sockets(pool).push_back(socket);
        return socket;
    }

    boost::asio::ip::udp::socket udp_peer() {
        return {*context, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    }
    static void connect(BridgePoolSocket& socket, const boost::asio::ip::udp::socket& peer) {
        socket.as_udp().open(boost::asio::ip::udp::v4());
        socket.as_udp().connect(peer.local_endpoint());
    }
    static Bytes receive(boost::asio::ip::udp::socket& peer) {
        Bytes bytes(2048);
        bytes.resize(peer.receive(boost::asio::buffer(bytes)));
        return bytes;
    }

    // Messages of one kind queued on a socket, in order.
    static std::vector<std::shared_ptr<OutboundPacket>> queued(const BridgePoolSocket& socket,
                                                               std::uint32_t id) {
        std::vector<std::shared_ptr<OutboundPacket>> result;
        for (const auto& packet : socket.get_send_queue()) {
            if (message_of(*packet) == id) {
                result.push_back(packet);
            }
        }
        return result;
    }

    // A request as a relay sends it: with the common head, whose session identifier takes 16
    // bytes, so that its size is what the relay paid for it.
    static Bytes with_head(const BridgePool& pool, Bytes bytes) {
        proxy_protocol::append_uint8_field(bytes, field::head_constant, proxy_protocol::head_constant_value);
        const auto& session = pool.get_session_id();
        proxy_protocol::append_field_header(bytes, field::session_id, session.size());
        bytes.insert(bytes.end(), session.begin(), session.end());
        return bytes;
    }

    // Everything the pool handed its sockets so far, in bytes.
    static std::uint64_t queued_bytes(std::initializer_list<std::shared_ptr<BridgePoolSocket>> sockets) {
        std::uint64_t bytes = 0;
        for (const auto& socket : sockets) {
            for (const auto& packet : socket->get_send_queue()) {
                bytes += packet->bytes.size();
            }
        }
        return bytes;
    }

    test::PoolArgs args;
    std::shared_ptr<boost::asio::io_context>& context = args.io;
    Clock::time_point now = Clock::now();
};

TEST_F(DataPath, CutsTcpOverUdpBridgesIntoPiecesOf444) {
    struct Case {
        int protocol;
        bool tcp_routes;
        std::vector<std::uint64_t> pieces;
    };
    for (const auto& c :
         {Case{connection_protocol_tcp, false, {444, 444, 112}}, Case{connection_protocol_tcp, true, {1000}},
          Case{connection_protocol_udp, false, {1000}}}) {
        auto pool = make_pool(c.protocol);
        if (c.tcp_routes) {
            Access::flags(*pool) |= BridgePool::flag_tcp_routes;
        }
        const auto socket = add_socket(*pool);
        const std::string payload(1000, 'x');
        ASSERT_EQ(pool->send_payload(payload.data(), payload.size()), 0);

        const auto sent = queued(*socket, message::data);
        ASSERT_EQ(sent.size(), c.pieces.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i]->packet_number, i + 1);
            EXPECT_EQ(number_field(*sent[i], field::packet_number), i + 1);
            EXPECT_EQ(proxy_protocol::find_field(BufferView(sent[i]->bytes), field::payload).size,
                      c.pieces[i]);
            EXPECT_EQ(number_field(*sent[i], field::confirmation_requested), 1u);
            ASSERT_EQ(sent[i]->deliveries.size(), 1u);
        }
        EXPECT_EQ(stored(*pool), c.pieces.size());
        EXPECT_EQ(Access::unconfirmed_count(*pool), c.pieces.size());
    }
}

TEST_F(DataPath, PausesATcpApplicationOnceAndResumesOnce) {
    auto tcp = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*tcp);
    for (int i = 0; i < 101; ++i) {
        ASSERT_EQ(tcp->send_payload("a", 1), 0);
    }
    EXPECT_EQ(told.upstream_states, std::vector<bool>{false});
    // 101 unconfirmed: the first confirmation leaves 100, the second goes below.
    for (std::uint64_t number : {1, 2, 3}) {
        Access::receive(*tcp, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, number}}), now);
    }
    EXPECT_EQ(told.upstream_states, (std::vector<bool>{false, true}));

    auto udp = make_pool(connection_protocol_udp);
    add_socket(*udp);
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(udp->send_payload("a", 1), 0);
    }
    EXPECT_EQ(told.upstream_states.size(), 2u);
}

TEST_F(DataPath, StopsAtTheLastPacketNumber) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    Access::last_packet_number(*pool) = UINT64_MAX;
    EXPECT_EQ(pool->send_payload("abc", 3), lifetime_exceeded);
    EXPECT_TRUE(socket->get_send_queue().empty());
    EXPECT_EQ(stored(*pool), 0u);
}

TEST_F(DataPath, AcceptsDataWithoutSockets) {
    auto pool = make_pool(connection_protocol_tcp);
    EXPECT_EQ(pool->send_payload("abc", 3), 0);
    EXPECT_EQ(pool->send_payload(nullptr, 0), 0);
    EXPECT_EQ(stored(*pool), 1u);
}

TEST_F(DataPath, DeliversTcpInOrderAndRequestsTheGapOnce) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    for (std::uint64_t number : {1, 3, 4, 2}) {
        Access::receive(*pool, socket, data_packet(number, std::to_string(number)), now);
    }
    EXPECT_EQ(told.payload, "1234");
    const auto requests = queued(*socket, message::retransmission_request);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(number_field(*requests[0], field::first_missing_packet), 2u);
    EXPECT_EQ(number_field(*requests[0], field::last_missing_packet), 2u);
    EXPECT_TRUE(Access::requested_retransmissions(*pool).empty());
    EXPECT_EQ(queued(*socket, message::confirmation).size(), 4u);
}

TEST_F(DataPath, RequestsEveryTcpGapWhenItShows) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    // 4 is missing behind 3, which waits itself: it must be asked for when 5 shows the gap, as
    // nothing may come after 5 to ask for it once 2 arrives.
    for (std::uint64_t number : {1, 3, 5, 2}) {
        Access::receive(*pool, socket, data_packet(number, std::to_string(number)), now);
    }
    EXPECT_EQ(told.payload, "123");
    const auto requests = queued(*socket, message::retransmission_request);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(number_field(*requests[0], field::first_missing_packet), 2u);
    EXPECT_EQ(number_field(*requests[0], field::last_missing_packet), 2u);
    EXPECT_EQ(number_field(*requests[1], field::first_missing_packet), 4u);
    EXPECT_EQ(number_field(*requests[1], field::last_missing_packet), 4u);
    // 7 after 5 reveals 6 alone; 4 is not asked for again through the same socket.
    Access::receive(*pool, socket, data_packet(7, "7"), now);
    const auto more = queued(*socket, message::retransmission_request);
    ASSERT_EQ(more.size(), 3u);
    EXPECT_EQ(number_field(*more[2], field::first_missing_packet), 6u);
    EXPECT_EQ(number_field(*more[2], field::last_missing_packet), 6u);
    for (std::uint64_t number : {4, 6}) {
        Access::receive(*pool, socket, data_packet(number, std::to_string(number)), now);
    }
    EXPECT_EQ(told.payload, "1234567");
    EXPECT_TRUE(Access::requested_retransmissions(*pool).empty());
}

TEST_F(DataPath, StoresAnEarlyTcpPacketOnceAndConfirmsEveryCopy) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    for (std::uint64_t number : {1, 5, 5, 2, 3, 4, 3}) {
        Access::receive(*pool, socket, data_packet(number, std::to_string(number)), now);
    }
    EXPECT_EQ(told.payload, "12345");
    EXPECT_EQ(queued(*socket, message::confirmation).size(), 7u);
    // Field 37 absent or 0: no confirmation.
    Access::receive(*pool, socket, data_packet(6, "6", false), now);
    Access::receive(*pool, socket, relay_packet(message::data, {{field::packet_number, 7}}, "7"), now);
    EXPECT_EQ(told.payload, "1234567");
    EXPECT_EQ(queued(*socket, message::confirmation).size(), 7u);
}

TEST_F(DataPath, RefusesANumberFarAheadWithoutConfirmingIt) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    Access::receive(*pool, socket, data_packet(UINT64_MAX, "x"), now);
    Access::receive(*pool, socket, data_packet(1, "1"), now);
    EXPECT_EQ(told.payload, "1");
    EXPECT_EQ(queued(*socket, message::confirmation).size(), 1u);
    EXPECT_TRUE(queued(*socket, message::retransmission_request).empty());
}

TEST_F(DataPath, DeliversUdpAsItComesAndLatePacketsOnce) {
    auto pool = make_pool(connection_protocol_udp);
    const auto socket = add_socket(*pool);
    for (std::uint64_t number : {1, 3, 2, 2, 3}) {
        Access::receive(*pool, socket, data_packet(number, std::to_string(number)), now);
    }
    EXPECT_EQ(told.datagrams, (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_TRUE(queued(*socket, message::retransmission_request).empty());
}

TEST_F(DataPath, ConfirmationsMeasureTheRoundTripAndReleaseFullyConfirmedPackets) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto first = add_socket(*pool);
    auto second = add_socket(*pool);
    ASSERT_EQ(pool->send_payload("ab", 2), 0);
    ASSERT_EQ(pool->send_payload("cd", 2), 0);
    const auto created = first->get_send_queue().front()->created_time;
    const auto confirm = [&](const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                             auto after) {
        Access::receive(*pool, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, number}}),
                        created + after);
    };

    confirm(first, 1, 250ms);
    EXPECT_EQ(told.socket_rtts, std::vector<Ping>{250});
    EXPECT_EQ(told.pings, std::vector<Ping>{250});
    EXPECT_EQ(Access::unconfirmed_count(*pool), 1u);
    EXPECT_EQ(stored(*pool), 2u);

    // The second socket's confirmation reports only its own round trip and lets the packet go.
    confirm(second, 1, 300ms);
    EXPECT_EQ(told.socket_rtts, (std::vector<Ping>{250, 300}));
    EXPECT_EQ(told.pings, std::vector<Ping>{250});
    EXPECT_EQ(stored(*pool), 1u);
    EXPECT_EQ(Access::unconfirmed_count(*pool), 1u);

    // A socket that is gone no longer holds a packet back.
    confirm(first, 2, 10ms);
    EXPECT_EQ(stored(*pool), 1u);
    Access::sockets(*pool)[1].reset();
    second.reset();
    confirm(first, 2, 20ms);
    EXPECT_EQ(stored(*pool), 0u);
    EXPECT_EQ(Access::unconfirmed_count(*pool), 0u);

    // Unknown numbers change nothing; a confirmation without a number is invalid remote data.
    const testing_support::LogCapture capture;
    confirm(first, 99, 1ms);
    Access::receive(*pool, first, relay_packet(message::confirmation), now);
    ASSERT_FALSE(capture.texts('E').empty());
    EXPECT_NE(capture.texts('E').back().find("Cannot process confirmation"), std::string::npos);
}

// Packets in flight are looked up by number: confirmations out of order, repeated and for numbers
// already gone each find the right packet or none.
TEST_F(DataPath, ConfirmationsInAnyOrderReleaseExactlyTheirPackets) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    constexpr std::uint64_t sent = 40;
    for (std::uint64_t i = 0; i < sent; ++i) {
        ASSERT_EQ(pool->send_payload("x", 1), 0);
    }
    const auto confirm = [&](std::uint64_t number) {
        Access::receive(*pool, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, number}}), now);
    };
    std::set<std::uint64_t> left;
    for (std::uint64_t n = 1; n <= sent; ++n) {
        left.insert(n);
    }
    for (const std::uint64_t number : {40, 1, 17, 17, 2, 39, 0, 41, 1000, 20, 18, 19, 1}) {
        confirm(number);
        left.erase(number);
        ASSERT_EQ(stored(*pool), left.size()) << number;
        ASSERT_EQ(Access::unconfirmed_count(*pool), left.size()) << number;
    }
    for (const auto& packet : *Access::outbound_packets(*pool).read()) {
        EXPECT_TRUE(left.contains(packet->packet_number.value())) << *packet->packet_number;
    }
}

TEST_F(DataPath, AConfirmationFromALaterSocketCountsOnce) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto original = add_socket(*pool);
    ASSERT_EQ(pool->send_payload("ab", 2), 0);
    ASSERT_EQ(pool->send_payload("cd", 2), 0);
    // A replacement socket that got the stored packets later confirms one, then the original does.
    const auto replacement = add_socket(*pool);
    const auto confirmation = relay_packet(message::confirmation, {{field::confirmed_packet_number, 1}});
    Access::receive(*pool, replacement, confirmation, now);
    Access::receive(*pool, original, confirmation, now);
    EXPECT_EQ(Access::unconfirmed_count(*pool), 1u);
    EXPECT_EQ(told.pings.size(), 1u);
}

TEST_F(DataPath, AnswersRetransmissionRequestsOnlyWithUnconfirmedPackets) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    // Nothing unconfirmed: ignored before its fields are read.
    Access::receive(*pool, socket, relay_packet(message::retransmission_request), now);
    EXPECT_TRUE(socket->get_send_queue().empty());

    for (const char* piece : {"a", "b", "c"}) {
        ASSERT_EQ(pool->send_payload(piece, 1), 0);
    }
    Access::receive(*pool, socket, relay_packet(message::confirmation, {{field::confirmed_packet_number, 2}}),
                    now);
    const auto before = socket->get_send_queue().size();
    Access::receive(*pool, socket,
                    relay_packet(message::retransmission_request,
                                 {{field::first_missing_packet, 1}, {field::last_missing_packet, 2}}),
                    now);
    ASSERT_EQ(socket->get_send_queue().size(), before + 1);
    EXPECT_EQ(socket->get_send_queue().back()->packet_number, 1u);

    const testing_support::LogCapture capture;
    Access::receive(*pool, socket,
                    relay_packet(message::retransmission_request, {{field::first_missing_packet, 1}}), now);
    EXPECT_GE(capture.count("Last expected packet number not found", LogCapture::any_level, Match::part), 1U);
    EXPECT_GE(capture.count("Cannot process retransmission request: ", LogCapture::any_level, Match::part),
              1U);
}

TEST_F(DataPath, KeepAliveResendsStoredPacketsOnlyForTcpOverUdpBridges) {
    struct Case {
        int protocol;
        bool tcp_routes;
        bool stored;
        std::uint32_t answer;
    };
    for (const auto& c : {Case{connection_protocol_tcp, false, true, message::data},
                          Case{connection_protocol_tcp, false, false, message::keep_alive_response},
                          Case{connection_protocol_tcp, true, true, message::keep_alive_response},
                          Case{connection_protocol_udp, false, true, message::keep_alive_response}}) {
        auto pool = make_pool(c.protocol);
        if (c.tcp_routes) {
            Access::flags(*pool) |= BridgePool::flag_tcp_routes;
        }
        const auto socket = add_socket(*pool);
        if (c.stored) {
            ASSERT_EQ(pool->send_payload("a", 1), 0);
            ASSERT_EQ(pool->send_payload("b", 1), 0);
        }
        const auto before = socket->get_send_queue().size();
        Access::receive(*pool, socket, relay_packet(message::keep_alive_request), now);
        const auto& queue = socket->get_send_queue();
        const auto added = queue.size() - before;
        EXPECT_EQ(added, c.answer == message::data ? 2u : 1u);
        EXPECT_EQ(message_of(*queue.back()), c.answer);
        EXPECT_TRUE(queued(*socket, message::keep_alive_response).size() ==
                    (c.answer == message::data ? 0u : 1u));
    }
}

TEST_F(DataPath, ATcpBridgeEndingItsStreamEndsThePoolOnlyOnceOurFinIsOut) {
    auto pool = make_pool(connection_protocol_tcp);
    Access::flags(*pool) |= BridgePool::flag_tcp_routes;
    const auto first = add_socket(*pool, BridgeProtocol::tcp);
    const auto second = add_socket(*pool, BridgeProtocol::tcp);
    const auto end_of_stream = boost::asio::error::make_error_code(boost::asio::error::eof);
    ASSERT_EQ(pool->send_payload("a", 1), 0);
    pool->send_tcp_fin();
    // The FIN waits for packet 1: a bridge going away now is a failure, replaced like any other.
    Access::tcp_receive_failed(*pool, first, end_of_stream);
    EXPECT_TRUE(first->is_broken());
    EXPECT_FALSE(pool->is_closed());

    Access::receive(*pool, second, relay_packet(message::confirmation, {{field::confirmed_packet_number, 1}}),
                    now);
    ASSERT_EQ(queued(*second, message::tcp_fin).size(), 1u);
    Access::tcp_receive_failed(*pool, second, end_of_stream);
    EXPECT_TRUE(pool->is_closed());
}

TEST_F(DataPath, ALostFinGoesAgainWithTheNextKeepAliveResend) {
    for (const bool tcp_routes : {false, true}) {
        auto pool = make_pool(connection_protocol_tcp);
        if (tcp_routes) {
            Access::flags(*pool) |= BridgePool::flag_tcp_routes;
        }
        const auto socket = add_socket(*pool);
        const auto keep_alive = [&](auto after) {
            Access::receive(*pool, socket, relay_packet(message::keep_alive_request), now + after);
        };
        ASSERT_EQ(pool->send_payload("a", 1), 0);
        pool->send_tcp_fin();
        // Held behind the unconfirmed packet: a resend carries the data, not the FIN.
        keep_alive(0ms);
        EXPECT_TRUE(queued(*socket, message::tcp_fin).empty());
        Access::receive(*pool, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, 1}}), now);
        ASSERT_EQ(queued(*socket, message::tcp_fin).size(), 1u);

        keep_alive(200ms);
        if (tcp_routes) {
            // The stream carries the FIN; a keep-alive gets its answer.
            EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 1u);
            EXPECT_EQ(message_of(*socket->get_send_queue().back()), message::keep_alive_response);
            continue;
        }
        EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 2u);
        EXPECT_TRUE(queued(*socket, message::keep_alive_response).empty());
        // At most once a round trip (100 ms while nothing measured longer) however often asked.
        keep_alive(250ms);
        EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 2u);
        EXPECT_EQ(Access::idle_resend_requests(*pool), 1u);
        keep_alive(300ms);
        EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 3u);

        // The relay's FIN answers ours: both ways are done and the pool closes.
        Access::receive(*pool, socket, relay_packet(message::tcp_fin), now);
        EXPECT_TRUE(pool->is_closed());
    }
}

// A relay that lacks nothing asks for nothing: a FIN lost on a datagram bridge would never go
// again. The pool sends it with its own keep-alive requests, once a tick, until the relay's FIN
// arrives, and at most max_fin_repeats times.
TEST_F(DataPath, AnUnansweredFinGoesAgainWithThePoolsOwnKeepAliveRequests) {
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "the relay's FIN after three ticks" : "the relay never answers the FIN");
        auto pool = make_pool(connection_protocol_tcp);
        const auto socket = add_socket(*pool);
        pool->send_tcp_fin();
        ASSERT_EQ(queued(*socket, message::tcp_fin).size(), 1u);

        int ticks = 0;
        for (int tick = 1; tick <= upstream::max_fin_repeats + 10 && !pool->is_closed(); ++tick) {
            const auto at = now + tick * 1s;
            // The relay answers keep-alives, so the bridges stay alive all along.
            Access::receive(*pool, socket, relay_packet(message::keep_alive_response), at - 1ms);
            Access::tick(*pool, at);
            ticks = tick;
            if (tick <= 3) {
                EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 1u + tick);
                EXPECT_EQ(queued(*socket, message::keep_alive_request).size(),
                          static_cast<std::size_t>(tick));
            }
            if (answered && tick == 3) {
                Access::receive(*pool, socket, relay_packet(message::tcp_fin), at + 1ms);
            }
        }
        if (answered) {
            EXPECT_TRUE(pool->is_closed());
            EXPECT_EQ(ticks, 3);
        } else {
            EXPECT_FALSE(pool->is_closed());
            EXPECT_EQ(queued(*socket, message::tcp_fin).size(), 1u + upstream::max_fin_repeats);
        }
    }
}

// A hostile or spoofed relay asks for everything as fast as it can: keep-alive requests and
// retransmission requests for 1..2^64-1, one every 50 us for a second, while 100 packets of 444
// bytes wait unconfirmed for two sockets.
TEST_F(DataPath, AFloodOfResendRequestsCostsAtMostASmallConstantFactor) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto first = add_socket(*pool);
    const auto second = add_socket(*pool);
    const std::string payload(100 * 444, 'x');
    ASSERT_EQ(pool->send_payload(payload.data(), payload.size()), 0);
    const auto before = queued_bytes({first, second});

    const auto keep_alive = with_head(*pool, relay_packet(message::keep_alive_request));
    const auto everything = with_head(
        *pool, relay_packet(message::retransmission_request,
                            {{field::first_missing_packet, 1}, {field::last_missing_packet, UINT64_MAX}}));
    constexpr int requests = 20'000;
    std::uint64_t bytes_in = 0;
    for (int i = 0; i < requests; ++i) {
        const auto& request = i % 2 == 0 ? keep_alive : everything;
        Access::receive(*pool, first, request, now + i * 50us);
        bytes_in += request.size();
    }
    const auto bytes_out = queued_bytes({first, second}) - before;

    // Each packet went out again at most once every 100 ms of the flood (at 0, 100, ..., 900 ms),
    // and in all no more than the budget allowed.
    int resent = 0;
    for (const auto& socket : {first, second}) {
        std::map<std::uint64_t, int> copies;
        for (const auto& packet : socket->get_send_queue()) {
            ++copies[packet->packet_number.value_or(0)];
        }
        ASSERT_EQ(copies.size(), 100u);
        for (const auto& [number, count] : copies) {
            EXPECT_LE(count, 1 + 10) << "packet " << number;
            resent += count - 1;
        }
    }
    EXPECT_GE(resent, 2 * 100) << "the budget pays for at least one resend of the window";
    EXPECT_GE(Access::idle_resend_requests(*pool), static_cast<std::uint64_t>(requests - 100));
    // Without the pacing every request resent the whole store on both sockets, some 2,000 bytes
    // out per byte in.
    EXPECT_LE(bytes_out, 2 * bytes_in) << bytes_out << " bytes out for " << bytes_in << " in";
    EXPECT_LE(bytes_out, before + upstream::ResendPacer::budget_floor * 2);
}

// A relay that asks at an ordinary pace, while the game goes on sending (it ignores the pause
// signal) and nothing is ever confirmed: the window grows, and every request could resend it all.
// Over ten seconds the pool may send about what the game gave it twice (its first copy and one
// resend), plus the budget's floor; the ratio to the bytes the relay sent is reported.
TEST_F(DataPath, PacedResendRequestsCostLittleMoreThanTheGameSends) {
    constexpr auto duration = 10s;
    constexpr auto game_step = 100ms;
    const std::string game_piece(10 * 444, 'g');
    for (const bool keep_alives : {true, false}) {
        for (const int per_second : {1, 10, 100}) {
            SCOPED_TRACE(::testing::Message()
                         << per_second << " requests/s, "
                         << (keep_alives ? "keep-alive" : "retransmission of everything"));
            auto pool = make_pool(connection_protocol_tcp);
            const auto socket = add_socket(*pool);
            const auto request =
                keep_alives ? with_head(*pool, relay_packet(message::keep_alive_request))
                            : with_head(*pool, relay_packet(message::retransmission_request,
                                                            {{field::first_missing_packet, 1},
                                                             {field::last_missing_packet, UINT64_MAX}}));
            const auto interval = std::chrono::duration_cast<Clock::duration>(1s) / per_second;
            std::uint64_t game_bytes = 0;
            std::uint64_t asked_bytes = 0;
            auto next_request = now;
            for (auto at = now; at < now + duration; at += game_step) {
                ASSERT_EQ(pool->send_payload(game_piece.data(), game_piece.size()), 0);
                game_bytes += game_piece.size();
                for (; next_request < at + game_step; next_request += interval) {
                    Access::receive(*pool, socket, request, next_request);
                    asked_bytes += request.size();
                }
            }
            const auto sent = queued_bytes({socket});
            std::uint64_t resent = 0;
            std::set<const OutboundPacket*> seen;
            for (const auto& packet : socket->get_send_queue()) {
                if (!seen.insert(packet.get()).second) {
                    resent += packet->bytes.size();
                }
            }
            const auto floor = upstream::ResendPacer::budget_floor *
                               (std::chrono::duration_cast<std::chrono::seconds>(duration).count() + 1);
            std::printf("[ resends ] %3d requests/s (%s): %llu bytes sent for %llu of the game (%.2f), %llu "
                        "of them resent for %llu asked (%.0f per byte asked)\n",
                        per_second, keep_alives ? "keep-alive" : "retransmission",
                        static_cast<unsigned long long>(sent), static_cast<unsigned long long>(game_bytes),
                        static_cast<double>(sent) / static_cast<double>(game_bytes),
                        static_cast<unsigned long long>(resent), static_cast<unsigned long long>(asked_bytes),
                        static_cast<double>(resent) / static_cast<double>(asked_bytes));
            EXPECT_LE(sent, 3 * game_bytes + floor)
                << sent << " bytes sent for " << game_bytes << " of the game";
            // Every request found something to resend at first: the pool does answer.
            EXPECT_GT(sent, game_bytes * 12 / 10);
        }
    }
}

TEST_F(DataPath, ResendsArePacedByTheRoundTripOfPacketsSentOnce) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    const auto confirm = [&](std::uint64_t number, Clock::time_point at) {
        Access::receive(*pool, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, number}}), at);
    };
    // True when the packet went out again.
    const auto request = [&](std::uint64_t number, Clock::time_point at) {
        const auto before = socket->get_send_queue().size();
        Access::receive(*pool, socket,
                        relay_packet(message::retransmission_request, {{field::first_missing_packet, number},
                                                                       {field::last_missing_packet, number}}),
                        at);
        const auto& queue = socket->get_send_queue();
        return queue.size() == before + 1 && queue.back()->packet_number == number;
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(pool->send_payload("abc", 3), 0);
    }
    const auto sent = [&](std::size_t index) { return socket->get_send_queue()[index]->created_time; };
    EXPECT_EQ(Access::resend_period(*pool), 100ms);

    // A resent packet's confirmation may answer either copy: it does not count as a round trip.
    EXPECT_TRUE(request(1, sent(0)));
    confirm(1, sent(0) + 5s);
    EXPECT_EQ(Access::resend_period(*pool), 100ms);
    // A packet sent once measures the path.
    confirm(2, sent(1) + 400ms);
    EXPECT_EQ(Access::resend_period(*pool), 400ms);

    // Its first resend answers at once; the next only a round trip later.
    const auto asked = sent(2) + 1s;
    EXPECT_TRUE(request(3, asked));
    EXPECT_FALSE(request(3, asked + 399ms));
    EXPECT_TRUE(request(3, asked + 400ms));
}

TEST_F(DataPath, RemoteRstActsOnce) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    Access::receive(*pool, socket, relay_packet(message::tcp_rst), now);
    Access::receive(*pool, socket, relay_packet(message::tcp_rst), now);
    EXPECT_EQ(told.rsts, 1);
    EXPECT_EQ(told.closes, 1);
    EXPECT_TRUE(pool->is_closed());
}

TEST_F(DataPath, RemoteFinActsOnceAndWaitsForTheDataBeforeIt) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    Access::receive(*pool, socket, data_packet(1, "1"), now);
    Access::receive(*pool, socket, data_packet(3, "3"), now);
    // The FIN overtook packet 2 on another route: the program hears of it after the data.
    Access::receive(*pool, socket, relay_packet(message::tcp_fin), now);
    EXPECT_EQ(told.fins, 0);
    Access::receive(*pool, socket, data_packet(2, "2"), now);
    EXPECT_EQ(told.payload, "123");
    EXPECT_EQ(told.fins, 1);
    Access::receive(*pool, socket, relay_packet(message::tcp_fin), now);
    EXPECT_EQ(told.fins, 1);
    EXPECT_FALSE(pool->is_closed());
}

TEST_F(DataPath, OurFinWaitsUntilEveryDataPacketBeforeItIsConfirmed) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    ASSERT_EQ(pool->send_payload("a", 1), 0);
    ASSERT_EQ(pool->send_payload("b", 1), 0);
    pool->send_tcp_fin();
    pool->send_tcp_fin();
    const auto confirm = [&](std::uint64_t number) {
        Access::receive(*pool, socket,
                        relay_packet(message::confirmation, {{field::confirmed_packet_number, number}}), now);
    };
    // A relay may apply a FIN as it comes: sent behind packet 1, which may be lost, it would end
    // the destination's stream without it.
    confirm(2);
    EXPECT_TRUE(queued(*socket, message::tcp_fin).empty());
    confirm(1);
    const auto& queue = socket->get_send_queue();
    ASSERT_EQ(queued(*socket, message::tcp_fin).size(), 1u);
    EXPECT_EQ(message_of(*queue.back()), message::tcp_fin);
    // Nothing but the head: a relay reads no further field of it.
    EXPECT_FALSE(proxy_protocol::find_field(BufferView(queue.back()->bytes), field::packet_number).present());
    EXPECT_FALSE(pool->is_closed());

    // Nothing unconfirmed: the FIN goes out at once.
    auto idle = make_pool(connection_protocol_tcp);
    const auto idle_socket = add_socket(*idle);
    idle->send_tcp_fin();
    EXPECT_EQ(queued(*idle_socket, message::tcp_fin).size(), 1u);
}

TEST_F(DataPath, BothFinsCloseOnlyOnceOurDataIsConfirmed) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    ASSERT_EQ(pool->send_payload("bye", 3), 0);
    pool->send_tcp_fin();
    EXPECT_TRUE(queued(*socket, message::tcp_fin).empty());

    Access::receive(*pool, socket, relay_packet(message::tcp_fin), now);
    EXPECT_EQ(told.fins, 1);
    EXPECT_FALSE(pool->is_closed());
    Access::receive(*pool, socket, relay_packet(message::confirmation, {{field::confirmed_packet_number, 1}}),
                    now);
    EXPECT_TRUE(pool->is_closed());
    EXPECT_EQ(told.closes, 1);

    // The other order: the remote FIN first, then ours with nothing outstanding.
    auto other = make_pool(connection_protocol_tcp);
    add_socket(*other);
    Access::receive(*other, Access::sockets(*other)[0], relay_packet(message::tcp_fin), now);
    EXPECT_FALSE(other->is_closed());
    other->send_tcp_fin();
    EXPECT_TRUE(other->is_closed());
}

TEST_F(DataPath, SendTcpRstSendsItAndCloses) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    auto peer = udp_peer();
    connect(*socket, peer);
    pool->send_tcp_rst();
    EXPECT_TRUE(pool->is_closed());
    // Closing a TCP connection's pool flushes the queue at once.
    const auto received = receive(peer);
    EXPECT_EQ(proxy_protocol::read_uint<std::uint32_t>(
                  proxy_protocol::find_field(BufferView(received), field::message_id)),
              message::tcp_rst);
}

TEST_F(DataPath, HeldSendsLeaveAtTheLastReleaseADatagramEachInOrder) {
    auto pool = make_pool(connection_protocol_udp);
    const auto socket = add_socket(*pool);
    auto peer = udp_peer();
    connect(*socket, peer);
    peer.non_blocking(true);
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    const auto waiting = [&peer] {
        boost::system::error_code error;
        return peer.available(error);
    };

    pool->hold_sends();
    pool->hold_sends();
    // Of one size or shorter at the end: a run that may cross the stack joined.
    for (const char* piece : {"a", "bb", "cc", "d"}) {
        ASSERT_EQ(pool->send_payload(piece, std::strlen(piece)), 0);
    }
    EXPECT_EQ(socket->get_send_queue().size(), 4u);
    pool->release_sends();
    EXPECT_EQ(waiting(), 0u) << "an inner release sent";
    pool->release_sends();
    EXPECT_TRUE(socket->get_send_queue().empty());

    for (const auto& [number, payload] :
         std::vector<std::pair<std::uint64_t, std::string>>{{1, "a"}, {2, "bb"}, {3, "cc"}, {4, "d"}}) {
        const auto received = receive(peer);
        const BufferView view(received);
        EXPECT_EQ(
            proxy_protocol::read_uint<std::uint64_t>(proxy_protocol::find_field(view, field::packet_number)),
            number);
        EXPECT_EQ(proxy_protocol::find_field(view, field::payload).text(), payload);
    }
    EXPECT_EQ(stored(*pool), 4u) << "held packets wait for their confirmations as any";

    // Not held: each leaves at once; an unmatched release changes nothing.
    pool->release_sends();
    ASSERT_EQ(pool->send_payload("e", 1), 0);
    EXPECT_TRUE(socket->get_send_queue().empty());
    EXPECT_FALSE(receive(peer).empty());
}

// Of a joined run sent while its flow's first datagram waits in a netfilter queue (a capture's),
// the kernel drops some: a route's runs go apart until the relay has been heard on its flow, and
// joined after.
TEST_F(DataPath, AUdpRouteJoinsARunOfOneSizeOnlyOnceTheRelayHasAnswered) {
    auto pool = make_pool(connection_protocol_udp);
    const auto socket = add_socket(*pool);
    auto peer = udp_peer();
    ASSERT_EQ(platform::take_joined_arrivals(peer.native_handle()), 0);
    connect(*socket, peer);
    peer.connect(socket->as_udp().local_endpoint());
    socket->set_flag(BridgePoolSocket::flag_setup_request_sent);
    // The arrivals a held run of four makes at the relay: one datagram each, or one joined.
    const auto arrivals_of_a_run = [&] {
        pool->hold_sends();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pool->send_payload("abcd", 4), 0);
        }
        pool->release_sends();
        return testing_support::read_arrivals(peer.native_handle(), 4).segments;
    };

    EXPECT_EQ(arrivals_of_a_run(), (std::vector<std::size_t>{0, 0, 0, 0})) << "joined before an answer";

    const Bytes answer = data_packet(1, "x");
    peer.send(boost::asio::buffer(answer));
    ASSERT_EQ(Access::read_udp(*pool, socket), 0);
    ASSERT_EQ(told.payload, "x");
    receive(peer); // its confirmation

    const auto joined = arrivals_of_a_run();
    ASSERT_EQ(joined.size(), 1u) << "apart after the relay answered";
    EXPECT_GT(joined.front(), 0u);

    // Moved to another port of the relay: a new flow, unheard.
    auto moved = udp_peer();
    ASSERT_EQ(platform::take_joined_arrivals(moved.native_handle()), 0);
    Access::receive(
        *pool, socket,
        relay_packet(message::server_port_changed, {{field::new_remote_port, moved.local_endpoint().port()}}),
        now);
    peer = std::move(moved);
    peer.connect(socket->as_udp().local_endpoint());
    receive(peer); // the routing packet
    EXPECT_EQ(arrivals_of_a_run(), (std::vector<std::size_t>{0, 0, 0, 0})) << "joined on the new port";
}

TEST_F(DataPath, PortChangeReconnectsAndSendsTheRoutingPacket) {
    auto pool = make_pool(connection_protocol_udp);
    const auto socket = add_socket(*pool);
    auto old_port = udp_peer();
    auto new_port = udp_peer();
    connect(*socket, old_port);

    Access::receive(*pool, socket,
                    relay_packet(message::server_port_changed,
                                 {{field::new_remote_port, new_port.local_endpoint().port()}}),
                    now);
    EXPECT_EQ(receive(new_port),
              Bytes(proxy_protocol::routing_packet.begin(), proxy_protocol::routing_packet.end()));
    EXPECT_EQ(socket->as_udp().remote_endpoint(), new_port.local_endpoint());
    EXPECT_EQ(socket->get_bytes_sent(), 8u);

    const testing_support::LogCapture capture;
    const auto tcp_socket = add_socket(*pool, BridgeProtocol::tcp);
    Access::receive(*pool, socket, relay_packet(message::server_port_changed), now);
    Access::receive(*pool, tcp_socket,
                    relay_packet(message::server_port_changed, {{field::new_remote_port, 1}}), now);
    const auto errors = capture.texts('E');
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Cannot process server port changed event: New port is undefined"),
              std::string::npos);
    EXPECT_NE(errors[1].find("Not an UDP socket"), std::string::npos);
}

TEST_F(DataPath, SuspendsDownstreamAtMostFiveSeconds) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    for (const auto& [queued_packets, delay] : {std::pair{7000u, 5000ms}, std::pair{3u, 3ms}}) {
        const auto before = Clock::now();
        pool->suspend_downstream(queued_packets);
        const auto after = Clock::now();
        EXPECT_GE(BridgePoolSocketTestAccess::receive_not_before(*socket), before + delay);
        EXPECT_LE(BridgePoolSocketTestAccess::receive_not_before(*socket), after + delay);
    }
}

// Kind 2, type 15, then a Protocol Buffers body whose field 1 is the text.
Bytes error_report(std::string_view text) {
    Bytes body{0x0A};
    for (auto length = text.size();; length >>= 7) {
        body.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
        if (length <= 0x7F) {
            break;
        }
    }
    body.insert(body.end(), text.begin(), text.end());
    const auto size = static_cast<std::uint32_t>(body.size());
    Bytes report(8 + body.size());
    report[0] = 0x02;
    report[3] = 0x0F;
    for (int i = 0; i < 4; ++i) {
        report[4 + i] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    }
    std::copy(body.begin(), body.end(), report.begin() + 8);
    return report;
}

// The error and warning lines, in order.
std::vector<std::string> error_texts(const testing_support::LogCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& line : capture.lines()) {
        if (line.level == 'E' || line.level == 'W') {
            texts.push_back(line.text);
        }
    }
    return texts;
}

TEST_F(DataPath, LogsTheRelaysErrorReportsAndKeepsTheSocket) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    const testing_support::LogCapture capture;
    Access::receive(*pool, socket, error_report("final server is gone"), now);
    EXPECT_GE(capture.count("sent error: final server is gone", LogCapture::any_level, Match::part), 1U);
    EXPECT_FALSE(socket->is_closed());
    EXPECT_FALSE(pool->is_closed());
}

TEST_F(DataPath, RelayErrorTextCannotForgeLogLines) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    const testing_support::LogCapture capture;
    Access::receive(*pool, socket,
                    error_report("gone\r\n2026-01-01 00:00:00 [I] forged\x1b[2K\x1b]0;title\x07 \\ end"),
                    now);
    Access::receive(*pool, socket, error_report(std::string(100'000, 'x')), now);

    const auto lines = error_texts(capture);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(
        "sent error: gone\\r\\n2026-01-01 00:00:00 [I] forged\\x1b[2K\\x1b]0;title\\x07 \\\\ end"))
        << lines[0];
    EXPECT_LT(lines[1].size(), 400u);
    EXPECT_TRUE(lines[1].ends_with("... (100000 bytes)")) << lines[1];
}

TEST_F(DataPath, RelayErrorLinesAreRateLimitedPerPool) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    testing_support::LogCapture capture;
    // A bridge flooding error reports: only a window's share of lines, and one word about the rest.
    for (int i = 0; i < 1000; ++i) {
        Access::receive(*pool, socket, error_report("flood " + std::to_string(i)), now + i * 1ms);
    }
    auto lines = error_texts(capture);
    ASSERT_EQ(lines.size(), relay_error_lines_per_window + 1);
    EXPECT_TRUE(lines[relay_error_lines_per_window - 1].ends_with(
        "flood " + std::to_string(relay_error_lines_per_window - 1)));
    EXPECT_TRUE(lines.back().find("further error reports") != std::string::npos) << lines.back();

    // A window later the next report is logged again, after the count of those left out.
    capture.clear();
    Access::receive(*pool, socket, error_report("later"), now + relay_error_window + 1s);
    lines = error_texts(capture);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(std::to_string(1000 - relay_error_lines_per_window) +
                                   " error reports of relays were not logged"))
        << lines[0];
    EXPECT_TRUE(lines[1].ends_with("sent error: later"));

    // Another pool has its own share.
    auto other = make_pool(connection_protocol_tcp);
    const auto other_socket = add_socket(*other);
    capture.clear();
    Access::receive(*other, other_socket, error_report("other pool"), now);
    EXPECT_EQ(error_texts(capture).size(), 1u);
}

// Every other line a relay can cause at its own rate takes a share of the log too: a flood of
// duplicates (debug lines), packets without a message ID (warnings) and broken retransmission
// requests (errors) writes the first lines of each share, a word that the rest is dropped, and
// once the window is over or the pool closes, how many were.
TEST_F(DataPath, LinesARelayCausesAreRateLimitedPerPool) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    ASSERT_EQ(pool->send_payload("a", 1), 0);
    Access::receive(*pool, socket, data_packet(1, "1"), now);
    Bytes no_id;
    proxy_protocol::append_uint64_field(no_id, field::packet_number, 1);
    const auto broken_request =
        relay_packet(message::retransmission_request, {{field::first_missing_packet, 1}});
    const auto pool_lines = [&](const testing_support::LogCapture& capture, char level) {
        // Two of the pool's error lines put a percent sign before its ID.
        const auto id = std::to_string(pool->get_id().value);
        std::size_t lines = 0;
        for (const auto& line : capture.lines()) {
            const bool ours = line.text.starts_with("[BridgePool #" + id + "]") ||
                              line.text.starts_with("[BridgePool #%" + id + "]");
            lines += line.level == level && ours ? 1 : 0;
        }
        return lines;
    };

    testing_support::LogCapture capture;
    constexpr int floods = 1000;
    for (int i = 0; i < floods; ++i) {
        const auto at = now + i * 1ms;
        Access::receive(*pool, socket, data_packet(1, "1", false), at);
        Access::receive(*pool, socket, no_id, at);
        Access::receive(*pool, socket, broken_request, at);
    }
    // Each share's lines and its one word about the rest.
    EXPECT_EQ(pool_lines(capture, 'D'), relay_debug_lines_per_window + 1);
    EXPECT_EQ(pool_lines(capture, 'W') + pool_lines(capture, 'E'), relay_problem_lines_per_window + 1);
    EXPECT_EQ(capture.count("further ones are not logged for up to 10 s", LogCapture::any_level, Match::part),
              2u);

    // The next window opens with the count of the lines left out.
    capture.clear();
    Access::receive(*pool, socket, no_id, now + relay_error_window + 1s);
    const auto warnings = capture.texts('W');
    ASSERT_EQ(warnings.size(), 2u);
    // Three lines a broken request: the missing field, and the dispatcher's line about it.
    EXPECT_TRUE(warnings[0].ends_with(std::to_string(3 * floods - relay_problem_lines_per_window) +
                                      " warnings and errors caused by relays were not logged"))
        << warnings[0];
    EXPECT_NE(warnings[1].find("No message ID found"), std::string::npos);

    // Closing tells what was dropped since.
    for (int i = 0; i < 200; ++i) {
        Access::receive(*pool, socket, data_packet(1, "1", false), now + relay_error_window + 2s);
    }
    capture.clear();
    pool->close("test");
    EXPECT_EQ(capture.count(std::to_string(200 - relay_debug_lines_per_window) +
                                " debug lines caused by relays were not logged",
                            'D', Match::part),
              1u);
}

TEST_F(DataPath, IgnoresClosedSocketsAndPacketsWithoutMessageId) {
    auto pool = make_pool(connection_protocol_tcp);
    const auto socket = add_socket(*pool);
    const testing_support::LogCapture capture;
    Bytes no_id;
    proxy_protocol::append_uint64_field(no_id, field::packet_number, 1);
    Access::receive(*pool, socket, no_id, now);
    socket->close();
    Access::receive(*pool, socket, data_packet(1, "1"), now);
    EXPECT_TRUE(told.payload.empty());
    ASSERT_EQ(capture.texts('W').size(), 1u);
    EXPECT_NE(capture.texts('W')[0].find("No message ID found"), std::string::npos);
    EXPECT_NE(capture.texts('E').back().find("Prevented attempt to process message from closed socket"),
              std::string::npos);
}

} // namespace
} // namespace libquorvel

/*
 * Exercises the free functions behind a bridge connection: which IP version and UDP port to use,
 * when to resume after a suspension, how much room a TCP read gets and how the received stream is
 * cut into packets. Inputs, including the current time, are passed as arguments, so no socket or
 * clock is needed. The last two rules meet in Buffer: making room extends its size for a read, and
 * cutting hands over the whole packets in it and moves an incomplete tail to the front.
 */
#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/bridge_connection_rules.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace libquorvel {
namespace {

using bridge_connection::choose_ip_version;

TEST(BridgeConnection, IpVersionChoice) {
    struct Case {
        const char* what;
        std::optional<std::uint8_t> fixed;
        bool route_ipv6;
        bool bridge_has_ipv6;
        // An absent record and a present but empty one both lead to IPv4, but only the absent one
        // sets without_ping. A record with one side missing selects the side that was measured,
        // and equal values, such as 20 and 20, select IPv6.
        std::optional<DualStackPing> ping;
        std::uint8_t version;
        bool warned;
    };
    const Case cases[] = {
        {"fixed IPv4 beats an IPv6 route", 4, true, true, std::nullopt, 4, false},
        {"fixed IPv6", 6, false, false, std::nullopt, 6, false},
        {"IPv6 route to an IPv6 bridge", std::nullopt, true, true, std::nullopt, 6, false},
        {"IPv6 route to a bridge without IPv6", std::nullopt, true, false, std::nullopt, 4, false},
        {"equal pings", std::nullopt, false, true, DualStackPing{20, 20}, 6, false},
        {"IPv6 faster", std::nullopt, false, true, DualStackPing{21, 20}, 6, false},
        {"IPv4 faster", std::nullopt, false, true, DualStackPing{19, 20}, 4, false},
        {"IPv4 ping only", std::nullopt, false, true, DualStackPing{19, std::nullopt}, 4, false},
        {"IPv6 ping only", std::nullopt, false, true, DualStackPing{std::nullopt, 30}, 6, false},
        {"empty ping record", std::nullopt, false, true, DualStackPing{}, 4, false},
        {"no ping data", std::nullopt, false, true, std::nullopt, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = choose_ip_version(c.fixed, c.route_ipv6, c.bridge_has_ipv6, c.ping);
        EXPECT_EQ(choice.version, c.version);
        EXPECT_EQ(choice.without_ping, c.warned);
    }
}

TEST(BridgeConnection, HighUdpPortOnlyWhenSetAndKnown) {
    EXPECT_EQ(bridge_connection::udp_port(4000, 40000, true), 40000);
    // Zero stands for no high port, so 4000 is kept. The next case keeps it too, because the flag
    // is false although 40000 is given.
    EXPECT_EQ(bridge_connection::udp_port(4000, 0, true), 4000);
    EXPECT_EQ(bridge_connection::udp_port(4000, 40000, false), 4000);
}

TEST(BridgeConnection, SuspensionIsCappedAtFiveSeconds) {
    // A fixed time point keeps the results exact. A request of 9000 ms is cut to 5000 ms, and the
    // negative one gives now itself, not a time in the past.
    const std::chrono::steady_clock::time_point now{std::chrono::seconds(100)};
    EXPECT_EQ(bridge_connection::resume_time(now, 3), now + std::chrono::milliseconds(3));
    EXPECT_EQ(bridge_connection::resume_time(now, 5000), now + std::chrono::milliseconds(5000));
    EXPECT_EQ(bridge_connection::resume_time(now, 9000), now + std::chrono::milliseconds(5000));
    EXPECT_EQ(bridge_connection::resume_time(now, -7), now);
}

TEST(BridgeConnection, TcpReceiveBufferGrowsUntilTheLimit) {
    Buffer buffer;
    ASSERT_EQ(bridge_connection::make_tcp_receive_room(buffer), success);
    EXPECT_EQ(buffer.size(), 1024u);

    // Unused capacity is offered before any growth.
    buffer.resize(100);
    ASSERT_EQ(bridge_connection::make_tcp_receive_room(buffer), success);
    EXPECT_EQ(buffer.size(), 1024u);

    Buffer full;
    // 0x100000 is 1048576 bytes, and 1024 more give 1049600. The call after that is refused and
    // must leave the size as it was.
    full.resize(0x100000);
    ASSERT_EQ(bridge_connection::make_tcp_receive_room(full), success);
    EXPECT_EQ(full.size(), 1049600u);
    EXPECT_EQ(full.capacity(), 1049600u);
    EXPECT_EQ(bridge_connection::make_tcp_receive_room(full), no_buffer_space);
    EXPECT_EQ(full.size(), 1049600u);
}

TEST(BridgeConnection, TcpReceiveBufferGrowsGeometrically) {
    // One packet near the limit, each read filling all the room offered: every growth copies the
    // bytes held, so their number must stay small.
    Buffer buffer;
    buffer.reserve(bridge_connection::tcp_receive_block);
    std::size_t reallocations = 0;
    std::uint64_t copied = 0;
    while (buffer.size() < bridge_connection::tcp_receive_limit) {
        const auto held = buffer.size();
        const auto capacity = buffer.capacity();
        ASSERT_EQ(bridge_connection::make_tcp_receive_room(buffer), success);
        // Each call has to add room, or the loop would never end.
        ASSERT_GT(buffer.size(), held);
        // A changed capacity is taken as the sign of a reallocation, which copies the bytes held
        // before the call and not the new room.
        if (buffer.capacity() != capacity) {
            ++reallocations;
            copied += held;
        }
    }
    EXPECT_LE(reallocations, 5u);
    EXPECT_LE(copied, 2 * bridge_connection::tcp_receive_limit);
}

TEST(BridgeConnection, TcpStreamIsCutIntoWholePacketsWhereTheyLie) {
    // Two field packets and the start of a third, as one read left them.
    std::vector<std::uint8_t> first;
    proxy_protocol::append_uint_field(first, 1, 5);
    proxy_protocol::append_uint_field(first, 4, 0x1a);
    std::vector<std::uint8_t> second;
    proxy_protocol::append_uint_field(second, 1, 7);
    std::vector<std::uint8_t> stream = first;
    stream.insert(stream.end(), second.begin(), second.end());
    stream.insert(stream.end(), second.begin(), second.begin() + 3);
    // Runs the cutter on a fresh copy of the stream and returns its result with the bytes left in
    // the buffer. With close_after 0 the predicate stays true; with 1 it turns false once one size
    // is recorded. It counts the entries in sizes, so the caller must pass that vector empty.
    const auto cut = [&](std::size_t close_after, std::vector<std::uint64_t>& sizes) {
        Buffer buffer;
        buffer.resize(stream.size());
        std::copy(stream.begin(), stream.end(), buffer.data());
        const auto result = bridge_connection::cut_stream_packets(
            buffer,
            [&](BufferView packet, proxy_protocol::PacketBuffer::CompletePacket complete) {
                EXPECT_EQ(packet.size, complete.size);
                sizes.push_back(packet.size);
            },
            [&] { return close_after == 0 || sizes.size() < close_after; });
        return std::pair{result, std::vector<std::uint8_t>(buffer.data(), buffer.data() + buffer.size())};
    };

    std::vector<std::uint64_t> sizes;
    const auto [state, left] = cut(0, sizes);
    EXPECT_EQ(state, bridge_connection::StreamCut::need_more);
    EXPECT_EQ(sizes, (std::vector<std::uint64_t>{first.size(), second.size()}));
    EXPECT_EQ(left, std::vector<std::uint8_t>(second.begin(), second.begin() + 3))
        << "the tail moves to the front";

    // A pool closed by its first packet takes no more and moves nothing.
    sizes.clear();
    // The first packet has been handed over, yet its bytes are still at the front of the buffer,
    // so cutting the same buffer again would start with that packet.
    const auto [stopped, untouched] = cut(1, sizes);
    EXPECT_EQ(stopped, bridge_connection::StreamCut::stopped);
    EXPECT_EQ(sizes.size(), 1u);
    EXPECT_EQ(untouched, stream);

    Buffer corrupted;
    corrupted.resize(4);
    std::fill_n(corrupted.data(), 4, std::uint8_t{0x07});
    // Four bytes of 0x07 must be recognised as corrupted before any packet is handed over; the
    // handler fails the test if it is called.
    EXPECT_EQ(bridge_connection::cut_stream_packets(
                  corrupted, [](BufferView, proxy_protocol::PacketBuffer::CompletePacket) { FAIL(); },
                  [] { return true; }),
              bridge_connection::StreamCut::corrupted);
}

} // namespace
} // namespace libquorvel

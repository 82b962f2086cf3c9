#include "libquorvel/bridgepool/inbound_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel::downstream {
namespace {

using namespace std::chrono_literals;

BufferView view_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string text_of(const Buffer& buffer) {
    return {reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(buffer.size())};
}

// Feeds numbered payloads to a stream and records what it would deliver, in order.
struct StreamReader {
    InboundStream stream;
    std::vector<std::string> delivered;

    InboundStream::Arrival receive(std::uint64_t number) {
        const auto payload = "p" + std::to_string(number);
        const auto arrival = stream.accept(number, view_of(payload));
        if (arrival == InboundStream::Arrival::deliver) {
            delivered.push_back(payload);
            while (auto ready = stream.take_ready()) {
                delivered.push_back(text_of(ready->second));
            }
        }
        return arrival;
    }
};

TEST(InboundStream, DeliversInOrderWhateverTheArrivalOrder) {
    using enum InboundStream::Arrival;
    StreamReader reader;
    EXPECT_EQ(reader.receive(1), deliver);
    EXPECT_EQ(reader.receive(3), stored);
    EXPECT_EQ(reader.stream.first_pending(), 3u);
    EXPECT_EQ(reader.receive(4), stored);
    EXPECT_EQ(reader.receive(4), stored_duplicate);
    EXPECT_EQ(reader.stream.pending_count(), 2u);
    EXPECT_EQ(reader.receive(2), deliver);
    EXPECT_EQ(reader.receive(3), duplicate);
    EXPECT_EQ(reader.delivered, (std::vector<std::string>{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(reader.stream.next_expected(), 5u);
    EXPECT_EQ(reader.stream.pending_count(), 0u);
    EXPECT_EQ(reader.stream.pending_bytes(), 0u);
}

TEST(InboundStream, RefusesNumbersBeyondTheWindowWithoutStoringThem) {
    using enum InboundStream::Arrival;
    StreamReader reader;
    EXPECT_EQ(reader.receive(accepted_window + 1), refused);
    EXPECT_EQ(reader.receive(UINT64_MAX), refused);
    EXPECT_EQ(reader.stream.pending_count(), 0u);
    // The last number inside the window is kept.
    EXPECT_EQ(reader.receive(accepted_window), stored);
    EXPECT_EQ(reader.stream.next_expected(), 1u);
}

TEST(InboundStream, BoundsThePendingBytes) {
    InboundStream stream;
    const std::string big(max_pending_bytes / 2, 'x');
    EXPECT_EQ(stream.accept(2, view_of(big)), InboundStream::Arrival::stored);
    EXPECT_EQ(stream.accept(3, view_of(big)), InboundStream::Arrival::stored);
    EXPECT_EQ(stream.accept(4, view_of("y")), InboundStream::Arrival::refused);
    EXPECT_EQ(stream.pending_bytes(), max_pending_bytes);
    // The packet that closes the gap is never stored, so a full store still drains.
    EXPECT_EQ(stream.accept(1, view_of("z")), InboundStream::Arrival::deliver);
    ASSERT_TRUE(stream.take_ready());
    ASSERT_TRUE(stream.take_ready());
    EXPECT_FALSE(stream.take_ready());
    EXPECT_EQ(stream.pending_bytes(), 0u);
}

TEST(InboundDatagrams, DeliversLatePacketsOnceWhileRemembered) {
    using enum InboundDatagrams::Arrival;
    InboundDatagrams flow;
    const SteadyTime t0{1h};
    EXPECT_EQ(flow.accept(1, t0), expected);
    EXPECT_EQ(flow.accept(3, t0), ahead);
    EXPECT_TRUE(flow.is_missing(2));
    EXPECT_EQ(flow.accept(2, t0 + 1s), late);
    EXPECT_EQ(flow.accept(2, t0 + 1s), duplicate);
    EXPECT_EQ(flow.accept(3, t0 + 1s), duplicate);
    EXPECT_EQ(flow.next_expected(), 4u);
}

TEST(InboundDatagrams, ForgetsMissingNumbersAtTheirLifetime) {
    using enum InboundDatagrams::Arrival;
    struct Case {
        std::chrono::nanoseconds next_jump_after;
        InboundDatagrams::Arrival late_packet;
    };
    // Forgetting happens when the next packet jumps ahead, with that packet's reception time.
    for (const auto& c : {Case{missing_number_lifetime - 1ns, late}, Case{missing_number_lifetime, duplicate},
                          Case{6s, duplicate}}) {
        InboundDatagrams flow;
        const SteadyTime t0{1h};
        ASSERT_EQ(flow.accept(1, t0), expected);
        ASSERT_EQ(flow.accept(3, t0), ahead);
        ASSERT_EQ(flow.accept(5, t0 + c.next_jump_after), ahead);
        EXPECT_EQ(flow.accept(2, t0 + c.next_jump_after), c.late_packet) << c.next_jump_after.count();
        EXPECT_EQ(flow.accept(4, t0 + c.next_jump_after), late);
    }
}

TEST(InboundDatagrams, AHugeJumpRemembersOnlyTheWindow) {
    using enum InboundDatagrams::Arrival;
    InboundDatagrams flow;
    const SteadyTime t0{1h};
    EXPECT_EQ(flow.accept(UINT64_MAX - 1, t0), ahead);
    EXPECT_EQ(flow.missing_count(), accepted_window);
    EXPECT_TRUE(flow.is_missing(UINT64_MAX - 2));
    EXPECT_FALSE(flow.is_missing(1));
    // The last number has no successor: the flow ends on it rather than wrapping to 0.
    EXPECT_EQ(flow.accept(UINT64_MAX, t0), expected);
    EXPECT_EQ(flow.accept(UINT64_MAX, t0), duplicate);
    EXPECT_EQ(flow.accept(7, t0), duplicate);
    EXPECT_EQ(flow.accept(UINT64_MAX - 2, t0), late);

    // Several jumps in a row still keep no more than the window.
    InboundDatagrams jumps;
    for (std::uint64_t n = 3000; n < 30000; n += 3000) {
        ASSERT_EQ(jumps.accept(n, t0), ahead);
    }
    EXPECT_EQ(jumps.missing_count(), accepted_window);
    EXPECT_TRUE(jumps.is_missing(26999));
}

TEST(InboundDatagrams, LateNumbersLeaveTheRestOfTheirJumpMissing) {
    using enum InboundDatagrams::Arrival;
    InboundDatagrams flow;
    const SteadyTime t0{1h};
    ASSERT_EQ(flow.accept(11, t0), ahead);
    ASSERT_EQ(flow.missing_count(), 10u);
    // The middle, then both ends of the numbers one jump skipped.
    for (const std::uint64_t number : {5, 1, 10, 6}) {
        EXPECT_EQ(flow.accept(number, t0), late) << number;
        EXPECT_EQ(flow.accept(number, t0), duplicate) << number;
    }
    EXPECT_EQ(flow.missing_count(), 6u);
    for (std::uint64_t number = 1; number <= 12; ++number) {
        const bool missing = (number >= 2 && number <= 4) || (number >= 7 && number <= 9);
        EXPECT_EQ(flow.is_missing(number), missing) << number;
    }

    // Keeping to the window forgets the oldest numbers, part of a jump if need be.
    InboundDatagrams jumps;
    ASSERT_EQ(jumps.accept(3000, t0), ahead);
    ASSERT_EQ(jumps.accept(6000, t0), ahead);
    EXPECT_EQ(jumps.missing_count(), accepted_window);
    // 1..2999 and 3001..5999 were skipped; 1,902 of the oldest are forgotten.
    EXPECT_FALSE(jumps.is_missing(1902));
    EXPECT_TRUE(jumps.is_missing(1903));
    EXPECT_FALSE(jumps.is_missing(3000));
    EXPECT_TRUE(jumps.is_missing(5999));
}

TEST(RequestedRetransmissions, AsksForEachNumberOncePerSocket) {
    using Range = RequestedRetransmissions::Range;
    int socket_a = 0;
    int socket_b = 0;
    RequestedRetransmissions requests;
    EXPECT_EQ(requests.unrequested_runs(2, 2, &socket_a), (std::vector<Range>{{2, 2}}));
    requests.record({2, 2}, &socket_a);
    EXPECT_TRUE(requests.unrequested_runs(2, 2, &socket_a).empty());
    EXPECT_EQ(requests.unrequested_runs(2, 2, &socket_b), (std::vector<Range>{{2, 2}}));

    // Requested numbers split a range into the runs around them.
    requests.record({5, 6}, &socket_a);
    EXPECT_EQ(requests.unrequested_runs(1, 8, &socket_a), (std::vector<Range>{{1, 1}, {3, 4}, {7, 8}}));
    EXPECT_EQ(requests.first(), 2u);
    requests.forget(2);
    EXPECT_EQ(requests.first(), 5u);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests.unrequested_runs(9, 8, &socket_a).empty());
}

TEST(RequestedRetransmissions, CutsRangesToTheWindow) {
    int socket = 0;
    RequestedRetransmissions requests;
    const auto runs = requests.unrequested_runs(1, UINT64_MAX, &socket);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].last, accepted_window);
    requests.record({UINT64_MAX - 1, UINT64_MAX}, &socket);
    requests.record({10, 1}, &socket);
    EXPECT_EQ(requests.size(), 2u);
}

} // namespace
} // namespace libquorvel::downstream

/*
 * Sends numbered datagrams through a DelayLine set between two socket pairs and checks what comes
 * out against the line's own counters. A packet written to one outer end is read at the other, so
 * a loss or a swap shows as a difference between two lists of numbers. Settings belong to one
 * direction and are configured before the packets meant for them are sent. Where the number of
 * arrivals is not known beforehand, a test waits on the counters first and reads afterwards.
 */
#include "testing/delay_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::DelayLine;
using testing_support::ImpairmentSettings;
using Direction = DelayLine::Direction;
using namespace std::chrono_literals;

// A line between two datagram socket pairs: the test holds the outer ends.
struct Wire {
    int outer[2] = {-1, -1};
    std::unique_ptr<DelayLine> line;

    // The line gets the inner end of each pair, and this struct closes only the outer two. What
    // goes into outer[0] travels first_to_second and comes out at outer[1].
    Wire() {
        int first[2];
        int second[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, first), 0);
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, second), 0);
        outer[0] = first[0];
        outer[1] = second[0];
        line = std::make_unique<DelayLine>(first[1], second[1]);
    }
    ~Wire() {
        // The line is destroyed while both outer ends are still open, so it never runs against a
        // closed peer.
        line.reset();
        ::close(outer[0]);
        ::close(outer[1]);
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    // Numbered packets into one end.
    void send(std::size_t end, std::uint32_t from, std::uint32_t count) const {
        // A failed ASSERT leaves only this helper, not the calling test, which then fails on the
        // numbers it misses.
        for (std::uint32_t number = from; number < from + count; ++number) {
            ASSERT_EQ(::send(outer[end], &number, sizeof number, 0), static_cast<ssize_t>(sizeof number));
        }
    }

    // The numbers that arrive at one end, until `count` came or none comes for a long while.
    std::vector<std::uint32_t> receive(std::size_t end, std::size_t count) const {
        std::vector<std::uint32_t> numbers;
        pollfd ready{outer[end], POLLIN, 0};
        // The 30 s bound holds for each packet, not for the whole list. On a timeout the list
        // comes back short and the caller's comparison fails; a count of 0 returns at once.
        while (numbers.size() < count && ::poll(&ready, 1, 30000) == 1) {
            std::uint32_t number = 0;
            if (::recv(outer[end], &number, sizeof number, 0) == static_cast<ssize_t>(sizeof number)) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    // Waits until the line has dealt with `count` packets of that direction.
    void wait_handled(Direction direction, std::uint64_t count) const {
        // Carried and dropped are added up, so the wait works at any loss rate, even when nothing
        // arrives to be read.
        for (int i = 0; i < 30000; ++i) {
            const auto seen = line->counters(direction);
            if (seen.carried + seen.dropped >= count) {
                return;
            }
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "the line handled fewer than " << count << " packets";
    }
};

std::vector<std::uint32_t> sequence(std::uint32_t from, std::uint32_t count) {
    std::vector<std::uint32_t> numbers;
    // The end is exclusive: sequence(10, 10) gives 10 to 19.
    for (std::uint32_t number = from; number < from + count; ++number) {
        numbers.push_back(number);
    }
    return numbers;
}

TEST(DelayLine, CarriesEachWayInOrder) {
    for (const auto delay : {0ms, 5ms}) {
        Wire wire;
        ImpairmentSettings settings;
        settings.delay = delay;
        wire.line->configure(Direction::first_to_second, settings);
        wire.line->configure(Direction::second_to_first, settings);
        // Both directions are loaded before either is read. Numbers from 1000 on tell the second
        // flow from the first.
        wire.send(0, 0, 50);
        wire.send(1, 1000, 30);
        EXPECT_EQ(wire.receive(1, 50), sequence(0, 50));
        EXPECT_EQ(wire.receive(0, 30), sequence(1000, 30));
        EXPECT_EQ(wire.line->counters(Direction::first_to_second).carried, 50U);
        EXPECT_EQ(wire.line->counters(Direction::second_to_first).carried, 30U);
        EXPECT_EQ(wire.line->counters(Direction::first_to_second).dropped, 0U);
    }
}

// The survivors of a lossy run, and the line's counts of it.
struct LossyRun {
    std::vector<std::uint32_t> arrived;
    DelayLine::Counters counted;
};

LossyRun lossy_run(std::uint64_t seed) {
    Wire wire;
    ImpairmentSettings settings;
    settings.drop = 0.2;
    settings.delay = 1ms;
    settings.seed = seed;
    wire.line->configure(Direction::first_to_second, settings);
    wire.send(0, 0, 200);
    // How many packets survive is known only once all 200 are handled. If 40 are dropped, carried
    // is 160 and receive returns at the 160th, without sitting out its timeout for a packet that
    // never comes.
    wire.wait_handled(Direction::first_to_second, 200);
    const auto counted = wire.line->counters(Direction::first_to_second);
    return {wire.receive(1, counted.carried), counted};
}

TEST(DelayLine, SeededDropsRepeatAndMatchTheCounters) {
    const auto first = lossy_run(7);
    const auto again = lossy_run(7);
    const auto other = lossy_run(8);
    // The lists are compared, not just their lengths: one seed must lose the very same packets.
    EXPECT_EQ(first.arrived, again.arrived);
    EXPECT_NE(first.arrived, other.arrived);
    for (const auto* run : {&first, &again, &other}) {
        EXPECT_EQ(run->arrived.size(), run->counted.carried);
        EXPECT_EQ(run->counted.carried + run->counted.dropped, 200U);
        EXPECT_GT(run->counted.dropped, 0U);
    }
}

TEST(DelayLine, ConfiguringAtRunTimeAppliesToLaterPackets) {
    Wire wire;
    ImpairmentSettings lose_all;
    lose_all.drop = 1;
    wire.line->configure(Direction::first_to_second, lose_all);
    wire.send(0, 0, 10);
    // All ten must be counted before the settings change, or one still in the line could meet the
    // new settings.
    wire.wait_handled(Direction::first_to_second, 10);
    EXPECT_EQ(wire.line->counters(Direction::first_to_second).dropped, 10U);

    wire.line->configure(Direction::first_to_second, ImpairmentSettings{});
    wire.send(0, 10, 10);
    EXPECT_EQ(wire.receive(1, 10), sequence(10, 10));
    // The counters run on across configure, so 10 also shows that none of the first batch was
    // carried.
    EXPECT_EQ(wire.line->counters(Direction::first_to_second).carried, 10U);
    // The other direction kept its own settings.
    wire.send(1, 100, 3);
    EXPECT_EQ(wire.receive(0, 3), sequence(100, 3));
}

} // namespace

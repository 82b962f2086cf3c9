/*
 * Checks the verdicts an ImpairmentSchedule draws from its seed and the order in which an
 * ImpairedPath delivers packets. The schedule tests call next() and compare or count the results,
 * with no event loop. In the path tests each packet is a callback that adds its name to a shared
 * list, so the list shows losses, repeats and order. Packets that the path holds or delays get
 * through only while the context runs.
 */
#include "testing/impairment.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ImpairedPath;
using testing_support::ImpairmentSchedule;
using testing_support::ImpairmentSettings;
using namespace std::chrono_literals;

// Each call builds a fresh schedule, so two calls with equal settings start from the same point of
// the sequence.
std::vector<bool> drops(const ImpairmentSettings& settings, int count) {
    ImpairmentSchedule schedule(settings);
    std::vector<bool> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(schedule.next().drop);
    }
    return result;
}

TEST(ImpairmentSchedule, RepeatsForOneSeedAndDiffersForAnother) {
    ImpairmentSettings settings;
    settings.drop = 0.5;
    EXPECT_EQ(drops(settings, 64), drops(settings, 64));
    auto other = settings;
    other.seed = 2;
    EXPECT_NE(drops(settings, 64), drops(other, 64));
    // Changing another probability leaves the drops of a seed as they were.
    auto more = settings;
    more.duplicate = 0.9;
    EXPECT_EQ(drops(settings, 64), drops(more, 64));
}

TEST(ImpairmentSchedule, RatesAndDelaysStayWithinTheSettings) {
    ImpairmentSettings settings;
    settings.drop = 0.25;
    settings.duplicate = 0.1;
    settings.reorder = 0;
    settings.delay = 10ms;
    settings.jitter = 5ms;
    ImpairmentSchedule schedule(settings);
    int dropped = 0;
    int duplicated = 0;
    for (int i = 0; i < 10000; ++i) {
        const auto verdict = schedule.next();
        dropped += verdict.drop;
        duplicated += verdict.duplicate;
        EXPECT_FALSE(verdict.reorder);
        // Jitter only adds to the delay: 10 ms plus 0 to 5 ms.
        EXPECT_GE(verdict.delay, 10ms);
        EXPECT_LE(verdict.delay, 15ms);
    }
    // 10000 draws at 0.25 give 2500 on average with a standard deviation of about 43, so 250
    // leaves ample room.
    EXPECT_NEAR(dropped, 2500, 250);
    EXPECT_NEAR(duplicated, 1000, 150);
}

class ImpairedPathTest : public ::testing::Test {
protected:
    void push(ImpairedPath& path, std::string name) {
        // The name is captured by value because the callback may run after push has returned, and
        // more than once.
        path.push([this, name] { delivered.push_back(name); });
    }

    boost::asio::io_context context;
    std::vector<std::string> delivered;
};

TEST_F(ImpairedPathTest, WithoutImpairmentsPacketsPassAtOnce) {
    ImpairedPath path(context.get_executor(), ImpairedPath::Kind::datagrams);
    push(path, "a");
    push(path, "b");
    // The context has not run, so both packets must have been delivered inside push itself.
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ImpairedPathTest, DropDuplicateAndReorder) {
    ImpairedPath path(context.get_executor(), ImpairedPath::Kind::datagrams);
    ImpairmentSettings settings;
    // A probability of 1 makes the outcome certain for any seed. The settings are reset before
    // each step so that only one impairment acts at a time.
    settings.drop = 1;
    path.configure(settings);
    push(path, "lost");
    settings = {};
    settings.duplicate = 1;
    path.configure(settings);
    push(path, "twice");
    settings = {};
    settings.reorder = 1;
    path.configure(settings);
    push(path, "held");
    // The next packet overtakes the held one, which follows it at once.
    path.configure({});
    push(path, "overtaking");
    context.run();
    EXPECT_EQ(delivered, (std::vector<std::string>{"twice", "twice", "overtaking", "held"}));
}

TEST_F(ImpairedPathTest, AHeldPacketGoesAloneWhenNothingOvertakesIt) {
    ImpairedPath path(context.get_executor(), ImpairedPath::Kind::datagrams);
    ImpairmentSettings settings;
    settings.reorder = 1;
    settings.reorder_hold = 1ms;
    path.configure(settings);
    push(path, "held");
    // Nothing else is pushed, so only the end of the 1 ms hold can release the packet, and that
    // needs the running context.
    context.run();
    EXPECT_EQ(delivered, std::vector<std::string>{"held"});
}

TEST_F(ImpairedPathTest, AStreamKeepsItsBytesAndOrderThroughLosses) {
    ImpairedPath path(context.get_executor(), ImpairedPath::Kind::stream);
    ImpairmentSettings settings;
    settings.drop = 0.5;
    settings.duplicate = 0.5;
    settings.reorder = 0.5;
    settings.jitter = 3ms;
    settings.loss_stall = 2ms;
    path.configure(settings);
    std::vector<std::string> sent;
    for (int i = 0; i < 50; ++i) {
        sent.push_back(std::to_string(i));
        push(path, sent.back());
    }
    context.run();
    // On a stream the same settings may cost time only: each of the 50 pieces arrives once and in
    // its place.
    EXPECT_EQ(delivered, sent);
}

} // namespace

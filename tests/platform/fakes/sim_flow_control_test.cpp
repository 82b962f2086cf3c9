/*
 * Checks the simulated flow control, in which handles carry byte limits, chain to a parent and
 * have TCP or UDP flows attached by endpoint id. The tests build small trees of handles, offer
 * bytes tick by tick through run, and compare what passed with the limits along each chain. Others
 * check which calls are refused, what a removal leaves behind and how failures are injected.
 */
#include "platform/fakes/sim_flow_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Operation = SimFlowControl::Operation;
using Offer = SimFlowControl::Offer;

// Fixes the queue numbers so that a test names only the parent. The shorter-chain test writes its
// own, with 0 in place of the 1.
constexpr FlowQueueParams under(FlowHandle parent) {
    return {parent, 1, 3, 300, 200, 0, 0};
}

// A failed add is recorded as a test failure, but the caller still gets a handle value and goes
// on.
FlowHandle add(SimFlowControl& control, FlowLimits limits = {}) {
    FlowHandle handle = 0;
    EXPECT_EQ(control.add(limits, handle), FlowStatus::success);
    return handle;
}

// What each offer passed in total over `ticks` ticks of 10 ms.
std::vector<SimFlowControl::Passed> run(SimFlowControl& control, const std::vector<Offer>& offers,
                                        int ticks) {
    std::vector<SimFlowControl::Passed> totals(offers.size());
    for (int t = 0; t < ticks; ++t) {
        // The result is read by the index of the offer, so the order of offers must stay the same
        // from tick to tick.
        const auto passed = control.tick(10ms, offers);
        for (std::size_t i = 0; i < offers.size(); ++i) {
            totals[i].in_bytes += passed[i].in_bytes;
            totals[i].out_bytes += passed[i].out_bytes;
        }
    }
    return totals;
}

TEST(SimFlowControl, LimitsFollowTheChainAndEveryLinkCounts) {
    SimFlowControl control;
    const auto global = add(control, {100'000, 50'000});
    // A limit of 0 means no limit. Incoming bytes meet only global's 100'000 a second, while
    // outgoing ones stop at 20'000, below global's 50'000.
    const auto rule = add(control, {0, 20'000});
    ASSERT_EQ(control.chain(rule, under(global)), FlowStatus::success);
    const auto monitor = add(control);
    ASSERT_EQ(control.attach_tcp(7, rule), FlowStatus::success);
    // TCP and UDP attachments are kept apart even for the same id, so the UDP flow 7 does not come
    // under the rule.
    ASSERT_EQ(control.attach_udp(7, monitor), FlowStatus::success);

    // One second of 10 ms ticks, each flow offering 5 MB/s both ways; a detached flow passes whole.
    const std::vector<Offer> offers{
        {7, true, 50'000, 50'000}, {7, false, 50'000, 50'000}, {8, true, 123, 456}};
    const auto passed = run(control, offers, 100);
    // The flow offered 50'000 * 100 = 5'000'000 bytes each way; the chain's smallest limit in each
    // direction is what passed.
    EXPECT_EQ(passed[0].in_bytes, 100'000U);
    EXPECT_EQ(passed[0].out_bytes, 20'000U);
    EXPECT_EQ(passed[1].in_bytes, 5'000'000U);
    EXPECT_EQ(passed[2].in_bytes, 12'300U);

    FlowCounters counters;
    ASSERT_EQ(control.stats(global, counters), FlowStatus::success);
    // Counters hold the bytes that passed, not those offered, and a parent counts the flows
    // attached further down its chain.
    EXPECT_EQ(counters, (FlowCounters{100'000, 20'000}));
    ASSERT_EQ(control.stats(monitor, counters), FlowStatus::success);
    EXPECT_EQ(counters, (FlowCounters{5'000'000, 5'000'000}));
}

TEST(SimFlowControl, ShorterChainIsServedFirst) {
    SimFlowControl control;
    const auto global = add(control, {100'000, 0});
    const auto primary = add(control);
    const auto secondary = add(control);
    ASSERT_EQ(control.chain(primary, under(global)), FlowStatus::success);
    ASSERT_EQ(control.chain(secondary, under(primary)), FlowStatus::success);
    const auto fast = add(control);
    const auto slow = add(control);
    // The fast flow reaches global through fast and primary; the slow one also has to go through
    // secondary, which makes its chain one link longer.
    ASSERT_EQ(control.chain(fast, {primary, 0, 3, 300, 200, 0, 0}), FlowStatus::success);
    ASSERT_EQ(control.chain(slow, {secondary, 0, 3, 300, 200, 0, 0}), FlowStatus::success);
    ASSERT_EQ(control.attach_tcp(1, slow), FlowStatus::success);
    ASSERT_EQ(control.attach_tcp(2, fast), FlowStatus::success);

    // Global allows 100'000 a second, or 1'000 a tick. The fast flow takes its 600 first and
    // leaves 400, although the slow one is listed first: 60'000 and 40'000 over 100 ticks.
    auto passed = run(control, {{1, true, 1'000, 0}, {2, true, 600, 0}}, 100);
    EXPECT_EQ(passed[1].in_bytes, 60'000U);
    EXPECT_EQ(passed[0].in_bytes, 40'000U);
    // Saturated, the primary flow takes it all.
    passed = run(control, {{1, true, 5'000, 0}, {2, true, 5'000, 0}}, 100);
    EXPECT_EQ(passed[1].in_bytes, 100'000U);
    EXPECT_EQ(passed[0].in_bytes, 0U);
}

TEST(SimFlowControl, RemovingDetachesAndZeroRemovesAll) {
    SimFlowControl control;
    const auto parent = add(control, {1'000, 1'000});
    const auto child = add(control, {0, 0});
    ASSERT_EQ(control.chain(child, under(parent)), FlowStatus::success);
    ASSERT_EQ(control.attach_udp(3, child), FlowStatus::success);
    EXPECT_EQ(control.chain(parent, under(child)), FlowStatus::fail) << "a loop";
    EXPECT_EQ(control.chain(child, under(99)), FlowStatus::fail);
    EXPECT_EQ(control.attach_udp(3, 99), FlowStatus::fail);
    EXPECT_EQ(control.attach_udp(0, child), FlowStatus::invalid_endpoint_id);

    ASSERT_EQ(control.remove(parent), FlowStatus::success);
    // Removing a parent only cuts the link: the child stays, and so does its attached flow. The
    // refused attach to handle 99 did not disturb that flow either.
    EXPECT_EQ(control.parent(child), 0U);
    EXPECT_EQ(control.attached(3, false), child);
    ASSERT_EQ(control.remove(child), FlowStatus::success);
    EXPECT_EQ(control.attached(3, false), 0U);
    EXPECT_EQ(control.remove(child), FlowStatus::fail);

    add(control);
    add(control);
    // Handle 0 stands for all handles here, so it must not be passed by accident when one removal
    // is meant.
    ASSERT_EQ(control.remove(0), FlowStatus::success);
    EXPECT_TRUE(control.handles().empty());
    FlowCounters counters;
    EXPECT_EQ(control.stats(child, counters), FlowStatus::fail);
}

TEST(SimFlowControl, InjectedFailuresHitTheChosenCall) {
    SimFlowControl control;
    // The 1 lets one add through and the 2 fails the next two, so of the four adds below the first
    // and the last succeed.
    control.inject(Operation::add, FlowStatus::io_error, 1, 2);
    FlowHandle handle = 0;
    EXPECT_EQ(control.add({}, handle), FlowStatus::success);
    const auto first = handle;
    EXPECT_EQ(control.add({}, handle), FlowStatus::io_error);
    EXPECT_EQ(control.add({}, handle), FlowStatus::io_error);
    EXPECT_EQ(handle, first) << "a failed add gives no handle";
    EXPECT_EQ(control.add({}, handle), FlowStatus::success);
    EXPECT_EQ(control.handles().size(), 2U);
    const auto adds = control.calls(Operation::add);
    // Failed calls are recorded as well: four records, but only two handles.
    ASSERT_EQ(adds.size(), 4U);
    EXPECT_EQ(adds[1].status, FlowStatus::io_error);
    EXPECT_EQ(adds[3].handle, handle);
}

} // namespace
} // namespace platform

/*
 * Checks wait_for_any_event on lists of manual-reset event descriptors: which index wins when
 * several are signalled, and which errno a bad list gives. The lists hold plain descriptor
 * numbers, which do not keep an event open.
 */
#include "platform/event_wait.h"
#include "platform/manual_reset_event.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

std::vector<ManualResetEvent> make_events(int count) {
    std::vector<ManualResetEvent> events;
    for (int i = 0; i < count; ++i) {
        std::error_code error;
        events.push_back(ManualResetEvent::create(error));
        // A failed create is recorded but does not stop the loop, so callers can still index all
        // the events they asked for.
        EXPECT_TRUE(events.back().valid()) << error.message();
    }
    return events;
}

TEST(EventWait, TheFirstSignalledEventInListOrderWins) {
    auto events = make_events(4);
    const std::vector<int> fds{events[0].fd(), events[1].fd(), events[2].fd(), events[3].fd()};
    // Set against list order, so an answer of 2 shows that position decides and not the time of
    // setting.
    events[3].set();
    events[2].set();
    EventWait result = wait_for_any_event(fds);
    EXPECT_EQ(result.outcome, EventWait::Outcome::signalled);
    EXPECT_EQ(result.index, 2U);
    // A manual-reset event stays signalled until reset.
    EXPECT_EQ(wait_for_any_event(fds).index, 2U);
    events[2].reset();
    EXPECT_EQ(wait_for_any_event(fds).index, 3U);
}

TEST(EventWait, BadListsFailWithTheSystemError) {
    auto events = make_events(1);
    // One bad entry fails the whole wait, even after a valid one.
    const std::vector<int> with_invalid{events[0].fd(), -1};
    EventWait result = wait_for_any_event(with_invalid);
    EXPECT_EQ(result.outcome, EventWait::Outcome::failed);
    EXPECT_EQ(result.error, EBADF);
    result = wait_for_any_event({});
    EXPECT_EQ(result.outcome, EventWait::Outcome::failed);
    EXPECT_EQ(result.error, EINVAL);
    // A descriptor closed since it was listed.
    const int closed = events[0].fd();
    events[0].close();
    const std::vector<int> stale{closed};
    result = wait_for_any_event(stale);
    EXPECT_EQ(result.outcome, EventWait::Outcome::failed);
    EXPECT_EQ(result.error, EBADF);
}

} // namespace
} // namespace platform

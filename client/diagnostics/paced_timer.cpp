/*
 * Turns a timer from the test's clock into a steady beat: start sets the first due time, and each
 * active turn arms the timer again before it runs the step.
 */
#include "client/diagnostics/paced_timer.h"

#include <algorithm>
#include <utility>

namespace quorvel {

PacedTimer::PacedTimer(const DiagnosticTest::Clock& clock, QObject* owner, std::chrono::milliseconds interval,
                       std::function<void()> step)
    : now(clock.now)
    , interval(interval)
    , step(std::move(step))
    , timer(clock.timers(owner, [this] { onTurn(); })) {
}

void PacedTimer::start() {
    active = true;
    due = now() + interval;
    timer->start(interval);
}

void PacedTimer::stop() {
    active = false;
    timer->stop();
}

void PacedTimer::onTurn() {
    if (!active) {
        return;
    }
    const auto current = now();
    // With an interval of 100 and due at 200, a turn at 230 sets due to 300 and waits 70; one at
    // 450 sets it to 450 and waits 0.
    due = std::max(due + interval, current);
    timer->start(due - current);
    // Last, so that a step that stops the timer is not undone.
    step();
}

} // namespace quorvel

#pragma once

#include "client/app/step_timer.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace client_test {

// Step timers on a time of the test's own: no timeout runs until the test moves the clock, which
// then runs the due timeouts in deadline order, each at its own deadline. A timeout may start,
// stop or destroy any timer of the clock, its own included. Single thread.
class VirtualClock {
public:
    using Duration = std::chrono::milliseconds;

    [[nodiscard]] quorvel::StepTimerFactory factory() {
        return [this](QObject*, std::function<void()> on_timeout) -> std::unique_ptr<quorvel::StepTimer> {
            auto entry = std::make_shared<Entry>();
            entry->timeout = std::move(on_timeout);
            entries.push_back(entry);
            return std::make_unique<Timer>(*this, entry);
        };
    }

    [[nodiscard]] Duration now() const noexcept { return now_; }
    [[nodiscard]] int running() const {
        int count = 0;
        for (const auto& entry : entries) {
            count += entry->running ? 1 : 0;
        }
        return count;
    }
    // The earliest deadline of a running timer; none when nothing runs.
    [[nodiscard]] bool nextDeadline(Duration& deadline) const {
        bool found = false;
        for (const auto& entry : entries) {
            if (entry->running && (!found || entry->deadline < deadline)) {
                deadline = entry->deadline;
                found = true;
            }
        }
        return found;
    }

    // Moves to the earliest deadline and runs that timeout; false when nothing runs.
    bool advance() {
        Duration deadline{};
        if (!nextDeadline(deadline)) {
            return false;
        }
        runDue(deadline);
        return true;
    }
    // Runs every timeout due up to `until`, then stands at `until`.
    void advanceTo(Duration until) {
        runDue(until);
        now_ = std::max(now_, until);
    }

private:
    struct Entry {
        std::function<void()> timeout;
        Duration deadline{};
        bool running = false;
    };

    class Timer : public quorvel::StepTimer {
    public:
        Timer(VirtualClock& clock_, std::shared_ptr<Entry> entry_)
            : clock(clock_)
            , entry(std::move(entry_)) {}
        ~Timer() override {
            entry->running = false;
            std::erase(clock.entries, entry);
        }
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

        void start(std::chrono::milliseconds delay) override {
            entry->deadline = clock.now_ + delay;
            entry->running = true;
        }
        void stop() override { entry->running = false; }

    private:
        VirtualClock& clock;
        std::shared_ptr<Entry> entry;
    };

    void runDue(Duration until) {
        for (;;) {
            std::shared_ptr<Entry> due;
            for (const auto& entry : entries) {
                if (entry->running && entry->deadline <= until && (!due || entry->deadline < due->deadline)) {
                    due = entry;
                }
            }
            if (!due) {
                return;
            }
            now_ = std::max(now_, due->deadline);
            due->running = false;
            // The timeout may destroy its own timer: `due` keeps the function alive meanwhile.
            auto timeout = due->timeout;
            timeout();
        }
    }

    Duration now_{0};
    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace client_test

#pragma once

#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/sim_flow_control.h"
#include "tests/client/storage/storage_test_support.h"

#include <boost/asio/error.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace shaper_test {

using namespace std::chrono_literals;
using Clock = quorvel::DeadlineTimer::Clock;

// A wall clock the test moves, and the spike timer on it: a due wait runs when the clock passes
// its deadline, a replaced or cancelled one at once with operation_aborted.
struct ManualClock {
    std::mutex mutex;
    Clock::time_point now = Clock::time_point{} + 1000h;
    std::optional<Clock::time_point> deadline;
    quorvel::DeadlineTimer::Handler handler;

    Clock::time_point time() {
        const std::lock_guard lock(mutex);
        return now;
    }
    void abort_pending() {
        quorvel::DeadlineTimer::Handler pending;
        {
            const std::lock_guard lock(mutex);
            pending = std::exchange(handler, {});
            deadline.reset();
        }
        if (pending) {
            pending(boost::asio::error::operation_aborted);
        }
    }
    // Moves the clock on by `step` and runs the wait when it is due.
    void advance(Clock::duration step) {
        quorvel::DeadlineTimer::Handler due;
        {
            const std::lock_guard lock(mutex);
            now += step;
            if (deadline && *deadline <= now) {
                due = std::exchange(handler, {});
                deadline.reset();
            }
        }
        if (due) {
            due({});
        }
    }
};

class ManualTimer final : public quorvel::DeadlineTimer {
public:
    explicit ManualTimer(std::shared_ptr<ManualClock> clock) : clock(std::move(clock)) {}
    void wait_until(Clock::time_point deadline, Handler handler) override {
        clock->abort_pending();
        const std::lock_guard lock(clock->mutex);
        clock->deadline = deadline;
        clock->handler = std::move(handler);
    }
    void cancel() override { clock->abort_pending(); }

private:
    std::shared_ptr<ManualClock> clock;
};

// What an engine is made with: a settings store of its own, the manual clock, the capture driver
// choice and the Dr.Web answer, and the driver's flow control in memory.
struct Rig {
    storage_test::OpenStore store;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::optional<quorvel::DivertDriver> driver = quorvel::DivertDriver::flow_filter;
    bool drweb = false;
    platform::SimFlowControl control;
    // Null: this system's.
    std::shared_ptr<const platform::ProcessTable> processes;

    quorvel::TrafficShaperEnvironment environment() {
        quorvel::TrafficShaperEnvironment environment;
        environment.settings = &store->traffic_shaper;
        environment.make_timer = [clock = clock] { return std::make_unique<ManualTimer>(clock); };
        environment.now = [clock = clock] { return clock->time(); };
        environment.divert_driver = [this] { return driver; };
        environment.drweb_present = [this] { return drweb; };
        environment.processes = processes;
        return environment;
    }

    // Stores the switch on and the limits (kbit/s) for the next engine.
    void store_enabled(std::uint64_t download_kbps, std::uint64_t upload_kbps = 0) {
        store->traffic_shaper.is_enabled.set(true);
        store->traffic_shaper.downstream_limit.set(QVariant::fromValue(download_kbps * 128));
        store->traffic_shaper.upstream_limit.set(QVariant::fromValue(upload_kbps * 128));
    }

    std::unique_ptr<quorvel::TrafficShaper> make() {
        return std::make_unique<quorvel::TrafficShaper>(environment());
    }
};

// This process: its classid is the test program's own path.
inline std::uint32_t own_pid() {
    return static_cast<std::uint32_t>(::getpid());
}

inline std::size_t count_of(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

constexpr int tcp = 1;
constexpr int udp = 0;

} // namespace shaper_test

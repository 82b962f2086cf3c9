#include "testing/impairment.h"

#include <algorithm>

namespace testing_support {

ImpairmentSchedule::ImpairmentSchedule(const ImpairmentSettings& settings)
    : settings(settings)
    , generator(settings.seed) {
}

double ImpairmentSchedule::uniform() {
    // 53 random bits make a double in [0, 1).
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

ImpairmentVerdict ImpairmentSchedule::next() {
    // Every verdict draws the same number of values, whatever the settings, so that changing one
    // probability does not shift the others' sequence.
    const auto drop_draw = uniform();
    const auto duplicate_draw = uniform();
    const auto reorder_draw = uniform();
    const auto jitter_draw = uniform();
    ImpairmentVerdict verdict;
    verdict.drop = drop_draw < settings.drop;
    verdict.duplicate = duplicate_draw < settings.duplicate;
    verdict.reorder = reorder_draw < settings.reorder;
    verdict.delay = settings.delay + std::chrono::milliseconds(static_cast<std::int64_t>(
                                         jitter_draw * static_cast<double>(settings.jitter.count() + 1)));
    verdict.delay = std::min(verdict.delay, settings.delay + settings.jitter);
    return verdict;
}

ImpairedPath::ImpairedPath(boost::asio::any_io_executor executor, Kind kind)
    : kind(kind)
    , timer(std::move(executor)) {
}

ImpairedPath::~ImpairedPath() {
    *alive = false;
}

void ImpairedPath::configure(const ImpairmentSettings& new_settings) {
    settings = new_settings;
    schedule = settings.active() ? std::make_unique<ImpairmentSchedule>(settings) : nullptr;
}

bool ImpairedPath::push(std::function<void()> deliver) {
    const auto now = Clock::now();
    if (!schedule) {
        if (queue.empty()) {
            deliver();
        } else {
            enqueue(std::max(now, last_release), std::move(deliver), false);
        }
        return true;
    }
    const auto verdict = schedule->next();
    auto at = now + verdict.delay;
    if (kind == Kind::stream) {
        // A stream delivers in order; a loss costs time, never bytes.
        if (verdict.drop) {
            at += settings.loss_stall;
        }
        at = std::max(at, last_release);
        last_release = at;
        enqueue(at, std::move(deliver), false);
        return true;
    }
    if (verdict.drop) {
        return false;
    }
    if (verdict.duplicate) {
        enqueue(at, deliver, false);
    }
    if (verdict.reorder) {
        enqueue(at + settings.reorder_hold, std::move(deliver), true);
    } else {
        enqueue(at, std::move(deliver), false);
    }
    return true;
}

void ImpairedPath::enqueue(Clock::time_point at, std::function<void()> deliver, bool reordered) {
    queue.emplace(Key{at, sequence++}, Pending{std::move(deliver), reordered});
    arm();
}

void ImpairedPath::arm() {
    if (queue.empty()) {
        return;
    }
    timer.expires_at(queue.begin()->first.first);
    timer.async_wait([this, alive = alive](const boost::system::error_code& error) {
        if (!error && *alive) {
            release_due();
        }
    });
}

void ImpairedPath::release_due() {
    // A delivery may drop the last reference to the flow that owns this path: every step checks
    // that the path still exists before touching it again.
    const auto still_alive = alive;
    const auto deliver = [&still_alive](std::function<void()> job) {
        job();
        job = nullptr;
        return *still_alive;
    };
    const auto now = Clock::now();
    while (!queue.empty() && queue.begin()->first.first <= now) {
        const auto released = queue.begin()->first.second;
        auto pending = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        if (!deliver(std::move(pending.deliver))) {
            return;
        }
        if (!pending.reordered) {
            // Packets held before this one was sent are overtaken by it and follow it at once.
            for (auto it = queue.begin(); it != queue.end();) {
                if (it->second.reordered && it->first.second < released) {
                    auto held = std::move(it->second.deliver);
                    it = queue.erase(it);
                    if (!deliver(std::move(held))) {
                        return;
                    }
                } else {
                    ++it;
                }
            }
        }
    }
    arm();
}

} // namespace testing_support

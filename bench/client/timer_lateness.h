#pragma once

#include "client/app/step_timer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace client_bench {

// Hands a controller its ordinary event-loop timers and notes, for each timer that restarts
// itself from its own timeout with `period` (a periodic tick such as a sampler), how late each
// of its timeouts ran after it was due: what the owner's thread made it wait.
class TimerLateness {
public:
    using Clock = std::chrono::steady_clock;

    explicit TimerLateness(std::chrono::milliseconds period_) : period(period_) {}

    [[nodiscard]] quorvel::StepTimerFactory factory() {
        return
            [this](QObject* owner, std::function<void()> on_timeout) -> std::unique_ptr<quorvel::StepTimer> {
                auto timer = timers.emplace_back(std::make_shared<Record>());
                auto inner = quorvel::make_qt_step_timer(owner, [timer, on_timeout = std::move(on_timeout)] {
                    if (timer->delay == timer->period) {
                        timer->late.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - timer->due).count());
                    }
                    timer->firing = true;
                    on_timeout();
                    timer->firing = false;
                });
                timer->period = period;
                return std::make_unique<Probed>(timer, std::move(inner));
            };
    }

    // Milliseconds past due of every timeout of the periodic timers; negative when one ran early.
    [[nodiscard]] std::vector<double> lateness_ms() const {
        std::vector<double> all;
        for (const auto& timer : timers) {
            if (timer->periodic) {
                all.insert(all.end(), timer->late.begin(), timer->late.end());
            }
        }
        return all;
    }

private:
    struct Record {
        std::chrono::milliseconds period{};
        std::chrono::milliseconds delay{};
        Clock::time_point due;
        bool firing = false;
        bool periodic = false;
        std::vector<double> late;
    };

    class Probed : public quorvel::StepTimer {
    public:
        Probed(std::shared_ptr<Record> record_, std::unique_ptr<quorvel::StepTimer> inner_)
            : record(std::move(record_))
            , inner(std::move(inner_)) {}
        void start(std::chrono::milliseconds delay) override {
            record->periodic = record->periodic || (record->firing && delay == record->period);
            record->delay = delay;
            record->due = Clock::now() + delay;
            inner->start(delay);
        }
        void stop() override { inner->stop(); }

    private:
        std::shared_ptr<Record> record;
        std::unique_ptr<quorvel::StepTimer> inner;
    };

    std::chrono::milliseconds period;
    std::vector<std::shared_ptr<Record>> timers;
};

} // namespace client_bench

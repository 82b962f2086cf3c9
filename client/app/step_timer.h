#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace quorvel {

// A restartable single-shot timer of a controller. Behind an interface so that a test can play
// the event loop's turns itself instead of waiting for them.
class StepTimer {
public:
    virtual ~StepTimer() = default;

    // (Re)starts the countdown; the timeout runs once, on the owner's thread.
    virtual void start(std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
};

// Makes a timer that calls `on_timeout` when it runs out; `owner` bounds its life.
using StepTimerFactory =
    std::function<std::unique_ptr<StepTimer>(QObject* owner, std::function<void()> on_timeout)>;

// A single-shot QTimer that is a child of `owner` and is deleted later with the returned object,
// so that a timeout that is running when its owner lets go of it finishes safely.
[[nodiscard]] std::unique_ptr<StepTimer> make_qt_step_timer(QObject* owner, std::function<void()> on_timeout);
// The same to the millisecond: the event loop's ordinary timers may run up to 5 % early or late.
[[nodiscard]] std::unique_ptr<StepTimer> make_precise_qt_step_timer(QObject* owner,
                                                                    std::function<void()> on_timeout);

} // namespace quorvel

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quorvel {

// A flag that, once set, stays set: a waiter that comes after the notification returns at once,
// so no wake-up is lost between a check and a wait. Used once, then replaced by a fresh one.
class Event {
public:
    // Sets the flag and wakes one waiter.
    void notify();
    // Sets the flag and wakes every waiter.
    void notify_all();

    [[nodiscard]] bool is_set() const;
    // Until the flag is set.
    void wait();
    // Until the flag is set (true) or the deadline passes (false).
    bool wait_until(std::chrono::system_clock::time_point deadline);

private:
    mutable std::mutex mutex;
    std::condition_variable condition;
    bool signalled = false;
};

} // namespace quorvel

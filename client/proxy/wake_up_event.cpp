#include "client/proxy/wake_up_event.h"

namespace quorvel {

void Event::notify() {
    const std::lock_guard lock(mutex);
    signalled = true;
    condition.notify_one();
}

void Event::notify_all() {
    const std::lock_guard lock(mutex);
    signalled = true;
    condition.notify_all();
}

bool Event::is_set() const {
    const std::lock_guard lock(mutex);
    return signalled;
}

void Event::wait() {
    std::unique_lock lock(mutex);
    condition.wait(lock, [this] { return signalled; });
}

bool Event::wait_until(std::chrono::system_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return condition.wait_until(lock, deadline, [this] { return signalled; });
}

} // namespace quorvel

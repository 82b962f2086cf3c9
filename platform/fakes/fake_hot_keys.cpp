/*
 * Imitates system-wide hot keys with plain containers and an eventfd that event loops can wait on.
 * A press queues the identifier and raises the eventfd; take_activations lowers it again and hands
 * over the queue.
 */
#include "platform/fakes/fake_hot_keys.h"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

FakeHotKeys::FakeHotKeys() : event_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
}

FakeHotKeys::~FakeHotKeys() {
    if (event_fd >= 0) {
        ::close(event_fd);
    }
}

int FakeHotKeys::register_key(WindowId window, int id, std::uint32_t modifiers, std::uint32_t key) {
    // Recorded before the checks, so refused attempts show up in the calls too.
    recorded.push_back({true, window, id, modifiers, key});
    if (taken.contains({modifiers, key})) {
        return EBUSY;
    }
    // The identifier is not compared, so repeating a registration under its own identifier also
    // gets EBUSY.
    for (const auto& [other, combination] : registered) {
        if (combination == std::pair{modifiers, key}) {
            return EBUSY; // the system refuses a combination registered twice
        }
    }
    registered[id] = {modifiers, key};
    return 0;
}

void FakeHotKeys::unregister_key(WindowId window, int id) {
    recorded.push_back({false, window, id, 0, 0});
    registered.erase(id);
}

std::vector<int> FakeHotKeys::take_activations() {
    std::uint64_t count = 0;
    // One read resets the whole counter: after three presses it holds 3, drops to 0, and all three
    // identifiers are returned together. Being non-blocking, it returns at once when nothing was
    // pressed.
    [[maybe_unused]] const auto drained = ::read(event_fd, &count, sizeof count);
    return std::exchange(pending, {});
}

void FakeHotKeys::press(std::uint32_t modifiers, std::uint32_t key) {
    for (const auto& [id, combination] : registered) {
        if (combination == std::pair{modifiers, key}) {
            pending.push_back(id);
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(event_fd, &one, sizeof one);
        }
    }
}

} // namespace platform

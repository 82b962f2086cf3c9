#pragma once

#include <cstddef>
#include <span>

namespace platform {

// What a wait on a list of event descriptors came to: the first signalled one (in list order),
// an event whose owner went away without setting it, or a failed wait with the system's error
// number. Descriptors are never abandoned; the outcome exists for backends whose events can be.
struct EventWait {
    enum class Outcome { signalled, abandoned, failed };

    Outcome outcome = Outcome::failed;
    std::size_t index = 0;
    int error = 0;
};

// Waits without time-out until one of the descriptors is readable, retrying when a signal
// interrupts the wait. An invalid or closed descriptor fails the wait (EBADF), as does an empty
// list (EINVAL).
[[nodiscard]] EventWait wait_for_any_event(std::span<const int> events) noexcept;

} // namespace platform

#pragma once

#include "client/proxy/wake_up_event.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ratio>

namespace quorvel {

// The time and the waits of the DNS resolver thread, so that tests can drive its hours by hand.
class ResolverClock {
public:
    // System wall-clock time in 100-nanosecond units.
    using Time = std::int64_t;
    using Ticks = std::chrono::duration<Time, std::ratio<1, 10'000'000>>;

    virtual ~ResolverClock() = default;

    [[nodiscard]] virtual Time now() = 0;
    // Returns once the event is set or, with a deadline, once the time has reached it.
    virtual void wait(Event& event, std::optional<Time> deadline) = 0;
};

// The system's wall clock.
[[nodiscard]] std::shared_ptr<ResolverClock> system_resolver_clock();

} // namespace quorvel

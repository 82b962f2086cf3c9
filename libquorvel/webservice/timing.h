#pragma once

#include "libquorvel/api/types.h"

#include <chrono>

namespace libquorvel {

// The point `seconds` from now, pinned to the clock's limits instead of overflowing, so a
// caller's very long time-out means "never" rather than "at once".
[[nodiscard]] std::chrono::steady_clock::time_point deadline_after(QUORVEL_SECONDS seconds) noexcept;
// The same for a period of the clock's own ticks.
[[nodiscard]] std::chrono::steady_clock::time_point
deadline_after(std::chrono::steady_clock::duration period) noexcept;

// A measured round trip in whole milliseconds (truncated), within the signed 32-bit range that
// the ping records carry.
[[nodiscard]] Ping whole_ms(std::chrono::steady_clock::duration elapsed) noexcept;

} // namespace libquorvel

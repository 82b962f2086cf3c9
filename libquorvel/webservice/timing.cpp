#include "libquorvel/webservice/timing.h"

#include <algorithm>
#include <limits>

namespace libquorvel {

std::chrono::steady_clock::time_point deadline_after(QUORVEL_SECONDS seconds) noexcept {
    using clock = std::chrono::steady_clock;
    using rep = clock::rep;
    constexpr rep ticks_per_second =
        std::chrono::duration_cast<clock::duration>(std::chrono::seconds(1)).count();
    const auto now = clock::now();
    const rep now_ticks = now.time_since_epoch().count();
    if (seconds >= 0) {
        const rep room = std::numeric_limits<rep>::max() - now_ticks;
        if (seconds > room / ticks_per_second) {
            return clock::time_point::max();
        }
    } else {
        const rep room = now_ticks - std::numeric_limits<rep>::min();
        if (-(seconds + 1) >= room / ticks_per_second) {
            return clock::time_point::min();
        }
    }
    return now + clock::duration(seconds * ticks_per_second);
}

std::chrono::steady_clock::time_point deadline_after(std::chrono::steady_clock::duration period) noexcept {
    using clock = std::chrono::steady_clock;
    const auto now = clock::now();
    if (period.count() >= 0) {
        const auto ceiling = clock::time_point::max().time_since_epoch() - period;
        return now.time_since_epoch() > ceiling ? clock::time_point::max() : now + period;
    }
    const auto floor = clock::time_point::min().time_since_epoch() - period;
    return now.time_since_epoch() < floor ? clock::time_point::min() : now + period;
}

Ping whole_ms(std::chrono::steady_clock::duration elapsed) noexcept {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<Ping>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace libquorvel

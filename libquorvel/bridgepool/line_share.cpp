#include "libquorvel/bridgepool/line_share.h"

#include <utility>

namespace libquorvel {

LineShare::Verdict LineShare::admit(Clock::time_point now) noexcept {
    if (!window_open || now - window_start >= window) {
        window_open = true;
        window_start = now;
        written = 0;
    }
    if (written < lines) {
        ++written;
        return Verdict::write;
    }
    // The first drop of a window is the one past the share.
    const bool first = written == lines;
    if (first) {
        ++written;
    }
    ++dropped;
    return first ? Verdict::drop_and_say_so : Verdict::drop;
}

std::uint64_t LineShare::take_dropped() noexcept {
    return std::exchange(dropped, 0);
}

} // namespace libquorvel

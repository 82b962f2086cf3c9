/*
 * Decides whether a round-trip time stands out from recent ones: one pass over the window gives
 * the mean, a second the deviation.
 */
#include "client/ping/diagnostic_statistics.h"

#include <cmath>

namespace quorvel {

bool isSpike(const boost::circular_buffer<std::int32_t>& window, std::int32_t rtt) noexcept {
    if (window.size() <= 2) {
        return false;
    }
    double sum = 0.0;
    for (const std::int32_t value : window) {
        sum += double(value);
    }
    const double mean = sum / double(window.size());
    double squares = 0.0;
    for (const std::int32_t value : window) {
        squares += (double(value) - mean) * (double(value) - mean);
    }
    const double deviation = std::sqrt(squares / double(window.size()));
    // With a window of 20, 20, 20 the deviation is 0, so 23 is no spike and 24 is.
    return double(rtt) > mean + 3.0 * deviation + 3.0;
}

} // namespace quorvel

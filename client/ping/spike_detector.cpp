#include "client/ping/spike_detector.h"

#include <cmath>

namespace quorvel {

bool SpikeDetector::addSample(std::int32_t rtt) noexcept {
    if (!armed) {
        armed = true;
        return false;
    }
    bool spike = false;
    if (count >= 3) {
        // Mean and population variance in one pass, oldest first. The sum is 64-bit so that no
        // run of large values can overflow it.
        std::int64_t sum = 0;
        double variance = 0.0;
        for (std::size_t k = 1; k <= count; ++k) {
            const std::int32_t value = samples[(oldest + k - 1) % capacity];
            sum += value;
            if (k > 1) {
                const double deviation = double(value) - double(sum) / double(k);
                variance = variance * double(k - 1) / double(k) + deviation * deviation / double(k - 1);
            }
        }
        const double mean = double(sum) / double(count);
        spike = double(rtt) > mean + 3.0 * std::sqrt(variance) + 3.0;
    }
    if (count < capacity) {
        samples[(oldest + count) % capacity] = rtt;
        ++count;
    } else {
        samples[oldest] = rtt;
        oldest = std::uint8_t((oldest + 1) % capacity);
    }
    return spike;
}

} // namespace quorvel

/*
 * Folds ping results one at a time into running sums, from which the two averages are divided out
 * on demand.
 */
#include "client/ping/ping_statistics.h"

#include "client/ping/diagnostic_statistics.h"

#include <cstdlib>

namespace quorvel {

namespace {

std::int32_t truncated_mean(std::int64_t sum, std::uint64_t count) noexcept {
    return count == 0 ? 0 : static_cast<std::int32_t>(double(sum) / double(count));
}

} // namespace

void PingStatistics::add(std::int32_t sample) {
    if (sample < 0) {
        packetLoss = true;
        // The negative value stored here breaks the jitter chain: 20, -1, 50 adds no term for the
        // 50.
        lastSample = sample;
        return;
    }
    ++sampleCount;
    sampleSum += sample;
    if (!spiked) {
        // Tested before it is stored, so the sample is compared with earlier ones only; the
        // spiking sample is still stored last.
        if (isSpike(recentSamples, sample)) {
            spiked = true;
        }
        recentSamples.push_back(sample);
    }
    // A 0 ms sample carries no information about the variation, so it starts no jitter term.
    if (lastSample > 0) {
        ++jitterCount;
        jitterSum += std::abs(std::int64_t(sample) - std::int64_t(lastSample));
    }
    lastSample = sample;
}

std::int32_t PingStatistics::average() const noexcept {
    return truncated_mean(sampleSum, sampleCount);
}

std::int32_t PingStatistics::jitter() const noexcept {
    return truncated_mean(jitterSum, jitterCount);
}

} // namespace quorvel

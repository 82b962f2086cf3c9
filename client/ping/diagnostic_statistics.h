#pragma once

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace quorvel {

// Minimum, maximum, count and sum of a run of round-trip times or jitter values. The sum is
// 64-bit: a monitor may run for months, and its mean must stay right all that time.
struct RunningStats {
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    std::int32_t max = std::numeric_limits<std::int32_t>::min();
    std::uint64_t count = 0;
    std::int64_t sum = 0;

    // 0 before the first value.
    [[nodiscard]] double mean() const noexcept { return count == 0 ? 0.0 : double(sum) / double(count); }
};

// The running state of one monitoring run of a diagnostic server.
struct DiagnosticStatistics {
    static constexpr std::size_t window_capacity = 10;

    // RTT of the last successful probe.
    std::optional<std::int32_t> previousRtt;
    RunningStats rttStats;
    // Of the absolute differences between consecutive successful RTTs.
    std::uint64_t rttDeltaCount = 0;
    std::int64_t rttDeltaSum = 0;
    RunningStats jitterStats;
    std::uint64_t successCount = 0;
    std::uint64_t lossCount = 0;
    std::uint64_t spikeCount = 0;
    // The last successful RTTs; a new one overwrites the oldest when full.
    boost::circular_buffer<std::int32_t> window{window_capacity};
};

// True when `rtt` lies above the mean of `window` plus three population standard deviations plus
// 3 ms; never while the window holds fewer than three values.
[[nodiscard]] bool isSpike(const boost::circular_buffer<std::int32_t>& window, std::int32_t rtt) noexcept;

} // namespace quorvel

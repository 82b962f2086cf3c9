#include "client/apps/rtt_statistics.h"

#include <cstdlib>

namespace quorvel {

namespace {

// Two's-complement wrap without the undefined behaviour of a signed overflow.
std::int32_t wrapping_add(std::int32_t sum, std::int64_t value) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(value));
}

// A mean truncated toward zero, as the views show it.
std::int32_t mean(std::int32_t sum, std::uint64_t count) noexcept {
    return static_cast<std::int32_t>(static_cast<double>(sum) / static_cast<double>(count));
}

} // namespace

void RttStatistics::add_rtt_sample(std::int32_t milliseconds) {
    const std::lock_guard lock(rtt_mutex);
    if (last_rtt) {
        ++jitter_count;
        // In 64 bits: the difference of two 32-bit values may not fit 32.
        jitter_sum = wrapping_add(jitter_sum, std::llabs(std::int64_t{milliseconds} - *last_rtt));
    }
    last_rtt = milliseconds;
    if (milliseconds < rtt_min) {
        rtt_min = milliseconds;
    }
    if (milliseconds > rtt_max) {
        rtt_max = milliseconds;
    }
    ++rtt_count;
    rtt_sum = wrapping_add(rtt_sum, milliseconds);
}

std::optional<std::int32_t> RttStatistics::last() const {
    const std::lock_guard lock(rtt_mutex);
    return last_rtt;
}

PingStats RttStatistics::ping_stats() const {
    const std::lock_guard lock(rtt_mutex);
    PingStats stats;
    if (rtt_count > 0) {
        stats.min = rtt_min;
        stats.max = rtt_max;
        stats.average = mean(rtt_sum, rtt_count);
    }
    if (jitter_count > 0) {
        stats.jitter = mean(jitter_sum, jitter_count);
    }
    stats.last = last_rtt;
    return stats;
}

bool RttStatistics::rtt_stats(std::int32_t& min, std::int32_t& max, std::int32_t& average) const {
    const std::lock_guard lock(rtt_mutex);
    if (rtt_count == 0) {
        return false;
    }
    min = rtt_min;
    max = rtt_max;
    average = mean(rtt_sum, rtt_count);
    return true;
}

} // namespace quorvel

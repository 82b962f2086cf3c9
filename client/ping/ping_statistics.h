#pragma once

#include <boost/circular_buffer.hpp>

#include <cstdint>

namespace quorvel {

// Running figures of one measured path of a monitored connection (the direct target, the relay
// or the gateway), cumulative since the path's monitoring began: the loss and spike flags never
// clear. The sums are 64-bit, so that a connection watched for weeks keeps a right average.
struct PingStatistics {
    static constexpr std::size_t recent_capacity = 10;

    std::uint64_t sampleCount = 0;
    std::int64_t sampleSum = 0;
    std::uint64_t jitterCount = 0;
    std::int64_t jitterSum = 0;
    // -1 before the first sample and after every failure.
    std::int32_t lastSample = -1;
    // What the spike test compares against; frozen once a spike was seen.
    boost::circular_buffer<std::int32_t> recentSamples{recent_capacity};
    bool packetLoss = false;
    bool spiked = false;

    // One result in ms; a negative value is a lost sample.
    void add(std::int32_t sample);

    // Truncated toward zero; 0 before the first successful sample.
    [[nodiscard]] std::int32_t average() const noexcept;
    // Mean absolute difference between consecutive samples that followed one above 0 ms.
    [[nodiscard]] std::int32_t jitter() const noexcept;
};

} // namespace quorvel

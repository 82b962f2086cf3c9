#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>

namespace quorvel {

// What the views and reports show of a connection's round-trip times, in milliseconds. Each
// figure is 0 while there is nothing to compute it from.
struct PingStats {
    std::int32_t min = 0;
    std::int32_t average = 0;
    std::int32_t max = 0;
    std::int32_t jitter = 0;
    std::optional<std::int32_t> last;

    [[nodiscard]] bool operator==(const PingStats&) const = default;
};

// The running figures of one connection's RTT samples. Written on the local relay server's I/O
// thread and read from the GUI thread and the reports; every access holds `rtt_mutex`, and
// nothing else is locked while it is held.
class RttStatistics {
public:
    void add_rtt_sample(std::int32_t milliseconds);
    [[nodiscard]] std::optional<std::int32_t> last() const;
    [[nodiscard]] PingStats ping_stats() const;
    // True and the three figures once a sample exists; false, leaving them untouched, before.
    bool rtt_stats(std::int32_t& min, std::int32_t& max, std::int32_t& average) const;

private:
    mutable std::mutex rtt_mutex;
    std::optional<std::int32_t> last_rtt;
    std::int32_t rtt_min = std::numeric_limits<std::int32_t>::max();
    std::int32_t rtt_max = std::numeric_limits<std::int32_t>::min();
    std::uint64_t rtt_count = 0;
    // Both sums are 32-bit and wrap, as the figures they came from were reported.
    std::int32_t rtt_sum = 0;
    std::uint64_t jitter_count = 0;
    std::int32_t jitter_sum = 0;
};

} // namespace quorvel

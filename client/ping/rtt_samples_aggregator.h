#pragma once

#include "client/ping/rtt_samples_generator.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

namespace quorvel {

// Merges the RTT series of a connection's routes into two series: per time point the smallest
// value of all sources (the best route at that moment) and a moving average of those minima.
// Samples merge only when their times are equal, as the half-second buckets of the per-socket
// series make them. A time point is written when a sample of a later one arrives, so the newest
// stays open. Lives on the sources' thread; sources are not owned.
class RTT_SamplesAggregator : public QObject {
    Q_OBJECT

public:
    // Merges what the sources hold already, then follows them. `window_size` (at least 1) is how
    // many of the latest minima the average covers.
    RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources, int window_size,
                          QObject* parent = nullptr);

    // Follows one more source: only its later samples count.
    void addSource(RTT_SamplesGenerator* source);

    [[nodiscard]] RTT_SamplesGenerator* minSeries() const noexcept { return min_series; }
    [[nodiscard]] RTT_SamplesGenerator* smaSeries() const noexcept { return sma_series; }

public slots:
    // Runs inside the source store's emission, under its lock: it writes only to the aggregator's
    // own stores.
    void onSourceSampleAdded(quorvel::RTT_Sample::time_point time, int value);

private:
    using time_point = RTT_Sample::time_point;
    static constexpr std::uint16_t none = std::numeric_limits<std::uint16_t>::max();

    void mergeInitially(const std::vector<RTT_SamplesGenerator*>& sources);
    // Pushes a closed time point's minimum into the window; returns the window's mean.
    std::uint16_t average(std::uint16_t minimum);

    RTT_SamplesGenerator* min_series;
    RTT_SamplesGenerator* sma_series;
    int window_size;
    time_point current_time{};
    std::uint16_t current_minimum = none;
    std::deque<std::uint16_t> window;
    std::int32_t running_sum = 0;
};

} // namespace quorvel

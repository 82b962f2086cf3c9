#include "client/ping/rtt_samples_aggregator.h"

#include <algorithm>
#include <optional>

namespace quorvel {

RTT_SamplesAggregator::RTT_SamplesAggregator(const std::vector<RTT_SamplesGenerator*>& sources,
                                             int window_size, QObject* parent)
    : QObject(parent)
    , min_series(new RTT_SamplesGenerator(this))
    , sma_series(new RTT_SamplesGenerator(this))
    , window_size(std::max(window_size, 1)) {
    mergeInitially(sources);
    for (RTT_SamplesGenerator* source : sources) {
        addSource(source);
    }
}

void RTT_SamplesAggregator::addSource(RTT_SamplesGenerator* source) {
    // A route whose socket has closed has no series any more.
    if (source != nullptr) {
        connect(source, &RTT_SamplesGenerator::sampleAdded, this,
                &RTT_SamplesAggregator::onSourceSampleAdded);
    }
}

void RTT_SamplesAggregator::onSourceSampleAdded(time_point time, int value) {
    if (time < current_time) {
        return;
    }
    if (time > current_time) {
        if (current_minimum != none) {
            const std::uint16_t minimum = current_minimum;
            const std::uint16_t mean = average(minimum);
            std::optional<time_point> at = current_time;
            min_series->samples().addSample(minimum, at);
            sma_series->samples().addSample(mean, at);
        }
        current_minimum = none;
        current_time = time;
    }
    if (value < int(current_minimum)) {
        current_minimum = std::uint16_t(value);
    }
}

std::uint16_t RTT_SamplesAggregator::average(std::uint16_t minimum) {
    window.push_back(minimum);
    running_sum += minimum;
    if (window.size() > std::size_t(window_size)) {
        running_sum -= window.front();
        window.pop_front();
    }
    return std::uint16_t(running_sum / std::int32_t(window.size()));
}

void RTT_SamplesAggregator::mergeInitially(const std::vector<RTT_SamplesGenerator*>& sources) {
    struct Cursor {
        std::vector<RTT_Sample> samples;
        std::size_t next = 0;

        [[nodiscard]] bool done() const noexcept { return next == samples.size(); }
    };
    std::vector<Cursor> cursors;
    cursors.reserve(sources.size());
    std::size_t longest = 0;
    for (RTT_SamplesGenerator* source : sources) {
        if (source != nullptr) {
            Cursor& cursor = cursors.emplace_back(Cursor{source->samples().snapshot()});
            longest = std::max(longest, cursor.samples.size());
        }
    }
    // The earliest time under a cursor that has samples left.
    const auto earliest = [&cursors]() -> std::optional<time_point> {
        std::optional<time_point> found;
        for (const Cursor& cursor : cursors) {
            if (!cursor.done() && (!found || cursor.samples[cursor.next].time < *found)) {
                found = cursor.samples[cursor.next].time;
            }
        }
        return found;
    };
    std::optional<time_point> next = earliest();
    if (!next) {
        return;
    }
    std::vector<RTT_Sample> minima;
    std::vector<RTT_Sample> averages;
    minima.reserve(longest);
    averages.reserve(longest);
    while (next) {
        current_time = *next;
        current_minimum = none;
        for (Cursor& cursor : cursors) {
            if (!cursor.done() && cursor.samples[cursor.next].time == current_time) {
                current_minimum = std::min(current_minimum, cursor.samples[cursor.next].value);
                ++cursor.next;
            }
        }
        next = earliest();
        // The last time point stays open, as it would have live.
        if (next && current_minimum != none) {
            minima.push_back({current_time, current_minimum});
            averages.push_back({current_time, average(current_minimum)});
        }
    }
    min_series->samples().replaceSamples(std::move(minima));
    sma_series->samples().replaceSamples(std::move(averages));
}

} // namespace quorvel

#include "moc_rtt_samples_aggregator.cpp"

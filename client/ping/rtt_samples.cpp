#include "client/ping/rtt_samples.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

using ticks = RTT_Sample::ticks;

constexpr std::int64_t bucket_ticks = 5'000'000; // half a second
constexpr ticks retention = std::chrono::hours(1);

RTT_Sample::time_point now() {
    return std::chrono::time_point_cast<ticks>(std::chrono::system_clock::now());
}

} // namespace

#ifndef NDEBUG
thread_local const RTT_Samples::ReentryCheck* RTT_Samples::ReentryCheck::innermost = nullptr;

RTT_Samples::ReentryCheck::ReentryCheck(const RTT_Samples& store) noexcept : store(&store), outer(innermost) {
    for (const ReentryCheck* held = outer; held != nullptr; held = held->outer) {
        if (held->store == this->store) {
            // The lock is not re-entrant: going on would deadlock, or corrupt the ring from a visitor.
            qFatal("RTT_Samples: an operation was called on a store whose lock this thread already holds "
                   "(from a receiver connected directly to the store's or its generator's signal, or from a "
                   "visitor); connect receivers that use the store with Qt::QueuedConnection");
        }
    }
    innermost = this;
}

RTT_Samples::ReentryCheck::~ReentryCheck() {
    innermost = outer;
}
#endif

RTT_Samples::RTT_Samples(QObject* parent, std::int64_t ignore_seconds, bool aggregate)
    : QObject(parent)
    , aggregate(aggregate)
    , ignore_seconds(ignore_seconds) {
}

std::uint16_t RTT_Samples::addSample(std::uint16_t value, std::optional<time_point>& time) {
    const ReentryCheck check(*this);
    const std::unique_lock writing(lock);
    if (!time) {
        time = now();
    }
    if (!ignore_until) {
        ignore_until = *time + std::chrono::seconds(ignore_seconds);
    }
    if (*time < *ignore_until) {
        return 0;
    }
    const std::int64_t bucket = time->time_since_epoch().count() / bucket_ticks;
    RTT_Sample sample{*time, value};
    if (aggregate) {
        if (bucket == pending_bucket) {
            pending_maximum = std::max(pending_maximum, value);
            return 0;
        }
        if (pending_maximum == 0) {
            pending_bucket = bucket;
            pending_maximum = value;
            return 0;
        }
        // A sample of another bucket closes the open one; it is stored with its start and maximum.
        sample = {time_point(ticks(pending_bucket * bucket_ticks)), pending_maximum};
    }
    const bool is_overwrite = store(sample, *time);
    emit sampleAdded(sample.time, sample.value, is_overwrite);
    pending_maximum = value;
    pending_bucket = bucket;
    return sample.value;
}

bool RTT_Samples::store(const RTT_Sample& sample, time_point incoming) {
    if (!samples.empty() && incoming - samples[write_position].time >= retention) {
        samples[write_position] = sample;
        if (++write_position == samples.size()) {
            write_position = 0;
        }
        return true;
    }
    if (write_position == 0) {
        samples.push_back(sample);
    } else {
        // In front of the oldest sample, so that the ring still reads oldest first from the write
        // position.
        samples.insert(samples.begin() + std::ptrdiff_t(write_position), sample);
        ++write_position;
    }
    return false;
}

void RTT_Samples::clear() {
    const ReentryCheck check(*this);
    const std::unique_lock writing(lock);
    samples.clear();
    write_position = 0;
    ignore_seconds = 0;
    pending_maximum = 0;
    pending_bucket = 0;
    ignore_until.reset();
    emit samplesCleared();
}

void RTT_Samples::replaceSamples(std::vector<RTT_Sample> replacement) {
    const ReentryCheck check(*this);
    const std::unique_lock writing(lock);
    samples = std::move(replacement);
    write_position = 0;
}

std::vector<RTT_Sample> RTT_Samples::snapshot() const {
    std::vector<RTT_Sample> copy;
    std::size_t oldest = 0;
    {
        const ReentryCheck check(*this);
        const std::shared_lock reading(lock);
        copy = samples;
        oldest = write_position;
    }
    std::rotate(copy.begin(), copy.begin() + std::ptrdiff_t(oldest), copy.end());
    return copy;
}

} // namespace quorvel

#include "moc_rtt_samples.cpp"

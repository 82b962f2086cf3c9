#pragma once

#include <QMetaType>
#include <QObject>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <optional>
#include <ratio>
#include <shared_mutex>
#include <vector>

namespace quorvel {

// One measurement of a series: when it was taken and what it measured (milliseconds for RTT and
// jitter series).
struct RTT_Sample {
    // Wall-clock time in 100-ns ticks since 1970-01-01 00:00 UTC.
    using ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using time_point = std::chrono::time_point<std::chrono::system_clock, ticks>;

    time_point time{};
    std::uint16_t value = 0;

    friend bool operator==(const RTT_Sample&, const RTT_Sample&) = default;
};

// The thread-safe store of one series: about the last hour of samples in a ring that grows while
// its oldest sample is younger than an hour and overwrites the oldest otherwise. It can drop the
// samples of an initial settling interval and fold bursts into half-second buckets that keep
// their maximum.
//
// Any thread may call any operation. Both signals are emitted while the store's exclusive lock is
// held, and the lock is not re-entrant: a receiver connected directly (or automatically from the
// same thread) must not call any operation of this store, and a visitor must not either. Receivers
// that read the store connect queued. Debug builds stop such a re-entrant call with an assertion
// instead of a deadlock.
class RTT_Samples : public QObject {
    Q_OBJECT

public:
    using time_point = RTT_Sample::time_point;

    explicit RTT_Samples(QObject* parent = nullptr, std::int64_t ignore_seconds = 0, bool aggregate = false);

    // Stores one measurement and returns the value stored and announced, or 0 when nothing was
    // stored (inside the ignore interval, merged into the open bucket, or a bucket just opened).
    // An empty `time` is set to the current time, so the caller sees the time used.
    std::uint16_t addSample(std::uint16_t value, std::optional<time_point>& time);
    // Empties the store; from then on it never ignores a sample again.
    void clear();
    // Makes `samples` (oldest first) the whole content, without a signal; the ignore and bucket
    // state stay as they are.
    void replaceSamples(std::vector<RTT_Sample> samples);

    // All samples, oldest first.
    [[nodiscard]] std::vector<RTT_Sample> snapshot() const;

    // Calls `visit(const RTT_Sample&)` on the samples from the newest to the oldest (or the other
    // way round) under the shared lock, until it returns false.
    template <typename Visitor>
    void forEachNewestFirst(Visitor&& visit) const;
    template <typename Visitor>
    void forEachOldestFirst(Visitor&& visit) const;

signals:
    // `time` and `value` are those of the stored sample: under bucketing the bucket's start and
    // maximum. `is_overwrite` tells whether it replaced the oldest sample or the store grew.
    void sampleAdded(quorvel::RTT_Sample::time_point time, int value, bool is_overwrite);
    void samplesCleared();

private:
    // Debug builds: records for its lifetime that the calling thread holds this store's lock, and
    // stops the program when the thread holds it already. Release builds: nothing.
#ifdef NDEBUG
    struct ReentryCheck {
        explicit ReentryCheck(const RTT_Samples&) noexcept {}
    };
#else
    class ReentryCheck {
    public:
        explicit ReentryCheck(const RTT_Samples& store) noexcept;
        ~ReentryCheck();
        ReentryCheck(const ReentryCheck&) = delete;
        ReentryCheck& operator=(const ReentryCheck&) = delete;

    private:
        // The checks of the calling thread form a stack, innermost first.
        static thread_local const ReentryCheck* innermost;
        const RTT_Samples* store;
        const ReentryCheck* outer;
    };
#endif

    // Writes `sample` into the ring; true when it replaced the oldest sample.
    bool store(const RTT_Sample& sample, time_point incoming);

    bool aggregate;
    std::int64_t ignore_seconds;
    // 0: no bucket is open.
    std::uint16_t pending_maximum = 0;
    std::int64_t pending_bucket = 0;
    std::optional<time_point> ignore_until;
    mutable std::shared_mutex lock;
    std::vector<RTT_Sample> samples;
    // The oldest sample's slot, the next to be overwritten; 0 while the ring has never wrapped.
    std::size_t write_position = 0;
};

template <typename Visitor>
void RTT_Samples::forEachNewestFirst(Visitor&& visit) const {
    const ReentryCheck check(*this);
    const std::shared_lock reading(lock);
    // The newest sample sits just in front of the write position; the walk wraps from slot 0 to the end.
    const auto newest = samples.rbegin() + std::ptrdiff_t(samples.size() - write_position);
    for (auto sample = newest; sample != samples.rend(); ++sample) {
        if (!visit(*sample)) {
            return;
        }
    }
    for (auto sample = samples.rbegin(); sample != newest; ++sample) {
        if (!visit(*sample)) {
            return;
        }
    }
}

template <typename Visitor>
void RTT_Samples::forEachOldestFirst(Visitor&& visit) const {
    const ReentryCheck check(*this);
    const std::shared_lock reading(lock);
    const auto oldest = samples.begin() + std::ptrdiff_t(write_position);
    for (auto sample = oldest; sample != samples.end(); ++sample) {
        if (!visit(*sample)) {
            return;
        }
    }
    for (auto sample = samples.begin(); sample != oldest; ++sample) {
        if (!visit(*sample)) {
            return;
        }
    }
}

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::RTT_Sample::time_point)

#pragma once

#include <QDateTime>
#include <QObject>

#include <cstdint>
#include <optional>

namespace quorvel {

// A series of RTT samples for the latency charts. Stands in until its subsystem lands: it takes
// the samples the socket tracker feeds it and keeps none of them yet.
class RTT_SamplesGenerator : public QObject {
    Q_OBJECT

public:
    // Samples of the first `ignored_seconds` are dropped; with `aggregate`, each half-second keeps
    // only its largest sample.
    RTT_SamplesGenerator(QObject* parent, int ignored_seconds, bool aggregate)
        : QObject(parent)
        , ignored_seconds(ignored_seconds)
        , aggregate(aggregate) {}

    // `at` is the current time when absent.
    void addSample(std::uint16_t milliseconds, std::optional<QDateTime> at = std::nullopt) {
        (void)milliseconds;
        (void)at;
    }

    [[nodiscard]] int ignoredSeconds() const noexcept { return ignored_seconds; }
    [[nodiscard]] bool aggregates() const noexcept { return aggregate; }

private:
    int ignored_seconds;
    bool aggregate;
};

} // namespace quorvel

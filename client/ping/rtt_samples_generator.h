#pragma once

#include "client/ping/rtt_samples.h"

#include <QObject>

#include <cstdint>

namespace quorvel {

// The object the client hands around as a series: it owns one store and re-emits the store's
// signals, synchronously inside the store's emission and so while the store's lock is held (see
// RTT_Samples): receivers that read the store must connect with Qt::QueuedConnection. Producers
// and readers call the store through `samples`.
class RTT_SamplesGenerator : public QObject {
    Q_OBJECT

public:
    // Samples of the first `ignore_seconds` are dropped; with `aggregate`, each half second keeps
    // only its largest sample.
    explicit RTT_SamplesGenerator(QObject* parent = nullptr, std::int64_t ignore_seconds = 0,
                                  bool aggregate = false);

    [[nodiscard]] RTT_Samples& samples() noexcept { return store; }
    [[nodiscard]] const RTT_Samples& samples() const noexcept { return store; }

signals:
    void sampleAdded(quorvel::RTT_Sample::time_point time, int value, bool is_overwrite);
    void samplesCleared();

private:
    RTT_Samples store;
};

} // namespace quorvel

#pragma once

#include <QJsonObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace quorvel {

// What one route-ping run measured, collected for the service's event log: every ping reply and
// a few attributes of the run. Replies arrive on the routing library's I/O thread; everything else
// is GUI-thread only.
class UserPingReport : public QObject {
    Q_OBJECT

public:
    struct Sample {
        std::uint32_t bridge = 0;
        // 1 ICMP, 2 TCP, 4 UDP.
        std::uint32_t probe = 0;
        std::uint8_t ip_version = 0;
        std::int32_t rtt_ms = 0;
        bool operator==(const Sample&) const = default;
    };

    explicit UserPingReport(QObject* parent);

    // Any thread; ignored once finalising has begun.
    void addPing(std::uint32_t bridge, std::uint32_t probe, std::uint8_t ip_version, std::int32_t rtt_ms);
    // Not finalising yet and at least one ping recorded. Any thread.
    [[nodiscard]] bool canFinalize() const;
    [[nodiscard]] bool isFinalizing() const noexcept { return finalizing.load(); }
    [[nodiscard]] std::vector<Sample> samples() const;

    // Set by the run when it starts.
    std::optional<std::chrono::steady_clock::time_point> start_time;
    // Attributes of the run; written only while not finalising.
    QJsonObject attributes;

signals:
    void finished();

private:
    std::atomic<bool> finalizing{false};
    mutable std::mutex mutex;
    std::vector<Sample> recorded;
};

} // namespace quorvel

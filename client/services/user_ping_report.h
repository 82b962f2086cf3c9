#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace quorvel {

class EventService;
class PoolTask;

// What one route-ping run measured, for the service's event log: every ping reply, grouped by
// bridge and probe protocol, and a few facts about the run. Replies arrive on the routing
// library's I/O thread; the body is built on the global thread pool and sent from the GUI
// thread, where everything else happens. Ends with `finished`, to which the owner connects its
// deferred deletion.
class UserPingReport : public QObject {
    Q_OBJECT

public:
    struct PingKey {
        std::uint32_t bridge = 0;
        // 1 ICMP, 2 TCP, 4 UDP, as the routing library reports them.
        std::uint32_t protocol = 0;
        bool operator==(const PingKey&) const = default;
    };
    struct PingKeyHash {
        std::size_t operator()(const PingKey& key) const noexcept {
            return std::hash<std::uint64_t>{}((std::uint64_t{key.bridge} << 32) | key.protocol);
        }
    };
    struct PingSample {
        std::uint8_t ip_version = 0;
        std::int32_t ping_ms = 0;
        bool operator==(const PingSample&) const = default;
    };
    // A run pings each bridge a few times: that many samples need no allocation of their own.
    using Samples = boost::container::small_vector<PingSample, 5>;
    using SampleMap = std::unordered_map<PingKey, Samples, PingKeyHash>;

    explicit UserPingReport(QObject* parent);
    // Waits for a serialisation still running: it emits from this object.
    ~UserPingReport() override;

    UserPingReport(const UserPingReport&) = delete;
    UserPingReport& operator=(const UserPingReport&) = delete;

    // Any thread; dropped once finalising has begun.
    void addPing(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ip_version, std::int32_t ping_ms);
    // Not finalising yet and at least one ping recorded. Any thread.
    [[nodiscard]] bool canFinalize() const;
    [[nodiscard]] bool isFinalizing() const noexcept { return finalizing.load(); }
    // A copy of the samples so far. Any thread.
    [[nodiscard]] SampleMap samples() const;

    // Once: adds the session of `events` (may be null), a new "networkmap_id" and
    // "elapsed_seconds", builds the body on the global thread pool and sends it to
    // "/event.v1.EventService/UserPingsReport" through the application's event service; then
    // `finished`, also when nothing could be sent. A second call is refused with an error line.
    void finalize_and_send(const EventService* events);

    // Set by the run when it starts.
    std::optional<std::chrono::steady_clock::time_point> start_time;
    // The body's top level; the run adds its keys while the report is not finalising.
    QJsonObject json;

    // The body: `json` with "items" and "protocols" from the samples. Any thread.
    [[nodiscard]] static QByteArray serialize(QJsonObject json, const SampleMap& samples);

signals:
    void json_serialized(const QByteArray& data);
    void finished();

private:
    void send(const QByteArray& data);

    std::atomic<bool> finalizing{false};
    mutable std::mutex mutex;
    SampleMap recorded;
    std::shared_ptr<PoolTask> serialization;
};

} // namespace quorvel

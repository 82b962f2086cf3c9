#pragma once

#include "client/ping/ping_statistics.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace quorvel {

class Connection;
class GatewayFinder;
class IcmpPinger;
class Pinger;

// How a connection's direct path is measured: an IP protocol number (1 ICMP, 6 TCP, 17 UDP) and,
// for TCP and UDP, the port.
struct PingTarget {
    QHostAddress address;
    int protocol = 0;
    std::uint16_t port = 0;
};

// One try at finding how a connection is to be measured: a lookup of a measuring target at the
// web service raced against one ICMP echo to the game server. Owned by the monitor; deletes itself
// (with its timer, reply and pinger) once finished.
class DetectionAttempt : public QObject {
    Q_OBJECT

public:
    DetectionAttempt(int connection_id, std::weak_ptr<Connection> connection, int attempt, QObject* parent);

    const int connectionId;
    const std::weak_ptr<Connection> connection;
    const int attempt;
    bool icmpReplied = false;
    // The lookup ended without a usable target while the ICMP answer was still outstanding.
    bool lookupWithoutTarget = false;
    QTimer* timer = nullptr;
    QNetworkReply* lookupReply = nullptr;
    Pinger* icmpPinger = nullptr;
    bool finished = false;
};

// Watches the latency of every redirected game connection along the direct path (to the game
// server or a measuring target the web service names for it), the relay path the connection
// takes and the path to the default gateway, once a second, and reports each direct result with
// the running statistics of all three to the service's collector. Exists only when the user asked
// for it on the command line. Everything runs on the Qt main thread; connections are held weakly.
class PingMonitor : public QObject {
    Q_OBJECT

public:
    struct Timings {
        std::chrono::milliseconds connectionDelay{1000};
        // Of a detection attempt, and of its ICMP echo.
        std::chrono::milliseconds attemptTimeout{5000};
        std::chrono::milliseconds attemptGap{1000};
        std::chrono::milliseconds pingPeriod{1000};
        std::chrono::milliseconds pingTimeout{500};
        std::chrono::milliseconds gatewayRetry{5000};
        std::chrono::milliseconds reportRetry{500};
    };

    // What the monitor reaches outside itself; unset members take the real network and timings.
    struct Dependencies {
        // A pinger for an IP protocol (1, 6 or 17) and port, a Qt child of `parent`.
        std::function<Pinger*(int protocol, std::uint16_t port, QObject* parent)> makePinger;
        // Starts a search on a finder whose signals the monitor has connected.
        std::function<void(GatewayFinder& finder)> findGateway;
        Timings timings;
        // Empty: the addresses this build computes from the web-service endpoint.
        QUrl lookupUrl;
        QUrl reportUrl;
    };

    explicit PingMonitor(QObject* parent = nullptr);
    PingMonitor(Dependencies dependencies, QObject* parent);
    ~PingMonitor() override;

    void onConnectionCreated(const std::shared_ptr<Connection>& connection);
    void onConnectionClosed(const std::shared_ptr<Connection>& connection);

    [[nodiscard]] const QUrl& lookupUrl() const noexcept { return lookup_url; }
    [[nodiscard]] const QUrl& reportUrl() const noexcept { return report_url; }
    [[nodiscard]] const PingStatistics& gatewayStatistics() const noexcept { return gateway_statistics; }
    [[nodiscard]] QHostAddress gateway() const { return gateway_address; }
    // The target a connection is measured by; null when not monitored.
    [[nodiscard]] const PingTarget* monitoredTarget(int connection_id) const;

private:
    struct MonitoredConnection;

    void detectGateway();
    void onGatewayFound(const QString& address);
    void onGatewayFailed(const QString& error);
    void pingGateway();
    void onGatewayPingResult(int rtt);

    void startDetectionAttempt(const std::shared_ptr<Connection>& connection, int attempt);
    void onLookupFinished(DetectionAttempt* attempt);
    void onAttemptTimeout(DetectionAttempt* attempt);
    bool handleLookupReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection);
    void useFallbackIcmp(DetectionAttempt* attempt);
    void finishAttempt(DetectionAttempt* attempt);

    bool startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target);
    void sendPing(int connection_id);
    void onDirectPingResult(int connection_id, int rtt);

    // The report of one direct result, as the collector reads it.
    [[nodiscard]] QByteArray buildReport(std::int64_t sent_at, int direct_rtt, const PingStatistics& direct,
                                         int relay_rtt, const PingStatistics& relay) const;
    void uploadReport(int connection_id, const QByteArray& body, int attempt);
    void onUploadFinished(QNetworkReply* reply, int connection_id, int attempt, const QByteArray& body);

    Dependencies dependencies;
    QUrl lookup_url;
    QUrl report_url;
    // The token travels only to an HTTPS lookup and reports only to an HTTPS collector.
    bool lookup_allowed = false;
    bool report_allowed = false;
    QNetworkAccessManager* network = nullptr;
    Pinger* gateway_pinger = nullptr;
    std::unordered_map<int, std::unique_ptr<MonitoredConnection>> monitored;
    QHostAddress gateway_address;
    PingStatistics gateway_statistics;
    QTimer* gateway_timer = nullptr;
    int gateway_failures = 0;
    bool detecting_gateway = false;
};

} // namespace quorvel

#pragma once

#include "client/ping/diagnostic_statistics.h"
#include "client/ping/rtt_samples_generator.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QTimer;

namespace quorvel {

class GatewayFinder;
class Pinger;

// Watches one server for the real-time monitoring view: one probe a second to its address (or,
// for the host "gateway", to the default gateway, found again while probes keep failing), turned
// into live figures, three series for the charts (the monitor's own RTT series, jitter and loss
// markers) and short texts for the view's log. Lives on the Qt main thread.
class DiagnosticServer : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE writeHost NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(quorvel::RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(quorvel::RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(QString resolvedIp READ resolvedIp NOTIFY resolvedIpChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(int lostPackets READ lostPackets NOTIFY lostPacketsChanged)
    Q_PROPERTY(float packetLossPerc READ packetLossPerc NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter READ minJitter NOTIFY minJitterChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int maxJitter READ maxJitter NOTIFY maxJitterChanged)
    Q_PROPERTY(int spikes READ spikes NOTIFY spikesChanged)

public:
    // The prober a ping method selects.
    enum class PingerKind { tcp, dns, icmp };

    // What the monitor reaches outside itself; the defaults are the real network, the system's
    // resolver, Qt's timers and the steady clock.
    struct Dependencies {
        std::function<Pinger*(PingerKind kind, QObject* parent)> makePinger;
        std::function<void(const QString& host, QObject* context, std::function<void(const QHostInfo&)> done)>
            lookUpHost;
        // Starts a search on a finder whose signals the monitor has connected.
        std::function<void(GatewayFinder& finder)> findGateway;
        std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)>
            singleShot;
        std::function<std::chrono::steady_clock::time_point()> now;
    };

    static constexpr std::chrono::milliseconds probeInterval{1000};
    static constexpr std::chrono::milliseconds probeTimeout{1000};
    static constexpr std::chrono::milliseconds gatewayRetryDelay{3000};
    static constexpr std::chrono::seconds lossMessageSpacing{30};

    DiagnosticServer(QString host, QString ping_method, bool is_custom, QObject* parent = nullptr);
    // Unset members of `dependencies` take their defaults.
    DiagnosticServer(QString host, QString ping_method, bool is_custom, Dependencies dependencies,
                     QObject* parent);
    ~DiagnosticServer() override;

    // The prober of a ping method ("TCP", "UDP", "ICMP"; case-sensitive). Anything else is
    // logged as an error and probed with ICMP.
    [[nodiscard]] static PingerKind pingerKindFor(const QString& ping_method);

    [[nodiscard]] QString host() const { return m_host; }
    [[nodiscard]] QString pingMethod() const { return m_pingMethod; }
    [[nodiscard]] RTT_SamplesGenerator* jitterSource() const noexcept { return m_jitterSource; }
    [[nodiscard]] RTT_SamplesGenerator* packetLossSource() const noexcept { return m_packetLossSource; }
    [[nodiscard]] QString resolvedIp() const { return m_resolvedIp; }
    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    [[nodiscard]] bool isCustom() const noexcept { return m_isCustom; }
    [[nodiscard]] bool isRunning() const noexcept { return running; }
    [[nodiscard]] int minPing() const noexcept { return m_minPing; }
    [[nodiscard]] int maxPing() const noexcept { return m_maxPing; }
    [[nodiscard]] int avgPing() const noexcept { return m_avgPing; }
    [[nodiscard]] int lastPing() const noexcept { return m_lastPing; }
    [[nodiscard]] int lostPackets() const noexcept { return m_lostPackets; }
    [[nodiscard]] float packetLossPerc() const noexcept { return m_packetLossPerc; }
    [[nodiscard]] int minJitter() const noexcept { return m_minJitter; }
    [[nodiscard]] int avgJitter() const noexcept { return m_avgJitter; }
    [[nodiscard]] int maxJitter() const noexcept { return m_maxJitter; }
    [[nodiscard]] int spikes() const noexcept { return m_spikes; }

public slots:
    void start();
    void stop();
    // Restarts a running monitor on the new host, and announces the host even when unchanged.
    void setHost(QString host);

signals:
    void resolvedIpChanged(QString value);
    void enabledChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void lostPacketsChanged(int value);
    void packetLossPercChanged(float value);
    void minJitterChanged(int value);
    void avgJitterChanged(int value);
    void maxJitterChanged(int value);
    void spikesChanged(int value);
    void rttMeasured(int rtt);
    void logMessage(QString msg);
    void hostChanged(QString host);
    void unreacheable();

private:
    void writeHost(const QString& host);
    void onHostLookedUp(const QHostInfo& info);
    void startGatewayFinder();
    void onGatewayFound(const QString& address);
    void onGatewayFailed(const QString& error);
    void startPinging(const QHostAddress& address);
    void onPingSuccess(int rtt);
    void onPingFailed();
    void updatePacketLossPerc();
    void onSamplesCleared();
    void publishResolvedIp(const QString& value);

    Dependencies dependencies;
    Pinger* pinger;
    RTT_SamplesGenerator* m_jitterSource;
    RTT_SamplesGenerator* m_packetLossSource;
    QString m_host;
    QString m_pingMethod;
    bool isGateway;
    bool m_isCustom;
    QTimer* pingTimer = nullptr;
    bool running = false;
    GatewayFinder* gatewayFinder = nullptr;
    std::optional<std::chrono::steady_clock::time_point> lastLossMessageTime;
    std::optional<DiagnosticStatistics> statistics;
    // Counts the starts, so that a host lookup of an earlier run cannot set the target of a later one.
    std::uint64_t runNumber = 0;
    QString m_resolvedIp;
    bool m_enabled = true;
    int m_minPing = 0;
    int m_maxPing = 0;
    int m_avgPing = 0;
    int m_lastPing = 0;
    int m_lostPackets = 0;
    float m_packetLossPerc = 0.0F;
    int m_minJitter = 0;
    int m_avgJitter = 0;
    int m_maxJitter = 0;
    int m_spikes = 0;
};

} // namespace quorvel

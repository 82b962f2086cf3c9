#pragma once

#include "client/app/step_timer.h"
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/speedtest_records.h"
#include "client/services/remote_config_answer.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace quorvel {

// The addresses the program itself knows, used when the remote configuration names none: empty
// here, so that without the service's configuration the speed test is simply unavailable.
[[nodiscard]] SpeedtestEndpoints builtin_speedtest_endpoints();

// The mean of `values` from index `skipFirst` on (of all of them when there are no more), sorted,
// leaving out the `dropTop` largest and the lowest `fraction` (at least two) once there are eight
// or more; 0 for no values or a fraction of 1 or more.
[[nodiscard]] float trimmedMean(const QList<float>& values, float fraction, unsigned dropTop,
                                unsigned skipFirst);
[[nodiscard]] float trimmedMean(const std::vector<int>& values, float fraction, unsigned dropTop,
                                unsigned skipFirst);

// Measures the download and upload throughput of the Internet connection against a speed-test
// server chosen by latency, and, with all three switches on, how much the latency to it grows
// under load. Runs once, on the thread that owns it; every request is https with verification.
class Speedtest : public DiagnosticTest {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(float currentMbps READ currentMbps NOTIFY currentMbpsChanged)

public:
    enum class State {
        Ready,
        FetchConfig,
        FetchServers,
        FindBestServer,
        BufferbloatPreTest,
        DownloadPreTest,
        DownloadTest,
        UploadPreTest,
        UploadTest,
        Done,
    };
    Q_ENUM(State)

    using Config = SpeedtestConfig;
    using Server = SpeedtestServer;
    using Clock = std::chrono::steady_clock;

    struct Result final : DiagnosticTest::Result {
        float downloadSpeed = 0;
        float uploadSpeed = 0;
        float downloadBytes = 0;
        float uploadBytes = 0;
        QList<float> downloadSamples;
        QList<float> uploadSamples;
        QString grade;
        int noloadRtt = 0;
        int downloadRtt = 0;
        int uploadRtt = 0;
        float noloadJitter = 0;
        float downloadJitter = 0;
        float uploadJitter = 0;
        bool hasBufferbloat = false;
        Config config;
        std::vector<Server> servers;
        Server server;
        float serverJitter = 0;

        // Volumes in MiB; "bufferbloat" only when it was measured.
        [[nodiscard]] QJsonObject toJson() const override;
    };

    // One transfer phase (a pre-test or a test of one direction).
    struct TransferTracker {
        int streamCount = 0;
        int durationSeconds = 0;
        float totalBytes = 0;
        float bytesSinceSample = 0;
        QList<QNetworkReply*> activeStreams;
        std::optional<Clock::time_point> firstByteTime;
        std::optional<Clock::time_point> lastSampleTime;
        QList<float> samples;
    };

    Speedtest(bool download, bool upload, bool bufferbloat, QObject* parent = nullptr);
    ~Speedtest() override;

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] float currentMbps() const noexcept { return currentMbps_; }
    [[nodiscard]] int downloadTestDuration() const noexcept { return downloadDuration; }
    [[nodiscard]] int uploadTestDuration() const noexcept { return uploadDuration; }
    [[nodiscard]] bool isBufferbloatEnabled() const noexcept { return bufferbloatEnabled; }

    // The result being filled, owned by the test; null before the first start.
    DiagnosticTest::Result* result() override;
    [[nodiscard]] Result* speedtestResult() const noexcept { return outcome.get(); }

    // Where this run asks; without a call, the remote configuration's addresses when it names
    // them, else the built-in ones.
    void setEndpoints(SpeedtestEndpoints endpoints_) { endpoints = std::move(endpoints_); }
    // The retry pauses run on these timers; a test plays them on a clock of its own.
    void setTimerFactory(StepTimerFactory factory) { timerFactory = std::move(factory); }
    // Where phase times are read; a test moves it itself.
    void setClock(std::function<Clock::time_point()> now_) { now = std::move(now_); }

    // Every HTTP request of the test: a cache-busting query item "x", the run's User-Agent and a
    // transfer time-out of `timeoutMs`, or 2500 ms when it is 0 or less.
    [[nodiscard]] QNetworkRequest buildRequest(const QString& address, int timeoutMs) const;

    // Byte reports of the transfer streams; dropped while no phase runs.
    void addTransferredBytes(qint64 bytes);
    // The 100 ms tick of a main transfer phase: one throughput sample and the live speed.
    void sampleThroughput();
    // The running phase's speed in Mbit/s, ignoring its first `skipFirst` samples.
    [[nodiscard]] float phaseSpeed(qint64 elapsedMs, unsigned skipFirst) const;

signals:
    void stateChanged(quorvel::Speedtest::State value);
    void currentMbpsChanged(float value);
    void configRetrieved(quorvel::SpeedtestConfig config);
    void bestServerFound(quorvel::SpeedtestServer server);
    // Declared for listeners; the measured speeds arrive with finished().
    void downloadSpeedMeasured(float mbps);
    void uploadSpeedMeasured(float mbps);

protected:
    void onStart() override;
    void onStop() override;
    void setState(State value);

private:
    struct LatencyProbeState {
        int nextIndex = 0;
        int passSuccesses = 0;
        int passes = 0;
        int totalSuccesses = 0;
        std::vector<QNetworkReply*> inFlight;
    };

    void retryLater();
    void fetchConfig();
    void onConfigReply(QNetworkReply* reply);
    void fetchServers();
    void onServersReply(QNetworkReply* reply);
    void serversListHandled();
    void probeServers();
    void probeServer(std::size_t index);
    void onProbeAnswer(std::size_t index, QNetworkReply* reply, Clock::time_point started);
    void selectBestServer();
    // What follows the server choice: the transfer phases.
    void startTransferPhases();

    State state_ = State::Ready;
    float currentMbps_ = 0;
    QNetworkAccessManager* network;
    int uploadDuration;
    int downloadDuration;
    bool bufferbloatEnabled;
    QString userAgent;
    std::unique_ptr<Result> outcome;
    QTimer* samplerTimer = nullptr;
    QHostAddress testServerAddress;
    int testServerPort = 80;
    int failedRequests = 0;
    int serverListNumber = 0;
    int downloadSize = 0;
    int hostLookupId = -1;
    std::unique_ptr<LatencyProbeState> latencyProbes;
    std::unique_ptr<TransferTracker> tracker;

    std::optional<SpeedtestEndpoints> endpoints;
    StepTimerFactory timerFactory = make_qt_step_timer;
    std::unique_ptr<StepTimer> retryTimer;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

} // namespace quorvel

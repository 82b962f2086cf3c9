#pragma once

#include "client/app/step_timer.h"
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/speedtest_records.h"
#include "client/services/remote_config_answer.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QThread>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHostInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace quorvel {

class SpeedtestStreamWorker;
class TcpPinger;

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

// A transfer phase's speed in Mbit/s from its samples (Mbit/s each), leaving out the first
// `skipFirst`: their mean without the 5 largest and the lowest tenth. Where that comes to nothing
// although the phase moved bytes, its mean rate over `elapsedMs`: bytes counted in bursts (a busy
// machine's network threads) leave most samples empty, and the trim then drops every full one.
[[nodiscard]] float transferPhaseSpeed(const QList<float>& samples, float totalBytes, qint64 elapsedMs,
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

    // The test image's address on a server: %1 the server's host, %2 and %3 the image size.
    static constexpr const char* download_address_template = "https://%1/speedtest/random%2x%3.jpg";
    // The image sizes a download can ask for, smallest first.
    static constexpr std::array<int, 9> image_sizes{350, 500, 750, 1000, 1500, 2000, 3000, 3500, 4000};
    // A download slot whose streams fail is refilled at most this often, and a phase whose
    // streams end this many times in a row without a byte is over.
    static constexpr std::chrono::milliseconds download_refill_pause{250};
    static constexpr int download_failure_limit = 10;

    Speedtest(bool download, bool upload, bool bufferbloat, QObject* parent = nullptr);
    // Ends the streams still running and waits for their threads.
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
    // Multiplies the lengths of the transfer phases and of the idle latency phase, so that a
    // whole run fits a short test; 1 is the real run. A shortened phase still lasts up to 2 s.
    void setPhaseScale(double scale) { phaseScale = scale; }
    // How long a transfer stream or latency probe may go without a byte before it fails (2.5 s);
    // a test on a loaded machine gives its stand-in longer.
    void setStreamTimeout(std::chrono::milliseconds timeout) { streamTimeout = timeout; }

    // Worker threads of transfer streams that have not ended yet. Main thread.
    [[nodiscard]] int runningStreams() const;
    // The open streams of the running transfer phase and the bytes it counted; 0 outside one.
    [[nodiscard]] int activeStreamCount() const {
        return tracker ? static_cast<int>(tracker->activeStreams.size()) : 0;
    }
    [[nodiscard]] float transferredBytes() const { return tracker ? tracker->totalBytes : 0.0F; }

    // The largest image of which each of `streams` streams fetches one within the test plus 5 s
    // at `speedMbps`; 350 when none fits or the speed is 0.
    [[nodiscard]] static int chooseImageSize(float speedMbps, int streams, int durationSeconds);
    // The bytes assumed for an image of that size.
    [[nodiscard]] static float imageBytes(int size);
    // The letter for how much the latency under load exceeds the idle one; empty when the
    // figures cannot be right.
    [[nodiscard]] static QString bufferbloatGrade(int noloadRtt, int downloadRtt, int uploadRtt);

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

    // The latency to the test server while the line is idle and while it is loaded.
    struct BufferbloatState {
        bool active = false;
        // A child of the test, made at the first resumption.
        TcpPinger* pinger = nullptr;
        std::unique_ptr<StepTimer> nextPingTimer;
        std::unique_ptr<StepTimer> baselineTimer;
        // Never cleared: each phase's figure covers every sample of the run so far.
        std::vector<int> rtts;
        std::vector<float> jitters;
        int noloadRtt = 0;
        int downloadRtt = 0;
        int uploadRtt = 0;
        float noloadJitter = 0;
        float downloadJitter = 0;
        float uploadJitter = 0;
    };
    struct StreamContext;

    // Run sequence.
    void onTestServerResolved(const QHostInfo& info, int port);
    void startBufferbloatBaseline();
    void resumeBufferbloatPings();
    void pingTestServer();
    void onPingSuccess(int rtt);
    void pauseBufferbloatPings(int& rtt, float& jitter);
    void finishBufferbloatBaseline();
    void startDownloadPreTest();
    void startDownloadStreams();
    void startUploadStreams(bool stagger);
    void startPhaseTimer(void (Speedtest::*onTimeout)());
    void startSampling();
    void onDownloadPhaseTimeout();
    void finishDownloadPreTest();
    void finishDownloadTest();
    void startUploadPreTest();
    void onUploadPhaseTimeout();
    void finishUploadPreTest();
    void finishUploadTest();
    void stopRunTimers();
    [[nodiscard]] std::chrono::milliseconds scaled(std::chrono::milliseconds length) const;

    // Transfer streams.
    void startDownloadStream(int slot);
    void startUploadStream();
    void adoptWorker(SpeedtestStreamWorker* worker);
    void onStreamCreated(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply);
    // How a stream's reply ended, read before the reply is let go: its thread deletes it as soon
    // as it is asked to, so nothing may read it after that.
    struct StreamEnd {
        bool failed = false;
        int status = 0;
        QString errorText;
    };
    // Takes an ended stream out of the phase and lets its reply go; how it ended when it belonged
    // to the running phase.
    std::optional<StreamEnd> releaseStream(const std::shared_ptr<StreamContext>& stream,
                                           QNetworkReply* reply);
    void onDownloadStreamClosed(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply);
    void onUploadStreamClosed(const std::shared_ptr<StreamContext>& stream, QNetworkReply* reply);
    void endPhaseStreams();
    void closeActiveStreams();

    State state_ = State::Ready;
    float currentMbps_ = 0;
    QNetworkAccessManager* network;
    int uploadDuration;
    int downloadDuration;
    bool bufferbloatEnabled;
    QString userAgent;
    std::unique_ptr<Result> outcome;
    QHostAddress testServerAddress;
    int testServerPort = 80;
    int failedRequests = 0;
    int serverListNumber = 0;
    int downloadSize = 0;
    int hostLookupId = -1;
    std::unique_ptr<LatencyProbeState> latencyProbes;
    std::unique_ptr<TransferTracker> tracker;
    std::unique_ptr<BufferbloatState> bufferbloat;
    std::unique_ptr<StepTimer> phaseTimer;
    std::unique_ptr<StepTimer> samplerStep;
    std::vector<std::unique_ptr<StepTimer>> streamStarts;
    // Per download slot: when its last stream started, and the pause before its next one.
    std::vector<Clock::time_point> slotStarts;
    std::vector<std::unique_ptr<StepTimer>> slotRefills;
    int emptyDownloads = 0;
    QList<QPointer<SpeedtestStreamWorker>> workers;
    double phaseScale = 1.0;
    std::chrono::milliseconds streamTimeout{2500};

    std::optional<SpeedtestEndpoints> endpoints;
    StepTimerFactory timerFactory = make_qt_step_timer;
    std::unique_ptr<StepTimer> retryTimer;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

} // namespace quorvel

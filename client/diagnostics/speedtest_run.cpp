// The speed test after the server choice: the idle latency, the download and upload pre-tests
// that size the real tests, the tests themselves with the latency under load, and the result.
#include "client/app/host_lookup.h"
#include "client/app/log.h"
#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/speedtest_workers.h"
#include "client/ping/tcp_pinger.h"

#include <QHostInfo>
#include <QNetworkReply>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace quorvel {

namespace {

using namespace std::chrono_literals;

constexpr auto baseline_length = 5000ms;
// Counted from the end of one ping to the start of the next, so pings do not overlap.
constexpr auto ping_pause = 100ms;
constexpr auto ping_timeout = 500ms;
constexpr auto sample_interval = 100ms;
constexpr auto upload_stagger = 200ms;
constexpr int download_pretest_streams = 4;
constexpr int download_pretest_seconds = 2;
// The floor that scaled() puts under a shortened phase; it follows the download pre-test's length.
constexpr std::chrono::milliseconds shortest_scaled_phase = std::chrono::seconds(download_pretest_seconds);
constexpr int download_pretest_size = 750;
constexpr std::chrono::milliseconds shortened_first_byte_wait = std::chrono::seconds(30);
constexpr int upload_pretest_seconds = 3;
// Ten samples at 100 ms are the first second of the upload. They are left out only when the phase
// ran longer than upload_skip_after_ms.
constexpr unsigned upload_skipped_samples = 10;
constexpr qint64 upload_skip_after_ms = 5000;

std::string one_decimal(double value) {
    return QString::number(value, 'f', 1).toStdString();
}

std::string general(float value) {
    return QString::number(static_cast<double>(value), 'g').toStdString();
}

void log_pretest_result(const char* direction, qint64 elapsed, float speed) {
    log_debug(std::string(direction) + " pre-test result:");
    log_debug("  duration: " + std::to_string(elapsed) + " ms");
    log_debug("  speed: " + general(speed) + " mbps");
}

// `bytes` is the direction's total for the run, pre-test included, while `elapsed` and `speed`
// belong to the main test alone; dividing one by the other does not give the logged speed.
void log_test_result(const char* direction, qint64 elapsed, float speed, float bytes) {
    if (log_max_level >= LogLevel::debug) {
        log_debug(std::string(direction) + " test result:");
        log_debug("  duration: " + std::to_string(elapsed) + " ms");
        log_debug("  speed: " + one_decimal(speed) + " mbps");
        log_debug("  volume: " + one_decimal(bytes / 1048576.0F) + " MB");
    } else {
        log_info(one_decimal(speed) + " mbps");
    }
}

qint64 whole_ms(std::chrono::steady_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

} // namespace

Speedtest::~Speedtest() {
    // Timers go first, since their callbacks could otherwise open new streams or pings while the
    // rest is being taken down.
    stopRunTimers();
    bufferbloat.reset();
    closeActiveStreams();
    // A stream whose reply was never adopted would keep its thread; the loop is ended here, which
    // deletes everything of the stream in its own thread.
    for (const QPointer<SpeedtestStreamWorker>& worker : std::exchange(workers, {})) {
        // The list holds QPointers, so a worker that has already been deleted reads as null here.
        if (worker) {
            // The order matters: the loop is told to end, the thread is waited for, and only then
            // is its object deleted.
            worker->quit();
            worker->join();
            delete worker.data();
        }
    }
}

int Speedtest::chooseImageSize(float speedMbps, int streams, int durationSeconds) {
    const float rate = speedMbps * 1000000.0F;
    // A speed of 0 would make the division below meaningless.
    if (rate == 0.0F) {
        return image_sizes.front();
    }
    for (auto size = image_sizes.rbegin(); size != image_sizes.rend(); ++size) {
        const float seconds = imageBytes(*size) * static_cast<float>(streams) * 8.0F / rate;
        if (static_cast<float>(durationSeconds + 5) >= seconds) {
            return *size;
        }
    }
    return image_sizes.front();
}

// The size grows with the image's area: 350 gives 245388 bytes, and 3500, ten times the side,
// gives a hundred times as much.
float Speedtest::imageBytes(int size) {
    const float side = static_cast<float>(size) / 350.0F;
    return side * side * 245388.0F;
}

QString Speedtest::bufferbloatGrade(int base, int down, int up) {
    // A phase without any successful ping has a latency of 0 and ends up here, so it gets no
    // grade.
    if (base <= 0 || down <= 0 || up <= 0) {
        log_debug("Invalid bufferbloat latencies");
        return {};
    }
    // Load should not make the line faster. A small drop is accepted as noise, but a loaded
    // latency of half the idle one or less is refused: with an idle 40 ms, 21 passes and 20 does
    // not.
    if (up < base && base >= 2 * up) {
        log_debug("Invalid bufferbloat upload latency");
        return {};
    }
    if (down < base && base >= 2 * down) {
        log_debug("Invalid bufferbloat download latency");
        return {};
    }
    // The worse direction decides, and each limit is exclusive. Idle 20, download 50 and upload 25
    // give an increase of 30, which is no longer below 30 and so is a "B".
    const int increase = std::max(up - base, down - base);
    static constexpr std::array<std::pair<int, const char*>, 5> grades{
        {{5, "A+"}, {30, "A"}, {60, "B"}, {200, "C"}, {400, "D"}}};
    for (const auto& [below, grade] : grades) {
        if (increase < below) {
            return QString::fromLatin1(grade);
        }
    }
    return QStringLiteral("F");
}

// With a scale of 0.1 a 10 s phase would be 1 s and is raised to 2 s; with 0.5 it is simply 5 s.
// The inner minimum keeps a phase that is shorter than 2 s to begin with from being stretched
// beyond its real length.
std::chrono::milliseconds Speedtest::scaled(std::chrono::milliseconds length) const {
    const auto scaled_length = std::chrono::milliseconds(
        static_cast<std::int64_t>(std::llround(static_cast<double>(length.count()) * phaseScale)));
    // A shortened phase keeps up to the real download pre-test's length: on a loaded machine
    // opening a phase's connections alone can outlast a quarter of a pre-test, and a phase that
    // ends before its first byte fails the run.
    return phaseScale < 1.0 ? std::max(scaled_length, std::min(length, shortest_scaled_phase))
                            : scaled_length;
}

// Stops what would move the run on by itself, but leaves the tracker and its open streams alone;
// the destructor closes those separately. It may be called at any stage, as each part is checked
// for existence first.
void Speedtest::stopRunTimers() {
    if (phaseTimer) {
        phaseTimer->stop();
    }
    if (samplerStep) {
        samplerStep->stop();
    }
    for (auto& start : streamStarts) {
        start->stop();
    }
    slotRefills.clear();
    if (bufferbloat) {
        // Ping results that still arrive after this are ignored, because the handlers check the
        // flag.
        bufferbloat->active = false;
        if (bufferbloat->nextPingTimer) {
            bufferbloat->nextPingTimer->stop();
        }
        if (bufferbloat->baselineTimer) {
            bufferbloat->baselineTimer->stop();
        }
    }
    if (hostLookupId != -1) {
        // The id is cleared in the same step, so a second call does not abort the lookup again.
        abort_host_lookup(this, std::exchange(hostLookupId, -1));
    }
}

// Without the latency measurement the run goes straight to the download. With it, the server's
// name is resolved first, and the idle baseline then leads on to the same download pre-test.
void Speedtest::startTransferPhases() {
    if (!bufferbloatEnabled) {
        startDownloadPreTest();
        return;
    }
    const QString host = outcome->server.host;
    const QStringList parts = host.split(QLatin1Char(':'));
    QString name = host;
    int port = 80;
    // "host:8080" gives port 8080 and a bare "host" gives 80. Text with more than one colon is not
    // split: it is looked up whole, with port 80.
    if (parts.size() == 2) {
        name = parts[0];
        bool parsed = false;
        port = parts[1].toInt(&parsed);
        if (!parsed) {
            port = 0;
        }
    }
    // The id is kept so that stopRunTimers() can abort a lookup that is still pending.
    hostLookupId =
        lookup_host(name, this, [this, port](const QHostInfo& info) { onTestServerResolved(info, port); });
    log_info("Initializing bufferbloat test...");
    setState(State::BufferbloatPreTest);
}

void Speedtest::onTestServerResolved(const QHostInfo& info, int port) {
    // The lookup is over, so there is nothing left to abort.
    hostLookupId = -1;
    if (isDone()) {
        return;
    }
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        emit errorOccurred(tr("Could not resolve the test server address"));
        return;
    }
    // One address is used for the whole run, so that the idle and loaded latencies concern the
    // same machine.
    testServerAddress = info.addresses().front();
    testServerPort = port;
    log_info("Resolved test server address: " + testServerAddress.toString().toStdString() + " - " +
             std::to_string(port));
    startBufferbloatBaseline();
}

// Pings the server on an idle line for 5 s, scaled. The figure found here is what both loaded
// latencies are later compared with.
void Speedtest::startBufferbloatBaseline() {
    bufferbloat = std::make_unique<BufferbloatState>();
    resumeBufferbloatPings();
    bufferbloat->baselineTimer = timerFactory(this, [this] { finishBufferbloatBaseline(); });
    bufferbloat->baselineTimer->start(scaled(baseline_length));
}

// Called once for the baseline and again at the start of each main transfer test. The timer and
// the pinger are made on the first call and reused, so the signals are connected only once and
// each result is handled once.
void Speedtest::resumeBufferbloatPings() {
    BufferbloatState& state = *bufferbloat;
    if (!state.nextPingTimer) {
        state.nextPingTimer = timerFactory(this, [this] {
            if (bufferbloat && bufferbloat->active) {
                pingTestServer();
            }
        });
    }
    if (state.pinger == nullptr) {
        state.pinger = new TcpPinger(static_cast<std::uint16_t>(testServerPort), this);
        connect(state.pinger, &Pinger::success, this, &Speedtest::onPingSuccess);
        // A failed ping leaves no sample but still schedules the next one; otherwise a single loss
        // would end the pinging for the phase.
        connect(state.pinger, &Pinger::failed, this, [this] {
            if (bufferbloat && bufferbloat->active) {
                bufferbloat->nextPingTimer->start(ping_pause);
            }
        });
    }
    // Has to be set before the ping, since a result that finds it false is dropped and schedules
    // nothing.
    state.active = true;
    pingTestServer();
}

void Speedtest::pingTestServer() {
    bufferbloat->pinger->ping(testServerAddress, ping_timeout);
}

void Speedtest::onPingSuccess(int rtt) {
    if (!bufferbloat || !bufferbloat->active) {
        return;
    }
    BufferbloatState& state = *bufferbloat;
    // Jitter is the difference between neighbouring round trips: 20, 26 and 23 ms give 6 and 3.
    // The very first has no neighbour. As the samples are kept across phases, the first ping of a
    // later phase is compared with the last one of the phase before.
    if (!state.rtts.empty()) {
        state.jitters.push_back(static_cast<float>(std::abs(rtt - state.rtts.back())));
    }
    state.rtts.push_back(rtt);
    state.nextPingTimer->start(ping_pause);
}

// Ends the pinging and writes the figures through the two references, which point at the fields of
// the phase just finished. The fraction of 0.8 leaves out the lowest values, so the result leans
// towards the slowest round trips. With no samples both figures are 0, which bufferbloatGrade()
// refuses.
void Speedtest::pauseBufferbloatPings(int& rtt, float& jitter) {
    BufferbloatState& state = *bufferbloat;
    state.active = false;
    state.nextPingTimer->stop();
    rtt = static_cast<int>(trimmedMean(state.rtts, 0.8F, 0, 0));
    jitter = trimmedMean(QList<float>(state.jitters.begin(), state.jitters.end()), 0.8F, 0, 0);
}

void Speedtest::finishBufferbloatBaseline() {
    pauseBufferbloatPings(bufferbloat->noloadRtt, bufferbloat->noloadJitter);
    log_debug("Bufferbloat baseline: latency: " + std::to_string(bufferbloat->noloadRtt) +
              " ms, jitter: " + one_decimal(bufferbloat->noloadJitter));
    startDownloadPreTest();
}

// A short download with fixed settings, whose measured speed decides the stream count and image
// size of the real test. A duration of 0 means no download at all, and the run moves on to the
// upload.
void Speedtest::startDownloadPreTest() {
    if (downloadDuration == 0) {
        log_info("Skipping download test");
        startUploadPreTest();
        return;
    }
    log_debug("Starting download pre-test");
    setState(State::DownloadPreTest);
    tracker = std::make_unique<TransferTracker>();
    downloadSize = download_pretest_size;
    tracker->streamCount = download_pretest_streams;
    tracker->durationSeconds = download_pretest_seconds;
    startDownloadStreams();
}

void Speedtest::startDownloadStreams() {
    emptyDownloads = 0;
    const auto count = static_cast<std::size_t>(std::max(tracker->streamCount, 0));
    slotStarts.assign(count, Clock::time_point{});
    // Cleared before resizing, because resizing alone would keep pause timers of the previous
    // phase alive in the reused slots.
    slotRefills.clear();
    slotRefills.resize(count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        startDownloadStream(static_cast<int>(slot));
    }
    startPhaseTimer(&Speedtest::onDownloadPhaseTimeout);
}

// Each stream is opened by a timer of its own. With staggering, four streams start at 0, 200, 400
// and 600 ms; without it, all are due at once. Clearing the list first drops the timers of the
// previous phase.
void Speedtest::startUploadStreams(bool stagger) {
    streamStarts.clear();
    for (int i = 0; i < tracker->streamCount; ++i) {
        auto& start = streamStarts.emplace_back(timerFactory(this, [this] { startUploadStream(); }));
        start->start(stagger ? upload_stagger * i : 0ms);
    }
    startPhaseTimer(&Speedtest::onUploadPhaseTimeout);
}

void Speedtest::startPhaseTimer(void (Speedtest::*onTimeout)()) {
    const auto length = scaled(std::chrono::seconds(tracker->durationSeconds));
    // Shared, because the callback must keep its running total across the restarts, even if the
    // callback object is copied.
    auto waited = std::make_shared<std::chrono::milliseconds>(0);
    phaseTimer = timerFactory(this, [this, onTimeout, length, waited] {
        // A shortened run waits longer for its first byte than its phase lasts: on a loaded
        // machine the streams' threads and TLS handshakes alone can outlast a shortened phase,
        // which would then fail with no data. The phase counts from its first byte anyway.
        *waited += length;
        // A 2 s phase without a byte is extended until the total reaches 30 s and then ends as it
        // is. A run at full scale gets no extension.
        if (phaseScale < 1.0 && tracker && !tracker->firstByteTime && *waited < shortened_first_byte_wait) {
            phaseTimer->start(length);
            return;
        }
        endPhaseStreams();
        (this->*onTimeout)();
    });
    phaseTimer->start(length);
}

void Speedtest::startSampling() {
    samplerStep = timerFactory(this, [this] {
        sampleThroughput();
        if (samplerStep) {
            samplerStep->start(sample_interval);
        }
    });
    // Each tick starts the next one only after its sample has been taken, so samples cannot pile
    // up on a busy thread.
    samplerStep->start(sample_interval);
}

// Ends either download phase; the state tells which. The guard drops a time-out that arrives after
// the run has moved on.
void Speedtest::onDownloadPhaseTimeout() {
    if (!tracker || (state_ != State::DownloadPreTest && state_ != State::DownloadTest)) {
        return;
    }
    // The finishing methods dereference firstByteTime unchecked, so a phase without data must stop
    // here.
    if (!tracker->firstByteTime) {
        emit errorOccurred(tr("No data transferred during the download test"));
        return;
    }
    // Must come before the finishing methods replace or drop the tracker, as its list is what
    // names the open streams.
    closeActiveStreams();
    if (state_ == State::DownloadPreTest) {
        finishDownloadPreTest();
    } else {
        finishDownloadTest();
    }
}

void Speedtest::finishDownloadPreTest() {
    const qint64 elapsed = whole_ms(now() - *tracker->firstByteTime);
    // Less than a whole millisecond since the first byte would make the division below one by
    // zero.
    if (elapsed <= 0) {
        emit errorOccurred(tr("The download pre-test failed"));
        return;
    }
    // Bytes times 8 bits over 1000 per millisecond is Mbit/s: 1000000 bytes in 2000 ms are 4
    // Mbit/s.
    const float speed = tracker->totalBytes * 0.008F / static_cast<float>(elapsed);
    log_pretest_result("Download", elapsed, speed);
    outcome->downloadBytes += tracker->totalBytes;

    // A fresh tracker, so the pre-test's bytes and first-byte time do not enter the real test. Its
    // total has to be saved in the result before this line.
    tracker = std::make_unique<TransferTracker>();
    // Exactly 4 Mbit/s already gets four streams. With a 10 s test each then fetches size 750,
    // about 9 s, since size 1000 would take about 16 s and exceed the limit of 15 s.
    tracker->streamCount = speed >= 4.0F ? 4 : speed >= 1.0F ? 2 : 1;
    downloadSize = chooseImageSize(speed, tracker->streamCount, downloadDuration);
    tracker->lastSampleTime = now();
    tracker->durationSeconds = downloadDuration;
    // Only the main tests are sampled; the pre-tests use their mean rate.
    startSampling();
    log_info("Testing download speed...");
    log_debug("Download streams: " + std::to_string(tracker->streamCount) + ", image " +
              std::to_string(downloadSize) + " (" + one_decimal(imageBytes(downloadSize) / 1048576.0F) +
              " MB)");
    setState(State::DownloadTest);
    // Present only when the baseline ran. From here the pings share the line with the download,
    // which is what shows the latency under load.
    if (bufferbloat) {
        resumeBufferbloatPings();
    }
    startDownloadStreams();
}

void Speedtest::finishDownloadTest() {
    if (bufferbloat) {
        pauseBufferbloatPings(bufferbloat->downloadRtt, bufferbloat->downloadJitter);
    }
    const qint64 elapsed = whole_ms(now() - *tracker->firstByteTime);
    outcome->downloadSpeed = phaseSpeed(elapsed, 0);
    // Added to the pre-test's bytes, so the reported volume is all that the downloads transferred.
    outcome->downloadBytes += tracker->totalBytes;
    outcome->downloadSamples = tracker->samples;
    log_test_result("Download", elapsed, outcome->downloadSpeed, outcome->downloadBytes);
    tracker.reset();
    startUploadPreTest();
}

void Speedtest::startUploadPreTest() {
    // With no upload wanted the run finishes here, with the result as the earlier phases left it.
    if (uploadDuration == 0) {
        log_info("Skipping upload test");
        emit finished(outcome.get());
        return;
    }
    log_debug("Starting upload pre-test");
    setState(State::UploadPreTest);
    log_debug("Upload URL: " + outcome->server.url.toStdString());
    tracker = std::make_unique<TransferTracker>();
    // The service's suggestion is capped at two streams, whatever larger number it names.
    tracker->streamCount = std::min(outcome->config.threads, 2);
    tracker->durationSeconds = upload_pretest_seconds;
    // The pre-test opens its streams without staggering.
    startUploadStreams(false);
}

void Speedtest::onUploadPhaseTimeout() {
    // Same guard as for the download: a time-out outside the upload phases, or without a tracker,
    // does nothing.
    if ((state_ != State::UploadPreTest && state_ != State::UploadTest) || !tracker) {
        return;
    }
    failedRequests = 0;
    if (!tracker->firstByteTime) {
        emit errorOccurred(tr("No data transferred during the upload test"));
        return;
    }
    closeActiveStreams();
    if (state_ == State::UploadPreTest) {
        finishUploadPreTest();
    } else {
        finishUploadTest();
    }
}

void Speedtest::finishUploadPreTest() {
    const qint64 elapsed = whole_ms(now() - *tracker->firstByteTime);
    if (elapsed <= 0) {
        emit errorOccurred(tr("The upload pre-test failed"));
        return;
    }
    const float speed = tracker->totalBytes * 0.008F / static_cast<float>(elapsed);
    log_pretest_result("Upload", elapsed, speed);
    outcome->uploadBytes += tracker->totalBytes;

    const int threads = std::min(outcome->config.threads, 2);
    tracker = std::make_unique<TransferTracker>();
    // From 100 Mbit/s on there are four streams, regardless of the service's suggestion; from 5
    // Mbit/s the capped suggestion applies, and below that there is one.
    tracker->streamCount = speed >= 100.0F ? 4 : speed >= 5.0F ? threads : 1;
    tracker->lastSampleTime = now();
    tracker->durationSeconds = uploadDuration;
    startSampling();
    log_info("Testing upload speed...");
    log_debug("Upload streams: " + std::to_string(tracker->streamCount));
    setState(State::UploadTest);
    if (bufferbloat) {
        resumeBufferbloatPings();
    }
    startUploadStreams(true);
}

void Speedtest::finishUploadTest() {
    if (bufferbloat) {
        pauseBufferbloatPings(bufferbloat->uploadRtt, bufferbloat->uploadJitter);
    }
    const qint64 elapsed = whole_ms(now() - *tracker->firstByteTime);
    // Six seconds of data leave out the first ten samples, while exactly 5000 ms leaves out none.
    // The skipped second also covers the staggered start, where the fourth stream is due only
    // after 600 ms.
    outcome->uploadSpeed = phaseSpeed(elapsed, elapsed > upload_skip_after_ms ? upload_skipped_samples : 0);
    outcome->uploadBytes += tracker->totalBytes;
    outcome->uploadSamples = tracker->samples;
    log_test_result("Upload", elapsed, outcome->uploadSpeed, outcome->uploadBytes);
    setState(State::Done);
    if (bufferbloat) {
        const BufferbloatState& state = *bufferbloat;
        // The grade can be empty although hasBufferbloat becomes true below, so whoever reads the
        // result has to allow for a measurement without a letter.
        outcome->grade = bufferbloatGrade(state.noloadRtt, state.downloadRtt, state.uploadRtt);
        outcome->hasBufferbloat = true;
        outcome->noloadRtt = state.noloadRtt;
        outcome->downloadRtt = state.downloadRtt;
        outcome->uploadRtt = state.uploadRtt;
        outcome->noloadJitter = state.noloadJitter;
        outcome->downloadJitter = state.downloadJitter;
        outcome->uploadJitter = state.uploadJitter;
        if (log_max_level >= LogLevel::debug) {
            log_debug("Bufferbloat test result:");
            log_debug("  grade: " +
                      (outcome->grade.isEmpty() ? std::string("-") : outcome->grade.toStdString()));
            // Only the log cuts a negative increase to 0; the result keeps the latencies as
            // measured.
            log_debug("  download: +" + std::to_string(std::max(0, state.downloadRtt - state.noloadRtt)) +
                      " ms (jitter +" +
                      one_decimal(std::max(0.0F, state.downloadJitter - state.noloadJitter)) + " ms)");
            log_debug("  upload: +" + std::to_string(std::max(0, state.uploadRtt - state.noloadRtt)) +
                      " ms (jitter +" + one_decimal(std::max(0.0F, state.uploadJitter - state.noloadJitter)) +
                      " ms)");
        } else {
            log_info("Bufferbloat grade: " + outcome->grade.toStdString());
        }
    }
    // Dropped before the signal, so that activeStreamCount() and transferredBytes() already give 0
    // to whoever handles finished().
    tracker.reset();
    emit finished(outcome.get());
}

} // namespace quorvel

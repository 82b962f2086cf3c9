/*
 * Holds the calculations, the request building and the throughput tracking of the speed test.
 * onStart prepares the outcome and the endpoints, then begins by fetching the configuration. While
 * there is a tracker, addTransferredBytes adds up the traffic, and sampleThroughput turns what
 * came since the last tick into a sample and updates the live speed. That speed comes from
 * phaseSpeed, which rests on a trimmed mean of the samples. Each change of state clears it, so a
 * phase does not open with the speed of the one before.
 */
#include "client/diagnostics/speedtest.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/services/remote_config.h"

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace quorvel {

namespace {

constexpr int enabled_direction_seconds = 12;
// Two numbers drawn at each start, so the test does not always name itself the same.
constexpr const char* user_agent_template = "Mozilla/5.0 (X11; Linux x86_64) QuorvelSpeedtest/%1.%2";

// Sorts the values and averages the middle: the dropTop largest go, and at the low end a fraction
// of the rest, but no fewer than two. With 30 values, a fraction of 0.1 and dropTop 5, 25 * 0.1 is
// cut to 2, so 23 values are averaged. Fewer than eight values, or a fraction of 0, give a plain
// mean.
template <typename Values>
float trimmed_mean(const Values& values, float fraction, unsigned dropTop, unsigned skipFirst) {
    const auto size = static_cast<std::size_t>(values.size());
    // The skip counts in arrival order, before sorting. A list no longer than skipFirst is kept
    // whole, so a short phase still gets a figure.
    const std::size_t from = size > skipFirst ? skipFirst : 0;
    std::vector<float> copy;
    copy.reserve(size - from);
    for (std::size_t i = from; i < size; ++i) {
        copy.push_back(static_cast<float>(values[static_cast<decltype(values.size())>(i)]));
    }
    if (copy.empty() || fraction >= 1.0F) {
        return 0.0F;
    }
    std::sort(copy.begin(), copy.end());
    const std::size_t n = copy.size();
    std::size_t begin = 0;
    std::size_t end = n;
    if (n >= 8 && n > dropTop && fraction > 0.0F) {
        const auto trimmed = static_cast<std::size_t>(static_cast<float>(n - dropTop) * fraction);
        begin = std::max<std::size_t>(trimmed, 2);
        end = n - dropTop;
    }
    if (begin >= end) {
        // Only a fraction below 1 with dropTop 0 or 5 is ever asked for, which never gets here.
        return 0.0F;
    }
    float sum = 0.0F;
    for (std::size_t i = begin; i < end; ++i) {
        sum += copy[i];
    }
    return sum / static_cast<float>(end - begin);
}

QJsonArray json_numbers(const QList<float>& values) {
    QJsonArray array;
    for (const float value : values) {
        array.append(static_cast<double>(value));
    }
    return array;
}

} // namespace

SpeedtestEndpoints builtin_speedtest_endpoints() {
    return {};
}

float trimmedMean(const QList<float>& values, float fraction, unsigned dropTop, unsigned skipFirst) {
    return trimmed_mean(values, fraction, dropTop, skipFirst);
}

float trimmedMean(const std::vector<int>& values, float fraction, unsigned dropTop, unsigned skipFirst) {
    return trimmed_mean(values, fraction, dropTop, skipFirst);
}

// Falls back to total bytes over elapsed time when the trimmed mean is 0, as happens with a few
// bursts between empty samples: of 12 samples with 4 above 0, the top five are dropped and only
// zeros remain.
float transferPhaseSpeed(const QList<float>& samples, float totalBytes, qint64 elapsedMs,
                         unsigned skipFirst) {
    const float trimmed = trimmed_mean(samples, 0.1F, 5, skipFirst);
    if (trimmed > 0.0F || totalBytes <= 0.0F || elapsedMs <= 0) {
        return trimmed;
    }
    // Bytes per millisecond times 0.008 are megabits per second: 5,000,000 bytes in 2000 ms give
    // 20.
    return totalBytes * 0.008F / static_cast<float>(elapsedMs);
}

QJsonObject Speedtest::Result::toJson() const {
    constexpr float mebibyte = 1.0F / 1048576.0F;
    QJsonObject json{
        {QStringLiteral("isp"), config.isp},
        {QStringLiteral("ip"), config.ip},
        {QStringLiteral("serverName"), server.name},
        {QStringLiteral("serverCountry"), server.country},
        {QStringLiteral("serverDistance"), server.distance},
        {QStringLiteral("downloadSpeed"), static_cast<double>(downloadSpeed)},
        {QStringLiteral("downloadVolume"), static_cast<double>(downloadBytes * mebibyte)},
        {QStringLiteral("downloadSamples"), json_numbers(downloadSamples)},
        {QStringLiteral("uploadSpeed"), static_cast<double>(uploadSpeed)},
        {QStringLiteral("uploadVolume"), static_cast<double>(uploadBytes * mebibyte)},
        {QStringLiteral("uploadSamples"), json_numbers(uploadSamples)},
    };
    // Left out entirely rather than written as zeros, so a reader can tell a missing measurement
    // from a value of 0.
    if (hasBufferbloat) {
        json.insert(QStringLiteral("bufferbloat"),
                    QJsonObject{
                        {QStringLiteral("grade"), grade},
                        {QStringLiteral("noloadRtt"), noloadRtt},
                        {QStringLiteral("noloadJitter"), static_cast<double>(noloadJitter)},
                        {QStringLiteral("downloadRtt"), downloadRtt},
                        {QStringLiteral("downloadJitter"), static_cast<double>(downloadJitter)},
                        {QStringLiteral("uploadRtt"), uploadRtt},
                        {QStringLiteral("uploadJitter"), static_cast<double>(uploadJitter)},
                    });
    }
    return json;
}

// A direction that is not asked for gets a duration of 0, and bufferbloat takes effect only
// together with both directions.
Speedtest::Speedtest(bool download, bool upload, bool bufferbloat, QObject* parent)
    : DiagnosticTest(parent)
    , network(new QNetworkAccessManager(this))
    , uploadDuration(upload ? enabled_direction_seconds : 0)
    , downloadDuration(download ? enabled_direction_seconds : 0)
    , bufferbloatEnabled(bufferbloat && download && upload) {
    // The streams hand their replies over from their own threads.
    qRegisterMetaType<QNetworkReply*>();
    // Connected here and directly, this runs before slots connected later, so they already find
    // the state Done and the run timers stopped.
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            setState(State::Done);
            stopRunTimers();
        },
        Qt::DirectConnection);
    connect(
        this, &Speedtest::stateChanged, this,
        [this] {
            // A NaN counts as a speed to clear too.
            if (!(currentMbps_ == 0.0F)) {
                currentMbps_ = 0.0F;
                emit currentMbpsChanged(0.0F);
            }
        },
        Qt::DirectConnection);
}

DiagnosticTest::Result* Speedtest::result() {
    return outcome.get();
}

void Speedtest::setState(State value) {
    if (value == state_) {
        return;
    }
    state_ = value;
    emit stateChanged(value);
}

void Speedtest::onStart() {
    log_debug("Starting speedtest");
    // The first number falls in 13 to 24, the second in 1 to 28; requests built during the run
    // then carry the same pair.
    userAgent = QString::fromLatin1(user_agent_template).arg(std::rand() % 12 + 13).arg(std::rand() % 28 + 1);
    outcome = std::make_unique<Result>();
    // Endpoints that are already set are kept; otherwise the remote configuration comes before the
    // built-in ones.
    if (!endpoints) {
        const QuorvelApp* app = QuorvelApp::instance();
        const RemoteConfig* remote = app != nullptr ? app->remoteConfig() : nullptr;
        endpoints = remote != nullptr && remote->speedtestEndpoints() ? *remote->speedtestEndpoints()
                                                                      : builtin_speedtest_endpoints();
    }
    setState(State::FetchConfig);
    fetchConfig();
}

void Speedtest::onStop() {
    closeActiveStreams();
}

QNetworkRequest Speedtest::buildRequest(const QString& address, int timeoutMs) const {
    QUrl url(address, QUrl::TolerantMode);
    QString query = url.query();
    if (url.hasQuery()) {
        query += QLatin1Char('&');
    }
    // Microseconds since the epoch, doubled: a number no cache has seen.
    const qint64 buster = QDateTime::currentMSecsSinceEpoch() * 1000 * 2;
    url.setQuery(QStringLiteral("%1x=%2").arg(query).arg(buster));
    QNetworkRequest request(url);
    // Qt takes a timeout of 0 as none at all, so 0 and negative values use streamTimeout instead.
    request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : static_cast<int>(streamTimeout.count()));
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    return request;
}

void Speedtest::addTransferredBytes(qint64 bytes) {
    if (!tracker) {
        return;
    }
    // The live speed is timed from the first bytes, so the time taken to connect does not lower
    // it.
    if (!tracker->firstByteTime) {
        tracker->firstByteTime = now();
    }
    tracker->totalBytes += static_cast<float>(bytes);
    tracker->bytesSinceSample += static_cast<float>(bytes);
}

void Speedtest::sampleThroughput() {
    if (!tracker || !tracker->lastSampleTime) {
        return;
    }
    const Clock::time_point at = now();
    const auto whole_ms = [](Clock::duration span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    };
    // A tick within the same millisecond would make an infinite sample that no mean recovers from.
    const qint64 interval = std::max<qint64>(whole_ms(at - *tracker->lastSampleTime), 1);
    tracker->samples.append(tracker->bytesSinceSample * 0.008F / static_cast<float>(interval));
    // Done has already cleared the live speed, so a late tick must not bring it back.
    if (tracker->firstByteTime && state_ != State::Done) {
        const float speed = phaseSpeed(whole_ms(at - *tracker->firstByteTime), 0);
        if (speed != currentMbps_) {
            currentMbps_ = speed;
            emit currentMbpsChanged(speed);
        }
    }
    // Time and bytes are reset together, so the next sample covers just what follows this one.
    tracker->lastSampleTime = at;
    tracker->bytesSinceSample = 0;
}

float Speedtest::phaseSpeed(qint64 elapsedMs, unsigned skipFirst) const {
    if (!tracker) {
        return 0.0F;
    }
    if (logging_enabled()) {
        // Used only for the log. The added millisecond keeps an elapsed time of 0 from dividing by
        // zero.
        const float raw = tracker->totalBytes * 0.008F / static_cast<float>(elapsedMs + 1);
        std::array<char, 32> text{};
        const auto written =
            std::to_chars(text.data(), text.data() + text.size(), raw, std::chars_format::general);
        // to_chars writes no terminating zero, so the end pointer sets the length.
        log_debug("Raw test speed: " + std::string(text.data(), written.ptr));
    }
    return transferPhaseSpeed(tracker->samples, tracker->totalBytes, elapsedMs, skipFirst);
}

} // namespace quorvel

#include "moc_speedtest.cpp"

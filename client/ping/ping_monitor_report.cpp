// The ping monitor's reports: one JSON object per direct result, posted to the collector with two
// retries.
#include "client/app/log_format.h"
#include "client/ping/ping_monitor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <initializer_list>

namespace quorvel {

namespace {

constexpr int report_tries = 3;
constexpr int status_ok = 200;

// Writes the members in the order they are added, which QJsonObject would not keep.
class CompactObject {
public:
    void add(const char* key, std::int64_t value) { member(key).append(QByteArray::number(value)); }
    void add(const char* key, bool value) { member(key).append(value ? "true" : "false"); }
    [[nodiscard]] QByteArray finished() const { return text + '}'; }

private:
    QByteArray& member(const char* key) {
        text.append(text.size() > 1 ? "," : "").append('"').append(key).append("\":");
        return text;
    }

    QByteArray text{"{"};
};

void add_path(CompactObject& report, const char* prefix, int rtt, const PingStatistics& statistics,
              bool with_average) {
    const QByteArray name(prefix);
    // Left out when the path gave no time above 0 ms this round.
    if (rtt > 0) {
        report.add((name + "_rtt").constData(), std::int64_t(rtt));
    }
    report.add((name + "_packet_loss").constData(), statistics.packetLoss);
    report.add((name + "_jitter").constData(), std::int64_t(statistics.jitter()));
    if (with_average) {
        report.add((name + "_avg").constData(), std::int64_t(statistics.average()));
    }
    report.add((name + "_spiked").constData(), statistics.spiked);
}

} // namespace

QByteArray PingMonitor::buildReport(std::int64_t sent_at, int direct_rtt, const PingStatistics& direct,
                                    int relay_rtt, const PingStatistics& relay) const {
    CompactObject report;
    report.add("timestamp", sent_at / 10'000'000);
    add_path(report, "direct", direct_rtt, direct, true);
    add_path(report, "proxy", relay_rtt, relay, true);
    add_path(report, "gateway", gateway_statistics.lastSample, gateway_statistics, false);
    return report.finished();
}

void PingMonitor::uploadReport(int connection_id, const QByteArray& body, int attempt) {
    // Refused once, at construction, with its reason in the log.
    if (!report_allowed) {
        return;
    }
    QNetworkRequest request(report_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* reply = network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply, connection_id, attempt, body] {
        onUploadFinished(reply, connection_id, attempt, body);
    });
}

void PingMonitor::onUploadFinished(QNetworkReply* reply, int connection_id, int attempt,
                                   const QByteArray& body) {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == status_ok) {
        log_debug_fmt(log_format("[PingMonitor #%1%] Report upload success") % connection_id);
        return;
    }
    log_warning_fmt(log_format("[PingMonitor #%1%] Report upload failed[%2%]: %3% - attempt %4%") %
                    connection_id % status % reply->errorString().toStdString() % attempt);
    const int next = attempt + 1;
    if (next >= report_tries) {
        log_error_fmt(log_format("[PingMonitor #%1%] Abort report upload") % connection_id);
        return;
    }
    QTimer::singleShot(dependencies.timings.reportRetry, this,
                       [this, connection_id, body, next] { uploadReport(connection_id, body, next); });
}

} // namespace quorvel

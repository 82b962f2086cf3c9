#include "client/services/request_tracker.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <QNetworkReply>

#include <utility>

namespace quorvel {

RequestTracker::RequestTracker(QNetworkReply* reply_, QString tag_)
    : QObject(reply_)
    , tag(std::move(tag_))
    , reply(reply_) {
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { setState(connecting); });
    connect(reply, &QNetworkReply::encrypted, this, [this] { setState(tls_established); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { setState(request_sent); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { setState(headers_received); });
    connect(reply, &QNetworkReply::downloadProgress, this, &RequestTracker::onDownloadProgress);
    if (logging_enabled()) {
        connect(this, &RequestTracker::stateChanged, this, &RequestTracker::logState);
    }
}

const char* RequestTracker::stateName(int state) noexcept {
    switch (state) {
    case none:
        return "none";
    case connecting:
        return "connecting";
    case tls_established:
        return "tls_established";
    case request_sent:
        return "request_sent";
    case headers_received:
        return "headers_received";
    case response_started:
        return "response_started";
    case response_received:
        return "response_received";
    default:
        return "unknown";
    }
}

void RequestTracker::setState(State next) {
    // A late signal of an earlier phase (a second metaDataChanged after the body started, say)
    // changes nothing.
    if (next <= state_) {
        return;
    }
    state_ = next;
    emit stateChanged(next);
}

void RequestTracker::onDownloadProgress(qint64 received, qint64 total) {
    if (received > 0 && total == received && !reply->header(QNetworkRequest::ContentLengthHeader).isValid()) {
        // Qt reports the count as the total once a body of unannounced length has ended; its
        // total stays unknown.
        total = -1;
    }
    const qint64 previous = bytes_received;
    bytes_received = received;
    bytes_total = total;
    if (total > 0 && received == total) {
        setState(response_received);
    } else if (previous == 0 && received > 0) {
        // Qt also reports (0, 0) when a reply ends without a body, failed ones included: only a
        // first byte starts the response.
        setState(response_started);
    } else if (logging_enabled()) {
        // The pieces of a long body change no state but show in a debug log.
        logState();
    }
}

void RequestTracker::logState() const {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] state: %2% (%3% / %4% B)") % tag.toStdString() % stateName(state_) %
                      bytes_received % bytes_total);
    }
}

void RequestTracker::addProperties(AnalyticsProperties& properties) const {
    properties.emplace_back(QStringLiteral("state"), QString::fromLatin1(stateName(state_)));
    properties.emplace_back(QStringLiteral("bytes_received"), QString::number(bytes_received));
    properties.emplace_back(QStringLiteral("bytes_tot"), QString::number(bytes_total));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        properties.emplace_back(QStringLiteral("http_status"), QString::number(status.toInt()));
    }
    if (reply->error() != QNetworkReply::NoError) {
        properties.emplace_back(QStringLiteral("error"), QString::number(static_cast<int>(reply->error())));
        properties.emplace_back(QStringLiteral("error_str"), reply->errorString());
    }
}

} // namespace quorvel

#include "moc_request_tracker.cpp"

#include "client/services/ws_network_access_manager.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quorvel {

struct WsNetworkAccessManager::PendingRequest {
    // The caller's request; each attempt sets its URL and transfer time-out.
    QNetworkRequest request;
    // The attempt in flight; null during a pause.
    QNetworkReply* reply = nullptr;
    QString path;
    qsizetype nextEndpoint = 0;
    std::chrono::milliseconds retryDelay{};
    // Present for a POST, which its presence makes one.
    std::optional<QByteArray> body;
    std::unique_ptr<StepTimer> overallTimer;
    std::unique_ptr<StepTimer> retryTimer;
    bool timedOut = false;

    [[nodiscard]] QNetworkAccessManager::Operation operation() const noexcept {
        return body ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation;
    }
    [[nodiscard]] const char* method() const noexcept { return body ? "POST" : "GET"; }
};

WsNetworkAccessManager::ErrorNetworkReply::ErrorNetworkReply(QNetworkAccessManager::Operation operation,
                                                             const QNetworkRequest& request,
                                                             QNetworkReply::NetworkError error,
                                                             const QString& text, QObject* parent)
    : QNetworkReply(parent) {
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // Opening clears the error text, so it comes first.
    open(QIODevice::ReadOnly);
    setError(error, text);
    // A reply handed to the caller as the final one says so; setFinished emits nothing.
    setFinished(true);
}

void WsNetworkAccessManager::ErrorNetworkReply::abort() {
}

qint64 WsNetworkAccessManager::ErrorNetworkReply::readData(char*, qint64) {
    return -1;
}

qint64 WsNetworkAccessManager::ErrorNetworkReply::writeData(const char*, qint64) {
    return -1;
}

WsNetworkAccessManager::WsNetworkAccessManager(QString log_tag, QObject* parent)
    : QNetworkAccessManager(parent)
    , tag(std::move(log_tag)) {
    if (const QuorvelApp* app = QuorvelApp::instance()) {
        endpoints_ = app->webServiceEndpoints();
        make_timer = app->webServiceTimers();
    }
    connect(this, &QNetworkAccessManager::finished, this, &WsNetworkAccessManager::onReplyFinished);
}

WsNetworkAccessManager::~WsNetworkAccessManager() {
    // The base class deletes the replies in its destructor; none of them may reach this class's
    // handler by then.
    disconnect(this, &QNetworkAccessManager::finished, this, &WsNetworkAccessManager::onReplyFinished);
    replies.clear();
    requests.clear();
}

void WsNetworkAccessManager::setTimerFactory(StepTimerFactory factory) {
    make_timer = factory ? std::move(factory) : StepTimerFactory(make_qt_step_timer);
}

void WsNetworkAccessManager::setEndpoints(const QStringList& endpoints) {
    endpoints_ = endpoints;
}

void WsNetworkAccessManager::get(const QNetworkRequest& request, const QString& path) {
    start(request, path, std::nullopt);
}

void WsNetworkAccessManager::post(const QNetworkRequest& request, const QString& path,
                                  const QByteArray& body) {
    start(request, path, body);
}

void WsNetworkAccessManager::start(const QNetworkRequest& request, const QString& path,
                                   std::optional<QByteArray> body) {
    if (endpoints_.isEmpty()) {
        // Nowhere to send to: the caller still gets its one `finished`, though never from
        // inside its own call.
        if (logging_enabled()) {
            log_error_fmt(log_format("[%1%] %2%") % tag.toStdString() % no_endpoints_text);
        }
        const QPointer<QNetworkReply> reply = new ErrorNetworkReply(
            body ? PostOperation : GetOperation, request, QNetworkReply::UnknownNetworkError,
            QString::fromLatin1(no_endpoints_text), this);
        QMetaObject::invokeMethod(
            this,
            [this, reply] {
                if (reply) {
                    emit finished(reply);
                }
            },
            Qt::QueuedConnection);
        return;
    }

    auto owned = std::make_unique<PendingRequest>();
    PendingRequest& pending = *owned;
    pending.request = request;
    pending.path = path;
    pending.body = std::move(body);
    pending.retryDelay = timings_.first_pause;
    pending.overallTimer = make_timer(this, [this, &pending] { onOverallTimeout(pending); });
    pending.overallTimer->start(timings_.give_up_after);
    requests.emplace(&pending, std::move(owned));
    attempt(pending);
}

void WsNetworkAccessManager::attempt(PendingRequest& pending) {
    if (endpoints_.isEmpty()) {
        // The list was emptied after the request was made: its overall timer ends it.
        return;
    }
    if (pending.nextEndpoint >= endpoints_.size()) {
        // The list was shortened since the last attempt.
        pending.nextEndpoint = 0;
    }
    const QString& base = endpoints_.at(pending.nextEndpoint);
    pending.request.setUrl(QUrl(base + pending.path, QUrl::TolerantMode));
    pending.request.setTransferTimeout(static_cast<int>(timings_.transfer_timeout.count()));
    if (++pending.nextEndpoint >= endpoints_.size()) {
        pending.nextEndpoint = 0;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] %2% to %3%") % tag.toStdString() % pending.method() %
                      base.toStdString());
    }

    QNetworkReply* reply = pending.body ? QNetworkAccessManager::post(pending.request, *pending.body)
                                        : QNetworkAccessManager::get(pending.request);
    pending.reply = reply;
    // Known before anyone can see the reply, so that a watcher that aborts it at once still
    // ends this attempt.
    replies.insert(reply, &pending);
    emit replyCreated(reply);
}

void WsNetworkAccessManager::onReplyFinished(QNetworkReply* reply) {
    const auto found = replies.constFind(reply);
    if (found == replies.constEnd()) {
        // Not an attempt of ours (sent through the base class, or already handled).
        reply->deleteLater();
        return;
    }
    PendingRequest& pending = **found;
    replies.erase(found);
    pending.reply = nullptr;

    if (reply->error() == QNetworkReply::NoError || noRetry) {
        if (reply->error() == QNetworkReply::NoError && logging_enabled()) {
            log_debug_fmt(log_format("[%1%] Success") % tag.toStdString());
        }
        finish(pending, reply);
        return;
    }

    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] Request failed: %2%") % tag.toStdString() %
                      reply->errorString().toStdString());
    }
    if (pending.timedOut) {
        // The overall limit aborted this attempt: it is the request's last word.
        if (logging_enabled()) {
            log_debug_fmt(log_format("[%1%] Max retry time exceeded, abort") % tag.toStdString());
        }
        finish(pending, reply);
        return;
    }
    reply->deleteLater();

    if (pending.nextEndpoint < endpoints_.size() - 1) {
        attempt(pending);
        return;
    }
    // The next attempt goes to the last endpoint (or to the only one): pause first.
    const std::chrono::milliseconds pause = pending.retryDelay;
    pending.retryDelay = std::min(pause * 2, timings_.longest_pause);
    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] Retry in %2% sec") % tag.toStdString() %
                      std::chrono::duration<double>(pause).count());
    }
    if (!pending.retryTimer) {
        pending.retryTimer = make_timer(this, [this, &pending] { attempt(pending); });
    }
    pending.retryTimer->start(pause);
}

void WsNetworkAccessManager::onOverallTimeout(PendingRequest& pending) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] Timed out") % tag.toStdString());
    }
    pending.timedOut = true;
    if (QNetworkReply* in_flight = pending.reply) {
        // The aborted attempt finishes (at once or later) with an error and ends the request;
        // the record may be gone when abort returns.
        in_flight->abort();
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[%1%] %2%") % tag.toStdString() % timed_out_text);
    }
    auto* reply = new ErrorNetworkReply(pending.operation(), pending.request, QNetworkReply::TimeoutError,
                                        QString::fromLatin1(timed_out_text), this);
    finish(pending, reply);
}

void WsNetworkAccessManager::finish(PendingRequest& pending, QNetworkReply* reply) {
    // The record (and the timer that may be running this very call) goes first, so that a
    // receiver that starts a new request or drops the manager finds nothing half-done.
    const auto found = requests.find(&pending);
    if (found != requests.end()) {
        std::unique_ptr<PendingRequest> released = std::move(found->second);
        requests.erase(found);
        released->overallTimer.reset();
        released->retryTimer.reset();
    }
    emit finished(reply);
}

} // namespace quorvel

#include "moc_ws_network_access_manager.cpp"

/*
 * Turns a report into an HTTPS POST and follows it to one logged outcome. The constructor settles
 * the host, the timer factory and the session object; sendError adds that session to its message,
 * post serialises the JSON and sendRequest sends it. The reply and its time limit then share one
 * small record, and both end in the same finished handler.
 */
#include "client/services/event_service.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/events_host.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace quorvel {

namespace {

constexpr const char* tag = "[EventService]";

// What one request holds until its reply has finished: the time-out and whether it fired.
struct Transfer {
    std::unique_ptr<StepTimer> timer;
    bool timed_out = false;
};

} // namespace

EventService::EventService(const std::shared_ptr<const Account>& account,
                           const QString& authentication_session_id, QObject* parent)
    : QObject(parent)
    , host_(QString::fromLatin1(default_events_host)) {
    const QuorvelApp* app = QuorvelApp::instance();
    make_timer = app != nullptr ? app->webServiceTimers() : StepTimerFactory(make_qt_step_timer);
    // The application's factory is tested as well, because sendRequest calls make_timer unchecked.
    if (!make_timer) {
        make_timer = make_qt_step_timer;
    }
    if (const auto given = events_host_override(tag)) {
        host_ = *given;
        if (logging_enabled()) {
            log_debug_fmt(log_format("[EventService] Use address from CLI: %1%") % host_.toStdString());
        }
    }
    // Host and timer factory are set by now, so without an account reports still go out, only with
    // an empty session object.
    if (!account) {
        log_error("[EventService] Account is not defined");
        return;
    }
    session_.insert(QStringLiteral("user_id"), account->id);
    session_.insert(QStringLiteral("authentication_token"), account->token);
    session_.insert(QStringLiteral("authentication_session_id"), authentication_session_id);
}

void EventService::sendError(const QString& message) {
    if (logging_enabled()) {
        log_debug("[EventService] Send error...");
    }
    post(QStringLiteral("/event.v1.EventService/Error"),
         QJsonObject{{QStringLiteral("message"), message}, {QStringLiteral("session"), session_}});
}

void EventService::post(const QString& path, const QJsonObject& body) {
    sendRequest(path, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void EventService::sendRequest(const QString& path, const QByteArray& body) {
    // Nothing is put between host and path, so the path must begin with a slash.
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(host_, path)));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");

    // A manager per request: each report lives and ends on its own, and one that is still in
    // flight when the session ends goes with this object.
    auto* manager = new QNetworkAccessManager(this);
    QNetworkReply* reply = manager->post(request, body);
    auto transfer = std::make_shared<Transfer>();
    // The record owns the timer and the timer's callback refers back to the record: a shared
    // pointer there would form a cycle and keep both alive. The QPointer turns null if the reply
    // is deleted first.
    transfer->timer = make_timer(manager, [transfer = std::weak_ptr(transfer), reply = QPointer(reply)] {
        if (const auto held = transfer.lock(); held && reply && !reply->isFinished()) {
            // Set before abort(), which emits finished() at once: the handler below runs inside
            // that call and needs the flag to report a time-out instead of a cancelled operation.
            held->timed_out = true;
            reply->abort();
        }
    });
    transfer->timer->start(transfer_timeout);

    // The manager is the context object, so the connection and the record it holds go when the
    // manager is deleted.
    connect(reply, &QNetworkReply::finished, manager, [manager, reply, transfer] {
        transfer->timer.reset();
        manager->deleteLater();
        reply->deleteLater();
        // Qt reports HTTP statuses such as 404 as errors too, so a refusal by the service comes
        // here with its body still readable.
        if (transfer->timed_out || reply->error() != QNetworkReply::NoError) {
            const QString reason = transfer->timed_out
                                       ? QStringLiteral("no answer within %1 s").arg(transfer_timeout.count())
                                       : reply->errorString();
            log_error("[EventService] Cannot send request: " + reason.toStdString());
            // An aborted reply has nothing to read.
            const QByteArray content = reply->isReadable() ? reply->readAll() : QByteArray();
            log_debug("[EventService] HTTP content: " + content.toStdString());
            return;
        }
        if (logging_enabled()) {
            log_debug_fmt(
                log_format("[EventService] Received HTTP %1%: Content-Type=%2%, Content-Length=%3%") %
                reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() %
                reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString() %
                reply->header(QNetworkRequest::ContentLengthHeader).toULongLong());
        }
    });
}

} // namespace quorvel

#include "moc_event_service.cpp"

#pragma once

#include "client/app/step_timer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace quorvel {

struct Account;

// The client of the service's event service for one logged-in session: posts JSON reports over
// HTTPS to "https://<host>/event.v1.EventService/<method>", each carrying the session's identity.
// A report is sent once: replies are only logged, nothing is retried or queued. GUI thread.
class EventService : public QObject {
    Q_OBJECT

public:
    // A request that has not finished by then is given up, so that a silent service cannot keep
    // a session's requests (and their managers) around.
    static constexpr std::chrono::seconds transfer_timeout{30};

    // `account` may be null: the reports then carry an empty session object. The host is the
    // events host of the command line, else the built-in one.
    EventService(const std::shared_ptr<const Account>& account, const QString& authentication_session_id,
                 QObject* parent);

    // "message" and "session" to the method "Error".
    void sendError(const QString& message);
    // Serialises the object compactly and sends it to `path` ("/event.v1.EventService/...").
    void post(const QString& path, const QJsonObject& body);
    // Sends an already serialised body, each through a network manager of its own.
    void sendRequest(const QString& path, const QByteArray& body);

    // {"user_id", "authentication_token", "authentication_session_id"}, or empty without an account.
    [[nodiscard]] const QJsonObject& session() const noexcept { return session_; }
    // Host, optionally with ":port", as it goes into every URL.
    [[nodiscard]] const QString& host() const noexcept { return host_; }

private:
    QJsonObject session_;
    QString host_;
    StepTimerFactory make_timer;
};

} // namespace quorvel

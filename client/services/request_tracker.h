#pragma once

#include "client/services/analytics_properties.h"

#include <QObject>
#include <QString>

class QNetworkReply;

namespace quorvel {

// Follows one network reply from the first connection attempt to the last byte of its body and
// remembers how far it got, so that a failed request can be reported with the phase it reached,
// its byte counts, its HTTP status and its error. The tracker is the reply's child and lives
// exactly as long as it does: users that need its properties after the reply take them while both
// exist. GUI thread, like the reply.
class RequestTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    // The phases in the order a reply passes them; the state only ever rises.
    enum State {
        none = 0,
        // socketStartedConnecting
        connecting = 1,
        // encrypted (never reached over plain HTTP)
        tls_established = 2,
        // requestSent
        request_sent = 3,
        // metaDataChanged
        headers_received = 4,
        // the first downloadProgress with bytes that does not complete the body
        response_started = 5,
        // a downloadProgress whose received count equals the positive total the server announced
        response_received = 6,
    };
    Q_ENUM(State)

    // Becomes the reply's child and watches its signals. The state lines go to the log only when
    // the log exists at this moment.
    RequestTracker(QNetworkReply* reply, QString tag);

    [[nodiscard]] State state() const noexcept { return state_; }
    [[nodiscard]] qint64 bytesReceived() const noexcept { return bytes_received; }
    // -1 when the server announced no length.
    [[nodiscard]] qint64 bytesTotal() const noexcept { return bytes_total; }
    // "none" ... "response_received"; "unknown" for any other value.
    [[nodiscard]] static const char* stateName(int state) noexcept;

    // Appends, in this order: "state", "bytes_received", "bytes_tot", then "http_status" when the
    // reply carries one, then "error" (the code) and "error_str" (its text) when the reply failed.
    // The list is not cleared first.
    void addProperties(AnalyticsProperties& properties) const;

public slots:
    // "[tag] state: <name> (<received> / <total> B)" at Debug.
    void logState() const;

signals:
    void stateChanged(quorvel::RequestTracker::State state);

private:
    void setState(State next);
    void onDownloadProgress(qint64 received, qint64 total);

    QString tag;
    QNetworkReply* reply;
    State state_ = none;
    qint64 bytes_received = 0;
    qint64 bytes_total = 0;
};

} // namespace quorvel

#pragma once

#include "client/app/step_timer.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>

namespace quorvel {

// The client's HTTP client of the service's web API. A request names a path, not a URL: each
// attempt puts it behind one of the web-service endpoints ("https://host:port" base URLs, copied
// from the application object at construction), and a failed attempt moves on to the next
// endpoint. Before each attempt on the last endpoint of the list the request pauses, 1 s in the
// first pass, then 2, 4 and 8 s, and 8 s in every later pass; 30 s after it was made the request
// ends. With one endpoint every retry is preceded by a pause.
//
// Each request ends in exactly one `finished` (unless the manager is destroyed first), carrying a
// successful reply, the last failed one (noRetry, or the attempt the 30 s limit aborted) or an
// `ErrorNetworkReply` (the limit fell during a pause, or there was no endpoint at all). The
// receiver owns that reply and schedules its deletion; until then it stays a child of the
// manager. Replies of failed attempts that are retried are deleted by the manager.
//
// Users create one manager per user object, as its child, with a short tag for the log. TLS
// verifies the certificate and the host name as Qt's default configuration says; no error is
// ignored. GUI thread only.
//
// The base class's own get and post stay reachable through a QNetworkAccessManager reference,
// but a reply sent that way has no endpoint rotation and is deleted once it finishes, without
// this class's `finished`: requests go through this class's get and post.
class WsNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    // The schedule. The defaults are the product's; tests shorten what they cannot drive with a
    // clock of their own (the transfer time-out runs inside Qt's network layer).
    struct Timings {
        // An attempt during which no byte moves this long fails like any other.
        std::chrono::milliseconds transfer_timeout{5000};
        // The pause before the first attempt on the last endpoint; doubled at each later one, up
        // to `longest_pause`.
        std::chrono::milliseconds first_pause{1000};
        std::chrono::milliseconds longest_pause{8000};
        // From the call of get or post to the end of the request, whatever happened since.
        std::chrono::milliseconds give_up_after{30000};
    };

    // What a request that the 30 s limit ended during a pause, or that had no endpoint to go to,
    // hands to the caller: no data, the operation and request of the last attempt, and an error
    // code and text that tell it from a network failure. It is already finished and emits
    // nothing itself; it reaches the caller through the manager's `finished` only.
    class ErrorNetworkReply : public QNetworkReply {
    public:
        ErrorNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                          QNetworkReply::NetworkError error, const QString& text, QObject* parent);

        void abort() override;

    protected:
        qint64 readData(char* data, qint64 max_size) override;
        qint64 writeData(const char* data, qint64 size) override;
    };

    // The text of the error reply of a request that the 30 s limit ended during a pause; its code
    // is QNetworkReply::TimeoutError.
    static constexpr const char* timed_out_text = "Max retry time exceeded, request aborted";
    // The text of the error reply of a request made while the endpoint list was empty; its code
    // is QNetworkReply::UnknownNetworkError.
    static constexpr const char* no_endpoints_text = "WS Endpoints not defined";

    // Copies QuorvelApp::webServiceEndpoints and the application's web-service timers when the
    // application object exists; otherwise the list is empty and Qt timers run the schedule.
    WsNetworkAccessManager(QString log_tag, QObject* parent);
    // Frees the requests still in progress without a signal; their replies go with the manager.
    ~WsNetworkAccessManager() override;

    WsNetworkAccessManager(const WsNetworkAccessManager&) = delete;
    WsNetworkAccessManager& operator=(const WsNetworkAccessManager&) = delete;

    // Starts a request; the outcome arrives through `finished`. `path` begins with "/" and is
    // appended to each endpoint unchanged, query included. The request's headers and attributes
    // are kept; its URL and transfer time-out are set for each attempt. With no endpoint the
    // request ends on the next event-loop turn in an ErrorNetworkReply (no_endpoints_text).
    void get(const QNetworkRequest& request, const QString& path);
    // The same as a POST; every attempt sends the same body.
    void post(const QNetworkRequest& request, const QString& path, const QByteArray& body);

    // Replaces the endpoint list for the attempts still to come, those of requests in progress
    // included; a request whose next endpoint lies beyond a shortened list starts over at the
    // first. The update check puts its own freshly pinged list here.
    void setEndpoints(const QStringList& endpoints);
    [[nodiscard]] const QStringList& endpoints() const noexcept { return endpoints_; }
    // When set, the first reply of each request is handed on at once, failed or not.
    void setNoRetry(bool no_retry) noexcept { noRetry = no_retry; }
    [[nodiscard]] bool isNoRetry() const noexcept { return noRetry; }

    // For the requests made from now on.
    void setTimings(const Timings& timings) noexcept { timings_ = timings; }
    void setTimerFactory(StepTimerFactory factory);

    [[nodiscard]] const QString& logTag() const noexcept { return tag; }

signals:
    // The final reply of one request. Shadows the base class's signal of the same signature,
    // which fires for every attempt: connect to this one through WsNetworkAccessManager.
    void finished(QNetworkReply* reply);
    // The reply of every attempt, right after it was sent, for users that watch each attempt
    // (a RequestTracker, say). The manager still owns it.
    void replyCreated(QNetworkReply* reply);

private:
    struct PendingRequest;

    void start(const QNetworkRequest& request, const QString& path, std::optional<QByteArray> body);
    void attempt(PendingRequest& pending);
    void onReplyFinished(QNetworkReply* reply);
    void onOverallTimeout(PendingRequest& pending);
    // Ends the request: forgets the record and hands `reply` to the caller.
    void finish(PendingRequest& pending, QNetworkReply* reply);

    QString tag;
    bool noRetry = false;
    QStringList endpoints_;
    Timings timings_;
    StepTimerFactory make_timer = make_qt_step_timer;
    std::unordered_map<const PendingRequest*, std::unique_ptr<PendingRequest>> requests;
    QHash<const QNetworkReply*, PendingRequest*> replies;
};

} // namespace quorvel

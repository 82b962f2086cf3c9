#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

// The web-service HTTP client. Requests go to the application's web-service endpoints, copied at
// construction; a POST that fails moves on to the next endpoint, waiting longer after each full
// round, until it succeeds or its time is up. Each request ends in exactly one `finished`, with the
// final reply; the receiver schedules the reply's deletion. GUI thread.
class WsNetworkAccessManager : public QObject {
    Q_OBJECT

public:
    struct Timings {
        // Per try: a transfer that stalls this long fails.
        std::chrono::milliseconds transfer_timeout{5000};
        // Pause between tries during the first round through the endpoints; doubled after each
        // round, up to `longest_pause`.
        std::chrono::milliseconds first_pause{500};
        std::chrono::milliseconds longest_pause{8000};
        // No try starts later than this after the request.
        std::chrono::milliseconds give_up_after{30000};
    };

    WsNetworkAccessManager(QString log_tag, QObject* parent);
    ~WsNetworkAccessManager() override;

    // One try against the first endpoint; `path` is appended to the endpoint's base URL.
    QNetworkReply* get(QNetworkRequest request, const QString& path);
    // Sends `body` with the request's headers to each endpoint in turn until one answers without
    // error. Giving up ends in an error reply "Max retry time exceeded, request aborted".
    void post(QNetworkRequest request, const QString& path, QByteArray body);

    void setTimings(const Timings& timings) noexcept { timings_ = timings; }
    [[nodiscard]] const QStringList& endpoints() const noexcept { return endpoints_; }
    [[nodiscard]] const QString& logTag() const noexcept { return log_tag; }

signals:
    void finished(QNetworkReply* reply);

private:
    struct Post;

    void sendTry(const std::shared_ptr<Post>& post);
    void onTryFinished(const std::shared_ptr<Post>& post, QNetworkReply* reply);

    QString log_tag;
    QStringList endpoints_;
    Timings timings_;
    QNetworkAccessManager* access;
};

} // namespace quorvel

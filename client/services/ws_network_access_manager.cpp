#include "client/services/ws_network_access_manager.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace quorvel {

namespace {

const char* const gave_up_text = "Max retry time exceeded, request aborted";

// The reply a POST ends with when no endpoint answered in time.
class GaveUpReply final : public QNetworkReply {
public:
    GaveUpReply(const QNetworkRequest& request, QObject* parent) : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::PostOperation);
        // Opening clears the error text, so it comes first.
        open(QIODevice::ReadOnly);
        setError(QNetworkReply::TimeoutError, QString::fromLatin1(gave_up_text));
        setFinished(true);
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

struct WsNetworkAccessManager::Post {
    QNetworkRequest request;
    QString path;
    QByteArray body;
    qsizetype endpoint = 0;
    std::chrono::milliseconds pause{};
    QElapsedTimer started;
};

WsNetworkAccessManager::WsNetworkAccessManager(QString log_tag, QObject* parent)
    : QObject(parent)
    , log_tag(std::move(log_tag))
    , access(new QNetworkAccessManager(this)) {
    if (const QuorvelApp* app = QuorvelApp::instance()) {
        endpoints_ = app->webServiceEndpoints();
    }
    if (endpoints_.isEmpty()) {
        // Without an application object there is nowhere to send to; tries then fail at once.
        endpoints_.append(QString());
    }
}

WsNetworkAccessManager::~WsNetworkAccessManager() = default;

QNetworkReply* WsNetworkAccessManager::get(QNetworkRequest request, const QString& path) {
    request.setUrl(QUrl(endpoints_.first() + path));
    request.setTransferTimeout(static_cast<int>(timings_.transfer_timeout.count()));
    QNetworkReply* reply = access->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { emit finished(reply); });
    return reply;
}

void WsNetworkAccessManager::post(QNetworkRequest request, const QString& path, QByteArray body) {
    auto state = std::make_shared<Post>();
    state->request = std::move(request);
    state->path = path;
    state->body = std::move(body);
    state->pause = timings_.first_pause;
    state->started.start();
    sendTry(state);
}

void WsNetworkAccessManager::sendTry(const std::shared_ptr<Post>& post) {
    QNetworkRequest request = post->request;
    request.setUrl(QUrl(endpoints_.at(post->endpoint) + post->path));
    request.setTransferTimeout(static_cast<int>(timings_.transfer_timeout.count()));
    QNetworkReply* reply = access->post(request, post->body);
    connect(reply, &QNetworkReply::finished, this, [this, post, reply] { onTryFinished(post, reply); });
}

void WsNetworkAccessManager::onTryFinished(const std::shared_ptr<Post>& post, QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::NoError) {
        emit finished(reply);
        return;
    }
    log_debug("[" + log_tag.toStdString() + "] Request to " + reply->url().toString().toStdString() +
              " failed: " + reply->errorString().toStdString());
    reply->deleteLater();

    post->endpoint = (post->endpoint + 1) % endpoints_.size();
    const std::chrono::milliseconds pause = post->pause;
    if (post->endpoint == 0) {
        post->pause = std::min(post->pause * 2, timings_.longest_pause);
    }
    if (std::chrono::milliseconds(post->started.elapsed()) + pause >= timings_.give_up_after) {
        log_error("[" + log_tag.toStdString() + "] " + gave_up_text);
        QNetworkRequest request = post->request;
        request.setUrl(QUrl(endpoints_.at(post->endpoint) + post->path));
        emit finished(new GaveUpReply(request, access));
        return;
    }
    QTimer::singleShot(pause, this, [this, post] { sendTry(post); });
}

} // namespace quorvel

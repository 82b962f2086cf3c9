/*
 * Declares the asynchronous response behind one picture request, which carries its own retry state
 * between attempts. The constructor starts the work, the slots advance it, and the two overrides
 * hand Qt the result after finished.
 */
#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

class CachedImageProvider;
class RequestTracker;

// One banner request: a resource, a cache hit, or up to four download attempts.
class CachedImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    static constexpr int max_attempts = 4;
    static constexpr int transfer_timeout_ms = 5000;
    // Multiplied by the failures so far: 500 ms after the first, 1500 ms after the third.
    static constexpr int retry_pause_step_ms = 500;

    CachedImageResponse(CachedImageProvider* provider, const QString& id, const QSize& requested_size);

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

    void download();

private slots:
    void onRequestFinished(quorvel::RequestTracker* request_tracker);
    void signalImage();

private:
    // Declared before from_primary_host, whose initializer reads it.
    QString primary_base_url;
    bool from_primary_host = false;
    QNetworkAccessManager* network = nullptr;
    CachedImageProvider* provider = nullptr;
    QNetworkReply* current_reply = nullptr;
    QSize requested_size;
    QImage image;
    // Stays as requested; current_url is what changes with the host.
    QString id;
    QString current_url;
    QString error_text;
    int attempts_made = 0;
    bool use_fallback_host = false;
};

} // namespace quorvel

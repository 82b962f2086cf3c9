#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

namespace quorvel {

// Makes the network managers through which the QML engine loads remote content (images and other
// URLs the views name). Their requests never use HTTP/2: the views speak HTTP/1.1 only. The
// factory holds no state, so the engine may call it from its loader threads; each manager is used
// on the thread that made it. The engine owns the managers, not the factory.
class CustomNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    // Sends a copy of each request with HTTP/2 switched off; the caller's request is unchanged.
    // Everything else (redirects, caching, TLS verification) is the base class's.
    class CustomNetworkAccessManager : public QNetworkAccessManager {
    public:
        using QNetworkAccessManager::QNetworkAccessManager;

    protected:
        QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                     QIODevice* outgoing_data) override;
    };

    QNetworkAccessManager* create(QObject* parent) override;
};

} // namespace quorvel

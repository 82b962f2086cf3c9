#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

namespace quorvel {

// Makes the network managers through which the views fetch remote content. Until the web
// services land it makes plain ones.
class CustomNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    class CustomNetworkAccessManager : public QNetworkAccessManager {
    public:
        using QNetworkAccessManager::QNetworkAccessManager;
    };

    QNetworkAccessManager* create(QObject* parent) override { return new CustomNetworkAccessManager(parent); }
};

} // namespace quorvel

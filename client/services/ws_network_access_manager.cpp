#include "client/services/ws_network_access_manager.h"

#include "client/app/quorvel_app.h"

#include <QUrl>

namespace quorvel {

WsNetworkAccessManager::WsNetworkAccessManager(QString log_tag, QObject* parent)
    : QNetworkAccessManager(parent)
    , log_tag(std::move(log_tag)) {
}

QNetworkReply* WsNetworkAccessManager::get(QNetworkRequest request, const QString& path) {
    const QuorvelApp* app = QuorvelApp::instance();
    const QString base = app != nullptr ? app->webServiceEndpoint() : QString();
    request.setUrl(QUrl(base + path));
    return QNetworkAccessManager::get(request);
}

} // namespace quorvel

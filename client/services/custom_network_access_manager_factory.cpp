/*
 * Keeps HTTP/2 off for whatever the QML engine loads by overriding createRequest, the one call
 * that get(), post() and the manager's other request functions pass through.
 */
#include "client/services/custom_network_access_manager_factory.h"

#include <QNetworkRequest>

namespace quorvel {

QNetworkReply* CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoing_data) {
    QNetworkRequest http1 = request;
    http1.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(operation, http1, outgoing_data);
}

QNetworkAccessManager* CustomNetworkAccessManagerFactory::create(QObject* parent) {
    return new CustomNetworkAccessManager(parent);
}

} // namespace quorvel

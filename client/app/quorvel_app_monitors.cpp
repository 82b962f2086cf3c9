// The application object's one-off reports: the home page's statistics and the Windows Update
// delivery switch-off.
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/services/ws_network_access_manager.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <exception>

namespace quorvel {

namespace {

// The statistics request's path and headers; configuration, not secrets.
const char* const stats_path = "/v1/stats/product";
const char* const stats_client_header = "X-Quorvel-Client";
const char* const stats_client_value = "desktop";
const char* const stats_accept_header = "Accept";
const char* const stats_accept_value = "application/json";

} // namespace

void QuorvelApp::requestStats() {
    if (stats_requested) {
        return;
    }
    stats_requested = true;
    auto* client = new WsNetworkAccessManager(QStringLiteral("Stats"), this);
    connect(client, &WsNetworkAccessManager::finished, this,
            [this, client](QNetworkReply* reply) { onStatsReply(client, reply); });
    QNetworkRequest request;
    request.setRawHeader(stats_client_header, stats_client_value);
    request.setRawHeader(stats_accept_header, stats_accept_value);
    client->get(request, QString::fromLatin1(stats_path));
}

void QuorvelApp::onStatsReply(WsNetworkAccessManager* client, QNetworkReply* reply) {
    reply->deleteLater();
    client->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        log_error("Cannot get quorvel stats: " + reply->errorString().toStdString());
        return;
    }
    stats_json = QString::fromUtf8(reply->readAll());
    emit quorvelStatsJsonChanged(stats_json);
}

void QuorvelApp::disableDeliveryOptimization() {
    try {
        if (!can_disable_delivery_optimization() || !is_delivery_optimization_enabled()) {
            return;
        }
        show_info(QStringLiteral("Windows Update Settings"),
                  QStringLiteral("Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may "
                                 "break a game connection. This mechanism will be disabled. Only Microsoft's "
                                 "servers will be used instead."));
        disable_delivery_optimization();
    } catch (const std::exception& error) {
        log_error(std::string("Cannot disable Windows Update Delivery Optimization: ") + error.what());
    }
}

} // namespace quorvel

// The application object's teardown: closing the program, logging out (by the user or forced by
// the service) and the restart of the routing-library session after a logout, with the account's
// connection total that the teardown saves.
#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/dialog_closer.h"
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/apps/network_map.h"
#include "client/login/account.h"
#include "client/models/community_servers_model.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/game_overlay.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/ping/ping_monitor.h"
#include "client/ping/ping_rule_monitor.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/domain_name_server.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/services/alerts_receiver.h"
#include "client/services/event_service.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/services/user_messages_receiver.h"
#include "client/shaper/socket_shaping.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <exception>
#include <string>

namespace quorvel {

namespace {

// The last analytics of a session may not hold up its end for longer.
constexpr int analytics_flush_limit_s = 5;
constexpr int forced_logout_delay_ms = 10'000;
constexpr unsigned long proxy_stop_poll_ms = 10;

// A database that refuses has logged why; the logout goes on, and the next one tries again.
void stop_forget_credentials(UserSettings& user) {
    for (Setting* setting : {&user.email, &user.auth_token_enc2, &user.jwt_token}) {
        try {
            setting->erase();
        } catch (const std::exception&) {
        }
    }
}

template <typename T>
void stop_delete_later(T*& object) {
    if (object != nullptr) {
        object->deleteLater();
        object = nullptr;
    }
}

bool stop_is_logging_out(AppStatus status) {
    return status == AppStatus::do_logout || status == AppStatus::logout;
}

} // namespace

void QuorvelApp::requestClose(bool force) {
    if (stopping) {
        log_debug("Stop already in progress");
        return;
    }
    log_debug("Close requested");
    if (force || Connection::live_count() == 0) {
        if (network_interfaces_model != nullptr && status() == AppStatus::discover_network_interfaces) {
            network_interfaces_model->stopDiscovery(true);
        }
        BlurInterface::instance()->postDisplayBlur(tr("Closing Quorvel"), QString());
        closing = true;
        stop(false);
        return;
    }
    MessageDialog* question = MessageDialog::confirm(
        tr("Turn off Quorvel optimization"),
        tr("All active connections will be stopped. You won\u2019t be able to optimize any applications "
           "until the toggle is turned back on."),
        tr("Do you want to continue?"), tr("Cancel"), tr("Yes, turn off?"), false);
    connect(question, &MessageDialog::accepted, this, [this] { requestClose(true); });
    question->show();
}

void QuorvelApp::stopOnSignal(const std::string& signal) {
    log_info("Received " + signal + ": stopping");
    stop_signalled = true;
    // Nobody is there to answer a question, and a dialog's own loop would hold the stop up.
    DialogCloser::closeDialogsFromNowOn();
    if (stopping) {
        // A logout or a change of capture method under way: its end is the quit now, not a new
        // session or capture.
        closing = true;
        proxy_restart_pending = false;
        log_debug("The stop under way ends in the quit");
        return;
    }
    // The stop of a confirmed close.
    requestClose(true);
    if (!stopping) {
        // No session to stop (before the first one started, or between two): quitting is all.
        // Unlike quit(), a window that declines to close cannot keep the program running.
        QCoreApplication::exit(0);
    }
}

void QuorvelApp::logout(bool forget) {
    if (forget && storage != nullptr) {
        stop_forget_credentials(storage->user);
    }
    stop(false);
}

void QuorvelApp::stop(bool wait) {
    if (stopping || !session_started) {
        return;
    }
    stopping = true;
    // A driver change under way would start a new proxy once this one has stopped.
    proxy_restart_pending = false;
    // The shaper's limits go at once, not when the proxy and the network map have let go.
    syncSocketShaping();

    const std::shared_ptr<Account> current = account();
    if (current && current->id != 0) {
        saveTotalConnections();
        if (analytics_client != nullptr) {
            analytics_client->track(
                "logged_out", {{QStringLiteral("total_connections_id"), totalConnectionsKey()},
                               {QStringLiteral("total_connections"), QString::number(total_connections)}});
        }
    }
    if (analytics_client != nullptr) {
        analytics_client->sendEvents(analytics_flush_limit_s);
    }
    if (!proxy) {
        finishStop();
        return;
    }
    if (!closing) {
        BlurInterface::instance()->postDisplayBlur(tr("Stopping Proxy"), QString());
    }
    const std::shared_ptr<Proxy> running = proxy;
    running->stop();
    if (wait) {
        log_warning("Waiting for proxy to stop...");
        while (proxy) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (proxy) {
                QThread::msleep(proxy_stop_poll_ms);
            }
        }
    }
}

void QuorvelApp::continueStopAfterProxy() {
    if (network_map_task_running) {
        // The task's last step on this thread goes on with the teardown.
        stop_waits_for_network_map = true;
        return;
    }
    finishStop();
}

void QuorvelApp::finishStop() {
    if (status() == AppStatus::logout) {
        return;
    }
    setStatus(AppStatus::do_logout);
    if (network_map_task && !network_map_task->isDone()) {
        log_debug("Waiting for network map task to finish...");
        // Safe on this thread: the task's continuations only post here.
        network_map_task->wait();
    }
    if (closing) {
        if (analytics_client != nullptr && !analytics_client->deadlineReached()) {
            // Events tracked since the flush would otherwise wait for the batch timer.
            analytics_client->sendEvents(analytics_flush_limit_s);
            if (analytics_client->hasPendingEvents()) {
                log_debug("Waiting for pending analytics send...");
                return;
            }
        }
        // Quitting drops the queued downloads; the running ones end first (each has a transfer
        // timeout), so that no download writes into the folder of a program that is gone.
        if (icon_cache != nullptr && icon_cache->active_downloads.load() > 0) {
            log_debug("Waiting for icon cache to finish...");
            return;
        }
    }
    log_debug("Logout");
    setAccount(nullptr);
    setStatus(AppStatus::logout);
    emit onLogout();
    releaseSessionObjects();

    stopping = false;
    stop_waits_for_network_map = false;
    emit loggedOut();
    session_started = false;
    if (closing && stop_signalled) {
        // Whatever the window says to a close: the signal ends the program.
        QCoreApplication::exit(0);
    } else if (closing) {
        QCoreApplication::quit();
    } else {
        start(false);
    }
}

void QuorvelApp::releaseSessionObjects() {
    stopSocketShaping();
    traffic_shaper.reset();
    network_map.reset();
    cities.reset();
    setDatacenters(nullptr);
    setIpGroups(nullptr);
    // A server row points at its app, which belongs to the registry being dropped; the registry
    // itself stays a child of this object.
    if (community_servers_model != nullptr) {
        community_servers_model->clear();
    }
    apps_registry = nullptr;
    network_map_task.reset();
    network_map_task_running = false;
    first_measurement = FirstMeasurement::none;
    remote_config_pending = false;
    setFastKeys(nullptr);
    session_id.clear();
    if (game_overlay != nullptr) {
        game_overlay->stop();
    }
    stop_delete_later(ping_monitor);
    if (dns_server) {
        dns_server->stop_resolver();
        dns_server.reset();
    }
    // Blocks until the library's I/O thread has stopped: everything above that posts to it is
    // gone by now.
    if (client_base) {
        client_base->join();
        client_base.reset();
    }
    stop_delete_later(icon_cache);
    stop_delete_later(remote_config);
    if (zombie_closer) {
        zombie_closer->deleteLater();
        zombie_closer = nullptr;
    }
    stop_delete_later(alerts_receiver);
    // Waiting alerts would otherwise run with the next user's account.
    AlertsReceiver::dropPending();
    stop_delete_later(user_messages_receiver);
    stop_delete_later(analytics_client);
    stop_delete_later(event_service);
    connection_report_sink = nullptr;
    if (forced_logout_timer != nullptr) {
        forced_logout_timer->stop();
        stop_delete_later(forced_logout_timer);
    }
    stop_delete_later(ping_rule_monitor);
    stop_delete_later(dns_override);
}

void QuorvelApp::on_mixpanel_events_send_completed() {
    log_debug("Mixpanel events send completed...");
    if (stop_is_logging_out(status())) {
        finishStop();
    }
}

void QuorvelApp::on_icon_cache_completed() {
    log_debug("Icon cache completed...");
    if (stop_is_logging_out(status())) {
        finishStop();
    }
}

void QuorvelApp::handleAuthenticationExpired() {
    if (forced_logout_timer != nullptr) {
        return;
    }
    try {
        show_notification(applicationName(), tr("Your session has expired. Please log in again."),
                          dialog_severity::warning);
        forced_logout_timer = new QTimer(this);
        forced_logout_timer->setObjectName(QStringLiteral("forced_logout"));
        forced_logout_timer->setSingleShot(true);
        connect(forced_logout_timer, &QTimer::timeout, this, [this] { logout(false); });
        forced_logout_timer->start(forced_logout_delay_ms);
        log_warning("Authentication expired, logging out");
    } catch (const std::exception& error) {
        log_error(std::string("Cannot handle the expired authentication: ") + error.what());
    }
}

void QuorvelApp::handlePasswordExpired() {
    show_notification(applicationName(), tr("Your password has expired. Please set a new one."),
                      dialog_severity::warning);
    // The views switch to the password form once the new session is up, and only this once.
    disconnect(password_expiry_connection);
    password_expiry_connection = connect(this, &QuorvelApp::restarted, this, [this] {
        disconnect(password_expiry_connection);
        emit passwordExpired();
    });
    logout(false);
    log_warning("Password expired, logging out");
}

QString QuorvelApp::totalConnectionsKey() const {
    const std::shared_ptr<Account> current = account();
    if (!current) {
        return {};
    }
    // A digest rather than the address: the setting outlives a logout that forgets the e-mail.
    const QByteArray digest =
        QCryptographicHash::hash(current->email.toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1@%2").arg(current->id).arg(QString::fromLatin1(digest.left(16)));
}

void QuorvelApp::loadTotalConnections() {
    total_connections = 0;
    if (storage == nullptr) {
        return;
    }
    const QString key = totalConnectionsKey();
    if (key.isEmpty()) {
        return;
    }
    try {
        const QJsonDocument document =
            QJsonDocument::fromJson(storage->state.total_connections_json.get().toString().toUtf8());
        const QJsonValue value = document.object().value(key);
        // A number with a fraction or out of range reads as 0, like every other non-count.
        if (const qint64 count = value.toInteger(0); count > 0) {
            total_connections = count;
        }
    } catch (const std::exception& error) {
        log_error(std::string("Cannot read the total connections: ") + error.what());
    }
}

void QuorvelApp::saveTotalConnections() {
    if (total_connections == 0 || storage == nullptr) {
        return;
    }
    const QString key = totalConnectionsKey();
    if (key.isEmpty()) {
        return;
    }
    try {
        QJsonObject totals =
            QJsonDocument::fromJson(storage->state.total_connections_json.get().toString().toUtf8()).object();
        totals.insert(key, static_cast<qint64>(total_connections));
        storage->state.total_connections_json.set(
            QString::fromUtf8(QJsonDocument(totals).toJson(QJsonDocument::Compact)));
    } catch (const std::exception& error) {
        log_error(std::string("Cannot save the total connections: ") + error.what());
    }
}

} // namespace quorvel

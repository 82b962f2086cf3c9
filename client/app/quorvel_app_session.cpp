// The application object's part in the start of a login's session: the login's web-service
// clients, the server registry and the apps, and the first route measurement once the apps, the
// interface discovery and the remote configuration are ready.
#include "client/app/build_info.h"
#include "client/app/command_line.h"
#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_data.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/login/account.h"
#include "client/login/initial_data.h"
#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/last_session_data.h"
#include "client/models/recent_apps.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/dns_optimizer.h"
#include "client/pcboost/game_overlay.h"
#include "client/ping/ping_monitor.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/domain_name_server.h"
#include "client/proxy/game_redirector.h"
#include "client/rules/parse_app_rules.h"
#include "client/services/alerts_receiver.h"
#include "client/services/connection_report.h"
#include "client/services/event_service.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/services/user_messages_receiver.h"
#include "client/storage/app_preferences.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"

#include <QPointer>
#include <QSysInfo>

#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>

namespace quorvel {

// What the network-map task prepares off the GUI thread for the apps of one login.
struct NetworkMapTaskResult {
    AppPreferencesMap preferences;
    AppsData apps;
};

struct LoginCities {
    std::unordered_map<std::uint32_t, InitialData::CityEntry> entries;
};

namespace {

std::shared_ptr<NetworkMapTaskResult> run_network_map_task(const InitialData& data, DiskStorage* storage) {
    auto result = std::make_shared<NetworkMapTaskResult>();
    if (storage != nullptr) {
        result->preferences = read_app_preferences(*storage);
    }
    result->apps.datacenters = data.datacenters;
    for (const AppDefinition& definition : data.apps) {
        AppsData::Entry entry;
        if (!definition.rules_text.isEmpty()) {
            try {
                entry.rules = parse_app_rules(static_cast<std::int32_t>(definition.id.value),
                                              definition.rules_text, data.datacenters, data.ip_groups);
            } catch (const std::exception& error) {
                if (logging_enabled()) {
                    log_error_fmt(log_format("Error parsing app #%1% rules: %2%") % definition.id.value %
                                  error.what());
                }
                entry.failed = true;
            }
        }
        result->apps.entries.insert_or_assign(definition.id.value, std::move(entry));
    }
    return result;
}

bool logging_out(AppStatus status) {
    return status == AppStatus::do_logout || status == AppStatus::logout;
}

} // namespace

void QuorvelApp::onLoggedIn(const QString& session_id_) {
    if (dns_server) {
        dns_server->stop_resolver();
    }
    // Its constructor flushes the system's DNS cache, so that the apps' names are asked anew.
    dns_server = std::make_shared<DomainNameServer>();
    session_id = session_id_;
    if (alerts_receiver == nullptr) {
        alerts_receiver = new AlertsReceiver(api(), this);
    }
    loadTotalConnections();
    if (analytics_client == nullptr) {
        AnalyticsSettings settings =
            AnalyticsSettings::built_in(QString::fromStdString(options().eventservice));
        if (analytics_settings) {
            analytics_settings(settings);
        }
        analytics_client = new MixpanelClient(std::move(settings), this);
        connect(analytics_client, &MixpanelClient::events_send_completed, this,
                &QuorvelApp::on_mixpanel_events_send_completed);
    }
    analytics_client->addCommonProperty(
        QStringLiteral("$os"),
        QStringLiteral("%1 %2").arg(QSysInfo::prettyProductName(), QStringLiteral("64-bit")));
    analytics_client->addCommonProperty(QStringLiteral("client_version"),
                                        QString::fromLatin1(client_version));
    // The reports carry this login's account and session, never an earlier one's.
    if (event_service != nullptr) {
        event_service->deleteLater();
    }
    event_service = new EventService(account(), session_id, this);
    connection_report_sink =
        [this](const std::shared_ptr<Connection>& connection, bool is_end,
               const std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>>& sockets) {
            auto* report = new ConnectionReport(
                event_service, is_end ? ConnectionReport::end_report : ConnectionReport::start_report, this);
            connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
            report->create_and_send(*connection, sockets);
        };
    if (user_messages_receiver == nullptr) {
        user_messages_receiver = new UserMessagesReceiver(this);
        ErrorInterface* views = ErrorInterface::instance();
        connect(user_messages_receiver, &UserMessagesReceiver::messageAdded, views,
                &ErrorInterface::userMessageAdded);
        connect(user_messages_receiver, &UserMessagesReceiver::messageUpdated, views,
                &ErrorInterface::userMessageUpdated);
        connect(user_messages_receiver, &UserMessagesReceiver::messageRemoved, views,
                &ErrorInterface::userMessageRemoved);
    }
    if (ping_monitor == nullptr && has_cli_option(cli_option::enable_ping_monitoring)) {
        ping_monitor = new PingMonitor(this);
    }
    requestStats();
    emit loggedIn();
}

void QuorvelApp::userMessageShown(qint64 msg_id) {
    if (user_messages_receiver != nullptr) {
        user_messages_receiver->notifyShown(msg_id);
    }
}

void QuorvelApp::userMessageDismissed(qint64 msg_id) {
    if (user_messages_receiver != nullptr) {
        user_messages_receiver->dontShowAnymore(msg_id);
    }
}

EventService* QuorvelApp::eventService() noexcept {
    const QuorvelApp* app = instance();
    return app != nullptr ? app->event_service : nullptr;
}

std::optional<CityRecord> QuorvelApp::findCity(std::int32_t id) const {
    if (!cities || id < 0) {
        return std::nullopt;
    }
    const auto found = cities->entries.find(static_cast<std::uint32_t>(id));
    if (found == cities->entries.end()) {
        return std::nullopt;
    }
    const auto& entry = found->second;
    return CityRecord{entry.name, entry.country_code, static_cast<std::uint8_t>(entry.continent)};
}

bool QuorvelApp::startNetworkMap(QSharedPointer<InitialData> data) {
    if (network_map || data.isNull()) {
        return false;
    }
    auto taken = std::make_shared<LoginCities>();
    taken->entries.swap(data->cities);
    data->cities.clear();
    cities = std::move(taken);

    auto map = std::make_shared<NetworkMap>();
    map->init(*data);
    network_map = std::move(map);

    apps_registry = new AppsRegistry(this);
    connectAppsRegistry();

    icon_cache = new IconCache(this, storage);
    connect(icon_cache, &IconCache::icon_cache_completed, this, &QuorvelApp::on_icon_cache_completed);

    network_map_task_running = true;
    first_measurement = FirstMeasurement::loading_apps;

    // An earlier login's configuration may still answer; its answer is ignored.
    if (remote_config != nullptr) {
        remote_config->deleteLater();
    }
    remote_config = new RemoteConfig(
        [this]() -> std::optional<QString> {
            const auto current = account();
            return current ? std::optional<QString>(current->country_code) : std::nullopt;
        },
        this);
    remote_config->setSource(remote_config_source);
    RemoteConfig* config = remote_config;
    connect(config, &RemoteConfig::remote_config_available, this,
            [this, config] { onRemoteConfigDone(config); });
    connect(config, &RemoteConfig::remote_config_failed, this,
            [this, config] { onRemoteConfigDone(config); });
    remote_config_pending = true;
    remote_config->fetch();

    // Compared with the current registry when the task is done, never used otherwise: a logout
    // meanwhile has dropped it (the registry itself lives on with the application object).
    AppsRegistry* registry = apps_registry;
    // The logout waits for the task before it lets the icon cache go.
    network_map_task = PoolTask::start([this, registry, data, storage = storage, icons = icon_cache] {
        auto result = run_network_map_task(*data, storage);
        icons->lookup_local_icons(*data);
        post_to_gui_thread(this, [this, registry, data, result] { onAppsLoaded(registry, data, *result); });
        if (!logging_out(status())) {
            post_to_gui_thread(this, [this, registry] { onNetworkMapTaskFinished(registry); });
        }
    });
    setStatus(AppStatus::loading_apps);
    return true;
}

void QuorvelApp::setAnalyticsSettings(std::function<void(AnalyticsSettings&)> adjust) {
    analytics_settings = std::move(adjust);
}

void QuorvelApp::setRemoteConfigSource(std::function<void(RemoteConfig&)> source) {
    remote_config_source = std::move(source);
}

void QuorvelApp::onAppsLoaded(AppsRegistry* registry, const QSharedPointer<InitialData>& data,
                              NetworkMapTaskResult& result) {
    // A logout since the start has dropped this registry, or is dropping it.
    if (registry != apps_registry || logging_out(status())) {
        return;
    }
    if (icon_cache != nullptr) {
        icon_cache->load(*data);
    }
    if (!debugBannersEnabled()) {
        result.apps.services.network_map = network_map;
        // The rules' domain names get their address sets from the answers this server sniffs.
        result.apps.services.domain_name_server = dns_server;
        // The configuration of this login, made before its apps; the capture threads ask too, and
        // the configuration goes only after the proxy has stopped.
        result.apps.services.login_redirected =
            [config = QPointer<RemoteConfig>(remote_config)](libquorvel::AppID id) {
                return !config.isNull() && config->isLoginRedirected(id);
            };
        result.apps.services.make_game_redirector = [](const std::string& app_name, const std::string& source,
                                                       const std::string& destination) {
            return std::shared_ptr<GameRedirectorControl>(
                std::make_shared<GameRedirector>(app_name, source, destination));
        };
        result.apps.services.save_property =
            [registry = QPointer<AppsRegistry>(registry)](libquorvel::AppID id, const QString& name,
                                                          const QVariant& value) {
                if (!registry.isNull()) {
                    registry->save_app_property(id, name.toLatin1().constData(), value);
                }
            };
        registry->load(result.apps, *data, result.preferences);
        if (closing || logging_out(status())) {
            return;
        }
        // The models are made by init; a session can be started without it.
        if (recent_apps != nullptr) {
            recent_apps->load(registry);
        }
        if (last_session != nullptr) {
            last_session->load();
        }
        for (const auto& [key, app] : registry->apps()) {
            if (dns_server) {
                app->create_game_redirectors(dns_server);
            }
            // After the stored choices: the switch they made at load is not a change.
            connectAppSignals(app);
        }
        loadConnectionStartedEvents();
        if (apps_model != nullptr) {
            apps_model->loadApps(registry);
        }
        if (community_servers_model != nullptr) {
            community_servers_model->loadServers(*registry);
        }
    }
    emit appsLoaded();
    disableDeliveryOptimization();

    if (multi_internet_enabled && network_interfaces_model != nullptr) {
        const auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            connect(network_interfaces_model, &NetworkInterfacesModel::finished, this, [this, connection] {
                disconnect(*connection);
                runNetworkMapWhenReady();
            });
        if (network_interfaces_model->startDiscovery(true, true)) {
            log_info("Waiting for multi-internet interfaces discovery to finish...");
            first_measurement = FirstMeasurement::discovering;
            setStatus(AppStatus::discover_network_interfaces);
            return;
        }
        disconnect(*connection);
    }
    runNetworkMapWhenReady();
}

void QuorvelApp::onNetworkMapTaskFinished(AppsRegistry* registry) {
    if (registry != apps_registry || logging_out(status())) {
        return;
    }
    network_map_task_running = false;
    if (stopping && stop_waits_for_network_map) {
        stop_waits_for_network_map = false;
        finishStop();
    }
}

void QuorvelApp::runNetworkMapWhenReady() {
    // Only the apps' load or the end of their discovery lead here, once each login.
    if (first_measurement != FirstMeasurement::loading_apps &&
        first_measurement != FirstMeasurement::discovering) {
        return;
    }
    if (remote_config_pending) {
        log_info("Waiting for remote config...");
        first_measurement = FirstMeasurement::waiting_remote_config;
        setStatus(AppStatus::waiting_remote_config);
        return;
    }
    runNetworkMap();
}

void QuorvelApp::onRemoteConfigDone(RemoteConfig* config) {
    // A configuration of an earlier login answering late.
    if (config != remote_config) {
        return;
    }
    if (config->isAvailable() && storage != nullptr) {
        try {
            storage->state.remote_banners.set(config->bannersJson());
        } catch (const std::exception& error) {
            log_error(std::string("Cannot store the remote banners: ") + error.what());
        }
    }
    // Also after a failed fetch: the override then stays off, but the capture paths find it.
    if (dns_override == nullptr) {
        // Off while the DNS optimizer has a server of its own in use.
        dns_override = new DnsOverride(
            DnsOverride::Sources{.override_server = [server = config->dnsOverrideServer()] { return server; },
                                 .optimizer = std::make_shared<DnsOptimizerInUse>()},
            this);
    }
    remote_config_pending = false;
    if (first_measurement == FirstMeasurement::waiting_remote_config) {
        runNetworkMap();
    }
}

void QuorvelApp::runNetworkMap() {
    if (first_measurement == FirstMeasurement::started) {
        return;
    }
    first_measurement = FirstMeasurement::started;
    if (closing) {
        log_debug("Not running the network map, as app is closing");
        return;
    }
    emit startNetworkMapAfterLogin();
    setStatus(AppStatus::network_map);
    if (remote_config != nullptr && remote_config->isAvailable() && game_overlay != nullptr) {
        game_overlay->applyRemoteConfig(apps_registry, *remote_config);
    } else {
        log_warning("Getting the remote config failed, the overlay will be unvailable");
    }
}

void QuorvelApp::onInitialNetworkMapDone(bool success) {
    log_debug("On initial network map done...");
    if (logging_out(status())) {
        return;
    }
    if (success && apps_registry != nullptr && network_map) {
        for (const auto& [key, app] : apps_registry->apps()) {
            if (!app->is_enabled() || !app->is_static_fs_unreachable()) {
                continue;
            }
            const auto fs_id = app->static_fs_id();
            const auto fs = fs_id ? network_map->find_fs(*fs_id) : nullptr;
            if (fs == nullptr) {
                continue;
            }
            if (logging_enabled()) {
                log_info_fmt(log_format("FS '%1%' unavailable for app #%2%") % fs->name.toStdString() %
                             app->id().value);
            }
            emit ErrorInterface::instance()->displayFsUnavailable(static_cast<int>(app->id().value),
                                                                  app->name(), app->category(), fs->name,
                                                                  QString::fromStdString(fs->country_code));
        }
    }
    // A failed measurement leaves routes to be measured later; the session runs either way.
    setStatus(AppStatus::running);
}

} // namespace quorvel

#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/apps_data.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/login/initial_data.h"
#include "client/rules/parse_app_rules.h"
#include "client/storage/app_preferences.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"

#include <QPointer>

#include <exception>
#include <utility>

namespace quorvel {

// What the network-map task prepares off the GUI thread for the apps of one login.
struct NetworkMapTaskResult {
    AppPreferencesMap preferences;
    AppsData apps;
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

bool QuorvelApp::startNetworkMap(QSharedPointer<InitialData> data) {
    if (network_map || data.isNull()) {
        return false;
    }
    auto map = std::make_shared<NetworkMap>();
    map->init(*data);
    network_map = std::move(map);

    apps_registry = new AppsRegistry(this);
    connectAppsRegistry();

    icon_cache = new IconCache(this, storage);
    connect(icon_cache, &IconCache::icon_cache_completed, this, &QuorvelApp::on_icon_cache_completed);

    // Compared with the current registry when the task is done, never used otherwise: a logout
    // meanwhile has dropped it (the registry itself lives on with the application object).
    AppsRegistry* registry = apps_registry;
    // The logout waits for the task before it lets the icon cache go.
    network_map_task = PoolTask::start([this, registry, data, storage = storage, icons = icon_cache] {
        auto result = run_network_map_task(*data, storage);
        icons->lookup_local_icons(*data);
        post_to_gui_thread(this,
                           [this, registry, data, result] { onNetworkMapTaskDone(registry, data, *result); });
    });
    return true;
}

void QuorvelApp::connectAppsRegistry() {
    connect(apps_registry, &AppsRegistry::error_occurred, this, [](const QString& text) {
        show_error(QCoreApplication::translate("AppsRegistry", "Apps registry error"), text);
    });
    connect(apps_registry, &AppsRegistry::app_region_not_found, this,
            [](App* app, const std::string& fs_name, const std::string& fs_country_code) {
                if (logging_enabled()) {
                    log_info_fmt(log_format("Region '%1%' removed for app #%2%") % fs_name % app->id().value);
                }
                emit ErrorInterface::instance()->displayFsRemoved(
                    static_cast<int>(app->id().value), app->name(), app->category(),
                    QString::fromStdString(fs_name), QString::fromStdString(fs_country_code));
            });
    connect(apps_registry, &AppsRegistry::app_asia_automatic_fs_continent, this, [] {
        log_info("Detected at least one app configured in automatic FS mode with Asia continent");
        emit ErrorInterface::instance()->displayAsiaAutomaticFSDialog();
    });
    connect(apps_registry, &AppsRegistry::app_community_server_not_found, this,
            [](App* app, const std::string& cs_name) {
                if (logging_enabled()) {
                    log_info_fmt(log_format("Community server '%1%' removed for app #%2%") % cs_name %
                                 app->id().value);
                }
                emit ErrorInterface::instance()->displayCustomServerRemoved(static_cast<int>(app->id().value),
                                                                            app->name(), app->category(),
                                                                            QString::fromStdString(cs_name));
            });
}

void QuorvelApp::onNetworkMapTaskDone(AppsRegistry* registry, const QSharedPointer<InitialData>& data,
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
        result.apps.services.save_property =
            [registry = QPointer<AppsRegistry>(registry)](libquorvel::AppID id, const QString& name,
                                                          const QVariant& value) {
                if (!registry.isNull()) {
                    registry->save_app_property(id, name.toLatin1().constData(), value);
                }
            };
        registry->load(result.apps, *data, result.preferences);
    }
    if (closing || logging_out(status())) {
        return;
    }
    emit appsLoaded();
}

void QuorvelApp::onInitialNetworkMapDone(bool /*success*/) {
    log_debug("On initial network map done...");
    if (logging_out(status())) {
        return;
    }
    // A failed measurement leaves routes to be measured later; the session runs either way.
    setStatus(AppStatus::running);
}

void QuorvelApp::endNetworkMap() {
    // The task reads the settings store and the login's data: it must be done before the
    // session's objects go.
    if (network_map_task) {
        network_map_task->wait();
    }
    apps_registry = nullptr;
    if (icon_cache != nullptr) {
        icon_cache->deleteLater();
        icon_cache = nullptr;
    }
    network_map.reset();
}

void QuorvelApp::on_icon_cache_completed() {
    log_info("Icon cache completed...");
    if (logout_waits_for_icons) {
        logout_waits_for_icons = false;
        logout(logout_forget);
    }
}

} // namespace quorvel

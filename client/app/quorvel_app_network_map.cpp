#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/models/community_servers_model.h"
#include "client/proxy/domain_name_server.h"
#include "client/storage/apps_registry.h"
#include "client/storage/icon_cache.h"

namespace quorvel {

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

} // namespace quorvel

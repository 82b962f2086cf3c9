// The application object's reaction to an app being switched on or off, and to the warnings the
// apps registry raises while it applies the stored choices.
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/models/apps_model.h"
#include "client/models/recent_apps.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/storage/apps_registry.h"

#include <QCoreApplication>

#include <string>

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

void QuorvelApp::connectAppSignals(App* app) {
    connect(app, &App::enabled, this, [this, app] { onAppStatusChanged(app); });
    connect(app, &App::disabled, this, [this, app] { onAppStatusChanged(app); });
    connect(app, &App::session_started, this,
            [this, app](std::chrono::steady_clock::time_point, libquorvel::CommunityServerID cs_id) {
                sendConnectionStartedEvent(app, cs_id);
            });
}

void QuorvelApp::onAppStatusChanged(App* app) {
    if (recent_apps != nullptr) {
        recent_apps->updateAppEnabled(app);
    }
    if (apps_model != nullptr) {
        apps_model->updateAppEnabled(app);
    }
    // Only the flow-filter engine acts on a switch; the next proxy reads the flag when it starts.
    if (const auto engine = std::dynamic_pointer_cast<WinpkFilterThread>(winpkfThread())) {
        engine->on_app_status_changed(app);
    }
}

} // namespace quorvel

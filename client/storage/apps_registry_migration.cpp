/*
 * Switches the apps on the pending Asia list to Oceania and, when at least one of them was
 * enabled, asks once for a new ping round instead of once per app.
 */
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/login/network_map_controller.h"
#include "client/storage/apps_registry.h"

namespace quorvel {

void AppsRegistry::migrate_asia_to_oceania() {
    if (pending_asia_apps.empty()) {
        return;
    }
    log_info("[AppsRegistry] Migrating semi-auto apps from Asia to Oceania");
    bool moved_enabled_app = false;
    for (const auto id : pending_asia_apps) {
        App* app = find_app(static_cast<std::int32_t>(id.value));
        if (app == nullptr) {
            continue;
        }
        if (logging_enabled()) {
            log_info_fmt(log_format("[AppsRegistry] Migrating App #%1% (%2%) from Asia to Oceania") %
                         id.value % app->name().toStdString());
        }
        // One enabled app is enough to set the flag, and later disabled ones do not clear it.
        moved_enabled_app = app->is_enabled() || moved_enabled_app;
        // The app's writer stores the new choice.
        app->set_dynamic_fs_continent(libquorvel::continent::oceania);
    }
    if (moved_enabled_app) {
        if (auto* controller = NetworkMapController::instance()) {
            controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::Initial, {}, 1);
        }
    }
    // The empty list makes the next call return at the top.
    pending_asia_apps.clear();
}

} // namespace quorvel

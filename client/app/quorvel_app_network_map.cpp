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

void QuorvelApp::endNetworkMap() {
    // The task reads the settings store and the login's data: it must be done before the
    // session's objects go.
    if (network_map_task) {
        network_map_task->wait();
    }
    // A server row points at its app, which belongs to the registry being dropped.
    if (community_servers_model != nullptr) {
        community_servers_model->clear();
    }
    apps_registry = nullptr;
    network_map_task_running = false;
    first_measurement = FirstMeasurement::none;
    remote_config_pending = false;
    if (dns_server) {
        dns_server->stop_resolver();
        dns_server.reset();
    }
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

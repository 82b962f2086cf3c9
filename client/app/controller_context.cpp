/*
 * Fills a ControllerContext with callbacks through which view controllers reach the running
 * application. The callbacks capture nothing: those that need QuorvelApp ask for its instance when
 * they are called, so the context can be built before that object exists and copied freely. When
 * the application or the part asked for is missing, the answer is null, an empty optional, false
 * or a default record, so callers check the result and not the callback. Members that are not
 * assigned here keep what the header gives them, which for start_ping_task and
 * make_community_server_pinger is an empty function.
 */
#include "client/app/controller_context.h"

#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_map_controller.h"
#include "client/models/fs_list_model.h"
#include "client/models/game_page_network_interfaces_model.h"
#include "client/models/recent_apps.h"
#include "client/pcboost/game_overlay.h"
#include "client/ping/datacenter_pinger.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"

#include <utility>

namespace quorvel {

ControllerContext application_context() {
    ControllerContext context;
    // The return type is spelled out because the body returns both nullptr and a pointer, two
    // types that deduction would reject.
    context.find_app = [](std::int32_t id) -> App* {
        const auto* app = QuorvelApp::instance();
        if (app == nullptr || app->appsRegistry() == nullptr) {
            return nullptr;
        }
        return app->appsRegistry()->find_app(id);
    };
    context.apps_ready = [] {
        const auto* app = QuorvelApp::instance();
        return app != nullptr && app->appsRegistry() != nullptr;
    };
    context.find_city = [](std::int32_t id) -> std::optional<CityRecord> {
        const auto* app = QuorvelApp::instance();
        return app == nullptr ? std::nullopt : app->findCity(id);
    };
    // The caller shares ownership, so an account in use stays alive through a logout; kept for
    // longer, it may describe a login that has ended.
    context.account = []() -> std::shared_ptr<const Account> {
        const auto* app = QuorvelApp::instance();
        return app == nullptr ? nullptr : app->account();
    };
    // A plain pointer, unlike the account: holding it extends no lifetime, so fetch it again for
    // each use.
    context.storage = []() -> DiskStorage* {
        const auto* app = QuorvelApp::instance();
        return app == nullptr ? nullptr : app->diskStorage();
    };
    context.make_pinger = make_datacenter_pinger;
    context.network_map = []() -> std::shared_ptr<const NetworkMap> {
        const auto* app = QuorvelApp::instance();
        return app == nullptr ? nullptr : app->networkMap();
    };
    context.estimate_fs_ping = &quorvel::estimate_fs_ping;
    // Without an application object the handler is dropped and nothing connects it later. Each
    // call adds a connection, so registering the same handler twice runs it twice per logout.
    context.on_logged_out = [](QObject* receiver, std::function<void()> handler) {
        if (auto* app = QuorvelApp::instance()) {
            QObject::connect(app, &QuorvelApp::loggedOut, receiver, std::move(handler));
        }
    };
    context.network_map_controller = [] { return NetworkMapController::instance(); };
    context.find_community_server = [](std::uint32_t id) -> std::shared_ptr<CommunityServer> {
        const auto* app = QuorvelApp::instance();
        if (app == nullptr || app->appsRegistry() == nullptr) {
            return nullptr;
        }
        return app->appsRegistry()->find_community_server(libquorvel::CommunityServerID(id));
    };
    context.add_recent_app = [](App* added) {
        const auto* app = QuorvelApp::instance();
        if (app != nullptr && app->recentApps() != nullptr) {
            app->recentApps()->add(added);
        }
    };
    context.proxy_running = [] {
        const auto* app = QuorvelApp::instance();
        return app != nullptr && app->hasProxy();
    };
    context.overlay_supports_app = [](const App& candidate) {
        const auto* app = QuorvelApp::instance();
        return app != nullptr && app->gameOverlay() != nullptr &&
               app->gameOverlay()->isAppSupported(&candidate);
    };
    context.multi_internet_enabled = [] {
        const auto* app = QuorvelApp::instance();
        return app != nullptr && app->multiInternetEnabled();
    };
    // The game page's list of connections, whose chosen row picks the diagram's routes.
    context.network_interface_row = [](int row) -> NetworkInterfaceRow {
        const auto* app = QuorvelApp::instance();
        const auto* rows = app == nullptr ? nullptr : app->gamePageNetworkInterfacesModel();
        // The default record has the kind no_list, so a missing model can be told from a list
        // without a matching row.
        return rows == nullptr ? NetworkInterfaceRow{} : rows->routeRow(row);
    };
    context.client_base = []() -> std::shared_ptr<ClientBase> {
        const auto* app = QuorvelApp::instance();
        return app == nullptr ? nullptr : app->clientBase();
    };
    context.ipv6_test_target = [] {
        Ipv6TestTarget target;
        const auto* app = QuorvelApp::instance();
        const DiskStorage* storage = app == nullptr ? nullptr : app->diskStorage();
        if (storage != nullptr) {
            // Only the host comes from the settings; port 80 and the 3000 ms timeout are the
            // struct's defaults. Without storage the host stays empty.
            target.host = storage->routes.ipv6_test_host.get().toString();
        }
        return target;
    };
    return context;
}

} // namespace quorvel

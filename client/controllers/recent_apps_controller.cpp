/*
 * Turns the application's list of recently used apps into a JSON array for the views and carries
 * out their requests to switch, add or remove an app. The array is a snapshot: refreshRecentApps()
 * rebuilds it when the list reports a change, when an app's route selection changes while the
 * status is running, and after a switch made here. Switching on may be put off until a network-map
 * run completes. The application is reached through a set of services, and the code copes with
 * each of them being absent.
 */
#include "client/controllers/recent_apps_controller.h"

#include "client/app/controller_context.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/login/network_map_controller.h"
#include "client/models/recent_apps.h"
#include "client/storage/disk_storage.h"

#include <QJsonObject>
#include <QString>

#include <utility>

namespace quorvel {

namespace {

// North America, South America, Europe, Asia and Africa. Once exactly these have been measured,
// the user's smart-optimisation choice decides; with Oceania measured as well the routes are
// measured again, as before any measurement.
constexpr std::uint8_t five_continents = 31;

// A method without a case here gives an empty string.
QString route_selection_text(App::RouteSelectionMethod method) {
    switch (method) {
    case App::RouteSelectionMethod::dynamic_fs:
        return QStringLiteral("auto");
    case App::RouteSelectionMethod::static_fs:
        return QStringLiteral("manual");
    case App::RouteSelectionMethod::community_server:
        return QStringLiteral("community_server");
    default:
        return QString();
    }
}

QJsonObject app_entry(const App& app) {
    const auto id = static_cast<qint64>(app.id().value);
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), app.name()},
        {QStringLiteral("category"), app.category()},
        {QStringLiteral("routeSelection"), route_selection_text(app.route_selection_method())},
        {QStringLiteral("serverUnavailable"), app.is_static_fs_unreachable()},
        {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(id)},
        {QStringLiteral("enabled"), app.is_enabled()},
    };
}

} // namespace

RecentAppsServices application_recent_apps_services() {
    const ControllerContext context = application_context();
    RecentAppsServices services;
    const QuorvelApp* app = QuorvelApp::instance();
    // Taken once, so the application object must exist before the controller is built for the list
    // to be found. The network map controller and the status are looked up at each call instead.
    services.recent_apps = app != nullptr ? app->recentApps() : nullptr;
    services.find_app = context.find_app;
    services.storage = context.storage;
    services.network_map_controller = [] { return NetworkMapController::instance(); };
    services.status = [] {
        const QuorvelApp* running = QuorvelApp::instance();
        return running != nullptr ? running->status() : AppStatus::initialized;
    };
    return services;
}

RecentAppsController::RecentAppsController(QObject* parent)
    : RecentAppsController(application_recent_apps_services(), parent) {
}

RecentAppsController::RecentAppsController(RecentAppsServices services_, QObject* parent)
    : QObject(parent)
    , services(std::move(services_)) {
    refreshRecentApps();
    if (services.recent_apps != nullptr) {
        connect(services.recent_apps, &RecentApps::changed, this, &RecentAppsController::refreshRecentApps);
    }
}

void RecentAppsController::refreshRecentApps() {
    // Deleting the previous context drops every per-app connection of the previous refresh.
    if (connection_context != nullptr) {
        // Deferred because this refresh may have been started by a connection whose context is
        // this very object. Its connections last until the event loop deletes it.
        connection_context->deleteLater();
    }
    connection_context = new QObject(this);
    recent_apps = QJsonArray();
    if (services.recent_apps != nullptr) {
        services.recent_apps->forEach([this](App* app) {
            connect(app, &App::route_selection_method_changed, connection_context, [this] {
                // Checked when the signal arrives, not when connecting, so one connection serves
                // through changes of status.
                if (services.status && services.status() == AppStatus::running) {
                    refreshRecentApps();
                }
            });
            recent_apps.append(app_entry(*app));
            // True continues the walk over the list; findRecentApp() returns false to end it at
            // the first match.
            return true;
        });
    }
    emit recentAppsChanged(recent_apps);
}

App* RecentAppsController::findRecentApp(int app_id) const {
    App* found = nullptr;
    if (services.recent_apps != nullptr) {
        services.recent_apps->forEach([&found, app_id](App* app) {
            // Compared in 64 bits, so an id just above the int range, such as 2147483648, is not
            // narrowed into a negative number that could match.
            if (static_cast<qint64>(app->id().value) == app_id) {
                found = app;
                return false;
            }
            return true;
        });
    }
    return found;
}

// Searches the registry rather than the recent list, since an app about to be added is not in that
// list yet.
App* RecentAppsController::findRegisteredApp(int app_id) const {
    return services.find_app ? services.find_app(app_id) : nullptr;
}

bool RecentAppsController::measureBeforeEnabling() const {
    const NetworkMapController* controller =
        services.network_map_controller ? services.network_map_controller() : nullptr;
    // With a value of 15 or 63 the routes are measured whatever the setting says. With 31 the
    // setting decides: true measures first, false lets the app go on at once. Without a database
    // the answer is to measure.
    if (controller == nullptr || controller->measured_continents() != five_continents) {
        return true;
    }
    const DiskStorage* storage = services.storage ? services.storage() : nullptr;
    return storage == nullptr || storage->routes.smart_optimization2.get().toBool();
}

bool RecentAppsController::setAppEnabled(int app_id, bool enabled) {
    log_debug_fmt(log_format("Recent app %1%: enabled=%2%") % app_id % enabled);
    App* app = findRecentApp(app_id);
    if (app == nullptr) {
        log_error_fmt(log_format("Recent app %1% not found") % app_id);
        return false;
    }
    // Nothing to switch, so neither the app nor the array is touched and the call still counts as
    // a success.
    if (app->is_enabled() == enabled) {
        return true;
    }
    if (enabled) {
        // Asked only when switching on; an app without a final-server choice can still be switched
        // off.
        if (!app->is_fs_defined()) {
            return false;
        }
        NetworkMapController* controller =
            services.network_map_controller ? services.network_map_controller() : nullptr;
        if (controller != nullptr && measureBeforeEnabling()) {
            // Whichever run completes next switches the app on, even a failed one: the user asked
            // for it, and the routes measured so far still serve.
            connect(
                controller, &NetworkMapController::networkMapCompleted, app,
                [app](bool success) {
                    log_info_fmt(log_format("Recent app, network map completed: result=%1%") % success);
                    // The app is also the connection's context, so if it is destroyed while
                    // waiting, Qt drops the connection and this pointer is not used.
                    app->enable();
                },
                Qt::SingleShotConnection);
            // Scheduled after connecting, so that even a run completing at once would reach the
            // handler.
            controller->schedule_ping_for_app(RoutesOptimizationReason::SelectionChanged, app);
        } else {
            // Without a network map controller no run would ever complete.
            app->enable();
        }
    } else {
        app->disable();
    }
    // The array holds a copy of the enabled state, so it is rebuilt for the views to see the
    // switch.
    refreshRecentApps();
    return true;
}

// An id the registry does not know is ignored. The array is not changed here but when the list
// emits its changed signal.
void RecentAppsController::addApp(int app_id) {
    App* app = findRegisteredApp(app_id);
    if (app != nullptr && services.recent_apps != nullptr) {
        services.recent_apps->add(app);
    }
}

bool RecentAppsController::removeApp(int app_id) {
    App* app = findRegisteredApp(app_id);
    // Evaluated left to right, so remove() is reached only with both an app and a list; otherwise
    // the result is false.
    return app != nullptr && services.recent_apps != nullptr && services.recent_apps->remove(app);
}

} // namespace quorvel

#include "moc_recent_apps_controller.cpp"

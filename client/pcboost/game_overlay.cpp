#include "client/pcboost/game_overlay.h"

#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "client/services/remote_config.h"
#include "client/storage/apps_registry.h"
#include "platform/processes.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

GameOverlay::Services with_system_defaults(GameOverlay::Services services) {
    if (!services.windows) {
        services.windows = platform::desktop_window_system();
    }
    if (!services.image_name) {
        services.image_name = [](std::uint32_t pid) {
            return QString::fromStdString(platform::ProcessTable().program_image_name(pid)).toStdU16String();
        };
    }
    if (!services.hud_window) {
        services.hud_window = []() -> platform::WindowId {
            const QuorvelApp* app = QuorvelApp::instance();
            return app != nullptr ? static_cast<platform::WindowId>(app->hudWindowId()) : 0;
        };
    }
    if (!services.connections) {
        services.connections = []() -> std::vector<std::shared_ptr<Connection>> {
            const QuorvelApp* app = QuorvelApp::instance();
            return app != nullptr ? app->connections() : std::vector<std::shared_ptr<Connection>>{};
        };
    }
    if (!services.active_connection) {
        services.active_connection = [](std::uint32_t app_id) -> std::shared_ptr<Connection> {
            const ConnectionsModel* model = ConnectionsModel::instance();
            return model != nullptr ? model->activeConnectionOfApp(app_id) : nullptr;
        };
    }
    return services;
}

std::uint32_t overlay_app_id(const App* app) {
    return app->id().value;
}

} // namespace

template <typename Value, typename Signal>
void GameOverlay::store(Value& stored, Value value, Signal changed) {
    if (stored != value) {
        stored = value;
        emit(this->*changed)(value);
    }
}

const std::vector<GameOverlay::TableRow>& GameOverlay::executable_table() {
    static const std::vector<TableRow> table{
        {1518, {QStringLiteral("TL.exe")}},
        {1961, {QStringLiteral("TL.exe")}},
        {4121, {QStringLiteral("Aion2.exe")}},
        {4122, {QStringLiteral("Aion2.exe")}},
        {3950, {QStringLiteral("PioneerGame.exe")}},
        {36,
         {QStringLiteral("blackdesert32.exe"), QStringLiteral("blackdesert64.exe"),
          QStringLiteral("blackdesert32.bin"), QStringLiteral("blackdesert64.bin")}},
    };
    return table;
}

GameOverlay::GameOverlay(QObject* parent) : GameOverlay(Services{}, parent) {
}

GameOverlay::GameOverlay(Services overlay_services, QObject* parent)
    : QObject(parent)
    , services(with_system_defaults(std::move(overlay_services))) {
}

GameOverlay::~GameOverlay() = default;

void GameOverlay::applyRemoteConfig(AppsRegistry* registry, const RemoteConfig& config) {
    applyOverlayConfig(
        [registry](std::int32_t id) { return registry != nullptr ? registry->find_app(id) : nullptr; },
        config.overlayConfig());
}

void GameOverlay::applyOverlayConfig(const std::function<App*(std::int32_t)>& find_app,
                                     const OverlayConfig& config) {
    stop();
    for (const TableRow& row : executable_table()) {
        if (!config.hasApp(row.app_id)) {
            continue;
        }
        if (App* app = find_app(row.app_id)) {
            addApp(app, row.executables);
        }
    }
    if (supported.empty()) {
        if (logging_enabled()) {
            log_info("[Overlay] No apps supported");
        }
        return;
    }
    poll();
    bool usable_found = false;
    for (App* app : supported) {
        if (!isOverlayUsable(app)) {
            continue;
        }
        usable_found = true;
        if (isForegroundApp(app)) {
            current = app;
            emit show();
            break;
        }
    }
    if (usable_found) {
        startListening();
    }
    store(enabled_, usable_found, &GameOverlay::enabledChanged);
}

void GameOverlay::addApp(App* app, const std::vector<QString>& names) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Overlay] Add app: #%1% - %2%") % overlay_app_id(app) %
                      app->name().toStdString());
    }
    const auto changed = [this, app] { onAppChanged(app); };
    app_signals.push_back(connect(app, &App::enabled, this, changed));
    app_signals.push_back(connect(app, &App::disabled, this, changed));
    app_signals.push_back(connect(app, &App::enable_overlay_changed, this, changed));
    supported.push_back(app);
    for (const QString& name : names) {
        executables[name.toLower()].push_back(app);
    }
}

bool GameOverlay::isAppSupported(const App* app) const {
    return app != nullptr && std::find(supported.begin(), supported.end(), app) != supported.end();
}

bool GameOverlay::isOverlayUsable(const App* app) const {
    return app->overlay_enabled() && isAppSupported(app);
}

App* GameOverlay::findAppForProcess(const QString& executable) const {
    const auto found = executables.constFind(executable);
    if (found == executables.constEnd()) {
        return nullptr;
    }
    const auto log_found = [&executable](const char* pattern, const App* app) {
        if (logging_enabled()) {
            log_debug_fmt(log_format(pattern) % overlay_app_id(app) % app->name().toStdString() %
                          executable.toStdString());
        }
    };
    for (App* app : *found) {
        if (isOverlayUsable(app) && app->active_connections() != 0) {
            log_found("[Overlay] Found proxifying app #%1% (%2%) for process %3%", app);
            return app;
        }
    }
    for (App* app : *found) {
        if (isOverlayUsable(app)) {
            log_found("[Overlay] Found non-proxifying app #%1% (%2%) for process %3%", app);
            return app;
        }
    }
    return nullptr;
}

bool GameOverlay::isForegroundApp(const App* app) const {
    return foreground_fullscreen && findAppForProcess(foreground_executable) == app;
}

bool GameOverlay::isFullscreenWindow(platform::WindowId window, int& x, int& y) const {
    const auto monitor = services.windows->monitor_rect(window);
    if (!monitor) {
        return false;
    }
    x = monitor->left;
    y = monitor->top;
    const auto rect = services.windows->window_rect(window);
    return rect && *rect == *monitor;
}

void GameOverlay::poll() {
    updatePing();
    const platform::WindowId window = services.windows->active_window();
    // No window in front is not the overlay's window, even before the overlay has one.
    if (window != 0 && window == services.hud_window()) {
        return;
    }
    int x = 0;
    int y = 0;
    const bool fullscreen = isFullscreenWindow(window, x, y);
    if (window == foreground_window && fullscreen == foreground_fullscreen && x == screen_x &&
        y == screen_y) {
        return;
    }
    foreground_window = window;
    foreground_pid = window != 0 ? services.windows->window_process(window) : 0;
    foreground_executable = foreground_pid != 0
                                ? QString::fromStdU16String(services.image_name(foreground_pid)).toLower()
                                : QString();
    candidate = findAppForProcess(foreground_executable);
    foreground_fullscreen = fullscreen;
    store(screen_x, x, &GameOverlay::screenXChanged);
    store(screen_y, y, &GameOverlay::screenYChanged);
    if (logging_enabled()) {
        log_debug_fmt(
            log_format("[Overlay] Foreground process changed: %1% (%2%) - fullscreen=%3%, screen=(%4%,%5%)") %
            foreground_pid % foreground_executable.toStdString() % (fullscreen ? 1 : 0) % x % y);
    }
    App* target = fullscreen ? candidate : nullptr;
    if (target == current) {
        return;
    }
    if (target != nullptr) {
        if (logging_enabled()) {
            log_debug_fmt(log_format("[Overlay] App #%1% (%2%) is now active") % overlay_app_id(target) %
                          target->name().toStdString());
        }
        activateApp(target);
    } else {
        if (logging_enabled()) {
            log_debug("[Overlay] Overlay app is not in active anymore");
        }
        deactivate();
    }
}

void GameOverlay::activateApp(App* app) {
    store(app_pid, foreground_pid, &GameOverlay::appPidChanged);
    current = app;
    emit show();
    for (const auto& connection : services.connections()) {
        if (connection->app == app && connection->current_connection.load() != 0) {
            store(app_ping, connection->last_rtt().value_or(0), &GameOverlay::appPingChanged);
            break;
        }
    }
}

void GameOverlay::deactivate() {
    store(app_pid, std::uint32_t{0}, &GameOverlay::appPidChanged);
    current = nullptr;
    emit hide();
}

void GameOverlay::updatePing() {
    int ping = 0;
    if (current != nullptr) {
        if (const auto connection = services.active_connection(overlay_app_id(current))) {
            ping = connection->last_rtt().value_or(0);
        }
    }
    store(app_ping, ping, &GameOverlay::appPingChanged);
}

void GameOverlay::onAppChanged(App* app) {
    const bool usable = isOverlayUsable(app);
    if (!usable) {
        updateEnabled();
    } else {
        startListening();
        store(enabled_, true, &GameOverlay::enabledChanged);
    }
    if (app == current && !usable) {
        current = nullptr;
        emit hide();
    } else if (app != current && usable && isForegroundApp(app)) {
        activateApp(app);
    }
}

void GameOverlay::updateEnabled() {
    const bool any_on = std::any_of(supported.begin(), supported.end(),
                                    [](const App* app) { return app->overlay_enabled(); });
    store(enabled_, any_on, &GameOverlay::enabledChanged);
}

void GameOverlay::startListening() {
    if (poll_timer != nullptr) {
        return;
    }
    if (logging_enabled()) {
        log_debug("[Overlay] Listening for foreground app changes");
    }
    poll_timer = new QTimer(this);
    connect(poll_timer, &QTimer::timeout, this, &GameOverlay::poll);
    poll_timer->start(services.poll_interval);
}

void GameOverlay::stop() {
    if (poll_timer != nullptr) {
        poll_timer->stop();
        poll_timer->deleteLater();
        poll_timer = nullptr;
    }
    // A configuration applied again must not hear the apps twice, nor released apps at all.
    for (const auto& connection : app_signals) {
        disconnect(connection);
    }
    app_signals.clear();
    supported.clear();
    executables.clear();
    candidate = nullptr;
    deactivate();
}

} // namespace quorvel

#include "moc_game_overlay.cpp"

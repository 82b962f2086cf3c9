#pragma once

#include "platform/desktop_windows.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace quorvel {

class App;
class AppsRegistry;
class Connection;
class RemoteConfig;
struct OverlayConfig;

// Decides when the in-game overlay is shown: twice a second it looks at the window in front, and
// when that window covers its monitor and belongs to a supported game whose overlay switch is on,
// it publishes the game's process, the monitor's corner and the game's ping and emits `show`;
// when the game leaves the front or fullscreen, `hide`. GUI thread.
class GameOverlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
    Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
    Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)
    Q_PROPERTY(std::uint32_t appPid READ appPid NOTIFY appPidChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    // What the watcher looks at; each missing one is this machine's.
    struct Services {
        std::shared_ptr<platform::WindowSystem> windows;
        // The file name of the program a process runs; empty when unknown.
        std::function<std::u16string(std::uint32_t pid)> image_name;
        // The overlay's own window, which in front changes nothing.
        std::function<platform::WindowId()> hud_window;
        // The application's open connections, in opening order.
        std::function<std::vector<std::shared_ptr<Connection>>()> connections;
        // The connections model's current connection of the app; null without a model.
        std::function<std::shared_ptr<Connection>(std::uint32_t app_id)> active_connection;
        std::chrono::milliseconds poll_interval{500};
    };

    // The games that can show the overlay, with their executables' file names.
    struct TableRow {
        std::int32_t app_id;
        std::vector<QString> executables;
    };
    [[nodiscard]] static const std::vector<TableRow>& executable_table();

    explicit GameOverlay(QObject* parent = nullptr);
    GameOverlay(Services services, QObject* parent);
    ~GameOverlay() override;

    // Rebuilds the supported apps, the table's games the configuration lists and the registry
    // holds, and starts watching when one of them has its switch on.
    void applyRemoteConfig(AppsRegistry* registry, const RemoteConfig& config);
    void applyOverlayConfig(const std::function<App*(std::int32_t)>& find_app, const OverlayConfig& config);
    [[nodiscard]] bool isAppSupported(const App* app) const;
    // Stops watching and forgets the supported apps; the overlay is hidden.
    void stop();

    // One look at the window in front; the poll timer calls it.
    void poll();

    [[nodiscard]] int appPing() const noexcept { return app_ping; }
    [[nodiscard]] int screenX() const noexcept { return screen_x; }
    [[nodiscard]] int screenY() const noexcept { return screen_y; }
    [[nodiscard]] std::uint32_t appPid() const noexcept { return app_pid; }
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    [[nodiscard]] bool listening() const noexcept { return poll_timer != nullptr; }

signals:
    void appPingChanged(int value);
    void screenXChanged(int value);
    void screenYChanged(int value);
    void appPidChanged(std::uint32_t value);
    void enabledChanged(bool value);
    void show();
    void hide();

private:
    void addApp(App* app, const std::vector<QString>& executables);
    [[nodiscard]] App* findAppForProcess(const QString& executable) const;
    [[nodiscard]] bool isOverlayUsable(const App* app) const;
    [[nodiscard]] bool isForegroundApp(const App* app) const;
    [[nodiscard]] bool isFullscreenWindow(platform::WindowId window, int& x, int& y) const;
    void activateApp(App* app);
    void deactivate();
    void onAppChanged(App* app);
    void updateEnabled();
    void startListening();
    void updatePing();

    // Stores the value and emits the signal when it changed.
    template <typename Value, typename Signal>
    void store(Value& stored, Value value, Signal changed);

    Services services;
    int app_ping = 0;
    int screen_x = 0;
    int screen_y = 0;
    std::uint32_t app_pid = 0;
    bool enabled_ = false;
    std::vector<App*> supported;
    QHash<QString, std::vector<App*>> executables;
    std::vector<QMetaObject::Connection> app_signals;
    App* current = nullptr;
    std::uint32_t foreground_pid = 0;
    QString foreground_executable;
    bool foreground_fullscreen = false;
    platform::WindowId foreground_window = 0;
    App* candidate = nullptr;
    QTimer* poll_timer = nullptr;
};

} // namespace quorvel

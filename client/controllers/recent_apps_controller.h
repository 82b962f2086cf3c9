#pragma once

#include "client/app/app_status.h"

#include <QJsonArray>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>

namespace quorvel {

class App;
class DiskStorage;
class NetworkMapController;
class RecentApps;

// What the recent apps controller reaches of the application; a test gives its own.
struct RecentAppsServices {
    // The application's list; null when there is none.
    RecentApps* recent_apps = nullptr;
    // The app of the current apps registry with the id; null without a registry or app.
    std::function<App*(std::int32_t)> find_app;
    // The settings database; null when there is none.
    std::function<DiskStorage*()> storage;
    // The process-wide network map controller; null while none exists.
    std::function<NetworkMapController*()> network_map_controller;
    std::function<AppStatus()> status;
};

// The services of the running application.
[[nodiscard]] RecentAppsServices application_recent_apps_services();

// The connection bar's list of recently used apps, rendered as JSON for the views, with a switch
// per app. Switching an app on may first measure its routes: the app then goes on when the next
// network-map run completes. The list itself belongs to the application's RecentApps. GUI thread
// only.
class RecentAppsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QJsonArray recentApps READ recentApps NOTIFY recentAppsChanged)

public:
    // Reaches the running application.
    explicit RecentAppsController(QObject* parent = nullptr);
    explicit RecentAppsController(RecentAppsServices services, QObject* parent = nullptr);

    [[nodiscard]] QJsonArray recentApps() const { return recent_apps; }

    // False when the app is not listed or cannot be switched on for want of a final-server
    // choice; true once the switch is done or waits for a network-map run.
    Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
    Q_INVOKABLE void addApp(int app_id);
    Q_INVOKABLE bool removeApp(int app_id);

signals:
    void recentAppsChanged(QJsonArray connectionBar);

private:
    void refreshRecentApps();
    // Whether the app's routes are to be measured before it is switched on.
    [[nodiscard]] bool measureBeforeEnabling() const;
    [[nodiscard]] App* findRecentApp(int app_id) const;
    [[nodiscard]] App* findRegisteredApp(int app_id) const;

    RecentAppsServices services;
    QJsonArray recent_apps;
    // Owns the per-app connections of the latest refresh; replaced by the next one.
    QObject* connection_context = nullptr;
};

} // namespace quorvel

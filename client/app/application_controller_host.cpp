/*
 * Lets a controller work against the abstract AppControllerHost while the answers come from a
 * QuorvelApp. Calls go inwards, to the application or to a part fetched from it for that call, and
 * a part that is absent gives a neutral answer such as false, 0, null or an empty text. Signals go
 * outwards: the constructor ties those of the application, its apps model, its overlay and its
 * network list to the host's own. The concrete class stays private here, and other code gets one
 * through the factory function at the end.
 */
#include "client/app/application_controller_host.h"

#include "client/app/quorvel_app.h"
#include "client/controllers/app_controller_host.h"
#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/game_overlay.h"
#include "client/proxy/driver_detection.h"
#include "client/services/event_service.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/storage/apps_registry.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QWindow>

#include <type_traits>

namespace quorvel {

namespace {

class ApplicationControllerHost : public AppControllerHost {
public:
    // Passes on the application's signals.
    explicit ApplicationControllerHost(QuorvelApp& app, QObject* parent = nullptr);

    bool startProxy() override;
    void stopProxy() override;
    [[nodiscard]] bool proxyHeld() const override;
    [[nodiscard]] bool isClosing() const override;
    [[nodiscard]] bool isStaging() const override;
    [[nodiscard]] QString statsJson() const override;
    [[nodiscard]] bool hasEnabledApps() const override;
    [[nodiscard]] int communityServerCount() const override;
    [[nodiscard]] bool overlayEnabled() const override;
    [[nodiscard]] std::optional<QString> remoteConfigText(const QString& key) const override;
    [[nodiscard]] LastSessionData* lastSessionData() const override;
    [[nodiscard]] DiskStorage* storage() const override;
    [[nodiscard]] App* findApp(int id) const override;
    bool migrateAppsFromAsiaToOceania() override;
    [[nodiscard]] std::optional<DivertDriver> selectDivertDriver() const override;
    [[nodiscard]] bool isDriverAvailable(DivertDriver driver) const override;
    [[nodiscard]] bool isWinDivertRunning() const override;
    [[nodiscard]] bool isDrWebFirewallRunning() const override;
    [[nodiscard]] bool shortcutsEnabled() const override;
    [[nodiscard]] bool debugBannersEnabled() const override;
    [[nodiscard]] QString portalApiUrl() const override;
    [[nodiscard]] QString eventService() const override;
    [[nodiscard]] QWindow* mainWindow() const override;
    bool openExternalUrl(const QUrl& url) override;
    bool track(const QByteArray& event, const AnalyticsProperties& properties) override;
    bool profileSet(const AnalyticsProperties& properties) override;

private:
    // Held by reference and not owned: the application must outlive this host, since nearly every
    // method goes through it.
    QuorvelApp& app;
};

} // namespace

// track and profileSet pass their argument on without converting it, so a change to either type
// has to stop the build here.
static_assert(std::is_same_v<AnalyticsProperties, MixpanelClient::Properties>,
              "the controller's pairs go to the analytics client unchanged");

// Signals are connected straight to signals, so each one is sent on with its arguments and no slot
// in between. Qt drops a connection when either end is destroyed, so nothing is disconnected by
// hand.
ApplicationControllerHost::ApplicationControllerHost(QuorvelApp& app_, QObject* parent)
    : AppControllerHost(parent)
    , app(app_) {
    connect(&app, &QuorvelApp::proxy_started, this, &AppControllerHost::proxyStarted);
    connect(&app, &QuorvelApp::proxy_stopped, this, &AppControllerHost::proxyStopped);
    connect(&app, &QuorvelApp::appsLoaded, this, &AppControllerHost::appsLoaded);
    connect(&app, &QuorvelApp::quorvelStatsJsonChanged, this, &AppControllerHost::statsJsonChanged);
    connect(&app, &QuorvelApp::newLogLine, this, &AppControllerHost::newLogLine);
    connect(&app, &QuorvelApp::passwordExpired, this, &AppControllerHost::passwordExpired);
    // This part and the two below are looked up once, here. They must exist before the host is
    // made for their changes to be relayed, whereas the getters look again on every call.
    if (app.appsModel() != nullptr) {
        connect(app.appsModel(), &AppsModel::hasEnabledAppsChanged, this,
                &AppControllerHost::hasEnabledAppsChanged);
    }
    if (app.gameOverlay() != nullptr) {
        connect(app.gameOverlay(), &GameOverlay::enabledChanged, this,
                &AppControllerHost::overlayEnabledChanged);
    }
    if (NetworkInterfacesModel* interfaces = app.networkInterfacesModel()) {
        connect(interfaces, &NetworkInterfacesModel::hasInternetConnectionChanged, this,
                &AppControllerHost::hasInternetConnectionChanged);
        connect(interfaces, &NetworkInterfacesModel::multiInternetActiveInterfacesChanged, this,
                &AppControllerHost::multiInternetActiveInterfacesChanged);
        connect(interfaces, &NetworkInterfacesModel::multiInternetDisconnectedInterfaceChanged, this,
                &AppControllerHost::multiInternetDisconnectedInterfaceChanged);
        // The controller assumes a connection until told otherwise; once it listens, it hears the
        // list's own verdict.
        QMetaObject::invokeMethod(
            this,
            [this, interfaces = QPointer<NetworkInterfacesModel>(interfaces)] {
                // Runs from the event loop, after the code that made the host has had its chance
                // to connect. The state is read now, not when the call was queued. The guarded
                // pointer is null if the list has gone meanwhile, and Qt drops the call if the
                // host itself has gone. Only a missing connection is sent, because true is what
                // the controller already assumes.
                if (interfaces && !interfaces->hasInternetConnection()) {
                    emit hasInternetConnectionChanged(false);
                }
            },
            Qt::QueuedConnection);
    }
}

bool ApplicationControllerHost::startProxy() {
    return app.startProxy();
}

void ApplicationControllerHost::stopProxy() {
    app.stopProxy(true);
}

bool ApplicationControllerHost::proxyHeld() const {
    return app.hasProxy();
}

bool ApplicationControllerHost::isClosing() const {
    return app.isClosing();
}

bool ApplicationControllerHost::isStaging() const {
    return app.isTestService();
}

QString ApplicationControllerHost::statsJson() const {
    return app.quorvelStatsJson();
}

bool ApplicationControllerHost::hasEnabledApps() const {
    // No model counts as no enabled apps; the caller cannot tell the two apart.
    return app.appsModel() != nullptr && app.appsModel()->hasEnabledApps();
}

int ApplicationControllerHost::communityServerCount() const {
    // The list's rows under the root, once the model is an item model.
    const auto* model = qobject_cast<const QAbstractItemModel*>(app.communityServersModel());
    // The cast gives null both for a missing model and for one of another kind, so this one test
    // covers both.
    return model == nullptr ? 0 : model->rowCount();
}

bool ApplicationControllerHost::overlayEnabled() const {
    return app.gameOverlay() != nullptr && app.gameOverlay()->enabled();
}

// Keeps two kinds of "nothing" apart. Without a configuration object the optional itself is empty.
// With one, a key not handled here, say "other", gives an optional that holds an empty string. A
// new key needs its own branch before that last return.
std::optional<QString> ApplicationControllerHost::remoteConfigText(const QString& key) const {
    const RemoteConfig* config = app.remoteConfig();
    if (config == nullptr) {
        return std::nullopt;
    }
    if (key == QLatin1String("win_remote_banners")) {
        return config->bannersJson();
    }
    if (key == QLatin1String("win_homepage_newsblog")) {
        return config->homepageNewsblog();
    }
    return QString();
}

LastSessionData* ApplicationControllerHost::lastSessionData() const {
    return app.lastSessionData();
}

DiskStorage* ApplicationControllerHost::storage() const {
    return app.diskStorage();
}

App* ApplicationControllerHost::findApp(int id) const {
    // Without a registry the answer is null; otherwise the registry's own answer is passed on.
    return app.appsRegistry() == nullptr ? nullptr : app.appsRegistry()->find_app(id);
}

bool ApplicationControllerHost::migrateAppsFromAsiaToOceania() {
    if (app.appsRegistry() == nullptr) {
        return false;
    }
    app.appsRegistry()->migrate_asia_to_oceania();
    // True tells that the registry was there and was asked to migrate, not that any app was
    // changed.
    return true;
}

std::optional<DivertDriver> ApplicationControllerHost::selectDivertDriver() const {
    return app.selectDivertDriver();
}

bool ApplicationControllerHost::isDriverAvailable(DivertDriver driver) const {
    return app.isDivertDriverAvailable(driver);
}

bool ApplicationControllerHost::isWinDivertRunning() const {
    // The detection comes before the question, so that the answer can reflect it. The Dr.Web check
    // below runs its own, which lets callers ask either one first.
    detect_conflicting_drivers();
    return is_windivert_detected();
}

bool ApplicationControllerHost::isDrWebFirewallRunning() const {
    detect_conflicting_drivers();
    return is_drweb_filter_detected();
}

bool ApplicationControllerHost::shortcutsEnabled() const {
    return QuorvelApp::shortcutsEnabled();
}

bool ApplicationControllerHost::debugBannersEnabled() const {
    return QuorvelApp::debugBannersEnabled();
}

QString ApplicationControllerHost::portalApiUrl() const {
    return app.portalApiBaseUrl();
}

QString ApplicationControllerHost::eventService() const {
    // Asked of the class, not of the instance held here, like the two switches above.
    const EventService* events = QuorvelApp::eventService();
    return events != nullptr ? events->host() : QString();
}

// Searches by object name on every call and keeps no pointer, so a window destroyed or made again
// leaves nothing stale. The main window must keep the object name "main", matched with case; until
// such a window exists the result is null.
QWindow* ApplicationControllerHost::mainWindow() const {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("main")) {
            return window;
        }
    }
    return nullptr;
}

bool ApplicationControllerHost::openExternalUrl(const QUrl& url) {
    // True means that the desktop took the request, not that the page was opened in the end.
    return QDesktopServices::openUrl(url);
}

// False means there was no client and the event went nowhere. True means only that it was handed
// over, not that it was delivered.
bool ApplicationControllerHost::track(const QByteArray& event, const AnalyticsProperties& properties) {
    MixpanelClient* client = app.analyticsClient();
    if (client == nullptr) {
        return false;
    }
    client->track(event.toStdString(), properties);
    return true;
}

bool ApplicationControllerHost::profileSet(const AnalyticsProperties& properties) {
    // Fetched anew for each call, as in track, so a client that appears or goes later is
    // respected.
    MixpanelClient* client = app.analyticsClient();
    if (client == nullptr) {
        return false;
    }
    client->profileSet(properties);
    return true;
}

AppControllerHost* make_application_controller_host(QuorvelApp& app) {
    // Made without a parent, so the caller owns it and must give it a parent or delete it, before
    // the application goes.
    return new ApplicationControllerHost(app);
}

} // namespace quorvel

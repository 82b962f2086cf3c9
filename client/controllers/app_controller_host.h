#pragma once

#include "client/app/divert_driver.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QUrl;
class QWindow;

namespace quorvel {

class App;
class DiskStorage;
class LastSessionData;

// Pairs of key and value in the order an analytics event carries them.
using AnalyticsProperties = std::vector<std::pair<QString, QString>>;

// What the application controller reaches of the application. The application's own answers at
// each call from the application object, so that nothing of a login outlives it here; a test
// gives a stand-in. Its signals are the application's, passed on unchanged. GUI thread.
class AppControllerHost : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Redirection: true when it runs after the call.
    virtual bool startProxy() = 0;
    // Asks first when connections are active.
    virtual void stopProxy() = 0;
    [[nodiscard]] virtual bool proxyHeld() const = 0;
    [[nodiscard]] virtual bool isClosing() const = 0;
    [[nodiscard]] virtual bool isStaging() const = 0;

    [[nodiscard]] virtual QString statsJson() const = 0;
    [[nodiscard]] virtual bool hasEnabledApps() const = 0;
    [[nodiscard]] virtual int communityServerCount() const = 0;
    [[nodiscard]] virtual bool overlayEnabled() const = 0;
    // The remote configuration's text of the key; nothing while there is no configuration.
    [[nodiscard]] virtual std::optional<QString> remoteConfigText(const QString& key) const = 0;
    [[nodiscard]] virtual LastSessionData* lastSessionData() const = 0;
    // Null while there is no application object.
    [[nodiscard]] virtual DiskStorage* storage() const = 0;

    // The app of the current login with the id; null without a registry or app.
    [[nodiscard]] virtual App* findApp(int id) const = 0;
    // False without a registry.
    virtual bool migrateAppsFromAsiaToOceania() = 0;

    // The capture driver the application would start with; nothing when none is usable.
    [[nodiscard]] virtual std::optional<DivertDriver> selectDivertDriver() const = 0;
    [[nodiscard]] virtual bool isDriverAvailable(DivertDriver driver) const = 0;
    [[nodiscard]] virtual bool isWinDivertRunning() const = 0;
    [[nodiscard]] virtual bool isDrWebFirewallRunning() const = 0;

    [[nodiscard]] virtual bool shortcutsEnabled() const = 0;
    [[nodiscard]] virtual bool debugBannersEnabled() const = 0;
    [[nodiscard]] virtual QString portalApiUrl() const = 0;
    // Empty outside a logged-in session.
    [[nodiscard]] virtual QString eventService() const = 0;

    // The main window; null before the views made it.
    [[nodiscard]] virtual QWindow* mainWindow() const = 0;
    // Hands an address to the user's browser; false when that failed.
    virtual bool openExternalUrl(const QUrl& url) = 0;

    // Analytics of the logged-in session; false, sending nothing, outside one.
    virtual bool track(const QByteArray& event, const AnalyticsProperties& properties) = 0;
    virtual bool profileSet(const AnalyticsProperties& properties) = 0;

signals:
    void proxyStarted(quorvel::DivertDriver driver);
    void proxyStopped();
    void appsLoaded();
    void statsJsonChanged(const QString& value);
    void newLogLine(const QString& line);
    void passwordExpired();
    void hasEnabledAppsChanged(bool value);
    void overlayEnabledChanged(bool value);
    void multiInternetActiveInterfacesChanged(int value);
    void multiInternetDisconnectedInterfaceChanged(const QString& value);
    void hasInternetConnectionChanged(bool value);
};

} // namespace quorvel

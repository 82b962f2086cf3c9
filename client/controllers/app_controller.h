#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// After the Qt headers: moc cannot parse <compare>, which the session record includes first, when
// it is the first standard header it reads.
#include "client/controllers/app_controller_host.h"
#include "client/models/last_session_data.h"

namespace quorvel {

class DiskStorage;
class Setting;

// The pairs of a views' object, ascending by key, each value as text (empty when it has none);
// anything but an object gives no pairs.
[[nodiscard]] AnalyticsProperties to_analytics_properties(const QVariant& properties);

// Whether the views may hand the address to the browser: http or https with a host.
[[nodiscard]] bool is_openable_url(const QUrl& url);

// The views' application-wide controller: the redirection switch, state passed on from the
// application, the interface's stored settings and language, the window, links and analytics.
// It keeps no application state of its own beyond the relayed values; everything else is read
// through the host at each call. GUI thread only.
class AppController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool betaSurveyShown READ betaSurveyShown WRITE setBetaSurveyShown RESET resetBetaSurveyShown
                   NOTIFY betaSurveyShownChanged)
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                   resetApplicationLanguage NOTIFY applicationLanguageChanged)
    Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize RESET
                   resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
    Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag RESET
                   resetScannerModalShownFlag NOTIFY scannerModalShownFlagChanged)
    Q_PROPERTY(int generalOnboardingState READ generalOnboardingState WRITE setGeneralOnboardingState RESET
                   resetGeneralOnboardingState NOTIFY generalOnboardingStateChanged)
    Q_PROPERTY(bool generalOnboardingCreateAccountClicked READ generalOnboardingCreateAccountClicked WRITE
                   setGeneralOnboardingCreateAccountClicked RESET resetGeneralOnboardingCreateAccountClicked
                       NOTIFY generalOnboardingCreateAccountClickedChanged)
    Q_PROPERTY(QString generalOnboardingSurvey READ generalOnboardingSurvey WRITE setGeneralOnboardingSurvey
                   RESET resetGeneralOnboardingSurvey NOTIFY generalOnboardingSurveyChanged)
    Q_PROPERTY(int numCommunityServers READ numCommunityServers NOTIFY numCommunityServersChanged)
    Q_PROPERTY(bool dontShowCsat READ dontShowCsat WRITE setDontShowCsat RESET resetDontShowCsat NOTIFY
                   dontShowCsatChanged)
    Q_PROPERTY(bool isStaging READ isStaging NOTIFY isStagingChanged)
    Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
    Q_PROPERTY(QString quorvelStatsJson READ quorvelStatsJson NOTIFY quorvelStatsJsonChanged)
    Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson CONSTANT)
    Q_PROPERTY(bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
    Q_PROPERTY(int multiInternetActiveInterfaces READ multiInternetActiveInterfaces NOTIFY
                   multiInternetActiveInterfacesChanged)
    Q_PROPERTY(QString multiInternetDisconnectedInterface READ multiInternetDisconnectedInterface NOTIFY
                   multiInternetDisconnectedInterfaceChanged)
    Q_PROPERTY(bool proxyRunning READ proxyRunning NOTIFY proxyRunningChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled NOTIFY overlayEnabledChanged)
    Q_PROPERTY(quorvel::LastSessionData* lastSessionData READ lastSessionData CONSTANT)

public:
    // How long the blur dialog stays after the proxy started or stopped.
    static constexpr int blur_hide_delay_ms = 500;

    // Takes the host as a child.
    explicit AppController(AppControllerHost* host, QObject* parent = nullptr);
    ~AppController() override;

    [[nodiscard]] bool betaSurveyShown() const;
    [[nodiscard]] QString applicationLanguage() const;
    [[nodiscard]] int applicationWindowSize() const;
    [[nodiscard]] bool scannerModalShownFlag() const;
    [[nodiscard]] int generalOnboardingState() const;
    [[nodiscard]] bool generalOnboardingCreateAccountClicked() const;
    [[nodiscard]] QString generalOnboardingSurvey() const;
    [[nodiscard]] int numCommunityServers() const noexcept { return num_community_servers; }
    [[nodiscard]] bool dontShowCsat() const;
    [[nodiscard]] bool isStaging() const noexcept { return is_staging; }
    [[nodiscard]] QString homepageNewsblogJson() const;
    [[nodiscard]] bool hasEnabledApps() const;
    [[nodiscard]] QString quorvelStatsJson() const;
    [[nodiscard]] QString remoteBannersJson() const;
    [[nodiscard]] bool hasInternetConnection() const noexcept { return has_internet_connection; }
    [[nodiscard]] int multiInternetActiveInterfaces() const noexcept {
        return multi_internet_active_interfaces;
    }
    [[nodiscard]] QString multiInternetDisconnectedInterface() const {
        return multi_internet_disconnected_interface;
    }
    [[nodiscard]] bool proxyRunning() const noexcept { return proxy_running; }
    [[nodiscard]] bool overlayEnabled() const noexcept { return overlay_enabled; }
    [[nodiscard]] LastSessionData* lastSessionData() const;

    Q_INVOKABLE QPointF getAbsCursorPos() const;
    Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
    Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
    Q_INVOKABLE void restoreOverrideCursor();
    // True when the browser took the address; otherwise the error dialog has said why.
    Q_INVOKABLE bool openUrl(const QString& url);
    Q_INVOKABLE int getStartCount();
    Q_INVOKABLE void track(const QString& event, const QVariant& properties = {});
    Q_INVOKABLE void trackApp(const QString& event, int app_id, const QVariant& properties = {});
    Q_INVOKABLE void profileSet(const QVariant& properties = {});
    Q_INVOKABLE bool hasFsAvailable(int app_id) const;
    Q_INVOKABLE void migrateAppsFromAsiaToOceania();
    Q_INVOKABLE void showNotification(const QString& title, const QString& msg) const;
    Q_INVOKABLE QString getDivertDriver() const;
    Q_INVOKABLE bool isWinpktfAvailable() const;
    Q_INVOKABLE bool isNfsdkAvailable() const;
    Q_INVOKABLE bool isWinDivertRunning() const;
    Q_INVOKABLE bool isDrWebFirewallRunning() const;
    Q_INVOKABLE bool isShortcutsEnabled() const;
    Q_INVOKABLE void mockPasswordExpired();
    Q_INVOKABLE QString getEventService() const;
    Q_INVOKABLE QString getPortalApiUrl() const;
    // The product's knowledge-base page, on the web site host of the settings.
    Q_INVOKABLE QString knowledgeBaseUrl() const;
    // The web site and the short-link service the views append their paths to, without a
    // trailing "/"; a stored value that is no plain http(s) origin gives the built-in one.
    Q_INVOKABLE QString getSiteUrl() const;
    Q_INVOKABLE QString getShortLinkUrl() const;
    // The origin of the service's business site, whose community-network page the community
    // servers page opens.
    Q_INVOKABLE QString getBusinessSiteUrl() const;
    // The community chat's invite with the help page's campaign query; a stored value that is no
    // plain http(s) address without a query of its own gives the built-in invite.
    Q_INVOKABLE QString getCommunityInviteUrl() const;
    Q_INVOKABLE bool debugBanners() const;
    Q_INVOKABLE bool startProxy();
    Q_INVOKABLE void stopProxy();

public slots:
    void setBetaSurveyShown(bool val);
    void resetBetaSurveyShown();
    void setApplicationLanguage(const QString& val);
    void resetApplicationLanguage();
    void setApplicationWindowSize(int val);
    void resetApplicationWindowSize();
    void setScannerModalShownFlag(bool val);
    void resetScannerModalShownFlag();
    void setGeneralOnboardingState(int val);
    void resetGeneralOnboardingState();
    void setGeneralOnboardingCreateAccountClicked(bool val);
    void resetGeneralOnboardingCreateAccountClicked();
    void setGeneralOnboardingSurvey(const QString& val);
    void resetGeneralOnboardingSurvey();
    void setDontShowCsat(bool val);
    void resetDontShowCsat();

signals:
    void betaSurveyShownChanged(bool value);
    void applicationLanguageChanged(const QString& value);
    void applicationWindowSizeChanged(int value);
    void scannerModalShownFlagChanged(bool value);
    void generalOnboardingStateChanged(int value);
    void generalOnboardingCreateAccountClickedChanged(bool value);
    void generalOnboardingSurveyChanged(const QString& value);
    void numCommunityServersChanged(int value);
    void dontShowCsatChanged(bool value);
    void isStagingChanged(bool value);
    void hasInternetConnectionChanged(bool value);
    void multiInternetActiveInterfacesChanged(int value);
    void multiInternetDisconnectedInterfaceChanged(const QString& value);
    void proxyRunningChanged(bool value);
    void overlayEnabledChanged(bool value);
    void quorvelStatsJsonChanged(const QString& value);
    void hasEnabledAppsChanged(bool value);
    void newLogLine(const QString& line);
    void passwordExpired();

private:
    void connectHost();
    void setProxyRunning(bool running);
    void setOverlayEnabled(bool enabled);
    void onProxyStarted();
    void onProxyStopped();
    void onAppsLoaded();
    void hideBlurLater();

    using SettingPick = Setting& (*)(DiskStorage&);
    // The stored value, else the setting's default; `fallback` without a settings database.
    [[nodiscard]] QVariant read(SettingPick pick, const QVariant& fallback) const;
    // An http(s) origin setting, or the built-in one for anything else.
    [[nodiscard]] QString origin_setting(SettingPick pick, const QString& built_in) const;
    // Database failures are logged by the store; the views are told all the same.
    void write(SettingPick pick, const QVariant& value) const;

    AppControllerHost* host;
    int num_community_servers = 0;
    bool is_staging = false;
    bool has_internet_connection = true;
    int multi_internet_active_interfaces = 0;
    QString multi_internet_disconnected_interface;
    bool proxy_running = false;
    bool overlay_enabled = false;
    QTranslator translator;
};

} // namespace quorvel

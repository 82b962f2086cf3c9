/*
 * Gives the QML views one object for the program's state, settings, links, window and analytics,
 * with a host object doing the work behind it. The constructor connects the host's signals first
 * and then reads its present state; later changes arrive through those signals. Setting accessors
 * go through one read and one write helper, which look up the host's storage at each call and cope
 * with there being none. Links built from stored settings are checked first and give way to
 * built-in ones when they do not pass.
 */
#include "client/controllers/app_controller.h"

#include "client/app/blur_interface.h"
#include "client/app/language.h"
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/apps/app.h"
#include "client/storage/disk_storage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QJSValue>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QWindow>

#include <limits>
#include <stdexcept>

namespace quorvel {

namespace {

const QString english = QStringLiteral("en_US");
const QString remote_newsblog_key = QStringLiteral("win_homepage_newsblog");
const QString remote_banners_key = QStringLiteral("win_remote_banners");
const QString tray_icon = QStringLiteral(":/qt/qml/quorvel/content/assets/images/icons/logo.svg");
constexpr int tray_message_ms = 10000;

// This and the functions below each pick one setting out of the storage. They are passed on as
// functions, not called by the accessors, so that the storage is dereferenced only after read or
// write has checked it for null.
Setting& beta_survey_shown(DiskStorage& storage) {
    return storage.state.beta_survey_shown;
}
Setting& language(DiskStorage& storage) {
    return storage.user.language;
}
Setting& window_size(DiskStorage& storage) {
    return storage.general.window_size;
}
Setting& scanner_modal_shown(DiskStorage& storage) {
    return storage.state.scanner_modal_shown_flag;
}
Setting& onboarding_state(DiskStorage& storage) {
    return storage.state.general_onboarding_state;
}
Setting& onboarding_create_account(DiskStorage& storage) {
    return storage.state.general_onboarding_create_account_clicked;
}
Setting& onboarding_survey(DiskStorage& storage) {
    return storage.state.general_onboarding_survey;
}
Setting& dont_show_csat(DiskStorage& storage) {
    return storage.state.dont_show_csat;
}
Setting& web_site_host(DiskStorage& storage) {
    return storage.general.web_site_host;
}
Setting& site_url(DiskStorage& storage) {
    return storage.general.site_url;
}
Setting& short_link_url(DiskStorage& storage) {
    return storage.general.short_link_url;
}
Setting& business_site_url(DiskStorage& storage) {
    return storage.general.business_site_url;
}
Setting& community_invite_url(DiskStorage& storage) {
    return storage.general.community_invite_url;
}
Setting& start_count(DiskStorage& storage) {
    return storage.state.start_count;
}
Setting& remote_banners(DiskStorage& storage) {
    return storage.state.remote_banners;
}

} // namespace

// Flattens a script object or a map into pairs of key and text: {b: 2, a: true} gives ("a",
// "true") and then ("b", "2").
AnalyticsProperties to_analytics_properties(const QVariant& properties) {
    AnalyticsProperties list;
    // A script object may arrive as the engine's own value rather than as a map.
    const QVariant value = properties.metaType() == QMetaType::fromType<QJSValue>()
                               ? properties.value<QJSValue>().toVariant()
                               : properties;
    // A map iterates in ascending key order; anything else gives an empty one.
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A value with no text form of its own, such as a nested map, becomes an empty string; its
        // key is still listed.
        list.emplace_back(it.key(), it.value().toString());
    }
    return list;
}

// The host test turns away forms such as "mailto:", which are valid and absolute but name no host.
// QUrl keeps the scheme in lower case, so "HTTPS" passes the comparison below.
bool is_openable_url(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

AppController::AppController(AppControllerHost* host_, QObject* parent) : QObject(parent), host(host_) {
    // The controller becomes the host's parent, so the host is destroyed with it and must not be
    // deleted elsewhere. A null host is not allowed.
    host->setParent(this);
    connectHost();
    // The host's signals report later changes, so the values it already has are fetched once here,
    // after the connections are made.
    setProxyRunning(host->proxyHeld());
    setOverlayEnabled(host->overlayEnabled());
    // Applies the stored language again for its side effects: the translator is loaded and
    // installed and the layout direction is set.
    setApplicationLanguage(applicationLanguage());
    if (host->isStaging() != is_staging) {
        is_staging = host->isStaging();
        emit isStagingChanged(is_staging);
    }
}

AppController::~AppController() = default;

// To be run once per controller. The passwordExpired connection alone is unique; a second run
// would double the others, and with them the signals they pass on.
void AppController::connectHost() {
    // Signals joined directly to signals keep no copy here: the matching getters ask the host each
    // time.
    connect(host, &AppControllerHost::statsJsonChanged, this, &AppController::quorvelStatsJsonChanged);
    connect(host, &AppControllerHost::newLogLine, this, &AppController::newLogLine);
    connect(host, &AppControllerHost::hasEnabledAppsChanged, this, &AppController::hasEnabledAppsChanged);
    connect(host, &AppControllerHost::passwordExpired, this, &AppController::passwordExpired,
            Qt::UniqueConnection);
    connect(host, &AppControllerHost::proxyStarted, this, &AppController::onProxyStarted);
    connect(host, &AppControllerHost::proxyStopped, this, &AppController::onProxyStopped);
    connect(host, &AppControllerHost::appsLoaded, this, &AppController::onAppsLoaded);
    // Goes through the setter, so a report that repeats the known value emits nothing.
    connect(host, &AppControllerHost::overlayEnabledChanged, this, &AppController::setOverlayEnabled);
    // Every report is passed on, changed or not.
    connect(host, &AppControllerHost::multiInternetActiveInterfacesChanged, this, [this](int value) {
        // Stored before the signal goes out, so that a handler reading the property already gets
        // the new value. The two handlers below keep the same order.
        multi_internet_active_interfaces = value;
        emit multiInternetActiveInterfacesChanged(value);
    });
    connect(host, &AppControllerHost::multiInternetDisconnectedInterfaceChanged, this,
            [this](const QString& value) {
                multi_internet_disconnected_interface = value;
                emit multiInternetDisconnectedInterfaceChanged(value);
            });
    connect(host, &AppControllerHost::hasInternetConnectionChanged, this, [this](bool value) {
        has_internet_connection = value;
        emit hasInternetConnectionChanged(value);
    });
}

// Called for a start, a stop and a failed start alike; the comparison keeps a repeated state from
// reaching the views as a change.
void AppController::setProxyRunning(bool running) {
    if (proxy_running != running) {
        proxy_running = running;
        emit proxyRunningChanged(running);
    }
}

void AppController::setOverlayEnabled(bool enabled) {
    if (overlay_enabled != enabled) {
        overlay_enabled = enabled;
        emit overlayEnabledChanged(enabled);
    }
}

void AppController::hideBlurLater() {
    // With this object as the timer's context, the call is dropped if the controller is destroyed
    // before the delay is over.
    QTimer::singleShot(blur_hide_delay_ms, this, [] { BlurInterface::instance()->postHideBlur(); });
}

void AppController::onProxyStarted() {
    setProxyRunning(true);
    hideBlurLater();
}

void AppController::onProxyStopped() {
    // Comes before the closing check, so the views learn of the stop even while the program is
    // shutting down.
    setProxyRunning(false);
    // The closing dialog stays up until the program ends.
    if (host->isClosing()) {
        return;
    }
    hideBlurLater();
}

void AppController::onAppsLoaded() {
    const int count = host->communityServerCount();
    if (count != num_community_servers) {
        num_community_servers = count;
        emit numCommunityServersChanged(count);
    }
}

// A true result does not set the running flag; onProxyStarted does that when the host reports the
// start.
bool AppController::startProxy() {
    if (host->startProxy()) {
        return true;
    }
    // On failure the flag and the blur are put back here at once, without the delay used after a
    // reported start or stop.
    setProxyRunning(false);
    BlurInterface::instance()->postHideBlur();
    return false;
}

void AppController::stopProxy() {
    // The running flag is left alone until the host reports the stop.
    host->stopProxy();
}

QString AppController::homepageNewsblogJson() const {
    // Without a remote text the result is an empty string, not an empty JSON array as for the
    // banners.
    return host->remoteConfigText(remote_newsblog_key).value_or(QString());
}

bool AppController::hasEnabledApps() const {
    return host->hasEnabledApps();
}

QString AppController::quorvelStatsJson() const {
    return host->statsJson();
}

QString AppController::remoteBannersJson() const {
    // An empty remote text counts as none. The order is remote text, then the stored one, then
    // "[]", so a caller that parses the result as JSON gets an empty list when neither source has
    // text.
    if (auto remote = host->remoteConfigText(remote_banners_key); remote && !remote->isEmpty()) {
        return *remote;
    }
    const QString stored = read(remote_banners, QString()).toString();
    return stored.isEmpty() ? QStringLiteral("[]") : stored;
}

LastSessionData* AppController::lastSessionData() const {
    return host->lastSessionData();
}

bool AppController::hasFsAvailable(int app_id) const {
    const App* app = host->findApp(app_id);
    // An id that matches no app answers false.
    return app != nullptr && app->has_fs_available();
}

void AppController::migrateAppsFromAsiaToOceania() {
    host->migrateAppsFromAsiaToOceania();
}

QString AppController::getDivertDriver() const {
    const auto driver = host->selectDivertDriver();
    // An empty name means the host selected no driver.
    return driver ? divert_driver_name(*driver) : QString();
}

bool AppController::isWinpktfAvailable() const {
    return host->isDriverAvailable(DivertDriver::packet_filter);
}

bool AppController::isNfsdkAvailable() const {
    return host->isDriverAvailable(DivertDriver::flow_filter);
}

bool AppController::isWinDivertRunning() const {
    return host->isWinDivertRunning();
}

bool AppController::isDrWebFirewallRunning() const {
    return host->isDrWebFirewallRunning();
}

bool AppController::isShortcutsEnabled() const {
    return host->shortcutsEnabled();
}

bool AppController::debugBanners() const {
    return host->debugBannersEnabled();
}

void AppController::mockPasswordExpired() {
}

QString AppController::getEventService() const {
    return host->eventService();
}

QString AppController::getPortalApiUrl() const {
    return host->portalApiUrl();
}

QString AppController::knowledgeBaseUrl() const {
    // A stored host that is no plain host name (a path, a port, credentials) cannot move the link
    // elsewhere: the built-in site stands in for it.
    const auto url_on = [](const QString& host) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(host, QUrl::StrictMode);
        url.setPath(QStringLiteral("/knowledgebase"));
        return url;
    };
    const QString stored = read(web_site_host, QString()).toString().trimmed();
    QUrl url = url_on(stored);
    // An empty host does not by itself make a URL invalid, so both the stored text and the
    // resulting host are tested for it as well.
    if (stored.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        url = url_on(QString::fromLatin1(default_web_site_host));
    }
    return url.toString(QUrl::FullyEncoded);
}

QString AppController::getSiteUrl() const {
    return origin_setting(site_url, QString::fromLatin1(default_site_url));
}

QString AppController::getShortLinkUrl() const {
    return origin_setting(short_link_url, QString::fromLatin1(default_short_link_url));
}

QString AppController::getBusinessSiteUrl() const {
    return origin_setting(business_site_url, QString::fromLatin1(default_business_site_url));
}

QString AppController::getCommunityInviteUrl() const {
    // The invite path is the setting's own; a query or credentials of its own could redirect it.
    const QString stored = read(community_invite_url, QString()).toString().trimmed();
    QUrl url(stored, QUrl::StrictMode);
    if (!is_openable_url(url) || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        url = QUrl(QString::fromLatin1(default_community_invite_url));
    }
    // Replaces the whole query, so the result carries these fields alone, whether the link is the
    // stored or the built-in one.
    url.setQuery(QStringLiteral("utm_source=Quorvel_Client&utm_medium=General&utm_campaign=button_discord&"
                                "utm_content=alwayson"));
    return url.toString(QUrl::FullyEncoded);
}

// Gives scheme, host and port without a trailing slash, ready for a path to be appended. A stored
// value with port 8443 and the path "/" keeps the port and loses the slash; one with the path
// "/shop" is replaced by the built-in text.
QString AppController::origin_setting(SettingPick pick, const QString& built_in) const {
    // Paths are appended as text: a stored path, query or credentials would change where they lead.
    const QString stored = read(pick, QString()).toString().trimmed();
    // Strict parsing makes malformed text invalid, where the tolerant mode would try to repair it.
    const QUrl url(stored, QUrl::StrictMode);
    const bool origin = is_openable_url(url) && url.userInfo().isEmpty() && !url.hasQuery() &&
                        !url.hasFragment() && (url.path().isEmpty() || url.path() == QLatin1String("/"));
    if (!origin) {
        return built_in;
    }
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::RemovePath).toString(QUrl::FullyEncoded);
}

// Settings.

QVariant AppController::read(SettingPick pick, const QVariant& fallback) const {
    DiskStorage* storage = host->storage();
    // The fallback stands in for missing storage only. With storage present the setting's own
    // value is returned, whatever it is.
    return storage == nullptr ? fallback : pick(*storage).get();
}

// The caller is not told when a value is not kept, neither for missing storage nor for a failed
// write.
void AppController::write(SettingPick pick, const QVariant& value) const {
    DiskStorage* storage = host->storage();
    if (storage == nullptr) {
        return;
    }
    // Catches runtime errors and what derives from them; other exceptions pass on to the caller.
    try {
        pick(*storage).set(value);
    } catch (const std::runtime_error&) {
        // Logged by the store; the value simply is not kept.
    }
}

bool AppController::betaSurveyShown() const {
    return read(beta_survey_shown, false).toBool();
}

void AppController::setBetaSurveyShown(bool val) {
    write(beta_survey_shown, val);
    // Emitted on every call, even when the value is the same or was not kept. The plain setting
    // setters below do likewise.
    emit betaSurveyShownChanged(val);
}

void AppController::resetBetaSurveyShown() {
    // A setting that already has its default is left alone, so a needless reset neither writes nor
    // signals. The other resets follow the same pattern, each with its own default.
    if (betaSurveyShown()) {
        setBetaSurveyShown(false);
    }
}

QString AppController::applicationLanguage() const {
    // Returns the locale of the language entry found for the stored text, not the stored text
    // itself.
    return find_language(read(language, QString()).toString()).locale;
}

void AppController::setApplicationLanguage(const QString& val) {
    const QLocale locale(val);
    // The null suffix stands for ".qm", so "de_DE" looks for names such as quorvel_de_DE.qm and
    // quorvel_de.qm. When nothing loads, the function leaves before the setting, the layout
    // direction or the signal is touched.
    if (!translator.load(locale, QStringLiteral("quorvel"), QStringLiteral("_"),
                         QStringLiteral(":/translations"), QString())) {
        qDebug() << "System translation initialization error for locate:" << locale;
        return;
    }
    // Installed once: a second install would only add the same catalogue to the search again.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
    // The views mirror themselves after it (see Main.qml), and so do the program's own dialogs.
    QGuiApplication::setLayoutDirection(locale.textDirection());
    // There is no context when the object was not created by QML or is still being constructed;
    // then there are no bindings to refresh.
    if (QQmlContext* context = qmlContext(this); context != nullptr && context->engine() != nullptr) {
        // Evaluates translated bindings again, so it has to come after the new translator is
        // installed.
        context->engine()->retranslate();
        qDebug() << "Application language changed to" << val;
    }
    // The call from the constructor passes the value just read, so it causes no write at startup.
    if (applicationLanguage() != val) {
        write(language, val);
    }
    emit applicationLanguageChanged(val);
}

void AppController::resetApplicationLanguage() {
    if (applicationLanguage() != english) {
        setApplicationLanguage(english);
    }
}

int AppController::applicationWindowSize() const {
    // -1 stands for no chosen size; the reset below returns to it.
    return read(window_size, -1).toInt();
}

void AppController::setApplicationWindowSize(int val) {
    write(window_size, val);
    emit applicationWindowSizeChanged(val);
}

void AppController::resetApplicationWindowSize() {
    if (applicationWindowSize() != -1) {
        setApplicationWindowSize(-1);
    }
}

bool AppController::scannerModalShownFlag() const {
    return read(scanner_modal_shown, false).toBool();
}

void AppController::setScannerModalShownFlag(bool val) {
    write(scanner_modal_shown, val);
    emit scannerModalShownFlagChanged(val);
}

void AppController::resetScannerModalShownFlag() {
    if (scannerModalShownFlag()) {
        setScannerModalShownFlag(false);
    }
}

int AppController::generalOnboardingState() const {
    return read(onboarding_state, 0).toInt();
}

void AppController::setGeneralOnboardingState(int val) {
    write(onboarding_state, val);
    emit generalOnboardingStateChanged(val);
}

void AppController::resetGeneralOnboardingState() {
    if (generalOnboardingState() != 0) {
        setGeneralOnboardingState(0);
    }
}

bool AppController::generalOnboardingCreateAccountClicked() const {
    return read(onboarding_create_account, false).toBool();
}

void AppController::setGeneralOnboardingCreateAccountClicked(bool val) {
    write(onboarding_create_account, val);
    emit generalOnboardingCreateAccountClickedChanged(val);
}

void AppController::resetGeneralOnboardingCreateAccountClicked() {
    if (generalOnboardingCreateAccountClicked()) {
        setGeneralOnboardingCreateAccountClicked(false);
    }
}

QString AppController::generalOnboardingSurvey() const {
    return read(onboarding_survey, QString()).toString();
}

void AppController::setGeneralOnboardingSurvey(const QString& val) {
    write(onboarding_survey, val);
    emit generalOnboardingSurveyChanged(val);
}

void AppController::resetGeneralOnboardingSurvey() {
    // An empty text is the unset state here, so it takes the place of a comparison with a default.
    if (!generalOnboardingSurvey().isEmpty()) {
        setGeneralOnboardingSurvey(QString());
    }
}

bool AppController::dontShowCsat() const {
    return read(dont_show_csat, false).toBool();
}

void AppController::setDontShowCsat(bool val) {
    write(dont_show_csat, val);
    emit dontShowCsatChanged(val);
}

void AppController::resetDontShowCsat() {
    if (dontShowCsat()) {
        setDontShowCsat(false);
    }
}

// Counts as well as reads: with 41 stored, the call stores and returns 42, and the next one gives
// 43. Call it once per start. -1 means there is no storage to count in.
int AppController::getStartCount() {
    if (host->storage() == nullptr) {
        return -1;
    }
    const int count = read(start_count, 0).toInt();
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // count stays there.
    if (count == std::numeric_limits<int>::max()) {
        return count;
    }
    write(start_count, count + 1);
    // Computed from the value read above and not read back, so it is returned even if the write
    // was not kept.
    return count + 1;
}

// Window, cursor, notification, links and analytics.

QPointF AppController::getAbsCursorPos() const {
    return QPointF(QCursor::pos());
}

void AppController::resizeWindow(int xOff, int yOff, bool xMove, bool yMove) {
    QWindow* window = host->mainWindow();
    if (window == nullptr) {
        return;
    }
    const QRect rect = window->geometry();
    const int left = rect.x();
    const int top = rect.y();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    // The offsets are taken off the size, and a negative one enlarges the window. With x 100,
    // width 800 and xOff 20 the width becomes 780. If xMove is set, x becomes 120 and the right
    // edge stays at 900; otherwise the left edge stays and the right one moves to 880. The height
    // works the same way with yOff and yMove.
    const int width = (right - xOff) - left;
    const int height = (bottom - yOff) - top;
    // Wayland lets no client place its own window: only the size changes there.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        window->resize(width, height);
        return;
    }
    window->setGeometry(xMove ? left + xOff : left, yMove ? top + yOff : top, width, height);
}

void AppController::setOverrideCursor(Qt::CursorShape cursor) {
    // Qt keeps override cursors on a stack, so each call needs its own restoreOverrideCursor
    // before the earlier cursor returns.
    QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void AppController::restoreOverrideCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void AppController::showNotification(const QString& title, const QString& msg) const {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        log_info("Notification not shown, no system tray: " + title.toStdString());
        return;
    }
    auto* tray = new QSystemTrayIcon(QIcon(tray_icon));
    // Qt shows no message for an icon that is hidden, so this has to come before showMessage.
    tray->setVisible(true);
    tray->showMessage(title, msg, QSystemTrayIcon::Information, tray_message_ms);
    tray->setVisible(false);
    // The icon has no parent to free it; deletion waits until control is back in the event loop.
    tray->deleteLater();
}

bool AppController::openUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    // Text without a scheme, such as a bare host name, parses as a relative URL and is refused
    // here. A refusal is logged and then meets the same error dialog as a browser that could not
    // be opened.
    if (!is_openable_url(parsed)) {
        log_warning("Refused to open a URL that is not a web address: " + url.toStdString());
    } else if (host->openExternalUrl(parsed)) {
        return true;
    }
    show_error(tr("Failed"), tr("Could not open URL %1 in your browser.").arg(url));
    return false;
}

void AppController::track(const QString& event, const QVariant& properties) {
    host->track(event.toUtf8(), to_analytics_properties(properties));
}

void AppController::trackApp(const QString& event, int app_id, const QVariant& properties) {
    const App* app = host->findApp(app_id);
    // For an unknown app the whole event is dropped, not sent without its app fields.
    if (app == nullptr) {
        return;
    }
    AnalyticsProperties list = to_analytics_properties(properties);
    // The app's own fields follow the caller's, in this fixed order. The list may hold a key
    // twice: a property the caller already named "app_id" is not replaced.
    list.emplace_back(QStringLiteral("app_id"), QString::number(app->id().value));
    list.emplace_back(QStringLiteral("app_name"), app->name());
    list.emplace_back(QStringLiteral("app_category"), app->category());
    host->track(event.toUtf8(), list);
}

void AppController::profileSet(const QVariant& properties) {
    // Values reach the host as text here too, since they pass through the same flattening as event
    // properties.
    host->profileSet(to_analytics_properties(properties));
}

} // namespace quorvel

#include "moc_app_controller.cpp"

/*
 * Fetches the remote configuration once per object, keeps its parts, and answers lookups in its
 * country and app tables. fetch() either calls a supplied source or starts a request, whose
 * attempts are watched until onReply() gets the final one. A good reply goes through receive(),
 * which stores the parsed parts and signals availability; a failed one is signalled first and then
 * reported to analytics with the details of the last attempt. The login redirects, DNS overrides
 * and UDP reuse table share one mutex, taken by their setters and lookups alike.
 */
#include "client/services/remote_config.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/diagnostics/diagnostics.h"
#include "client/services/mixpanel_client.h"
#include "client/services/request_tracker.h"
#include "client/services/web_api_headers.h"
#include "client/services/ws_network_access_manager.h"
#include "client/storage/disk_storage.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace quorvel {

namespace {

const QString log_tag = QStringLiteral("RemoteConfig");

// Whether the banners of an earlier login are stored for the views to fall back on.
bool has_banners_cache() {
    const QuorvelApp* app = QuorvelApp::instance();
    DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage == nullptr) {
        return false;
    }
    // A failed read counts as having no cache, so the exception cannot keep the failure report
    // from being sent.
    try {
        return !storage->state.remote_banners.get().toString().isEmpty();
    } catch (const std::exception& error) {
        log_error(std::string("Cannot read the stored remote banners: ") + error.what());
        return false;
    }
}

} // namespace

RemoteConfig::RemoteConfig(AccountCountry account_country_, QObject* parent)
    : QObject(parent)
    , account_country(std::move(account_country_)) {
}

// The flag is set before anything runs, so a source that calls back into fetch() does not start
// again. It is not cleared on failure: this object makes no second fetch.
void RemoteConfig::fetch() {
    if (fetchStarted) {
        return;
    }
    fetchStarted = true;
    if (source) {
        source(*this);
        return;
    }
    request();
}

void RemoteConfig::request() {
    manager = new WsNetworkAccessManager(log_tag, this);
    // Both signals are connected before get(), so that the first attempt is already watched when
    // its reply is created.
    connect(manager, &WsNetworkAccessManager::finished, this, &RemoteConfig::onReply);
    connect(manager, &WsNetworkAccessManager::replyCreated, this, &RemoteConfig::watchAttempt);
    QNetworkRequest request;
    request.setRawHeader(client_header, client_header_value);
    request.setRawHeader(config_header, config_header_value);
    manager->get(request, QString::fromLatin1(path));
    log_debug("[RemoteConfig] Fetching...");
}

// Runs for each attempt's reply. With attempts A, B and C, the destruction of A and then of B
// overwrites tracker_properties, so the newest one gone is what remains; C reaches onReply(),
// which reads its tracker directly. An attempt destroyed without finishing leaves the list empty.
void RemoteConfig::watchAttempt(QNetworkReply* reply) {
    auto* tracker = new RequestTracker(reply, log_tag);
    // The reply is no longer whole once it signals its destruction, so its pairs are taken when it
    // finishes and become the last attempt's when it goes.
    auto taken = std::make_shared<AnalyticsProperties>();
    connect(reply, &QNetworkReply::finished, tracker, [tracker, taken] {
        taken->clear();
        tracker->addProperties(*taken);
    });
    connect(reply, &QObject::destroyed, this, [this, taken] { tracker_properties = *taken; });
}

void RemoteConfig::onReply(QNetworkReply* reply) {
    // Its pairs are taken below where they matter; its destruction leaves the report's as they are.
    disconnect(reply, &QObject::destroyed, this, nullptr);
    reply->deleteLater();
    // Deletion is deferred because this slot is running inside the manager's own signal. The
    // reply, too, stays readable until control returns to the event loop.
    manager->deleteLater();
    manager = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        reportFailure(reply);
        return;
    }
    log_debug("[RemoteConfig] Configuration received");
    receive(reply->readAll());
}

void RemoteConfig::reportFailure(QNetworkReply* reply) {
    log_error("[RemoteConfig] Fetch failed: " + reply->errorString().toStdString());
    // The final attempt is still whole here, and tells more than the one before it.
    if (const auto* tracker = reply->findChild<RequestTracker*>(QString(), Qt::FindDirectChildrenOnly)) {
        tracker_properties.clear();
        tracker->addProperties(tracker_properties);
    }
    // A slot connected to the failure signal may delete this object, so the guard is taken before
    // emitting and checked before any member is used again.
    const QPointer<RemoteConfig> alive(this);
    emit remote_config_failed();
    if (alive.isNull()) {
        return;
    }
    const QuorvelApp* app = QuorvelApp::instance();
    MixpanelClient* analytics = app != nullptr ? app->analyticsClient() : nullptr;
    // Without an analytics client only the report is lost; listeners have already been told of the
    // failure.
    if (analytics == nullptr) {
        return;
    }
    tracker_properties.emplace_back(QStringLiteral("has_banners_cache"),
                                    has_banners_cache() ? QStringLiteral("true") : QStringLiteral("false"));
    // This only queues the event, which leaves later with the client's next batch.
    analytics->track(failure_event, tracker_properties);
}

// Replaces the banners alone and leaves the other parts as they were. The availability flag is set
// before the signal, so slots already see it.
void RemoteConfig::take(QString banners) {
    remoteBanners = std::move(banners);
    available = true;
    emit remote_config_available();
}

void RemoteConfig::receive(const QByteArray& body) {
    RemoteConfigAnswer answer = parse_remote_config(body);
    defaultMethod = std::move(answer.defaultMethod);
    homepageNewsblog_ = std::move(answer.homepageNewsblog);
    remoteBanners = std::move(answer.remoteBanners);
    overlayConfig_ = std::move(answer.overlayConfig);
    speedtestEndpoints_ = std::move(answer.speedtestEndpoints);
    // These three tables go through their setters because lookups read them under the mutex. Each
    // setter locks separately, so a lookup running in between can meet new redirects beside old
    // DNS overrides.
    setLoginRedirects(std::move(answer.loginRedirects));
    setUdpBridgesReuse(std::move(answer.udpBridgesReuse));
    setDnsOverrideServers(std::move(answer.dnsOverrides));
    available = true;
    // The diagnostics are the one part not moved out of the answer above, so they are still whole
    // here.
    Diagnostics::sendJsonObject("remote_config", answer.diagnostics);
    emit remote_config_available();
}

// Emits the signal only: no analytics report is made, and configuration taken earlier stays
// available.
void RemoteConfig::fail() {
    emit remote_config_failed();
}

void RemoteConfig::setLoginRedirects(QHash<QString, std::vector<libquorvel::AppID>> redirects) {
    // Swapped: the old table is freed with the argument, once the lock is released.
    const std::lock_guard lock(mutex);
    std::swap(loginRedirects, redirects);
}

bool RemoteConfig::isLoginRedirected(libquorvel::AppID app) const {
    // The country is asked for before locking, so the callback never runs under the mutex and
    // cannot deadlock by calling a method here that takes it. An unset callback or an unknown
    // country means no redirect.
    const auto country = account_country ? account_country() : std::nullopt;
    if (!country) {
        return false;
    }
    const std::lock_guard lock(mutex);
    const auto found = loginRedirects.constFind(*country);
    return found != loginRedirects.constEnd() && std::find(found->begin(), found->end(), app) != found->end();
}

void RemoteConfig::setDnsOverrideServers(std::map<QString, QString> servers) {
    const std::lock_guard lock(mutex);
    std::swap(dnsOverrides, servers);
}

// Returns a copy, since a reference into the map could dangle once the lock is released and a
// setter swaps the table. No callback, no country and no entry for the country all give nullopt.
std::optional<QString> RemoteConfig::dnsOverrideServer() const {
    const auto country = account_country ? account_country() : std::nullopt;
    if (!country) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex);
    const auto found = dnsOverrides.find(*country);
    if (found == dnsOverrides.end()) {
        return std::nullopt;
    }
    return found->second;
}

void RemoteConfig::setUdpBridgesReuse(std::unordered_map<std::uint32_t, UdpBridgesReuse> table) {
    const std::lock_guard lock(mutex);
    std::swap(udpBridgesReuse, table);
}

// Both the app and the port must match, and seconds is written only then. Given an entry for app 7
// with port 5000 and a timeout of 30, port 5000 sets seconds to 30 and returns true, while port
// 5001 returns false and leaves the caller's value alone.
bool RemoteConfig::udpBridgesReuseTimeout(libquorvel::AppID app, std::uint16_t remote_port,
                                          std::int32_t& seconds) const {
    const std::lock_guard lock(mutex);
    const auto found = udpBridgesReuse.find(app.value);
    if (found == udpBridgesReuse.end() || std::find(found->second.ports.begin(), found->second.ports.end(),
                                                    remote_port) == found->second.ports.end()) {
        return false;
    }
    seconds = found->second.timeout_seconds;
    return true;
}

} // namespace quorvel

#include "moc_remote_config.cpp"

#pragma once

#include "client/services/analytics_properties.h"
#include "client/services/remote_config_answer.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

class QNetworkReply;

namespace quorvel {

class WsNetworkAccessManager;

// The settings the service decides for each client, fetched once per login: the default
// packet-redirection method, the home page's news and banners, the games whose login is redirected
// per country, the overlay's games, the UDP-bridge reuse rules and a DNS server per country.
//
// Everything runs on the GUI thread except two lookups, which the capture threads make too. Each
// table is built aside and replaced whole under the lock, so such a lookup sees the old or the new
// table, never a half-written one; the object itself goes only after the proxy has stopped.
class RemoteConfig : public QObject {
    Q_OBJECT

public:
    // The logged-in account's country code; none while nobody is logged in.
    using AccountCountry = std::function<std::optional<QString>()>;
    // Asks the service for the configuration in place of the request of this class; the answer
    // comes back later, on the GUI thread, through take(), receive() or fail().
    using Source = std::function<void(RemoteConfig& config)>;

    // What the request is made of besides the program's own header (web_api_headers.h).
    static constexpr const char* path = "/v1/client/remote_config";
    static constexpr const char* config_header = "X-Quorvel-Config";
    static constexpr const char* config_header_value = "win";
    static constexpr const char* failure_event = "remote_config_fetch_failed";

    explicit RemoteConfig(AccountCountry account_country, QObject* parent = nullptr);

    // Tests put a source of their own here; without one fetch() asks the web API.
    void setSource(Source source_) { source = std::move(source_); }
    // The one fetch of this object; later calls do nothing. One of the two signals follows, never
    // from inside this call.
    void fetch();
    // An answer whose only content is the banners: keeps them and emits remote_config_available.
    void take(QString banners_json);
    // A body of the endpoint: keeps what it names, sends the diagnostics copy and emits
    // remote_config_available; what cannot be read stays empty.
    void receive(const QByteArray& body);
    // The request failed: emits remote_config_failed; an earlier answer stays available.
    void fail();

    [[nodiscard]] bool isAvailable() const noexcept { return available; }
    [[nodiscard]] bool isFetchStarted() const noexcept { return fetchStarted; }
    // "win_remote_banners" and "win_homepage_newsblog": JSON texts for the views, handed on
    // unparsed; empty before an answer.
    [[nodiscard]] const QString& bannersJson() const noexcept { return remoteBanners; }
    [[nodiscard]] const QString& homepageNewsblog() const noexcept { return homepageNewsblog_; }
    // "win_overlay". GUI thread.
    [[nodiscard]] const OverlayConfig& overlayConfig() const noexcept { return overlayConfig_; }
    // What the failure report carried: the last attempt's tracker pairs and "has_banners_cache".
    [[nodiscard]] const AnalyticsProperties& trackerProperties() const noexcept { return tracker_properties; }

    // "speedtest_endpoints": where the speed test asks; none before an answer that names them.
    [[nodiscard]] const std::optional<SpeedtestEndpoints>& speedtestEndpoints() const noexcept {
        return speedtestEndpoints_;
    }

    // "win_default_method": the method the service suggests, such as "winpkf" or "nfsdk"; empty
    // until a configuration has been received.
    QString defaultMethod;

    // "win_redirect_login": app ids per country code. Replaces the whole table.
    void setLoginRedirects(QHash<QString, std::vector<libquorvel::AppID>> redirects);
    // Whether an account is logged in and the entry of its country lists the app. Any thread.
    [[nodiscard]] bool isLoginRedirected(libquorvel::AppID app) const;

    // "win_reuse_udp_bridges". Replaces the whole table (app id -> rule).
    void setUdpBridgesReuse(std::unordered_map<std::uint32_t, UdpBridgesReuse> table);
    // True with the time-out when the app's rule lists the port; `seconds` is left alone
    // otherwise. Any thread.
    bool udpBridgesReuseTimeout(libquorvel::AppID app, std::uint16_t remote_port,
                                std::int32_t& seconds) const;

    // "win_dns_override": the DNS server per country code. Replaces the whole table.
    void setDnsOverrideServers(std::map<QString, QString> servers);
    // The DNS server named for the account's country, matched exactly; none while nobody is
    // logged in or the country is not listed.
    [[nodiscard]] std::optional<QString> dnsOverrideServer() const;

signals:
    void remote_config_available();
    void remote_config_failed();

private:
    void request();
    void watchAttempt(QNetworkReply* reply);
    void onReply(QNetworkReply* reply);
    void reportFailure(QNetworkReply* reply);

    AccountCountry account_country;
    Source source;
    bool fetchStarted = false;
    bool available = false;
    WsNetworkAccessManager* manager = nullptr;
    AnalyticsProperties tracker_properties;
    QString homepageNewsblog_;
    QString remoteBanners;
    OverlayConfig overlayConfig_;
    std::optional<SpeedtestEndpoints> speedtestEndpoints_;
    mutable std::mutex mutex;
    QHash<QString, std::vector<libquorvel::AppID>> loginRedirects;
    std::unordered_map<std::uint32_t, UdpBridgesReuse> udpBridgesReuse;
    std::map<QString, QString> dnsOverrides;
};

} // namespace quorvel

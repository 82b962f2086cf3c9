#pragma once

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

namespace quorvel {

// The service's remote configuration as far as the client reads it so far: the default
// packet-redirection method, the home page's banners and the games whose login is redirected,
// per country.
//
// Written on the GUI thread while a configuration is taken in; the login lookup is also made from
// the capture threads, so the table is guarded.
class RemoteConfig : public QObject {
    Q_OBJECT

public:
    // The logged-in account's country code; none while nobody is logged in.
    using AccountCountry = std::function<std::optional<QString>()>;
    // Asks the service for the configuration; the answer comes back later, on the GUI thread,
    // through take() or fail().
    using Source = std::function<void(RemoteConfig& config)>;

    explicit RemoteConfig(AccountCountry account_country, QObject* parent = nullptr);

    // Where fetch() asks; empty: this build has no client of the configuration endpoint, and
    // every fetch fails from the event loop.
    void setSource(Source source_) { source = std::move(source_); }
    // One request; one of the two signals follows (from the event loop when there is no source).
    void fetch();
    // The answer arrived: keeps its banners and emits remote_config_available.
    void take(QString banners_json);
    // The request failed: emits remote_config_failed; an earlier answer stays available.
    void fail();

    [[nodiscard]] bool isAvailable() const noexcept { return available; }
    // The banners' JSON text of the last answer; empty before one.
    [[nodiscard]] const QString& bannersJson() const noexcept { return banners_json; }

    // "win_default_method": the method the service suggests, such as "winpkf" or "nfsdk"; empty
    // until a configuration has been received.
    QString defaultMethod;

    // "win_redirect_login": app ids per country code. Replaces the whole table.
    void setLoginRedirects(QHash<QString, std::vector<libquorvel::AppID>> redirects);

    // Whether an account is logged in and the entry of its country lists the app.
    [[nodiscard]] bool isLoginRedirected(libquorvel::AppID app) const;

    // "win_reuse_udp_bridges": how long a relayed UDP flow of an app to one of the listed remote
    // ports outlives its game socket, for a new socket to take it over.
    struct UdpBridgesReuse {
        std::int32_t timeout_seconds = 0;
        std::vector<std::uint16_t> ports;
    };
    // Replaces the whole table (app id -> rule).
    void setUdpBridgesReuse(std::unordered_map<std::uint32_t, UdpBridgesReuse> table);
    // True with the time-out when the app's rule lists the port. Any thread.
    bool udpBridgesReuseTimeout(libquorvel::AppID app, std::uint16_t remote_port,
                                std::int32_t& seconds) const;

    // "win_dns_override": the DNS server per country code. Replaces the whole table.
    void setDnsOverrideServers(std::map<QString, QString> servers);
    // The DNS server named for the account's country; none while the country is unknown or not
    // listed.
    [[nodiscard]] std::optional<QString> dnsOverrideServer() const;

signals:
    void remote_config_available();
    void remote_config_failed();

private:
    AccountCountry account_country;
    Source source;
    bool available = false;
    QString banners_json;
    mutable std::mutex mutex;
    QHash<QString, std::vector<libquorvel::AppID>> loginRedirects;
    std::unordered_map<std::uint32_t, UdpBridgesReuse> udpBridgesReuse;
    std::map<QString, QString> dnsOverrideServers;
};

} // namespace quorvel

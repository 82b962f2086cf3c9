#pragma once

#include "libquorvel/api/types.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quorvel {

// The service's remote configuration as far as the client reads it so far: the default
// packet-redirection method and the games whose login is redirected, per country.
//
// Written on the GUI thread while a configuration is taken in; the login lookup is also made from
// the capture threads, so the table is guarded.
class RemoteConfig {
public:
    // The logged-in account's country code; none while nobody is logged in.
    using AccountCountry = std::function<std::optional<QString>()>;

    explicit RemoteConfig(AccountCountry account_country);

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

private:
    AccountCountry account_country;
    mutable std::mutex mutex;
    QHash<QString, std::vector<libquorvel::AppID>> loginRedirects;
    std::unordered_map<std::uint32_t, UdpBridgesReuse> udpBridgesReuse;
};

} // namespace quorvel

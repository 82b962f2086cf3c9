#include "client/services/remote_config.h"

#include "client/app/log.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace quorvel {

RemoteConfig::RemoteConfig(AccountCountry account_country_, QObject* parent)
    : QObject(parent)
    , account_country(std::move(account_country_)) {
}

void RemoteConfig::fetch() {
    if (source) {
        source(*this);
        return;
    }
    log_warning("[RemoteConfig] No configuration endpoint in this build");
    // Callers connect after they fetch as well as before: the answer never comes from inside.
    QTimer::singleShot(0, this, &RemoteConfig::fail);
}

void RemoteConfig::take(QString banners) {
    banners_json = std::move(banners);
    available = true;
    emit remote_config_available();
}

void RemoteConfig::fail() {
    emit remote_config_failed();
}

void RemoteConfig::setLoginRedirects(QHash<QString, std::vector<libquorvel::AppID>> redirects) {
    const std::lock_guard lock(mutex);
    loginRedirects = std::move(redirects);
}

bool RemoteConfig::isLoginRedirected(libquorvel::AppID app) const {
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
    dnsOverrideServers = std::move(servers);
}

std::optional<QString> RemoteConfig::dnsOverrideServer() const {
    const auto country = account_country ? account_country() : std::nullopt;
    if (!country) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex);
    const auto found = dnsOverrideServers.find(*country);
    if (found == dnsOverrideServers.end()) {
        return std::nullopt;
    }
    return found->second;
}

void RemoteConfig::setUdpBridgesReuse(std::unordered_map<std::uint32_t, UdpBridgesReuse> table) {
    const std::lock_guard lock(mutex);
    udpBridgesReuse = std::move(table);
}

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

#include "client/services/remote_config.h"

#include <algorithm>
#include <utility>

namespace quorvel {

RemoteConfig::RemoteConfig(AccountCountry account_country_) : account_country(std::move(account_country_)) {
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

} // namespace quorvel

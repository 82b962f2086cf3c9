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

} // namespace quorvel

#include "client/login/profile_controller.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_changes.h"
#include "client/services/ip_info.h"

#include <QNetworkInformation>

namespace quorvel {

ProfileController::Sources ProfileController::platformSources() {
    return {
        [](QuorvelApp& app, QObject* parent) -> NetworkChanges* {
            QNetworkInformation* information = app.networkInformation();
            return information != nullptr ? NetworkChanges::forward(*information, parent) : nullptr;
        },
        [](QObject* parent) { return IpInfo::create(parent); },
    };
}

ProfileController::ProfileController(QObject* parent) : ProfileController(platformSources(), parent) {
}

ProfileController::ProfileController(Sources sources_, QObject* parent)
    : QObject(parent)
    , sources(std::move(sources_)) {
    if (QuorvelApp* app = QuorvelApp::instance()) {
        account = app->account();
        connect(app, &QuorvelApp::loggedIn, this, [this, app] {
            account = app->account();
            if (account) {
                updateAccountInfo();
            }
        });
    }
    watchNetwork();
}

void ProfileController::watchNetwork() {
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return;
    }
    NetworkChanges* changes = sources.network_changes ? sources.network_changes(*app, this) : nullptr;
    if (changes == nullptr) {
        // The location then stays what the login delivered.
        log_warning("[ProfileController] QNetworkInformation instance is null");
        return;
    }
    connect(changes, &NetworkChanges::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                if (reachability == QNetworkInformation::Reachability::Online) {
                    requestIpInfo();
                }
            });
    connect(changes, &NetworkChanges::transportMediumChanged, this,
            [this](QNetworkInformation::TransportMedium) { requestIpInfo(); });
    requestIpInfo();
}

void ProfileController::requestIpInfo() {
    IpInfo* lookup = sources.start_lookup ? sources.start_lookup(this) : nullptr;
    if (lookup == nullptr) {
        return;
    }
    connect(lookup, &IpInfo::finished, this, [this, lookup](bool success) {
        // A lookup that ends before any login has no account to update.
        if (success && account) {
            account->updateLocation(*lookup);
            updateAccountInfo();
        }
        lookup->deleteLater();
    });
}

void ProfileController::updateAccountInfo() {
    if (!account) {
        return;
    }
    log_debug("[Profile] Update account info");
    emit sessionIdChanged(sessionId());
    emit authTokenChanged(authToken());
    emit emailChanged(email());
    emit passwordChangeRequiredChanged(passwordChangeRequired());
    emit userIdChanged(userId());
    emit affiliateIdChanged(affiliateId());
    emit ipAddressChanged(ipAddress());
}

QString ProfileController::sessionId() const {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->sessionId() : QString();
}

QString ProfileController::authToken() const {
    return account ? account->token : QString();
}

QString ProfileController::country() const {
    return account ? account->country_code : QString();
}

QString ProfileController::countryName() const {
    return account ? account->country : QString();
}

QString ProfileController::internetProvider() const {
    return account ? account->isp : QString();
}

QString ProfileController::ipAddress() const {
    return account ? account->ip : QString();
}

QString ProfileController::email() const {
    return account ? account->email : QString();
}

bool ProfileController::passwordChangeRequired() const {
    return account && account->password_change_required;
}

QString ProfileController::userId() const {
    return account ? QString::number(account->id) : QString();
}

QString ProfileController::affiliateId() const {
    return QString::number(account ? account->affiliate_id : 0);
}

} // namespace quorvel

#include "moc_profile_controller.cpp"

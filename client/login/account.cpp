/*
 * Fills an Account from two sources: the answer to a login, including the JSON document it may
 * carry, and a later IP lookup that overwrites the location fields alone. The login path copies
 * the plain properties first and then lets the document set the token, with the login's own token
 * as the fallback.
 */
#include "client/login/account.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/services/ip_info.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace quorvel {

void Account::updateLocation(const IpInfo& lookup) {
    ip = lookup.ip();
    region = lookup.region();
    country_code = lookup.countryCode();
    country = lookup.country();
    city = lookup.city();
    asn = lookup.asn();
    isp = lookup.isp();
}

// An empty string leaves the account untouched, whereas a document lacking these keys resets them
// to 0, an empty token and false.
void parse_account_json(Account& account, const InitialData::Properties& properties) {
    if (properties.account_json.isEmpty()) {
        return;
    }
    // A document that does not parse, or is not an object, reads as an empty object.
    const QJsonObject document = QJsonDocument::fromJson(properties.account_json.toUtf8()).object();
    account.affiliate_id =
        document.value(QLatin1String("user")).toObject().value(QLatin1String("affiliateId")).toInt(0);
    account.token = document.value(QLatin1String("token")).toString();
    account.password_change_required = document.value(QLatin1String("requirePasswordChange")).toBool(false);
}

void fill_account_from_login(Account& account, const InitialData::Properties& properties) {
    if (properties.user_id) {
        account.id = *properties.user_id;
    } else {
        // Not fatal: the id keeps its earlier value and the rest is still filled in.
        log_error("UserID is undefined");
    }
    account.region = properties.region;
    account.country_code = properties.country_code;
    account.country = properties.country;
    account.city = properties.city;
    account.asn = properties.asn;
    account.isp = properties.isp;
    account.ip = properties.ip;
    if (logging_enabled()) {
        log_debug_fmt(log_format("[WebService] User location: %1% (%2%)") %
                      account.country_code.toStdString() % account.country.toStdString());
    }

    // An email the account already has is kept, even if the login reports a different one.
    if (account.email.isEmpty() && !properties.email.isEmpty()) {
        if (logging_enabled()) {
            log_info_fmt(log_format("User email after auth: %1%") % properties.email.toStdString());
        }
        account.email = properties.email;
    }

    // Must run before the token check, because it may overwrite the token with an empty one.
    parse_account_json(account, properties);
    // An accepted login's answer carries no account document: its token is the account's.
    if (account.token.isEmpty()) {
        account.token = properties.token;
    }
}

} // namespace quorvel

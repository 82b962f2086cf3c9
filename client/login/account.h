#pragma once

#include "client/login/initial_data.h"

#include <QString>

#include <cstdint>

namespace quorvel {

class IpInfo;

// The logged-in user for the whole session. The application object holds the current record;
// each login start makes a new one, so a holder of an older pointer keeps the older account.
// Written only on the GUI thread.
struct Account {
    std::int32_t id = 0;
    QString email;
    std::int32_t affiliate_id = 0;
    bool password_change_required = false;
    // The network location: public address, region, country, city, autonomous system, provider.
    QString ip;
    QString region;
    QString country_code;
    QString country;
    QString city;
    QString asn;
    QString isp;
    // The account service's token, sent with the client's own web requests.
    QString token;

    // Takes the seven texts of a finished public-IP lookup, empty ones included.
    void updateLocation(const IpInfo& lookup);
};

// Reads `affiliate_id`, `token` and `password_change_required` from the login's account document.
// An empty document changes nothing; otherwise each field is assigned, and a key that is missing,
// of another type or in a document that does not parse gives the field's default.
void parse_account_json(Account& account, const InitialData::Properties& properties);

// The completion of a successful login: the id when the answer had one (else logged, and the id
// is kept), the location texts, the answer's e-mail when the login knew none (single sign-on and
// token logins), then the account document, and the answer's token where the document gave none.
void fill_account_from_login(Account& account, const InitialData::Properties& properties);

} // namespace quorvel

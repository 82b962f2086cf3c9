#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace quorvel {

// One identity provider's registration of the program. The client identifiers and the secret
// are configuration read at run time, never built into the program: a secret shipped inside the
// program is no secret.
struct SsoProviderSettings {
    QUrl authorization_url;
    QUrl access_token_url;
    QString scope;
    QString client_id;
    QString staging_client_id;
    // Only providers that ask for one; empty otherwise.
    QString client_secret;
    QString staging_client_secret;
};

// What the sign-on flow is given for one start: the registration values in use.
struct SsoRegistration {
    QUrl authorization_url;
    QUrl access_token_url;
    QString scope;
    QString client_id;
    QString client_secret;
};

struct SsoSettings {
    static constexpr std::uint16_t default_listen_port = 17860;

    SsoProviderSettings discord;
    SsoProviderSettings google;
    // The loopback port of the redirect listener; the registrations name it in their redirect URI.
    std::uint16_t listen_port = default_listen_port;

    // The public endpoints and scopes of both providers, no identifiers.
    [[nodiscard]] static SsoSettings defaults();
};

// The values of the staging or the normal registration. None, with the reason in `why`, when
// the identifier in use is not configured, or the secret when the provider needs one.
[[nodiscard]] std::optional<SsoRegistration>
select_registration(const SsoProviderSettings& provider, bool staging, bool needs_secret, QString& why);

// Reads the INI file over the defaults: groups "discord" and "google" with the keys
// "authorization_url", "access_token_url", "scope", "client_id", "staging_client_id",
// "client_secret", "staging_client_secret", and "listener/port". A missing file leaves the
// defaults; a bad port keeps the default one.
[[nodiscard]] SsoSettings load_sso_settings(const QString& file);

// "sso.ini" beside the program.
[[nodiscard]] QString sso_settings_file();

} // namespace quorvel

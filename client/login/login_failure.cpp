#include "client/login/login_failure.h"

#include <array>

namespace quorvel {

namespace {

using Reason = LoginController::LoginFailureReason;

enum class Match { equal, prefix, anywhere };

struct Identifier {
    const char* text;
    Match match;
    Reason reason;
};

// The library's own refusals come first, then the service's; the first match wins.
const std::array<Identifier, 7> identifiers{{
    {"{0421372F-9B40-4D30-B169-C62D30E34E46}", Match::equal, Reason::TokenNotFound},
    {"{34C75CAC-9264-465F-AE51-531B95177E64}", Match::equal, Reason::TokenNotFound},
    {"{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}", Match::equal, Reason::EmailNotApproved},
    {"{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}", Match::equal, Reason::SocialAccountEmailRequired},
    {"{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", Match::equal, Reason::AuthServerChanged},
    {"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}", Match::prefix, Reason::SocialAccountEmailAlreadyLinked},
    {"{1423f340-b495-4aa2-98af-30d8251a1335}", Match::anywhere, Reason::PasswordExpired},
}};

bool matches(const Identifier& identifier, const QString& text) {
    const QString wanted = QString::fromLatin1(identifier.text);
    switch (identifier.match) {
    case Match::equal:
        return text == wanted;
    case Match::prefix:
        return text.startsWith(wanted);
    case Match::anywhere:
        return text.contains(wanted);
    }
    return false;
}

// "<identifier>;<way>_signin;..." names the sign-in way the linked account uses.
QString linked_sign_in_way(const QString& text) {
    constexpr qsizetype identifier_length = 38;
    if (text.size() <= identifier_length || text.at(identifier_length) != QLatin1Char(';')) {
        return {};
    }
    const qsizetype end = text.indexOf(QLatin1String("_signin;"), identifier_length + 1);
    if (end <= 0) {
        return {};
    }
    return text.mid(identifier_length + 1, end - identifier_length - 1);
}

} // namespace

LoginFailure login_failure(const std::optional<std::string>& error, const QString& auth_error) {
    const QString identifier = auth_error.trimmed();
    for (const auto& row : identifiers) {
        if (matches(row, identifier)) {
            if (row.match == Match::prefix) {
                return {row.reason, linked_sign_in_way(identifier)};
            }
            return {row.reason, identifier};
        }
    }
    if (!identifier.isEmpty()) {
        return {Reason::Other, identifier};
    }
    return {Reason::InternalError, QString::fromUtf8(error.value_or(std::string()))};
}

} // namespace quorvel

#pragma once

#include "client/login/login_controller.h"

#include <QString>

#include <optional>
#include <string>

namespace quorvel {

struct LoginFailure {
    LoginController::LoginFailureReason reason = LoginController::LoginFailureReason::InternalError;
    QString message;

    bool operator==(const LoginFailure&) const = default;
};

// What the views are told of a failed login: the service's refusal text, compared with the known
// identifiers after trimming, or else the start's error text. Never fails.
[[nodiscard]] LoginFailure login_failure(const std::optional<std::string>& error, const QString& auth_error);

} // namespace quorvel

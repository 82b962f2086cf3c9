#pragma once

#include "client/login/credential_store.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class DataProtector;
}

namespace quorvel {

struct UserSettings;

// The credentials in the settings database, each secret protected with the user's key: the
// encrypted password as the protected bytes of `auth_token_enc2`, the session token as the
// Base64 text of its protected bytes in `jwt_token`. Only the e-mail is kept as it is. GUI
// thread; the settings serialise their own database access.
class ProtectedCredentialStore final : public CredentialStore {
public:
    // Tells the user at once that a saved password cannot be written or read back.
    using ErrorSink = std::function<void(const QString& title, const QString& text)>;

    ProtectedCredentialStore(UserSettings& settings, std::shared_ptr<platform::DataProtector> protector,
                             ErrorSink show_error);

    [[nodiscard]] QString email() const override;
    void setEmail(const QString& email) override;
    void eraseEmail() override;

    [[nodiscard]] bool hasEncryptedPassword() const override;
    // A value that does not unprotect is reported through the sink and reads as empty.
    [[nodiscard]] std::string encryptedPassword() const override;
    // When protection fails the sink is told and the earlier value stays.
    void setEncryptedPassword(const std::string& encrypted) override;
    void eraseEncryptedPassword() override;

    // Only a value this user's key opens is a token: anything else is dropped with a warning, so
    // a token is never sent unless it was stored protected.
    [[nodiscard]] QString sessionToken() const override;
    // When protection fails no token is kept.
    void setSessionToken(const QString& token) override;
    void eraseSessionToken() override;

private:
    UserSettings& settings;
    std::shared_ptr<platform::DataProtector> protector;
    ErrorSink show_error;
};

// The store of the running program: the application's settings under the user's key in the
// data folder, failures shown in the error dialog. Values live only in memory while the
// application has no settings database.
[[nodiscard]] std::unique_ptr<CredentialStore> make_user_credential_store();

} // namespace quorvel

#pragma once

#include <QString>

#include <string>

namespace quorvel {

// Where the login keeps what an automatic login needs: the e-mail, the password as the library
// encrypted it with the service's key (never the typed password) and the session token. The
// persistent, protected store implements this interface; GUI thread.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    [[nodiscard]] virtual QString email() const = 0;
    virtual void setEmail(const QString& email) = 0;
    virtual void eraseEmail() = 0;

    // Whether a value is stored, without reading it back.
    [[nodiscard]] virtual bool hasEncryptedPassword() const = 0;
    // Empty when nothing is stored or it cannot be read back.
    [[nodiscard]] virtual std::string encryptedPassword() const = 0;
    virtual void setEncryptedPassword(const std::string& encrypted) = 0;
    virtual void eraseEncryptedPassword() = 0;

    [[nodiscard]] virtual QString sessionToken() const = 0;
    virtual void setSessionToken(const QString& token) = 0;
    virtual void eraseSessionToken() = 0;
};

// Keeps the values for the running process only: nothing reaches the disk.
class MemoryCredentialStore : public CredentialStore {
public:
    [[nodiscard]] QString email() const override { return email_; }
    void setEmail(const QString& email) override { email_ = email; }
    void eraseEmail() override { email_.clear(); }

    [[nodiscard]] bool hasEncryptedPassword() const override { return !encrypted_password.empty(); }
    [[nodiscard]] std::string encryptedPassword() const override { return encrypted_password; }
    void setEncryptedPassword(const std::string& encrypted) override { encrypted_password = encrypted; }
    void eraseEncryptedPassword() override { encrypted_password.clear(); }

    [[nodiscard]] QString sessionToken() const override { return session_token; }
    void setSessionToken(const QString& token) override { session_token = token; }
    void eraseSessionToken() override { session_token.clear(); }

private:
    QString email_;
    std::string encrypted_password;
    QString session_token;
};

} // namespace quorvel

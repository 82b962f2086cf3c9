// What the login keeps for the next automatic login, and the portal page that links a single
// sign-on account.
#include "client/app/data_directory.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/login/login_controller.h"
#include "client/login/protected_credential_store.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/webservice/rsa_public_key.h"
#include "platform/data_protector.h"

#include <QUrl>

#include <exception>
#include <stdexcept>

namespace quorvel {

std::unique_ptr<CredentialStore> make_user_credential_store() {
    const QuorvelApp* app = QuorvelApp::instance();
    DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage == nullptr) {
        return std::make_unique<MemoryCredentialStore>();
    }
    return std::make_unique<ProtectedCredentialStore>(
        storage->user, std::make_shared<platform::KeyFileDataProtector>(data_directory_path().toStdString()),
        [](const QString& title, const QString& text) { (void)show_error(title, text); });
}

bool LoginController::hasSavedCredentials() {
    if (!load_session_token().isEmpty()) {
        return true;
    }
    return !credentials_store->email().isEmpty() && credentials_store->hasEncryptedPassword();
}

void LoginController::updateCredentials(const QString& email, const QString& password, bool save) {
    if (!save) {
        credentials_store->eraseEmail();
        credentials_store->eraseEncryptedPassword();
        credentials_store->eraseSessionToken();
        return;
    }
    credentials_store->eraseSessionToken();
    credentials_store->setEmail(email);
    if (public_key == nullptr) {
        log_error("Cannot update the credentials: key is undefined");
        return;
    }
    try {
        std::string encrypted;
        if (const auto error = public_key->encrypt(password.toStdString(), encrypted); error.failed()) {
            throw std::runtime_error(std::string(error.text()));
        }
        save_encrypted_password(encrypted);
    } catch (const std::exception& failure) {
        if (logging_enabled()) {
            log_error_fmt(log_format("Cannot update password: %1%") % failure.what());
        }
    }
}

void LoginController::startLinkSSOAccount() {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        log_error("Cannot open the portal: the application does not exist");
        return;
    }
    const QString& base = app->portalApiBaseUrl();
    QString url;
    if (sso_flow->currentProvider() == SsoFlow::Google && !pending_link_token.isEmpty()) {
        url = QStringLiteral("%1/google/link/init/%2").arg(base, pending_link_token);
    } else {
        url = base + QStringLiteral("/login");
    }
    url_opener(QUrl(url, QUrl::TolerantMode));
}

void LoginController::save_encrypted_password(const std::string& encrypted) {
    credentials_store->setEncryptedPassword(encrypted);
}

std::string LoginController::load_encrypted_password() {
    return credentials_store->encryptedPassword();
}

void LoginController::save_session_token(const QString& token) {
    credentials_store->setSessionToken(token);
}

QString LoginController::load_session_token() {
    return credentials_store->sessionToken();
}

} // namespace quorvel

#include "client/login/protected_credential_store.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/platform_text.h"
#include "client/storage/settings_catalogue.h"
#include "platform/data_protector.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

#include <exception>
#include <string_view>
#include <utility>

namespace quorvel {

namespace {

// Each secret is bound to the setting that holds it: a blob moved to the other setting does not open.
constexpr std::string_view password_purpose = "auth_token_enc2";
constexpr std::string_view token_purpose = "jwt_token";

// The database logs its own refusals; a failed write leaves the earlier value, as a failed
// protection does.
template <typename Write>
void write_setting(Write&& write) {
    try {
        std::forward<Write>(write)();
    } catch (const std::exception&) {
    }
}

} // namespace

ProtectedCredentialStore::ProtectedCredentialStore(UserSettings& user_settings,
                                                   std::shared_ptr<platform::DataProtector> data_protector,
                                                   ErrorSink sink)
    : settings(user_settings)
    , protector(std::move(data_protector))
    , show_error(std::move(sink)) {
}

QString ProtectedCredentialStore::email() const {
    return settings.email.get().toString();
}

void ProtectedCredentialStore::setEmail(const QString& email) {
    write_setting([&] { settings.email.set(email); });
}

void ProtectedCredentialStore::eraseEmail() {
    write_setting([&] { settings.email.erase(); });
}

bool ProtectedCredentialStore::hasEncryptedPassword() const {
    return !settings.auth_token_enc2.get().toByteArray().isEmpty();
}

std::string ProtectedCredentialStore::encryptedPassword() const {
    const QByteArray stored = settings.auth_token_enc2.get().toByteArray();
    if (stored.isEmpty()) {
        return {};
    }
    QString reason;
    try {
        if (auto plain =
                protector->unprotect(std::string_view(stored.constData(), stored.size()), password_purpose)) {
            return std::move(*plain);
        }
        reason = QCoreApplication::translate("ProtectedCredentialStore",
                                             "It was saved by another user or has been altered.");
    } catch (const std::exception& failure) {
        reason = shown_platform_text(failure.what());
    }
    show_error(QCoreApplication::translate("ProtectedCredentialStore", "Saved password"),
               QCoreApplication::translate("ProtectedCredentialStore",
                                           "The saved password cannot be read. Please log in again. %1")
                   .arg(reason));
    return {};
}

void ProtectedCredentialStore::setEncryptedPassword(const std::string& encrypted) {
    std::string blob;
    try {
        blob = protector->protect(encrypted, password_purpose);
    } catch (const std::exception& failure) {
        show_error(QCoreApplication::translate("ProtectedCredentialStore", "Saved password"),
                   QCoreApplication::translate("ProtectedCredentialStore", "The password cannot be saved: %1")
                       .arg(shown_platform_text(failure.what())));
        return;
    }
    write_setting(
        [&] { settings.auth_token_enc2.set(QByteArray(blob.data(), static_cast<qsizetype>(blob.size()))); });
}

void ProtectedCredentialStore::eraseEncryptedPassword() {
    write_setting([&] { settings.auth_token_enc2.erase(); });
}

QString ProtectedCredentialStore::sessionToken() const {
    const QString stored = settings.jwt_token.get().toString();
    if (stored.isEmpty()) {
        return {};
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    try {
        if (decoded && !decoded.decoded.isEmpty()) {
            if (auto plain = protector->unprotect(
                    std::string_view(decoded.decoded.constData(), decoded.decoded.size()), token_purpose)) {
                return QString::fromUtf8(plain->data(), static_cast<qsizetype>(plain->size()));
            }
        }
    } catch (const std::exception& failure) {
        // The key may become usable again once its file is private again: keep the token.
        if (logging_enabled()) {
            log_warning_fmt(log_format("Stored session token cannot be read: %1%") % failure.what());
        }
        return {};
    }
    log_warning("Stored session token is not protected for this user; it is discarded");
    write_setting([&] { settings.jwt_token.erase(); });
    return {};
}

void ProtectedCredentialStore::setSessionToken(const QString& token) {
    const QByteArray utf8 = token.toUtf8();
    std::string blob;
    try {
        blob = protector->protect(std::string_view(utf8.constData(), utf8.size()), token_purpose);
    } catch (const std::exception& failure) {
        if (logging_enabled()) {
            log_warning_fmt(log_format("Cannot protect the session token, it is not kept: %1%") %
                            failure.what());
        }
        eraseSessionToken();
        return;
    }
    const QByteArray encoded = QByteArray(blob.data(), static_cast<qsizetype>(blob.size())).toBase64();
    write_setting([&] { settings.jwt_token.set(QString::fromLatin1(encoded)); });
}

void ProtectedCredentialStore::eraseSessionToken() {
    write_setting([&] { settings.jwt_token.erase(); });
}

} // namespace quorvel

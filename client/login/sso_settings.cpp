#include "client/login/sso_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace quorvel {

namespace {

void read_provider(QSettings& file, const QString& group, SsoProviderSettings& provider) {
    file.beginGroup(group);
    const auto read_url = [&file](const char* key, QUrl& value) {
        if (file.contains(QLatin1String(key))) {
            value = QUrl(file.value(QLatin1String(key)).toString(), QUrl::StrictMode);
        }
    };
    const auto read_text = [&file](const char* key, QString& value) {
        if (file.contains(QLatin1String(key))) {
            value = file.value(QLatin1String(key)).toString().trimmed();
        }
    };
    read_url("authorization_url", provider.authorization_url);
    read_url("access_token_url", provider.access_token_url);
    read_text("scope", provider.scope);
    read_text("client_id", provider.client_id);
    read_text("staging_client_id", provider.staging_client_id);
    read_text("client_secret", provider.client_secret);
    read_text("staging_client_secret", provider.staging_client_secret);
    file.endGroup();
}

} // namespace

SsoSettings SsoSettings::defaults() {
    SsoSettings settings;
    settings.discord.authorization_url = QUrl(QStringLiteral("https://discord.com/oauth2/authorize"));
    settings.discord.access_token_url = QUrl(QStringLiteral("https://discord.com/api/oauth2/token"));
    settings.discord.scope = QStringLiteral("identify email");
    settings.google.authorization_url = QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/auth"));
    settings.google.access_token_url = QUrl(QStringLiteral("https://oauth2.googleapis.com/token"));
    settings.google.scope = QStringLiteral("email profile");
    return settings;
}

std::optional<SsoRegistration> select_registration(const SsoProviderSettings& provider, bool staging,
                                                   bool needs_secret, QString& why) {
    SsoRegistration registration{provider.authorization_url, provider.access_token_url, provider.scope,
                                 staging ? provider.staging_client_id : provider.client_id,
                                 staging ? provider.staging_client_secret : provider.client_secret};
    const QString which = staging ? QStringLiteral("staging ") : QString();
    if (!registration.authorization_url.isValid() || registration.authorization_url.isRelative() ||
        !registration.access_token_url.isValid() || registration.access_token_url.isRelative()) {
        why = QStringLiteral("the provider's addresses are not valid");
        return std::nullopt;
    }
    if (registration.client_id.isEmpty()) {
        why = QStringLiteral("no %1client identifier is configured").arg(which);
        return std::nullopt;
    }
    if (!needs_secret) {
        registration.client_secret.clear();
    } else if (registration.client_secret.isEmpty()) {
        why = QStringLiteral("no %1client secret is configured").arg(which);
        return std::nullopt;
    }
    return registration;
}

SsoSettings load_sso_settings(const QString& path) {
    SsoSettings settings = SsoSettings::defaults();
    if (!QFileInfo::exists(path)) {
        return settings;
    }
    QSettings file(path, QSettings::IniFormat);
    read_provider(file, QStringLiteral("discord"), settings.discord);
    read_provider(file, QStringLiteral("google"), settings.google);
    bool number = false;
    const uint port = file.value(QStringLiteral("listener/port")).toUInt(&number);
    if (number && port <= 0xFFFF) {
        settings.listen_port = static_cast<std::uint16_t>(port);
    }
    return settings;
}

QString sso_settings_file() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sso.ini"));
}

} // namespace quorvel

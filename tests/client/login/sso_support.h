#pragma once

#include "client/login/sso_settings.h"
#include "testing/oauth_provider_double.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <memory>
#include <vector>

namespace sso_test {

// Registrations of both providers at the provider double, distinct per provider and role.
inline quorvel::SsoSettings double_settings(const testing_support::OAuthProviderDouble& provider,
                                            std::uint16_t port = 0) {
    quorvel::SsoSettings settings;
    for (auto* registration : {&settings.discord, &settings.google}) {
        const QString name =
            registration == &settings.discord ? QStringLiteral("discord") : QStringLiteral("google");
        registration->authorization_url = QUrl(QString::fromStdString(provider.url("/authorize")));
        registration->access_token_url = QUrl(QString::fromStdString(provider.url("/token")));
        registration->scope = QStringLiteral("identify email");
        registration->client_id = name + QStringLiteral("-client");
        registration->staging_client_id = name + QStringLiteral("-staging-client");
        registration->client_secret = name + QStringLiteral("-secret");
        registration->staging_client_secret = name + QStringLiteral("-staging-secret");
    }
    settings.listen_port = port;
    return settings;
}

// The user's browser: follows the provider's redirect to the listener and keeps each final page.
class Browser {
public:
    void open(const QUrl& url) {
        opened.push_back(url);
        if (follow) {
            get(url);
        }
    }
    // Off: only records the pages it is asked to open.
    bool follow = true;
    std::vector<QUrl> opened;
    std::vector<QString> pages;

private:
    // Redirects are followed one by one, as a browser does.
    void get(const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = manager->get(request);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
            if (location.isValid() && !location.isEmpty()) {
                get(reply->url().resolved(location));
            } else {
                pages.push_back(reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll())
                                                                         : reply->errorString());
            }
            reply->deleteLater();
        });
    }

    std::unique_ptr<QNetworkAccessManager> manager = std::make_unique<QNetworkAccessManager>();
};

// The local addresses (hex, as the kernel lists them) of the TCP sockets listening on the port.
inline QStringList listening_addresses(std::uint16_t port) {
    QStringList addresses;
    const QString wanted = QStringLiteral("%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        file.readLine(); // header
        while (!file.atEnd()) {
            const QStringList columns =
                QString::fromLatin1(file.readLine())
                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            if (columns.size() < 4 || columns.at(3) != QLatin1String("0A")) {
                continue;
            }
            const QStringList local = columns.at(1).split(QLatin1Char(':'));
            if (local.size() == 2 && local.at(1) == wanted) {
                addresses << local.at(0);
            }
        }
    }
    return addresses;
}

inline QString form_value(const testing_support::OAuthProviderDouble::Request& request, const char* key) {
    const auto found = request.values.find(key);
    return found == request.values.end() ? QString() : QString::fromStdString(found->second);
}

inline bool has_form_value(const testing_support::OAuthProviderDouble::Request& request, const char* key) {
    return request.values.find(key) != request.values.end();
}

} // namespace sso_test

#include "client/login/sso_flow.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/sso_proof_key.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPointer>

namespace quorvel {

namespace {

const char* const callback_path = "/callback";

} // namespace

SsoFlow::SsoFlow(QObject* parent)
    : QObject(parent)
    , url_opener([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , staging_read([] {
        const auto* app = QuorvelApp::instance();
        return app != nullptr && app->isTestService();
    }) {
    qRegisterMetaType<SsoFlow::Provider>("SsoFlow::Provider");
    connect(this, &SsoFlow::errorOccurred, this, &SsoFlow::stop, Qt::DirectConnection);
}

SsoFlow::~SsoFlow() = default;

bool SsoFlow::setup(std::uint16_t port) {
    // Bound to loopback explicitly: the redirect carries the authorization code, which must not
    // be reachable from the network.
    auto* handler = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), port, this);
    if (!handler->isListening()) {
        delete handler;
        log_error_fmt(log_format("[OAuth2] Cannot listen for the redirect on 127.0.0.1:%1%") % port);
        emit errorOccurred(tr("Cannot listen for the sign-in redirect on port %1").arg(port));
        emit finished(current, QString());
        return false;
    }
    reply_handler = handler;
    reply_handler->setCallbackPath(QString::fromLatin1(callback_path));
    reply_handler->setCallbackText(
        tr("Authentication successful. You may close this page and go back to the Quorvel app"));

    flow = new QOAuth2AuthorizationCodeFlow(this);
    auto* network = new QNetworkAccessManager(flow);
    flow->setNetworkAccessManager(network);
    flow->setReplyHandler(reply_handler);
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) { url_opener(url); });
    connect(flow, &QAbstractOAuth::granted, this, &SsoFlow::on_granted);
    connect(flow, &QAbstractOAuth2::error, this, &SsoFlow::on_error);
    // Qt 6.4 drops a failed token request and a refused redirect without a word; both would
    // leave the user waiting for a sign-in that cannot come.
    connect(network, &QNetworkAccessManager::finished, this, &SsoFlow::on_token_reply, Qt::QueuedConnection);
    return true;
}

bool SsoFlow::start(Provider provider) {
    if (flow != nullptr) {
        stop();
    }
    current = provider;
    if (provider != Discord && provider != Google) {
        log_error_fmt(log_format("[OAuth2] Unknown provider %1%") % static_cast<int>(provider));
        return false;
    }
    const SsoSettings values = settings ? *settings : load_sso_settings(sso_settings_file());
    const bool staging = staging_read && staging_read();
    QString why;
    const auto registration = select_registration(provider == Google ? values.google : values.discord,
                                                  staging, provider == Google, why);
    if (!registration) {
        log_error_fmt(log_format("[OAuth2] Cannot start: %1% for %2%") % why.toStdString() %
                      (provider == Google ? "Google" : "Discord"));
        return false;
    }
    if (!setup(values.listen_port)) {
        return false;
    }
    flow->setAuthorizationUrl(registration->authorization_url);
    flow->setAccessTokenUrl(registration->access_token_url);
    flow->setClientIdentifier(registration->client_id);
    if (provider == Google) {
        flow->setClientIdentifierSharedKey(registration->client_secret);
    }
    flow->setScope(registration->scope);
    flow->setModifyParametersFunction(
        [key = SsoProofKey::make()](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(QStringLiteral("code_challenge"), QString::fromLatin1(key.challenge));
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), QString::fromLatin1(key.verifier));
            }
        });

    log_debug("[OAuth2] Start authentication flow");
    flow->grant();
    // After grant, which connects the flow to the listener: this check runs after the flow's.
    const QPointer<QOAuth2AuthorizationCodeFlow> handled = flow;
    connect(
        reply_handler, &QAbstractOAuthReplyHandler::callbackReceived, this,
        [this, handled] { check_callback_accepted(handled.data()); }, Qt::QueuedConnection);
    return true;
}

void SsoFlow::stop() {
    if (flow == nullptr) {
        return;
    }
    log_debug("[OAuth2] Stop flow");
    if (reply_handler != nullptr) {
        reply_handler->close();
        reply_handler->deleteLater();
        reply_handler = nullptr;
    }
    flow->deleteLater();
    flow = nullptr;
}

void SsoFlow::on_granted() {
    const QString token = flow != nullptr ? flow->token() : QString();
    stop();
    emit finished(current, token);
}

void SsoFlow::on_error(const QString& error, const QString& description, const QUrl& uri) {
    log_error_fmt(log_format("[OAuth2] Error: %1% - %2% - %3%") % error.toStdString() %
                  description.toStdString() % uri.toString().toStdString());
    emit errorOccurred(error);
    emit finished(current, QString());
}

void SsoFlow::on_token_reply(QNetworkReply* reply) {
    if (flow == nullptr || reply->manager() != flow->networkAccessManager() ||
        reply->error() == QNetworkReply::NoError) {
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    const QString error = answer.value(QStringLiteral("error")).toString();
    on_error(error.isEmpty() ? QStringLiteral("token_request_failed") : error,
             answer.value(QStringLiteral("error_description")).toString(reply->errorString()), reply->url());
}

void SsoFlow::check_callback_accepted(const QOAuth2AuthorizationCodeFlow* handled) {
    // Gone or replaced: the flow ended on its own, through an error or a stop.
    if (handled == nullptr || handled != flow || flow->status() != QAbstractOAuth::Status::NotAuthenticated) {
        return;
    }
    on_error(QStringLiteral("invalid_request"), QStringLiteral("the redirect's state or code was refused"),
             QUrl());
}

} // namespace quorvel

#include "moc_sso_flow.cpp"

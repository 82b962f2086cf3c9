#pragma once

#include "client/login/sso_settings.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QNetworkReply;

namespace quorvel {

// The single sign-on of the login: the OAuth2 authorization-code flow with Discord or Google.
// It opens the provider's page in the user's browser, takes the redirect on a loopback-only
// listener, exchanges the code for the access token and reports it. GUI thread.
class SsoFlow : public QObject {
    Q_OBJECT

public:
    enum Provider { Discord = 0, Google = 1 };
    Q_ENUM(Provider)

    using UrlOpener = std::function<void(const QUrl& url)>;
    using StagingRead = std::function<bool()>;

    explicit SsoFlow(QObject* parent = nullptr);
    ~SsoFlow() override;

    // Stops a running flow, then begins one with the provider. False, without a signal, when
    // the provider's registration is not configured; false after errorOccurred and an empty
    // finished when the listener cannot open its port.
    virtual bool start(Provider provider);
    // Ends the running flow without a signal; nothing when none runs.
    virtual void stop();
    [[nodiscard]] Provider currentProvider() const noexcept { return current; }

    // The browser; the default is the desktop's.
    void setUrlOpener(UrlOpener opener) { url_opener = std::move(opener); }
    // The registrations in place of the configuration file beside the program.
    void setSettings(SsoSettings values) { settings = std::move(values); }
    // Whether the staging registrations are used; the default asks the application object.
    void setStagingRead(StagingRead read) { staging_read = std::move(read); }

    // The listener of the running flow, null when none runs.
    [[nodiscard]] QOAuthHttpServerReplyHandler* replyHandler() const noexcept { return reply_handler; }
    [[nodiscard]] bool isRunning() const noexcept { return flow != nullptr; }

signals:
    void finished(quorvel::SsoFlow::Provider provider, const QString& auth_token);
    void errorOccurred(const QString& error);

protected:
    Provider current = Discord;

private:
    bool setup(std::uint16_t port);
    void on_granted();
    void on_error(const QString& error, const QString& description, const QUrl& uri);
    void on_token_reply(QNetworkReply* reply);
    void check_callback_accepted(const QOAuth2AuthorizationCodeFlow* handled);

    QOAuth2AuthorizationCodeFlow* flow = nullptr;
    QOAuthHttpServerReplyHandler* reply_handler = nullptr;
    UrlOpener url_opener;
    std::optional<SsoSettings> settings;
    StagingRead staging_read;
};

} // namespace quorvel

#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

// The single sign-on of the login: asks a provider for an access token in the user's browser and
// reports it. This base starts nothing; the browser flow derives from it. GUI thread.
class SsoFlow : public QObject {
    Q_OBJECT

public:
    enum Provider { Discord = 0, Google = 1 };
    Q_ENUM(Provider)

    explicit SsoFlow(QObject* parent = nullptr) : QObject(parent) {}

    // Whether a sign-on with the provider was begun.
    virtual bool start(Provider provider) {
        current = provider;
        return false;
    }
    virtual void stop() {}
    [[nodiscard]] Provider currentProvider() const noexcept { return current; }

signals:
    void finished(quorvel::SsoFlow::Provider provider, const QString& auth_token);
    void errorOccurred(const QString& error);

protected:
    Provider current = Discord;
};

} // namespace quorvel

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

struct Account;
class IpInfo;
class NetworkChanges;
class QuorvelApp;

// The views' window on the logged-in account (QML singleton "ProfileController" of the module
// quorvel 1.0). It holds no account data of its own: every property reads the application
// object's current Account when asked. It keeps the account's network location current with a
// public-IP lookup whenever the network comes online or changes its transport medium. GUI thread
// only.
class ProfileController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(QString authToken READ authToken NOTIFY authTokenChanged)
    // Read once by a binding: a later location update does not reach these three.
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString countryName READ countryName CONSTANT)
    Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(bool passwordChangeRequired READ passwordChangeRequired NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(QString affiliateId READ affiliateId NOTIFY affiliateIdChanged)

public:
    // Where the controller's network changes and lookups come from; tests put in stand-ins.
    struct Sources {
        // The platform's network changes as a child of `parent`; null (or no function) when the
        // platform has no network information.
        std::function<NetworkChanges*(QuorvelApp& app, QObject* parent)> network_changes;
        // Starts one public-IP lookup owned by `parent`; null (or no function) when none could be
        // started.
        std::function<IpInfo*(QObject* parent)> start_lookup;
    };

    // The application object's network information and IpInfo::create without a local address.
    [[nodiscard]] static Sources platformSources();

    // What the QML engine makes.
    explicit ProfileController(QObject* parent = nullptr);
    explicit ProfileController(Sources sources, QObject* parent = nullptr);

    // The application object's session id, also before a login.
    [[nodiscard]] QString sessionId() const;
    // The account's fields; empty (false, "0" for the affiliate id) before the first login.
    [[nodiscard]] QString authToken() const;
    [[nodiscard]] QString country() const;
    [[nodiscard]] QString countryName() const;
    [[nodiscard]] QString internetProvider() const;
    [[nodiscard]] QString ipAddress() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] bool passwordChangeRequired() const;
    [[nodiscard]] QString userId() const;
    [[nodiscard]] QString affiliateId() const;

signals:
    void sessionIdChanged(const QString& value);
    void authTokenChanged(const QString& value);
    void emailChanged(const QString& value);
    void passwordChangeRequiredChanged(bool value);
    void userIdChanged(const QString& value);
    void affiliateIdChanged(const QString& value);
    void ipAddressChanged(const QString& ip);

private:
    void watchNetwork();
    // Lookups are not serialised: each applies its own result, the last to finish wins.
    void requestIpInfo();
    // Announces every property with a change signal, changed or not; views re-read on each.
    void updateAccountInfo();

    Sources sources;
    // Null until the application object has an account.
    std::shared_ptr<Account> account;
};

} // namespace quorvel

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <optional>

namespace quorvel {

// One lookup of this computer's public address and its location, asked of the service. The
// object reports once through finished() and keeps its results until it is deleted; whoever
// started it deletes it (deferred) after that. Until the lookup itself lands with the web
// services, create() starts none.
class IpInfo : public QObject {
    Q_OBJECT

public:
    // Starts a lookup owned by `parent`, leaving through `local_address` when one is given. Null
    // when binding to that address failed.
    [[nodiscard]] static IpInfo* create(QObject* parent,
                                        const std::optional<QHostAddress>& local_address = std::nullopt);

    // The results, from the answer's keys of the same names; empty until an answer was read.
    [[nodiscard]] const QString& ip() const noexcept { return result.ip; }
    [[nodiscard]] const QString& region() const noexcept { return result.region; }
    [[nodiscard]] const QString& countryCode() const noexcept { return result.countryCode; }
    [[nodiscard]] const QString& country() const noexcept { return result.country; }
    [[nodiscard]] const QString& city() const noexcept { return result.city; }
    [[nodiscard]] const QString& asn() const noexcept { return result.asn; }
    [[nodiscard]] const QString& isp() const noexcept { return result.isp; }

signals:
    // The lookup is over; `success` is true exactly when an address was read.
    void finished(bool success);
    // The connection to the service is up (before its TLS handshake).
    void connected();

protected:
    // A lookup that has not started.
    explicit IpInfo(QObject* parent);

    struct Result {
        QString ip;
        QString region;
        QString countryCode;
        QString country;
        QString city;
        QString asn;
        QString isp;
    };
    Result result;
};

} // namespace quorvel

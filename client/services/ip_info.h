#pragma once

#include "client/app/step_timer.h"
#include "client/services/ip_info_response.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QSslSocket;

namespace quorvel {

// One lookup of this computer's public address and its location, asked of the service: a GET
// written by hand over a TLS socket of its own to the host and port of the application's first
// web-service endpoint, optionally bound to a local address so that it leaves through a chosen
// interface. The certificate and host name are verified against Qt's default configuration
// (the system's roots plus the program's CA file). The object reports once through finished()
// and keeps its results until it is deleted; whoever started it deletes it (deferred) after that.
// Thread of its creator only.
class IpInfo : public QObject {
    Q_OBJECT

public:
    // A host whose first label is `designated` is asked again under `alternate` (same domain)
    // when it cannot be resolved for an IPv6 binding: some of the service's hosts have no IPv6
    // name of their own.
    struct HostFallback {
        QString designated;
        QString alternate;
    };
    struct Options {
        std::vector<HostFallback> fallbacks = builtInFallbacks();
        // From the start to the end, retry included: then the lookup fails.
        std::chrono::milliseconds time_limit{10000};
        // Empty: the application's web-service timers, or Qt's without an application object.
        StepTimerFactory timers;
        // Empty: the host and port of the application's first web-service endpoint.
        std::optional<std::pair<QString, quint16>> server;
    };
    [[nodiscard]] static std::vector<HostFallback> builtInFallbacks();

    // Starts a lookup owned by `parent`, leaving through `local_address` when one is given. Null
    // when binding to that address failed.
    [[nodiscard]] static IpInfo* create(QObject* parent,
                                        const std::optional<QHostAddress>& local_address = std::nullopt);
    [[nodiscard]] static IpInfo* create(QObject* parent, const std::optional<QHostAddress>& local_address,
                                        Options options);

    // The results, from the answer's keys of the same names; empty until an answer was read.
    [[nodiscard]] const QString& ip() const noexcept { return result.ip; }
    [[nodiscard]] const QString& region() const noexcept { return result.region; }
    [[nodiscard]] const QString& countryCode() const noexcept { return result.countryCode; }
    [[nodiscard]] const QString& country() const noexcept { return result.country; }
    [[nodiscard]] const QString& city() const noexcept { return result.city; }
    [[nodiscard]] const QString& asn() const noexcept { return result.asn; }
    [[nodiscard]] const QString& isp() const noexcept { return result.isp; }
    // Whether the connection left from an IPv6 address; known once connected().
    [[nodiscard]] bool isIpv6() const noexcept { return ipv6; }
    // The server asked, after any fallback.
    [[nodiscard]] const QString& serverHost() const noexcept { return host; }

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

private:
    // Binds the socket when the lookup has a local address and listens to it; false when the
    // binding failed.
    bool openSocket();
    void startLookup();
    void connectToServer();
    void onConnected();
    void sendRequest();
    void onReadyRead();
    void parseResponse(const QByteArray& body);
    void onSocketError(QAbstractSocket::SocketError error);
    void onTimeLimit();
    // Reports success when an address was read.
    void finishLookup();
    // Closes the socket and reports, once.
    void end(bool success);

    Options options;
    bool ipv6 = false;
    QSslSocket* socket = nullptr;
    QString host;
    quint16 port = 443;
    std::optional<QHostAddress> bound_address;
    std::string localAddressText = "*";
    QAbstractSocket::NetworkLayerProtocol protocol = QAbstractSocket::AnyIPProtocol;
    IpInfoResponseReader response;
    bool headers_logged = false;
    // Once per lookup, however the table is set.
    bool retried = false;
    bool done = false;
    std::unique_ptr<StepTimer> time_limit;
};

} // namespace quorvel

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QTcpSocket;

namespace platform {
class RouteTable;
}

namespace quorvel {

// The well-known public web host the monitors probe to find the way out, and its port.
inline constexpr const char* gateway_probe_host = "www.wikipedia.org";
inline constexpr std::uint16_t gateway_probe_port = 443;

// Finds the default gateway of the way to the Internet without reading the routing table
// itself: a TCP connection to a public host shows which local address the system picks, and
// the interface owning that address names its first gateway. Each search ends with exactly one
// of found or failed; a new search abandons the running one. Retrying is the owners' business.
class GatewayFinder : public QObject {
    Q_OBJECT

public:
    enum AllowIPv6 { Yes = 0, No = 1 };
    Q_ENUM(AllowIPv6)

    explicit GatewayFinder(QObject* parent = nullptr);
    GatewayFinder(std::shared_ptr<platform::RouteTable> routes, QObject* parent);
    ~GatewayFinder() override;

signals:
    // The gateway as text: dotted quad, or the IPv6 form without zone.
    void found(QString address);
    void failed(QString error);

public slots:
    void find_default(QString hostname, uint16_t port, quorvel::GatewayFinder::AllowIPv6 allow_ipv6);
    void on_connected();

private:
    void release_socket();
    // The gateway of the interface owning `local`; throws with the reason when there is none.
    QString gateway_for(const QString& local) const;

    std::shared_ptr<platform::RouteTable> routes;
    QTcpSocket* socket = nullptr;
};

} // namespace quorvel

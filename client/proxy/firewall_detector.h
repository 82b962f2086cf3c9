#pragma once

#include "client/proxy/winpk_filter_adapter.h"
#include "platform/packet_driver.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace quorvel {

// Finds out whether a firewall keeps redirected traffic from the local relay server: it sends a
// test frame on each adapter towards the server and reports when no answer came in time. The
// capture engine creates one on the GUI thread once its driver is open; the diagnostics side
// provides the implementation.
class FirewallDetector : public QObject {
    Q_OBJECT

public:
    // The local relay server's TCP port in host order.
    FirewallDetector(std::uint16_t local_tcp_port, QObject* parent) : QObject(parent), port(local_tcp_port) {}

    virtual void start(std::shared_ptr<platform::PacketDriver> api, const QString& test_host,
                       std::uint16_t test_port, const QList<WinpkFilterAdapter*>& adapters) = 0;

    [[nodiscard]] std::uint16_t local_tcp_port() const noexcept { return port; }

    // Set by the capture thread whenever the local server sends TCP; read by the detector.
    std::atomic<bool> answered{false};

signals:
    void firewall_detected();

private:
    std::uint16_t port;
};

// Makes the detector for the local relay server's TCP port (host order), without a parent.
using FirewallDetectorFactory = std::function<FirewallDetector*(std::uint16_t local_tcp_port)>;

} // namespace quorvel

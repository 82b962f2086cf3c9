#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/divert_driver.h"
#include "client/proxy/proxy_conn_metatypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class FlowDriver;
}

namespace quorvel {

struct ProtocolControlBlocks;

enum class ProxyErrorCode : int {
    DriverNotLoaded = 0,
    FirewallBlocked = 1,
    BadDriverVersion = 2,
};

// What a running proxy needs of the engine that captures the games' flows and registers them in
// the redirect table: the local relay server's ports, a start and a stop, and its reports. The
// signals may be raised on the engine's own threads.
class CaptureEngine : public QObject {
    Q_OBJECT

public:
    CaptureEngine() = default;
    ~CaptureEngine() override = default;

    CaptureEngine(const CaptureEngine&) = delete;
    CaptureEngine& operator=(const CaptureEngine&) = delete;

    // Host order; refused (logged) while the engine runs.
    virtual void set_local_tcp_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) = 0;
    virtual void set_local_udp_port(std::uint16_t port) = 0;
    // True once capture runs; false after the reason went out through the error signals.
    virtual bool start() = 0;
    // Acts only while running; `synchronous` waits for the end, otherwise it comes on a thread
    // of the engine's own. Either way `stopped` follows.
    virtual void stop(bool synchronous) = 0;
    // Whether captured packets of other programs are announced through the two signals below.
    // An engine that cannot announce them ignores the switch.
    virtual void set_packet_notifications(bool on) { static_cast<void>(on); }
    // The flow driver a running flow-filter engine captures with, for the local relay server's
    // replies; none for the other methods. GUI thread, after a successful start.
    [[nodiscard]] virtual std::shared_ptr<platform::FlowDriver> flow_driver_in_use() const { return nullptr; }

signals:
    // Raised on the engine's own threads; conn_owner is the process found for the flow and
    // payload_size the transport payload's length in bytes.
    void outbound_packet_intercepted(quorvel::ProxyConn conn,
                                     std::shared_ptr<quorvel::ProxyConnOwner> conn_owner, int payload_size);
    void inbound_packet_intercepted(quorvel::ProxyConn conn,
                                    std::shared_ptr<quorvel::ProxyConnOwner> conn_owner, int payload_size);
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(quorvel::ProxyErrorCode ec);
};

// Builds the engine of one proxy run over that run's redirect table.
using CaptureEngineFactory = std::function<std::shared_ptr<CaptureEngine>(
    DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table)>;

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::ProxyErrorCode)

#pragma once

#include "client/pcboost/mac_address.h"
#include "client/proxy/firewall_detector.h"
#include "client/proxy/neighbor_table.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QUdpSocket;

namespace quorvel {

inline constexpr std::size_t firewall_probe_frame_length = 54;
using FirewallProbeFrame = std::array<std::uint8_t, firewall_probe_frame_length>;

// The source hardware address of the probe when there is no adapter to derive one from.
inline constexpr MacAddress predefined_probe_mac{0xAC, 0x22, 0x0B, 0x4F, 0x57, 0x89};

// A hardware address no adapter of the list has: the first adapter's address with its last byte
// counted up (255 wraps to 1, never 0), at most 255 tries; nothing when every try collides.
// The predefined address for an empty list. Logs each outcome.
[[nodiscard]] std::optional<MacAddress> unique_probe_mac(const std::vector<MacAddress>& adapters);

// What the forged SYN names. Addresses are IPv4 in host order, ports in host order.
struct ProbeSegment {
    MacAddress destination_mac{};
    MacAddress source_mac{};
    std::uint32_t source_address = 0;
    std::uint32_t destination_address = 0;
    std::uint16_t source_port = 0;
    std::uint16_t destination_port = 0;
};

// An Ethernet frame with the first segment of a TCP connection (SYN alone, TTL 64, window
// 65535, no options) and both checksums set.
[[nodiscard]] FirewallProbeFrame build_probe_frame(const ProbeSegment& segment) noexcept;

// Checks whether an inbound connection reaches the local relay server: a SYN forged from
// outside is handed to the stack as received on the adapter that carries the route to a public
// server, and the capture engine marks `answered` when the server's reply leaves. No reply in
// time is reported once through firewall_detected. Lives on the GUI thread; runs once.
class SynFirewallDetector final : public FirewallDetector {
    Q_OBJECT

public:
    struct Options {
        // The interfaces the neighbour table reads; empty: the system's.
        NeighborTable::InterfaceList interfaces;
        // From the first frame handed over to the verdict.
        std::chrono::milliseconds verdict_delay{5000};
    };

    SynFirewallDetector(std::uint16_t local_tcp_port, Options options, QObject* parent = nullptr);

    void start(std::shared_ptr<platform::PacketDriver> api, const QString& test_host, std::uint16_t test_port,
               const QList<WinpkFilterAdapter*>& adapters) override;

public slots:
    void on_local_server_replied();

private:
    struct Adapter {
        platform::AdapterHandle handle = 0;
        MacAddress mac{};
    };

    [[nodiscard]] NeighborTable::InterfaceList interfaces_named_by_driver() const;
    void on_connected();
    void send_probes(const MacAddress& internet_mac, const MacAddress& source_mac,
                     platform::PacketDriver& driver);
    void decide();

    Options options;
    std::weak_ptr<platform::PacketDriver> api;
    // Its presence means the detector has started.
    QUdpSocket* probe_socket = nullptr;
    // Copied at start: the capture thread may replace its adapter objects at any time.
    std::vector<Adapter> adapters;
};

// What the application installs in the capture engine: detectors over the system's interfaces.
[[nodiscard]] FirewallDetectorFactory
make_firewall_detector_factory(SynFirewallDetector::Options options = {});

} // namespace quorvel

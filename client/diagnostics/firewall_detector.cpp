#include "client/diagnostics/firewall_detector.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_checksum.h"
#include "client/proxy/winpk_filter_adapter.h"

#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <cstring>
#include <utility>

namespace quorvel {

namespace {

constexpr int max_mac_attempts = 255;
constexpr std::size_t ipv4_at = ethernet_header_length;
constexpr std::size_t tcp_at = ipv4_at + ipv4_min_header_length;

void write_u32(std::uint8_t* at, std::uint32_t value) noexcept {
    write_u16(at, std::uint16_t(value >> 16));
    write_u16(at + 2, std::uint16_t(value));
}

} // namespace

std::optional<MacAddress> unique_probe_mac(const std::vector<MacAddress>& adapters) {
    log_debug("[FirewallDetector] Generate unique MAC...");
    if (adapters.empty()) {
        log_warning_fmt(log_format("[FirewallDetector] No network adapters, use predefined unique MAC: %1%") %
                        mac_address_to_string(predefined_probe_mac));
        return predefined_probe_mac;
    }
    MacAddress candidate = adapters.front();
    int attempts_left = max_mac_attempts;
    while (std::find(adapters.begin(), adapters.end(), candidate) != adapters.end()) {
        if (--attempts_left == 0) {
            log_error("[FirewallDetector] Excedeed maximum number of attempts to generate an unique MAC to "
                      "detect firewall");
            return std::nullopt;
        }
        auto& last = candidate.back();
        last = last == 0xFF ? 1 : std::uint8_t(last + 1);
    }
    log_debug_fmt(log_format("[FirewallDetector] Generated new MAC: %1%") % mac_address_to_string(candidate));
    return candidate;
}

FirewallProbeFrame build_probe_frame(const ProbeSegment& segment) noexcept {
    FirewallProbeFrame frame{};
    std::memcpy(frame.data(), segment.destination_mac.data(), segment.destination_mac.size());
    std::memcpy(frame.data() + 6, segment.source_mac.data(), segment.source_mac.size());
    write_u16(frame.data() + 12, ethertype_ipv4);

    std::uint8_t* ipv4 = frame.data() + ipv4_at;
    ipv4[0] = 0x45;
    write_u16(ipv4 + 2, std::uint16_t(frame.size() - ipv4_at));
    ipv4[8] = 64;
    ipv4[9] = ip_protocol_tcp;
    write_u32(ipv4 + 12, segment.source_address);
    write_u32(ipv4 + 16, segment.destination_address);

    std::uint8_t* tcp = frame.data() + tcp_at;
    write_u16(tcp, segment.source_port);
    write_u16(tcp + 2, segment.destination_port);
    tcp[12] = 0x50;
    tcp[13] = 0x02;
    write_u16(tcp + 14, 0xFFFF);

    const auto packet = IpPacketView::from_ethernet_frame(frame.data(), frame.size());
    recalc_tcp_ipv4_checksums(packet, tcp);
    return frame;
}

SynFirewallDetector::SynFirewallDetector(std::uint16_t local_tcp_port, Options detector_options,
                                         QObject* parent)
    : FirewallDetector(local_tcp_port, parent)
    , options(std::move(detector_options)) {
    if (!options.interfaces) {
        options.interfaces = &NeighborTable::system_interfaces;
    }
}

void SynFirewallDetector::start(std::shared_ptr<platform::PacketDriver> driver, const QString& test_host,
                                std::uint16_t test_port, const QList<WinpkFilterAdapter*>& adapter_list) {
    if (probe_socket != nullptr) {
        log_error("[FirewallDetector] Has been already started");
        return;
    }
    api = driver;
    adapters.clear();
    for (const WinpkFilterAdapter* adapter : adapter_list) {
        adapters.push_back({adapter->handle(), adapter->mac()});
    }
    probe_socket = new QUdpSocket(this);
    // A UDP connect sends nothing: it only has the system resolve the host and pick the route,
    // which names the local address and the adapter the Internet is reached through.
    // Queued: for an address literal the socket connects inside connectToHost, and the test
    // goes on from the event loop either way, after start has returned.
    connect(probe_socket, &QUdpSocket::connected, this, &SynFirewallDetector::on_connected,
            Qt::QueuedConnection);
    probe_socket->connectToHost(test_host, test_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void SynFirewallDetector::on_local_server_replied() {
    answered.store(true);
}

NeighborTable::InterfaceList SynFirewallDetector::interfaces_named_by_driver() const {
    return [interfaces = options.interfaces, weak = api] {
        QList<NeighborTable::Interface> list = interfaces();
        const std::shared_ptr<platform::PacketDriver> driver = weak.lock();
        const auto adapters = driver ? driver->adapters() : std::nullopt;
        if (!adapters) {
            return list;
        }
        // A device without a hardware address of its own (the stack side of a TUN pair) is
        // reached through the driver's adapter of the same name, whose address the frames carry.
        for (auto& interface : list) {
            MacAddress parsed{};
            if (interface.loopback || parse_mac_address(interface.hardware_address.toStdString(), parsed)) {
                continue;
            }
            for (const auto& adapter : *adapters) {
                if (QString::fromStdString(adapter.name) == interface.name &&
                    is_mac_address_set(adapter.mac)) {
                    interface.hardware_address = QString::fromStdString(format_mac_address(adapter.mac));
                }
            }
        }
        return list;
    };
}

void SynFirewallDetector::on_connected() {
    const QHostAddress local = probe_socket->localAddress();
    NeighborTable neighbors(interfaces_named_by_driver());
    neighbors.refresh(false);
    MacAddress internet_mac{};
    if (!neighbors.find(local, internet_mac)) {
        return;
    }
    std::vector<MacAddress> macs;
    macs.reserve(adapters.size());
    for (const auto& adapter : adapters) {
        macs.push_back(adapter.mac);
    }
    const auto source_mac = unique_probe_mac(macs);
    if (!source_mac) {
        return;
    }
    const std::shared_ptr<platform::PacketDriver> driver = api.lock();
    if (!driver) {
        log_error("[FirewallDetector] WinpkFilter API is not available");
        return;
    }
    send_probes(internet_mac, *source_mac, *driver);
}

void SynFirewallDetector::send_probes(const MacAddress& internet_mac, const MacAddress& source_mac,
                                      platform::PacketDriver& driver) {
    ProbeSegment segment;
    segment.source_mac = source_mac;
    // The test server's own address: the capture passes answers to special-purpose ranges
    // without looking at them, so only an answer to a public address can be seen leaving.
    segment.source_address = probe_socket->peerAddress().toIPv4Address();
    segment.destination_address = probe_socket->localAddress().toIPv4Address();
    segment.source_port = probe_socket->peerPort();
    segment.destination_port = local_tcp_port();

    bool offered = false;
    bool accepted = false;
    for (const auto& adapter : adapters) {
        const std::string mac = mac_address_to_string(adapter.mac);
        if (adapter.mac != internet_mac) {
            log_debug_fmt(
                log_format("[FirewallDetector] Test packet will not be sent via adapter %1% because "
                           "it has no access to Internet") %
                mac);
            continue;
        }
        log_debug_fmt(log_format("[FirewallDetector] Send test packet via adapter %1%") % mac);
        offered = true;
        segment.destination_mac = adapter.mac;
        const FirewallProbeFrame frame = build_probe_frame(segment);
        platform::IntermediateBuffer buffer{};
        buffer.device_flags = platform::packet_received_from_adapter;
        buffer.length = std::uint32_t(frame.size());
        std::memcpy(buffer.frame, frame.data(), frame.size());
        // A frame the driver refused never reached the stack, so its silence proves nothing.
        if (!driver.send_packet_to_stack({adapter.handle, &buffer})) {
            log_warning_fmt(log_format("[FirewallDetector] Driver refused the test packet on adapter %1%") %
                            mac);
            continue;
        }
        if (!accepted) {
            accepted = true;
            auto* timer = new QTimer(this);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, &SynFirewallDetector::decide);
            timer->start(options.verdict_delay);
        }
    }
    if (offered && !accepted) {
        log_warning("[FirewallDetector] No adapter took the test packet, firewall is not tested");
    }
}

void SynFirewallDetector::decide() {
    if (answered.load()) {
        log_debug("[FirewallDetector] Received reply from LS (firewall is not blocking us)");
        return;
    }
    log_warning("[FirewallDetector] Reply from LS has not been received. Perhaps firewall is blocking us");
    emit firewall_detected();
}

FirewallDetectorFactory make_firewall_detector_factory(SynFirewallDetector::Options options) {
    return [options = std::move(options)](std::uint16_t local_tcp_port) -> FirewallDetector* {
        return new SynFirewallDetector(local_tcp_port, options);
    };
}

} // namespace quorvel

#include "moc_firewall_detector.cpp"

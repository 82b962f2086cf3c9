#include "client/proxy/packet_sniffer.h"

#include "client/app/log.h"
#include "client/proxy/ip_packet_view.h"
#include "platform/processes.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace quorvel {

namespace {

constexpr std::size_t tcp_min_header_length = 20;

int as_direction(PacketSniffer::Direction direction) noexcept {
    return direction == PacketSniffer::Direction::outbound ? ProxyConn::direction_outbound : 0;
}

} // namespace

PacketSniffer::PacketSniffer(Sink& sink, OwnerLookup owner_of)
    : sink(sink)
    , owner_of(std::move(owner_of))
    , own_pid(platform::current_process_id()) {
}

void PacketSniffer::ip_received(std::span<const std::uint8_t> packet) {
    handle(Direction::inbound, packet);
}

void PacketSniffer::ip_sent(std::span<const std::uint8_t> packet) {
    handle(Direction::outbound, packet);
}

std::uint16_t PacketSniffer::family_of(std::span<const std::uint8_t> packet) noexcept {
    if (packet.empty()) {
        return 0;
    }
    switch (packet[0] >> 4) {
    case 4:
        return platform::flow_family_ipv4;
    case 6:
        return platform::flow_family_ipv6;
    default:
        return 0;
    }
}

std::optional<PacketSniffer::Packet> PacketSniffer::parse_packet(std::uint16_t family, Direction direction,
                                                                 const std::uint8_t* bytes,
                                                                 std::size_t length) {
    if (bytes == nullptr) {
        return std::nullopt;
    }
    // The views are built for frames the packet-filter path edits in place; here they only read.
    auto* ip = const_cast<std::uint8_t*>(bytes);
    IpPacketView view;
    view.captured_length = length;
    UpperLayer upper;
    if (family == platform::flow_family_ipv4) {
        // A header length below the fixed header's, or a later fragment, leaves no transport
        // header to read: its ports would be some other bytes.
        if (length < ipv4_min_header_length || ipv4_header_length(ip) < ipv4_min_header_length ||
            ipv4_fragment_offset(ip) != 0) {
            return std::nullopt;
        }
        view.ipv4_header = ip;
        upper.protocol = ipv4_protocol(ip);
        const std::size_t offset = ipv4_header_length(ip);
        upper.header = offset < length ? ip + offset : nullptr;
    } else if (family == platform::flow_family_ipv6) {
        if (length < ipv6_header_length) {
            return std::nullopt;
        }
        view.ipv6_header = ip;
        upper = ipv6_find_upper_layer(ip, length);
    } else {
        return std::nullopt;
    }
    if (upper.header == nullptr || upper.header < ip || upper.header >= ip + length) {
        return std::nullopt;
    }
    const std::size_t remaining = length - std::size_t(upper.header - ip);
    const int way = as_direction(direction);
    if (upper.protocol == ip_protocol_tcp && remaining >= tcp_min_header_length) {
        const std::size_t present = remaining - tcp_min_header_length;
        const std::size_t size = std::min(present, view.tcp_payload_length(upper.header));
        return Packet{ProxyConn::fromTcpPacket(way, view, upper.header), int(size)};
    }
    if (upper.protocol == ip_protocol_udp && remaining >= udp_header_length) {
        const std::size_t present = remaining - udp_header_length;
        const std::size_t size = std::min(present, udp_payload_length(upper.header));
        return Packet{ProxyConn::fromUdpPacket(way, view, upper.header), int(size)};
    }
    return std::nullopt;
}

void PacketSniffer::handle(Direction direction, std::span<const std::uint8_t> packet) noexcept {
    try {
        const auto parsed = parse_packet(family_of(packet), direction, packet.data(), packet.size());
        if (!parsed) {
            return;
        }
        std::shared_ptr<ProxyConnOwner> owner;
        {
            const std::lock_guard lock(lookup_mutex);
            owner = owner_of(parsed->conn);
        }
        if (!owner || owner->process_id == own_pid) {
            return;
        }
        if (direction == Direction::inbound) {
            sink.inbound_packet_intercepted(parsed->conn, owner, parsed->payload_size);
        } else {
            sink.outbound_packet_intercepted(parsed->conn, owner, parsed->payload_size);
        }
    } catch (const std::exception& error) {
        log_error(std::string("[Proxy] Cannot handle sniffed packet: ") + error.what());
    } catch (...) {
        log_error("[Proxy] Cannot handle sniffed packet");
    }
}

} // namespace quorvel

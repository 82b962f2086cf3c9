#include "platform/packet_filter.h"

#include "platform/ip_protocols.h"

namespace platform {
namespace {

constexpr std::uint16_t ethertype_ipv4 = 0x0800;
constexpr std::uint16_t ethertype_ipv6 = 0x86DD;
constexpr std::uint16_t ethertype_vlan = 0x8100;
constexpr std::uint16_t ethertype_qinq = 0x88A8;

std::uint16_t read_u16(const std::uint8_t* at) noexcept {
    return std::uint16_t((unsigned(at[0]) << 8) | at[1]);
}

// The fields a filter can look at, read from a frame as the driver sees it.
struct FrameFields {
    std::uint32_t network = 0; // FilterNetwork; 0 for a frame that is not IP
    const std::uint8_t* destination = nullptr;
    std::uint8_t protocol = 0;
    bool has_ports = false;
    std::uint16_t source_port = 0;
    std::uint16_t destination_port = 0;
};

void read_ports(FrameFields& fields, std::span<const std::uint8_t> frame, std::size_t at) noexcept {
    if ((fields.protocol == protocol_tcp || fields.protocol == protocol_udp) && at + 4 <= frame.size()) {
        fields.has_ports = true;
        fields.source_port = read_u16(frame.data() + at);
        fields.destination_port = read_u16(frame.data() + at + 2);
    }
}

FrameFields read_ipv4(std::span<const std::uint8_t> frame, std::size_t at) noexcept {
    FrameFields fields;
    const std::uint8_t* ip = frame.data() + at;
    if (frame.size() < at + 20 || (ip[0] >> 4) != 4) {
        return fields;
    }
    fields.network = filter_network_ipv4;
    fields.destination = ip + 16;
    fields.protocol = ip[9];
    const std::size_t header_length = std::size_t(ip[0] & 0x0F) * 4;
    const bool later_fragment = (read_u16(ip + 6) & 0x1FFF) != 0;
    if (header_length >= 20 && !later_fragment) {
        read_ports(fields, frame, at + header_length);
    }
    return fields;
}

FrameFields read_ipv6(std::span<const std::uint8_t> frame, std::size_t at) noexcept {
    FrameFields fields;
    const std::uint8_t* ip = frame.data() + at;
    if (frame.size() < at + 40 || (ip[0] >> 4) != 6) {
        return fields;
    }
    fields.network = filter_network_ipv6;
    fields.destination = ip + 24;
    std::uint8_t next = ip[6];
    std::size_t position = at + 40;
    // Hop-by-hop, routing, destination options and authentication headers lead to the upper
    // layer; a later fragment carries no transport header.
    for (int headers = 0; headers < 8; ++headers) {
        if (next == 0 || next == 43 || next == 60 || next == 51) {
            if (position + 2 > frame.size()) {
                fields.protocol = next;
                return fields;
            }
            const std::size_t length = next == 51 ? (std::size_t(frame[position + 1]) + 2) * 4
                                                  : (std::size_t(frame[position + 1]) + 1) * 8;
            next = frame[position];
            position += length;
        } else if (next == 44) {
            if (position + 8 > frame.size()) {
                fields.protocol = next;
                return fields;
            }
            const bool later_fragment = (read_u16(frame.data() + position + 2) >> 3) != 0;
            fields.protocol = frame[position];
            if (!later_fragment) {
                read_ports(fields, frame, position + 8);
            }
            return fields;
        } else {
            break;
        }
    }
    fields.protocol = next;
    read_ports(fields, frame, position);
    return fields;
}

FrameFields read_frame(std::span<const std::uint8_t> frame) noexcept {
    std::size_t type_at = 12;
    while (frame.size() >= type_at + 2) {
        const std::uint16_t type = read_u16(frame.data() + type_at);
        if (type == ethertype_vlan || type == ethertype_qinq) {
            type_at += 4;
            continue;
        }
        if (type == ethertype_ipv4) {
            return read_ipv4(frame, type_at + 2);
        }
        if (type == ethertype_ipv6) {
            return read_ipv6(frame, type_at + 2);
        }
        break;
    }
    return {};
}

bool in_range(std::uint16_t port, PortRange range) noexcept {
    return port >= range.first && port <= range.last;
}

bool address_matches(const PacketFilter& filter, const FrameFields& fields) noexcept {
    const std::size_t length = fields.network == filter_network_ipv4 ? 4 : 16;
    for (std::size_t i = 0; i < length; ++i) {
        if ((fields.destination[i] & filter.destination_mask[i]) !=
            (filter.destination_address[i] & filter.destination_mask[i])) {
            return false;
        }
    }
    return true;
}

bool network_matches(const PacketFilter& filter, const FrameFields& fields) noexcept {
    if (fields.network == 0 || fields.network != filter.network) {
        return false;
    }
    if ((filter.network_fields & filter_field_destination_address) != 0 && !address_matches(filter, fields)) {
        return false;
    }
    return (filter.network_fields & filter_field_protocol) == 0 || fields.protocol == filter.protocol;
}

bool transport_matches(const PacketFilter& filter, const FrameFields& fields) noexcept {
    if (!fields.has_ports) {
        return false;
    }
    if ((filter.transport_fields & filter_field_source_port) != 0 &&
        !in_range(fields.source_port, filter.source_ports)) {
        return false;
    }
    return (filter.transport_fields & filter_field_destination_port) == 0 ||
           in_range(fields.destination_port, filter.destination_ports);
}

// Only what the capture engine's table uses is understood; anything else is refused whole, so
// a table that asks for more than the simulator checks cannot pass a test by accident.
bool is_supported(const PacketFilter& filter) noexcept {
    if (filter.action != filter_action_pass && filter.action != filter_action_divert) {
        return false;
    }
    if ((filter.direction & ~std::uint32_t(packet_sent_by_stack | packet_received_from_adapter)) != 0 ||
        (filter.valid_layers & ~std::uint32_t(filter_layer_network | filter_layer_transport)) != 0) {
        return false;
    }
    if ((filter.valid_layers & filter_layer_network) != 0) {
        if ((filter.network != filter_network_ipv4 && filter.network != filter_network_ipv6) ||
            (filter.network_fields &
             ~std::uint32_t(filter_field_destination_address | filter_field_protocol)) != 0) {
            return false;
        }
        if ((filter.network_fields & filter_field_destination_address) != 0 &&
            filter.address_type != filter_address_with_mask) {
            return false;
        }
    }
    if ((filter.valid_layers & filter_layer_transport) != 0) {
        if (filter.transport != filter_transport_tcp_udp ||
            (filter.transport_fields &
             ~std::uint32_t(filter_field_source_port | filter_field_destination_port)) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool filter_is_supported(const PacketFilter& filter) noexcept {
    return is_supported(filter);
}

bool filter_matches(const PacketFilter& filter, AdapterHandle adapter, std::uint32_t direction,
                    std::span<const std::uint8_t> frame) noexcept {
    if ((filter.adapter != 0 && filter.adapter != adapter) || (filter.direction & direction) == 0) {
        return false;
    }
    if (filter.valid_layers == filter_layer_all) {
        return true;
    }
    const FrameFields fields = read_frame(frame);
    if ((filter.valid_layers & filter_layer_network) != 0 && !network_matches(filter, fields)) {
        return false;
    }
    return (filter.valid_layers & filter_layer_transport) == 0 || transport_matches(filter, fields);
}

} // namespace platform

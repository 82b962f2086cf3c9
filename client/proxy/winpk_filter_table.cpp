#include "client/proxy/winpk_filter_table.h"

#include "client/proxy/dns_answer.h"
#include "platform/ip_protocols.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace quorvel {
namespace {

constexpr std::uint32_t both_directions =
    platform::packet_sent_by_stack | platform::packet_received_from_adapter;

struct Prefix {
    std::array<std::uint8_t, 16> address;
    unsigned length;
};

std::array<std::uint8_t, 16> mask_of(unsigned length) {
    std::array<std::uint8_t, 16> mask{};
    for (unsigned bit = 0; bit < length; ++bit) {
        mask[bit / 8] = std::uint8_t(mask[bit / 8] | (0x80U >> (bit % 8)));
    }
    return mask;
}

platform::PacketFilter direct_destination(std::uint32_t network, const Prefix& prefix) {
    platform::PacketFilter filter;
    filter.direction = platform::packet_sent_by_stack;
    filter.action = platform::filter_action_pass;
    filter.valid_layers = platform::filter_layer_network;
    filter.network = network;
    filter.network_fields = platform::filter_field_destination_address;
    filter.address_type = platform::filter_address_with_mask;
    filter.destination_address = prefix.address;
    filter.destination_mask = mask_of(prefix.length);
    return filter;
}

platform::PacketFilter protocol_filter(std::uint32_t network, std::uint8_t protocol, std::uint32_t direction,
                                       std::uint32_t action) {
    platform::PacketFilter filter;
    filter.direction = direction;
    filter.action = action;
    filter.valid_layers = platform::filter_layer_network;
    filter.network = network;
    filter.network_fields = platform::filter_field_protocol;
    filter.protocol = protocol;
    return filter;
}

// Queries the stack sends to port 53 and answers the adapter receives from it.
platform::PacketFilter dns_filter(std::uint8_t protocol, bool query) {
    auto filter =
        protocol_filter(platform::filter_network_ipv4, protocol,
                        query ? platform::packet_sent_by_stack : platform::packet_received_from_adapter,
                        platform::filter_action_divert);
    filter.valid_layers |= platform::filter_layer_transport;
    filter.transport = platform::filter_transport_tcp_udp;
    if (query) {
        filter.transport_fields = platform::filter_field_destination_port;
        filter.destination_ports = {dns_port, dns_port};
    } else {
        filter.transport_fields = platform::filter_field_source_port;
        filter.source_ports = {dns_port, dns_port};
    }
    return filter;
}

Prefix v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, unsigned length) {
    return Prefix{{a, b, c, d}, length};
}

Prefix v6(std::initializer_list<std::uint16_t> groups, unsigned length) {
    Prefix prefix{{}, length};
    std::size_t at = 0;
    for (const auto group : groups) {
        prefix.address[at++] = std::uint8_t(group >> 8);
        prefix.address[at++] = std::uint8_t(group);
    }
    return prefix;
}

} // namespace

std::vector<platform::PacketFilter> packet_filter_table(bool dns_override, bool ignore_192_168) {
    std::vector<platform::PacketFilter> table;
    table.reserve(40);
    if (dns_override) {
        table.push_back(dns_filter(platform::protocol_udp, true));
        table.push_back(dns_filter(platform::protocol_udp, false));
        table.push_back(dns_filter(platform::protocol_tcp, true));
        table.push_back(dns_filter(platform::protocol_tcp, false));
    }
    std::vector<Prefix> ipv4 = {
        v4(0, 0, 0, 0, 8),    v4(10, 0, 0, 0, 8),     v4(100, 64, 0, 0, 10),
        v4(127, 0, 0, 0, 8),  v4(169, 254, 0, 0, 16), v4(172, 16, 0, 0, 12),
        v4(192, 0, 0, 0, 24), v4(192, 0, 2, 0, 24),   v4(192, 88, 99, 0, 24),
    };
    if (ignore_192_168) {
        ipv4.push_back(v4(192, 168, 0, 0, 16));
    }
    for (const auto& prefix :
         {v4(198, 18, 0, 0, 15), v4(198, 51, 100, 0, 24), v4(203, 0, 113, 0, 24), v4(224, 0, 0, 0, 4),
          v4(233, 252, 0, 0, 24), v4(240, 0, 0, 0, 4), v4(255, 255, 255, 255, 32)}) {
        ipv4.push_back(prefix);
    }
    for (const auto& prefix : ipv4) {
        table.push_back(direct_destination(platform::filter_network_ipv4, prefix));
    }
    for (const auto& prefix :
         {v6({}, 128), v6({0, 0, 0, 0, 0, 0, 0, 1}, 128), v6({0, 0, 0, 0, 0, 0xffff}, 96),
          v6({0, 0, 0, 0, 0xffff}, 96), v6({0x64, 0xff9b}, 96), v6({0x64, 0xff9b, 1}, 48), v6({0x100}, 64),
          v6({0x2001}, 32), v6({0x2001, 0x20}, 28), v6({0x2001, 0xdb8}, 32), v6({0x2002}, 16),
          v6({0xfc00}, 7), v6({0xfe80}, 10), v6({0xff00}, 8)}) {
        table.push_back(direct_destination(platform::filter_network_ipv6, prefix));
    }
    for (const auto protocol : {platform::protocol_tcp, platform::protocol_udp}) {
        for (const auto network : {platform::filter_network_ipv4, platform::filter_network_ipv6}) {
            table.push_back(
                protocol_filter(network, protocol, both_directions, platform::filter_action_divert));
        }
    }
    platform::PacketFilter rest;
    rest.direction = both_directions;
    rest.action = platform::filter_action_pass;
    table.push_back(rest);
    return table;
}

} // namespace quorvel

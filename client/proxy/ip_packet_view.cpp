#include "client/proxy/ip_packet_view.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::uint8_t next_header_hop_by_hop = 0;
constexpr std::uint8_t next_header_routing = 43;
constexpr std::uint8_t next_header_fragment = 44;
constexpr std::uint8_t next_header_destination_options = 60;

constexpr std::size_t fragment_header_length = 8;
// The part of a transport header every caller reads without checking: the two ports.
constexpr std::size_t ports_length = 4;

} // namespace

IpPacketView IpPacketView::from_ethernet_frame(std::uint8_t* frame, std::size_t frame_length) noexcept {
    IpPacketView view;
    if (frame == nullptr || frame_length < ethernet_header_length) {
        return view;
    }
    std::uint8_t* ip = frame + ethernet_header_length;
    const std::size_t length = frame_length - ethernet_header_length;
    switch (read_u16(frame + 12)) {
    case ethertype_ipv4:
        if (length >= ipv4_min_header_length && ipv4_header_length(ip) >= ipv4_min_header_length &&
            ipv4_header_length(ip) <= length) {
            view.ipv4_header = ip;
            view.captured_length = length;
        }
        break;
    case ethertype_ipv6:
        if (length >= ipv6_header_length) {
            view.ipv6_header = ip;
            view.captured_length = length;
        }
        break;
    default:
        break;
    }
    return view;
}

UpperLayer IpPacketView::upper_layer() const noexcept {
    if (ipv4_header != nullptr) {
        const std::size_t offset = ipv4_header_length(ipv4_header);
        UpperLayer found{ipv4_protocol(ipv4_header), nullptr};
        if (offset + ports_length <= captured_length) {
            found.header = ipv4_header + offset;
        }
        return found;
    }
    if (ipv6_header != nullptr) {
        return ipv6_find_upper_layer(ipv6_header, captured_length);
    }
    return {};
}

std::size_t IpPacketView::tcp_payload_length(const std::uint8_t* tcp_header) const noexcept {
    const std::uint8_t* start = ipv4_header != nullptr ? ipv4_header : ipv6_header;
    if (start == nullptr || tcp_header == nullptr || tcp_header < start ||
        std::size_t(tcp_header - start) + 13 > captured_length) {
        return 0;
    }
    const std::size_t tcp_length = tcp_header_length(tcp_header);
    if (ipv4_header != nullptr) {
        const std::size_t headers = ipv4_header_length(ipv4_header) + tcp_length;
        const std::size_t total = ipv4_total_length(ipv4_header);
        return total > headers ? total - headers : 0;
    }
    const std::size_t upper = ipv6_upper_layer_length(ipv6_header, tcp_header);
    return upper > tcp_length ? upper - tcp_length : 0;
}

void IpPacketView::swap_addresses() const noexcept {
    if (ipv4_header != nullptr) {
        std::swap_ranges(ipv4_header + 12, ipv4_header + 16, ipv4_header + 16);
    } else if (ipv6_header != nullptr) {
        std::swap_ranges(ipv6_header + 8, ipv6_header + 24, ipv6_header + 24);
    }
}

std::size_t ipv4_payload_length(const std::uint8_t* ipv4) noexcept {
    const std::size_t total = ipv4_total_length(ipv4);
    const std::size_t header = ipv4_header_length(ipv4);
    return total > header ? total - header : 0;
}

UpperLayer ipv6_find_upper_layer(std::uint8_t* ipv6, std::size_t captured_length) noexcept {
    std::uint8_t next = ipv6_next_header(ipv6);
    std::size_t position = ipv6_header_length;
    // Each extension header's first bytes are read only while four bytes from it are captured.
    while (position + ports_length <= captured_length) {
        switch (next) {
        case next_header_hop_by_hop:
        case next_header_routing:
        case next_header_destination_options:
            next = ipv6[position];
            position += 8 * (1 + std::size_t(ipv6[position + 1]));
            break;
        case next_header_fragment: {
            UpperLayer found{ipv6[position], nullptr};
            const bool first_fragment = (read_u16(ipv6 + position + 2) & 0xFFF8) == 0;
            const std::size_t upper = position + fragment_header_length;
            // The header after the fragment header keeps the promise of four captured bytes too.
            if (first_fragment && upper + ports_length <= captured_length) {
                found.header = ipv6 + upper;
            }
            return found;
        }
        default:
            return {next, ipv6 + position};
        }
    }
    return {next, nullptr};
}

std::size_t ipv6_upper_layer_length(const std::uint8_t* ipv6, const std::uint8_t* upper) noexcept {
    const std::size_t end = std::size_t(ipv6_payload_length(ipv6)) + ipv6_header_length;
    const std::size_t distance = std::size_t(upper - ipv6);
    return end > distance ? end - distance : 0;
}

} // namespace quorvel

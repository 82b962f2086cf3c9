#include "client/proxy/packet_checksum.h"

#include <bit>
#include <cstring>

namespace quorvel {

namespace {

constexpr std::size_t tcp_checksum_offset = 16;
constexpr std::size_t udp_checksum_offset = 6;
constexpr std::size_t ipv4_checksum_offset = 10;

std::uint64_t fold(std::uint64_t sum) noexcept {
    while ((sum >> 16) != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum;
}

// The one's-complement sum of the range taken as words in the machine's byte order. Since
// 2^16 = 1 modulo 0xFFFF, 32-bit words summed into 64-bit accumulators and folded give the same
// sum as 16-bit words, with a quarter of the additions and no carry handling in the loop. On a
// little-endian machine the folded sum is the network-order sum with its bytes swapped (RFC 1071
// section 2(B)), so one swap at the end replaces one per word.
std::uint64_t machine_order_sum(const std::uint8_t* data, std::size_t length) noexcept {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
    std::uint64_t d = 0;
    while (length >= 16) {
        std::uint32_t words[4];
        std::memcpy(words, data, sizeof words);
        a += words[0];
        b += words[1];
        c += words[2];
        d += words[3];
        data += 16;
        length -= 16;
    }
    std::uint64_t sum = a + b + c + d;
    while (length >= 4) {
        std::uint32_t word;
        std::memcpy(&word, data, 4);
        sum += word;
        data += 4;
        length -= 4;
    }
    if (length >= 2) {
        std::uint16_t word;
        std::memcpy(&word, data, 2);
        sum += word;
        data += 2;
        length -= 2;
    }
    if (length != 0) {
        const std::uint8_t last[2] = {*data, 0};
        std::uint16_t word;
        std::memcpy(&word, last, 2);
        sum += word;
    }
    return fold(sum);
}

std::uint64_t network_order_sum(const std::uint8_t* data, std::size_t length) noexcept {
    const std::uint64_t sum = machine_order_sum(data, length);
    if constexpr (std::endian::native == std::endian::little) {
        return ((sum & 0xFF) << 8) | (sum >> 8);
    } else {
        return sum;
    }
}

std::uint32_t words_sum(const std::uint8_t* data, std::size_t words) noexcept {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < words; ++i) {
        sum += read_u16(data + 2 * i);
    }
    return sum;
}

void store_checksum(std::uint8_t* at, std::uint8_t protocol, std::uint16_t checksum) noexcept {
    // A UDP checksum field of 0 says "not computed" (RFC 768); the same sum has the other zero.
    if (protocol == ip_protocol_udp && checksum == 0) {
        checksum = 0xFFFF;
    }
    write_u16(at, checksum);
}

bool recalc_transport_checksum(const IpPacketView& packet, std::uint8_t* header, std::uint8_t protocol,
                               bool ipv6) noexcept {
    std::uint8_t* ip = ipv6 ? packet.ipv6_header : packet.ipv4_header;
    if (ip == nullptr || header == nullptr || header < ip) {
        return false;
    }
    const std::size_t offset = std::size_t(header - ip);
    const std::size_t ip_header = ipv6 ? ipv6_header_length : ipv4_header_length(ip);
    const std::size_t end =
        ipv6 ? std::size_t(ipv6_payload_length(ip)) + ipv6_header_length : std::size_t(ipv4_total_length(ip));
    const std::size_t checksum_at = protocol == ip_protocol_tcp ? tcp_checksum_offset : udp_checksum_offset;
    if (offset < ip_header || end > packet.captured_length || offset + checksum_at + 2 > end) {
        return false;
    }
    const std::size_t length = end - offset;
    const std::uint32_t start = ipv6 ? ipv6_pseudo_header_sum(ip, protocol, std::uint32_t(length))
                                     : ipv4_pseudo_header_sum(ip, protocol, std::uint16_t(length));
    write_u16(header + checksum_at, 0);
    store_checksum(header + checksum_at, protocol, internet_checksum(header, length, start));
    return true;
}

bool recalculate_frame_transport(std::uint8_t* frame, std::size_t frame_length,
                                 std::uint8_t protocol) noexcept {
    const IpPacketView packet = IpPacketView::from_ethernet_frame(frame, frame_length);
    if (packet.ipv4_header == nullptr || ipv4_protocol(packet.ipv4_header) != protocol) {
        return false;
    }
    return recalc_transport_checksum(packet, packet.ipv4_header + ipv4_header_length(packet.ipv4_header),
                                     protocol, false);
}

} // namespace

std::uint16_t internet_checksum(const std::uint8_t* data, std::size_t length,
                                std::uint32_t start_sum) noexcept {
    const std::uint64_t sum = fold(std::uint64_t(start_sum) + network_order_sum(data, length));
    return std::uint16_t(~sum & 0xFFFF);
}

std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t* ipv4, std::uint8_t protocol,
                                     std::uint16_t transport_length) noexcept {
    // Source and destination address: 8 bytes from offset 12.
    return words_sum(ipv4 + 12, 4) + protocol + transport_length;
}

std::uint32_t ipv6_pseudo_header_sum(const std::uint8_t* ipv6, std::uint8_t next_header,
                                     std::uint32_t upper_layer_length) noexcept {
    // Source and destination address: 32 bytes from offset 8.
    return words_sum(ipv6 + 8, 16) + (upper_layer_length >> 16) + (upper_layer_length & 0xFFFF) + next_header;
}

void ipv4_header_checksum(std::uint8_t* ipv4) noexcept {
    write_u16(ipv4 + ipv4_checksum_offset, 0);
    write_u16(ipv4 + ipv4_checksum_offset, internet_checksum(ipv4, ipv4_header_length(ipv4)));
}

bool recalc_tcp_ipv4_checksum(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept {
    return recalc_transport_checksum(packet, tcp_header, ip_protocol_tcp, false);
}

bool recalc_udp_ipv4_checksum(const IpPacketView& packet, std::uint8_t* udp_header) noexcept {
    return recalc_transport_checksum(packet, udp_header, ip_protocol_udp, false);
}

bool recalc_tcp_ipv6_checksum(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept {
    return recalc_transport_checksum(packet, tcp_header, ip_protocol_tcp, true);
}

bool recalc_udp_ipv6_checksum(const IpPacketView& packet, std::uint8_t* udp_header) noexcept {
    return recalc_transport_checksum(packet, udp_header, ip_protocol_udp, true);
}

bool recalc_tcp_ipv4_checksums(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept {
    if (!recalc_tcp_ipv4_checksum(packet, tcp_header)) {
        return false;
    }
    ipv4_header_checksum(packet.ipv4_header);
    return true;
}

bool set_udp_checksum(std::uint8_t* udp, std::size_t length, std::uint32_t start_sum) noexcept {
    if (udp == nullptr || length < udp_header_length) {
        return false;
    }
    write_u16(udp + udp_checksum_offset, 0);
    store_checksum(udp + udp_checksum_offset, ip_protocol_udp, internet_checksum(udp, length, start_sum));
    return true;
}

bool recalculate_ip_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept {
    const IpPacketView packet = IpPacketView::from_ethernet_frame(frame, frame_length);
    if (packet.ipv4_header == nullptr) {
        return false;
    }
    ipv4_header_checksum(packet.ipv4_header);
    return true;
}

bool recalculate_tcp_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept {
    return recalculate_frame_transport(frame, frame_length, ip_protocol_tcp);
}

bool recalculate_udp_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept {
    return recalculate_frame_transport(frame, frame_length, ip_protocol_udp);
}

} // namespace quorvel

/*
 * Extracts UDP datagrams from raw IPv4 and IPv6 packets and builds such packets from two ends and
 * a payload. Parsing checks the lengths against the buffer before it reads the UDP header, and
 * answers with a view into the caller's bytes. Building allocates a new packet and fills in the
 * checksums. Both rest on the same big-endian helpers and keep no state between calls.
 */
#include "platform/udp_packet.h"

#include "platform/ip_protocols.h"

#include <algorithm>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::size_t udp_header = 8;
constexpr std::size_t ipv4_header = 20;
constexpr std::size_t ipv6_header = 40;

// Reads byte by byte, so neither alignment nor the host's byte order matters.
std::uint16_t udp_read16(const std::uint8_t* at) noexcept {
    return std::uint16_t((at[0] << 8) | at[1]);
}

void udp_write16(std::uint8_t* at, std::uint32_t value) noexcept {
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
}

// The one's-complement sum of big-endian 16-bit words, not yet folded.
std::uint32_t udp_add_words(std::uint32_t sum, std::span<const std::uint8_t> bytes) noexcept {
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        sum += udp_read16(bytes.data() + i);
    }
    if (i < bytes.size()) {
        // An odd last byte is the high half of a word padded with zero: 0xAB adds 0xAB00. Only the
        // last piece of a sum may therefore have an odd length.
        sum += std::uint32_t(bytes[i]) << 8;
    }
    return sum;
}

// Adds the carries back in until none are left, then complements. 0x2FFFE becomes 0x10000, then 1,
// and the result is 0xFFFE; a single round would not do.
std::uint16_t udp_fold(std::uint32_t sum) noexcept {
    while ((sum >> 16) != 0) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return std::uint16_t(~sum);
}

} // namespace

// The payload points into the given packet, which must outlive the result. Bytes after the IP
// length are ignored.
std::optional<UdpPacket> parse_udp_packet(std::span<const std::uint8_t> packet) noexcept {
    if (packet.empty()) {
        return std::nullopt;
    }
    UdpPacket parsed;
    std::size_t header = 0;
    std::size_t total = 0;
    const std::uint8_t version = packet[0] >> 4;
    if (version == 4 && packet.size() >= ipv4_header) {
        // The low four bits count 32-bit words: 0x45 gives 5 * 4 = 20. Options make the header
        // longer and are skipped this way.
        header = std::size_t(packet[0] & 0x0F) * 4;
        total = udp_read16(packet.data() + 2);
        // Only whole datagrams: a fragment's bytes are not all there.
        const bool fragment = (udp_read16(packet.data() + 6) & 0x3FFF) != 0;
        // The mask 0x3FFF keeps the more-fragments bit and the offset but not don't-fragment, so
        // 0x4000 passes and 0x2000 is refused.
        if (packet[9] != protocol_udp || header < ipv4_header || fragment) {
            return std::nullopt;
        }
        parsed.source.family = parsed.destination.family = AF_INET;
        std::copy_n(packet.begin() + 12, 4, parsed.source.ip.begin());
        std::copy_n(packet.begin() + 16, 4, parsed.destination.ip.begin());
    } else if (version == 6 && packet.size() >= ipv6_header) {
        header = ipv6_header;
        // Unlike IPv4's, this length field leaves out the IP header: 20 means 60 bytes in all.
        total = ipv6_header + udp_read16(packet.data() + 4);
        // UDP must follow the fixed header directly; a packet with extension headers is not
        // parsed.
        if (packet[6] != protocol_udp) {
            return std::nullopt;
        }
        parsed.source.family = parsed.destination.family = AF_INET6;
        std::copy_n(packet.begin() + 8, 16, parsed.source.ip.begin());
        std::copy_n(packet.begin() + 24, 16, parsed.destination.ip.begin());
    } else {
        return std::nullopt;
    }
    // Guarantees that the 8 bytes of UDP header read below lie inside the buffer.
    if (total > packet.size() || total < header + udp_header) {
        return std::nullopt;
    }
    const std::uint8_t* udp = packet.data() + header;
    const std::size_t udp_length = udp_read16(udp + 4);
    if (udp_length < udp_header || header + udp_length > total) {
        return std::nullopt;
    }
    parsed.source.port = udp_read16(udp);
    parsed.destination.port = udp_read16(udp + 2);
    parsed.payload = packet.subspan(header + udp_header, udp_length - udp_header);
    return parsed;
}

// Answers an empty vector when the families differ or are unknown, or the payload is too long.
std::vector<std::uint8_t> build_udp_packet(const UdpEnd& source, const UdpEnd& destination,
                                           std::span<const std::uint8_t> payload) {
    const bool ipv6 = source.family == AF_INET6;
    if (source.family != destination.family || (!ipv6 && source.family != AF_INET) ||
        payload.size() > max_udp_payload) {
        return {};
    }
    const std::size_t header = ipv6 ? ipv6_header : ipv4_header;
    const std::size_t address_length = ipv6 ? 16 : 4;
    const std::size_t udp_length = udp_header + payload.size();
    // Starts zeroed, so fields not written below, such as the IPv4 identification and fragment
    // offset, are zero.
    std::vector<std::uint8_t> packet(header + udp_length);
    std::uint8_t* const ip = packet.data();
    if (ipv6) {
        ip[0] = 0x60;
        udp_write16(ip + 4, std::uint32_t(udp_length));
        ip[6] = protocol_udp;
        ip[7] = 64; // hop limit
        std::copy_n(source.ip.begin(), 16, ip + 8);
        std::copy_n(destination.ip.begin(), 16, ip + 24);
    } else {
        ip[0] = 0x45;
        udp_write16(ip + 2, std::uint32_t(packet.size()));
        ip[8] = 64; // time to live
        ip[9] = protocol_udp;
        std::copy_n(source.ip.begin(), 4, ip + 12);
        std::copy_n(destination.ip.begin(), 4, ip + 16);
        // Comes last, because the sum covers the finished header with its own checksum field still
        // zero.
        udp_write16(ip + 10, udp_fold(udp_add_words(0, {ip, ipv4_header})));
    }
    std::uint8_t* const udp = ip + header;
    udp_write16(udp, source.port);
    udp_write16(udp + 2, destination.port);
    udp_write16(udp + 4, std::uint32_t(udp_length));
    std::copy(payload.begin(), payload.end(), udp + udp_header);

    // The pseudo header: both addresses, the protocol and the UDP length.
    std::uint32_t sum = udp_add_words(0, {source.ip.data(), address_length});
    sum = udp_add_words(sum, {destination.ip.data(), address_length});
    sum += protocol_udp + std::uint32_t(udp_length);
    // The UDP checksum field is still zero here too, as the calculation requires.
    std::uint16_t checksum = udp_fold(udp_add_words(sum, {udp, udp_length}));
    // Zero means "no checksum" on the wire; its complement stands in for it.
    udp_write16(udp + 6, checksum == 0 ? 0xFFFF : checksum);
    return packet;
}

} // namespace platform

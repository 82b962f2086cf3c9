/*
 * Writes ICMP echo requests into a caller's buffer and decides whether received bytes answer one.
 * classify finds the ICMP message with message_of, then takes one of two paths: an echo reply is
 * matched by identifier, sequence number and sender, while an error is matched by the request it
 * quotes and graded by status_of_error. Bytes that fit neither path give an empty result, not an
 * error status. No state is kept between calls.
 */
#include "platform/icmp_packet.h"

#include <cstring>

namespace platform::icmp {
namespace {

// Fixed, unlike the IPv4 header, whose length has to be read from the packet.
constexpr std::size_t ipv6_header_size = 40;
constexpr std::uint8_t protocol_icmp = 1;
constexpr std::uint8_t protocol_icmpv6 = 58;

// Network byte order on any host: 0x12 0x34 gives 0x1234. Two bytes must be readable at `p`;
// callers check the length first.
std::uint16_t read16(const std::uint8_t* p) noexcept {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// The IPv4 header's length, or 0 when `packet` does not start with a whole one.
std::size_t ipv4_header_length(std::span<const std::uint8_t> packet) noexcept {
    if (packet.size() < 20 || (packet[0] >> 4) != 4) {
        return 0;
    }
    // The low four bits count 32-bit words: 0x45 gives 5 * 4 = 20 bytes, 0x46 gives 24 with
    // options. 0x44 would give 16, less than the smallest header, so the result is 0, as for a
    // length past the end of the packet.
    const std::size_t length = (packet[0] & 0x0Fu) * 4u;
    return length >= 20 && length <= packet.size() ? length : 0;
}

bool same_address(std::span<const std::uint8_t> bytes, const boost::asio::ip::address& address) noexcept {
    if (address.is_v4()) {
        const auto expected = address.to_v4().to_bytes();
        return bytes.size() >= expected.size() &&
               std::memcmp(bytes.data(), expected.data(), expected.size()) == 0;
    }
    const auto expected = address.to_v6().to_bytes();
    return bytes.size() >= expected.size() &&
           std::memcmp(bytes.data(), expected.data(), expected.size()) == 0;
}

bool same_host(const boost::asio::ip::address& a, const boost::asio::ip::address& b) noexcept {
    // Scope IDs differ between what was sent and what the system reports back; the host counts.
    if (a.is_v6() && b.is_v6()) {
        return a.to_v6().to_bytes() == b.to_v6().to_bytes();
    }
    return a == b;
}

// Any other type, such as an IPv4 redirect (5), makes classify return nothing even if it quotes
// the request.
bool is_error_type(bool ipv6, std::uint8_t type) noexcept {
    return ipv6 ? (type == unreachable_v6 || type == time_exceeded_v6 || type == parameter_problem_v6)
                : (type == unreachable_v4 || type == time_exceeded_v4 || type == parameter_problem_v4);
}

// An error quotes the offending packet: its IP header, then (at least) the echo's ICMP header.
bool quotes_expected_request(std::span<const std::uint8_t> quoted, const EchoExpectation& expected) noexcept {
    std::size_t header = 0;
    if (expected.ipv6) {
        // Byte 6 is the next header, bytes 24 to 39 the destination. The size test must come
        // first, since subspan past the end is undefined. A request quoted with an extension
        // header before its ICMPv6 part does not match.
        if (quoted.size() < ipv6_header_size || (quoted[0] >> 4) != 6 || quoted[6] != protocol_icmpv6 ||
            !same_address(quoted.subspan(24, 16), expected.destination)) {
            return false;
        }
        header = ipv6_header_size;
    } else {
        header = ipv4_header_length(quoted);
        // A non-zero header length implies at least 20 bytes, so the protocol (byte 9) and the
        // destination (bytes 16 to 19) can be read.
        if (header == 0 || quoted[9] != protocol_icmp ||
            !same_address(quoted.subspan(16, 4), expected.destination)) {
            return false;
        }
    }
    return is_expected_request(quoted.subspan(header), expected);
}

} // namespace

std::uint16_t checksum(std::span<const std::uint8_t> bytes) noexcept {
    std::uint32_t sum = 0;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        sum += read16(bytes.data() + i);
    }
    // An odd last byte counts as the high half of a word padded with zero: a lone 0x01 adds
    // 0x0100.
    if (i < bytes.size()) {
        sum += static_cast<std::uint32_t>(bytes[i]) << 8;
    }
    // Carries are added back in. One pass may not do: 0x1FFFF becomes 0xFFFF + 1 = 0x10000, which
    // needs a second pass to become 1.
    while ((sum >> 16) != 0) {
        sum = (sum & 0xFFFFu) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

std::size_t write_echo_request(bool ipv6, std::uint16_t identifier, std::uint16_t sequence,
                               std::span<const std::uint8_t> payload, std::span<std::uint8_t> out) noexcept {
    const auto length = header_size + payload.size();
    if (out.size() < length) {
        return 0;
    }
    out[0] = ipv6 ? echo_request_v6 : echo_request_v4;
    out[1] = 0;
    // The checksum covers its own field, which must therefore be zero while the sum is taken.
    out[2] = out[3] = 0;
    out[4] = static_cast<std::uint8_t>(identifier >> 8);
    out[5] = static_cast<std::uint8_t>(identifier);
    out[6] = static_cast<std::uint8_t>(sequence >> 8);
    out[7] = static_cast<std::uint8_t>(sequence);
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!payload.empty()) {
        std::memcpy(out.data() + header_size, payload.data(), payload.size());
    }
    // The ICMPv6 checksum also covers the IP addresses, which are not known here.
    if (!ipv6) {
        const auto sum = checksum(out.first(length));
        out[2] = static_cast<std::uint8_t>(sum >> 8);
        out[3] = static_cast<std::uint8_t>(sum);
    }
    return length;
}

// The family decides what a type means: type 3 with code 0 is an unreachable network in IPv4 but
// an exceeded time limit in IPv6.
IcmpEchoStatus status_of_error(bool ipv6, std::uint8_t type, std::uint8_t code) noexcept {
    if (ipv6) {
        if (type == unreachable_v6 && code == 0) {
            return IcmpEchoStatus::network_unreachable;
        }
        return type == time_exceeded_v6 ? IcmpEchoStatus::time_exceeded : IcmpEchoStatus::other_error;
    }
    if (type == unreachable_v4 && code == 0) {
        return IcmpEchoStatus::network_unreachable;
    }
    return type == time_exceeded_v4 ? IcmpEchoStatus::time_exceeded : IcmpEchoStatus::other_error;
}

bool is_expected_request(std::span<const std::uint8_t> message, const EchoExpectation& expected) noexcept {
    if (message.size() < header_size || message[0] != (expected.ipv6 ? echo_request_v6 : echo_request_v4)) {
        return false;
    }
    if (expected.identifier && read16(message.data() + 4) != *expected.identifier) {
        return false;
    }
    return read16(message.data() + 6) == expected.sequence;
}

std::span<const std::uint8_t> message_of(std::span<const std::uint8_t> received,
                                         bool with_ip_header) noexcept {
    auto message = received;
    if (with_ip_header) {
        const auto header = ipv4_header_length(received);
        if (header == 0) {
            return {};
        }
        message = received.subspan(header);
    }
    // Behind a 20-byte IP header, 28 received bytes leave exactly a whole ICMP header; 27 leave 7
    // and give an empty span. The result is a view into `received`, not a copy.
    return message.size() < header_size ? std::span<const std::uint8_t>() : message;
}

std::optional<IcmpEchoStatus> classify(std::span<const std::uint8_t> received, bool with_ip_header,
                                       const boost::asio::ip::address& sender,
                                       const EchoExpectation& expected) noexcept {
    const auto message = message_of(received, with_ip_header);
    if (message.empty()) {
        return std::nullopt;
    }
    const auto type = message[0];
    if (type == (expected.ipv6 ? echo_reply_v6 : echo_reply_v4)) {
        const bool ours = (!expected.identifier || read16(message.data() + 4) == *expected.identifier) &&
                          read16(message.data() + 6) == expected.sequence &&
                          same_host(sender, expected.destination);
        return ours ? std::optional(IcmpEchoStatus::reply) : std::nullopt;
    }
    // The sender is not compared here, because a router on the way may report the error; the
    // destination inside the quoted packet is checked instead.
    if (is_error_type(expected.ipv6, type) &&
        quotes_expected_request(message.subspan(header_size), expected)) {
        return status_of_error(expected.ipv6, type, message[1]);
    }
    return std::nullopt;
}

} // namespace platform::icmp

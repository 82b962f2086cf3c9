#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The IPv4 and IPv6 UDP packets the flow driver takes from its queue and writes back through
// raw sockets: reading their addresses and payload, and building one around a payload.
namespace platform {

// One end of a datagram: AF_INET (the first 4 bytes of `ip` in use) or AF_INET6, the port in
// host order.
struct UdpEnd {
    int family = 0;
    std::array<std::uint8_t, 16> ip{};
    std::uint16_t port = 0;

    auto operator<=>(const UdpEnd&) const = default;
};

struct UdpPacket {
    UdpEnd source;
    UdpEnd destination;
    std::span<const std::uint8_t> payload;
};

// The parts of a UDP packet starting at its IP header; nothing for anything else (an IPv6
// packet behind extension headers, a fragment, a length field that does not fit).
[[nodiscard]] std::optional<UdpPacket> parse_udp_packet(std::span<const std::uint8_t> packet) noexcept;

// The largest payload a built packet may carry.
inline constexpr std::size_t max_udp_payload = 65535 - 8 - 40;

// The IP packet carrying `payload` from `source` to `destination` (both of one family), its UDP
// checksum filled in; empty for mixed families or a payload over max_udp_payload.
[[nodiscard]] std::vector<std::uint8_t> build_udp_packet(const UdpEnd& source, const UdpEnd& destination,
                                                         std::span<const std::uint8_t> payload);

} // namespace platform

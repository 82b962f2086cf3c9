#pragma once

#include <cstdint>

namespace quorvel {

// The capture layer's view of one captured packet: its IPv4 header or, when that is null, its
// IPv6 header (or neither). The bytes belong to the capture buffer.
struct IpPacketView {
    const std::uint8_t* ipv4_header = nullptr;
    const std::uint8_t* ipv6_header = nullptr;
};

} // namespace quorvel

#pragma once

#include <cstdint>

namespace platform {

// IP protocol numbers as packet headers and flow records carry them.
inline constexpr std::uint8_t protocol_tcp = 6;
inline constexpr std::uint8_t protocol_udp = 17;

} // namespace platform

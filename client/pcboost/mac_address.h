#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

using MacAddress = std::array<std::uint8_t, 6>;

// Reads "aa:bb:cc:dd:ee:ff": exactly six parts split at ":", each one or two hexadecimal digits.
// False (and `bytes` untouched) on any other text.
[[nodiscard]] bool parse_mac_address(std::string_view text, MacAddress& bytes) noexcept;

// "AA:BB:CC:DD:EE:FF".
[[nodiscard]] std::string format_mac_address(const MacAddress& bytes);

} // namespace quorvel

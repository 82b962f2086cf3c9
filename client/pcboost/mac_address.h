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

// The same text, under the name log lines about adapters use.
[[nodiscard]] std::string mac_address_to_string(const MacAddress& bytes);

// False for the all-zero address, which adapters without a hardware address report.
[[nodiscard]] constexpr bool is_mac_address_set(const MacAddress& bytes) noexcept {
    for (const auto byte : bytes) {
        if (byte != 0) {
            return true;
        }
    }
    return false;
}

} // namespace quorvel

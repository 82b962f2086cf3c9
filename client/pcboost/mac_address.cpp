#include "client/pcboost/mac_address.h"

#include <charconv>

namespace quorvel {

bool parse_mac_address(std::string_view text, MacAddress& bytes) noexcept {
    MacAddress parsed{};
    std::size_t count = 0;
    for (;;) {
        const auto colon = text.find(':');
        const auto part = text.substr(0, colon);
        if (count == parsed.size() || part.empty() || part.size() > 2) {
            return false;
        }
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), parsed[count], 16);
        if (ec != std::errc{} || end != part.data() + part.size()) {
            return false;
        }
        ++count;
        if (colon == std::string_view::npos) {
            break;
        }
        text.remove_prefix(colon + 1);
    }
    if (count != parsed.size()) {
        return false;
    }
    bytes = parsed;
    return true;
}

std::string format_mac_address(const MacAddress& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(3 * bytes.size() - 1);
    for (const auto byte : bytes) {
        if (!text.empty()) {
            text += ':';
        }
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::string mac_address_to_string(const MacAddress& bytes) {
    return format_mac_address(bytes);
}

} // namespace quorvel

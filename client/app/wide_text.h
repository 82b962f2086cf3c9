#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Wide text narrowed to 8-bit text one unit per byte, keeping each unit's low byte: what log lines
// and error texts of the system layer show for names. Units above 0xFF lose their high byte.
[[nodiscard]] inline std::string wstring_to_string(std::u16string_view text) {
    std::string narrow(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        narrow[i] = static_cast<char>(text[i] & 0xFF);
    }
    return narrow;
}

} // namespace quorvel

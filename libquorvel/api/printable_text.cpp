#include "libquorvel/api/printable_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace libquorvel {
namespace {

// The code point of the UTF-8 sequence starting at `at` and its length, or length 0 when the
// bytes there are not a well-formed sequence (overlong forms and surrogates included).
struct Decoded {
    char32_t code_point = 0;
    std::size_t length = 0;
};

Decoded decode_utf8(std::string_view text, std::size_t at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

bool is_control(char32_t c) noexcept {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The escape of one character or stray byte, written into `out`.
void append_escaped(std::string& out, std::string_view piece, char32_t code_point, bool valid) {
    if (!valid) {
        fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned char>(piece[0]));
        return;
    }
    switch (code_point) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\\':
        out += "\\\\";
        return;
    default:
        break;
    }
    if (code_point < 0x80) {
        fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned>(code_point));
    } else {
        fmt::format_to(std::back_inserter(out), "\\u{{{:04x}}}", static_cast<unsigned>(code_point));
    }
}

} // namespace

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(std::min(text.size(), printable_text_limit) + 32);
    std::string piece;
    for (std::size_t at = 0; at < text.size();) {
        const auto decoded = decode_utf8(text, at);
        const bool valid = decoded.length != 0;
        const std::size_t length = valid ? decoded.length : 1;
        const auto raw = text.substr(at, length);
        piece.clear();
        if (!valid || decoded.code_point == '\\' || is_control(decoded.code_point)) {
            append_escaped(piece, raw, decoded.code_point, valid);
        } else {
            piece.assign(raw);
        }
        if (out.size() + piece.size() > printable_text_limit) {
            fmt::format_to(std::back_inserter(out), "... ({} bytes)", text.size());
            return out;
        }
        out += piece;
        at += length;
    }
    return out;
}

} // namespace libquorvel

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts that relays and the service send are foreign: written into the log as they come, they
// could forge lines of it or fill it.
namespace libquorvel {

// The most bytes of a foreign text that reach a line, escapes included.
inline constexpr std::size_t printable_text_limit = 300;

// `text` made safe for one log line: control characters (C0, DEL, C1, the Unicode line and
// paragraph separators) become \n, \r, \t, \xHH or \u{HHHH}, bytes that are not UTF-8 become
// \xHH and a backslash doubles, so that every escape is unambiguous. A longer result is cut at
// printable_text_limit, never within an escape or a character, and ends with "... ({} bytes)"
// naming the length of the whole text.
[[nodiscard]] std::string printable_text(std::string_view text);

} // namespace libquorvel

#pragma once

#include "client/app/log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The text a diagnostics server's greeting starts with; the server is built with the same one.
// At most 15 characters.
inline constexpr std::string_view diagnostics_greeting_prefix = "QVDIAG";
static_assert(diagnostics_greeting_prefix.size() <= 15);

// The longest greeting line, its "\n" included.
inline constexpr std::size_t diagnostics_greeting_limit = 32;

inline constexpr std::string_view diagnostics_accepted_answer = "OK\n";
inline constexpr std::string_view diagnostics_refused_answer = "KO\n";

// True when the line starts with the prefix, then any one byte, then "v1"; what follows is
// left to later versions of the server.
[[nodiscard]] bool
is_valid_diagnostics_greeting(std::string_view greeting,
                              std::string_view prefix = diagnostics_greeting_prefix) noexcept;

// "E", "W", "N", "I", "D", or "?" for a level outside the named ones.
[[nodiscard]] char diagnostics_level_letter(LogLevel level) noexcept;

// One frame: the decimal byte length of the body, then the body "|time|sequence|event|payload".
// The payload goes out as it is, "|" included: the length tells where it ends.
[[nodiscard]] std::string diagnostics_frame(std::int64_t milliseconds, std::uint64_t sequence,
                                            std::string_view event, std::string_view payload);

} // namespace quorvel

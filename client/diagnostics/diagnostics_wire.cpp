/*
 * Checks the greeting of a diagnostics server and builds the text frames sent to it.
 */
#include "client/diagnostics/diagnostics_wire.h"

namespace quorvel {

// The length is tested first, as substr() throws when it starts past the end. The prefix "QVDIAG"
// needs at least 9 bytes, as in "QVDIAG/v1".
bool is_valid_diagnostics_greeting(std::string_view greeting, std::string_view prefix) noexcept {
    return greeting.size() >= prefix.size() + 3 && greeting.substr(0, prefix.size()) == prefix &&
           greeting.substr(prefix.size() + 1, 2) == "v1";
}

char diagnostics_level_letter(LogLevel level) noexcept {
    switch (level) {
    case LogLevel::error:
        return 'E';
    case LogLevel::warning:
        return 'W';
    case LogLevel::notice:
        return 'N';
    case LogLevel::info:
        return 'I';
    case LogLevel::debug:
        return 'D';
    }
    return '?';
}

// Time 5, number 7, event "log" and payload "hi" make the 11-byte body "|5|7|log|hi" and the frame
// "11|5|7|log|hi".
std::string diagnostics_frame(std::int64_t milliseconds, std::uint64_t sequence, std::string_view event,
                              std::string_view payload) {
    std::string body = "|";
    body += std::to_string(milliseconds);
    body += '|';
    body += std::to_string(sequence);
    body += '|';
    body += event;
    body += '|';
    body += payload;
    return std::to_string(body.size()) + body;
}

} // namespace quorvel

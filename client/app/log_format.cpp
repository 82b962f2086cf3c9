#include "client/app/log_format.h"

#include <string>
#include <string_view>

namespace quorvel {

namespace {

void write_formatted(LogLevel level, const boost::format& message) noexcept {
    try {
        log_write(level, message.str());
    } catch (...) {
    }
}

// Boost reads a directive's numbers into an int without checking for overflow: a directive
// holding a run of ten or more digits is refused before Boost sees it.
bool has_oversized_number(std::string_view pattern) noexcept {
    constexpr std::size_t longest_run = 9;
    for (std::size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at)) {
        ++at;
        if (at < pattern.size() && pattern[at] == '%') {
            ++at;
            continue;
        }
        std::size_t run = 0;
        for (; at < pattern.size(); ++at) {
            const char c = pattern[at];
            if (c >= '0' && c <= '9') {
                if (++run > longest_run) {
                    return true;
                }
            } else if (std::string_view("|$.-+ #'*").find(c) != std::string_view::npos) {
                run = 0;
            } else {
                break;
            }
        }
    }
    return false;
}

} // namespace

boost::format log_format(const char* pattern) noexcept {
    boost::format format;
    try {
        // The mask must be cleared before parsing, or a bad pattern throws from parse itself.
        format.exceptions(boost::io::no_error_bits);
        const std::string_view text = pattern != nullptr ? pattern : "";
        if (has_oversized_number(text)) {
            return format;
        }
        format.parse(std::string(text));
    } catch (...) {
    }
    return format;
}

void log_error_fmt(const boost::format& message) noexcept {
    write_formatted(LogLevel::error, message);
}
void log_warning_fmt(const boost::format& message) noexcept {
    write_formatted(LogLevel::warning, message);
}
void log_notice_fmt(const boost::format& message) noexcept {
    write_formatted(LogLevel::notice, message);
}
void log_info_fmt(const boost::format& message) noexcept {
    write_formatted(LogLevel::info, message);
}
void log_debug_fmt(const boost::format& message) noexcept {
    write_formatted(LogLevel::debug, message);
}

} // namespace quorvel

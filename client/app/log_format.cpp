#include "client/app/log_format.h"

namespace quorvel {

namespace {

void write_formatted(LogLevel level, const boost::format& message) noexcept {
    try {
        log_write(level, message.str());
    } catch (...) {
    }
}

} // namespace

boost::format log_format(const char* pattern) noexcept {
    boost::format format;
    try {
        // The mask must be cleared before parsing, or a bad pattern throws from parse itself.
        format.exceptions(boost::io::no_error_bits);
        format.parse(pattern != nullptr ? pattern : "");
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

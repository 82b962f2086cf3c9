#pragma once

#include "libquorvel/api/c_api.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace libquorvel {

enum class LogLevel { debug, warning, error };

[[nodiscard]] bool is_logging_enabled() noexcept;
// True when a line of this level would reach a handler; lets callers skip costly formatting.
[[nodiscard]] bool is_log_level_active(LogLevel level) noexcept;
// Hands a finished line to the handler of its level when logging is on and one is installed.
void log_text(LogLevel level, const char* text) noexcept;

// printf-style lines go through a 200-byte buffer: at most 199 characters reach the handler.
inline constexpr std::size_t printf_line_capacity = 200;
void log_debug_printf(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_warning_printf(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_error_printf(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));

namespace detail {
void log_formatted(LogLevel level, fmt::string_view format, fmt::format_args args) noexcept;
}

// fmt-style lines have no length limit and are formatted only when they will be delivered.
template <typename... Args>
void log_debug(fmt::format_string<Args...> format, Args&&... args) noexcept {
    if (is_log_level_active(LogLevel::debug)) {
        detail::log_formatted(LogLevel::debug, fmt::string_view(format), fmt::make_format_args(args...));
    }
}
template <typename... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) noexcept {
    if (is_log_level_active(LogLevel::warning)) {
        detail::log_formatted(LogLevel::warning, fmt::string_view(format), fmt::make_format_args(args...));
    }
}
template <typename... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) noexcept {
    if (is_log_level_active(LogLevel::error)) {
        detail::log_formatted(LogLevel::error, fmt::string_view(format), fmt::make_format_args(args...));
    }
}

// Completion handler of every detached coroutine the library spawns: logs the exception that
// ended it as "<prefix><message>" at error level. Never throws.
void log_coroutine_exception(std::string_view prefix, std::exception_ptr error) noexcept;

// A completion handler object that calls log_coroutine_exception with a fixed prefix.
struct CoroutineExceptionLogger {
    std::string prefix;
    void operator()(std::exception_ptr error) const noexcept {
        log_coroutine_exception(prefix, std::move(error));
    }
};

// The sixteen bytes as eight groups of four lower-case hex digits, zero groups not shortened.
inline constexpr std::size_t ipv6_text_capacity = 46;
void format_ipv6(const std::uint8_t (&address)[16], char (&out)[ipv6_text_capacity]) noexcept;

} // namespace libquorvel

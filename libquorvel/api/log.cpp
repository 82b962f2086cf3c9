#include "libquorvel/api/log.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>

namespace {

// The process-wide handler slots. Atomic so that the program may install a handler while
// library threads are already logging.
std::atomic<quorvel_log_handler> debug_handler{nullptr};
std::atomic<quorvel_log_handler> warning_handler{nullptr};
std::atomic<quorvel_log_handler> error_handler{nullptr};
std::atomic<bool> logging_enabled{false};

std::atomic<quorvel_log_handler>& slot(libquorvel::LogLevel level) noexcept {
    switch (level) {
    case libquorvel::LogLevel::debug:
        return debug_handler;
    case libquorvel::LogLevel::warning:
        return warning_handler;
    case libquorvel::LogLevel::error:
        break;
    }
    return error_handler;
}

void install(std::atomic<quorvel_log_handler>& target, quorvel_log_handler handler) noexcept {
    target.store(handler, std::memory_order_release);
    logging_enabled.store(true, std::memory_order_release);
}

void log_vprintf(libquorvel::LogLevel level, const char* format, va_list args) noexcept {
    if (!libquorvel::is_log_level_active(level)) {
        return;
    }
    char line[libquorvel::printf_line_capacity];
    if (std::vsnprintf(line, sizeof line, format, args) < 0) {
        return;
    }
    libquorvel::log_text(level, line);
}

} // namespace

void quorvel_log_set_debug_handler(quorvel_log_handler handler) noexcept {
    install(debug_handler, handler);
}
void quorvel_log_set_warning_handler(quorvel_log_handler handler) noexcept {
    install(warning_handler, handler);
}
void quorvel_log_set_error_handler(quorvel_log_handler handler) noexcept {
    install(error_handler, handler);
}

std::int64_t quorvel_steady_clock_now() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t quorvel_steady_clock_elapsed_ms(std::int64_t time_point) noexcept {
    // Integer division truncates toward zero, so a point in the future gives a small negative count.
    return (quorvel_steady_clock_now() - time_point) / 1'000'000;
}

namespace libquorvel {

bool is_logging_enabled() noexcept {
    return logging_enabled.load(std::memory_order_acquire);
}

bool is_log_level_active(LogLevel level) noexcept {
    return is_logging_enabled() && slot(level).load(std::memory_order_acquire) != nullptr;
}

void log_text(LogLevel level, const char* text) noexcept {
    if (!is_logging_enabled()) {
        return;
    }
    if (auto handler = slot(level).load(std::memory_order_acquire)) {
        handler(text);
    }
}

void log_debug_printf(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    log_vprintf(LogLevel::debug, format, args);
    va_end(args);
}

void log_warning_printf(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    log_vprintf(LogLevel::warning, format, args);
    va_end(args);
}

void log_error_printf(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    log_vprintf(LogLevel::error, format, args);
    va_end(args);
}

namespace detail {

void log_formatted(LogLevel level, fmt::string_view format, fmt::format_args args) noexcept {
    try {
        const std::string line = fmt::vformat(format, args);
        log_text(level, line.c_str());
    } catch (const std::exception&) {
        // A line that cannot be formatted (out of memory, bad argument) is dropped: logging never
        // takes down the operation that logs.
    }
}

} // namespace detail

void log_coroutine_exception(std::string_view prefix, std::exception_ptr error) noexcept {
    if (!error || !is_logging_enabled()) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log_error("{}{}", prefix, e.what());
    } catch (...) {
        log_error("{}{}", prefix, "unknown exception");
    }
}

void format_ipv6(const std::uint8_t (&a)[16], char (&out)[ipv6_text_capacity]) noexcept {
    std::snprintf(out, sizeof out, "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
                  a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13],
                  a[14], a[15]);
}

} // namespace libquorvel

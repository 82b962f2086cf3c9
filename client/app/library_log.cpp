#include "client/app/library_log.h"

#include "client/app/log.h"
#include "libquorvel/api/log.h"

#include <QString>

#include <string>

namespace quorvel {

namespace {

void forward(LogLevel level, const char* text) noexcept {
    try {
        static const std::string prefix = QStringLiteral("[libquorvel] ").toStdString();
        log_write(level, text != nullptr ? prefix + text : prefix);
    } catch (...) {
        // The library calls in from its own threads and must never see an exception.
    }
}

} // namespace

void library_debug_log_handler(const char* text) noexcept {
    forward(LogLevel::debug, text);
}
void library_warning_log_handler(const char* text) noexcept {
    forward(LogLevel::warning, text);
}
void library_error_log_handler(const char* text) noexcept {
    forward(LogLevel::error, text);
}

void install_library_log_handlers() noexcept {
    quorvel_log_set_debug_handler(&library_debug_log_handler);
    quorvel_log_set_warning_handler(&library_warning_log_handler);
    quorvel_log_set_error_handler(&library_error_log_handler);
}

} // namespace quorvel

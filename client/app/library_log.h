#pragma once

namespace quorvel {

// The routing library's log handlers: each writes "[libquorvel] " and the library's text to the
// client log, at Debug, Warning or Error. Any thread may call them.
void library_debug_log_handler(const char* text) noexcept;
void library_warning_log_handler(const char* text) noexcept;
void library_error_log_handler(const char* text) noexcept;

// Hands the three handlers to the library, which switches its own logging on for good. Start-up
// calls it only when the client log exists.
void install_library_log_handlers() noexcept;

} // namespace quorvel

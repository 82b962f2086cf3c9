#pragma once

// The library's plain functions: the one header a program outside this tree needs, installed with
// the development package. It stands alone (C or C++, no other library's headers).

#include "libquorvel/api/export.h"

#include <stdint.h>

// Integer results of the library-wide error table (0 is success) turned into fixed texts.
QUORVEL_EXTERN_C QUORVEL_API const char* quorvel_error_to_string(int32_t code) QUORVEL_NOEXCEPT;
QUORVEL_EXTERN_C QUORVEL_API const char* quorvel_get_error_string(int32_t code) QUORVEL_NOEXCEPT;

// The library writes no log of its own: it hands each formatted line to one of three handlers
// that the program installs. Installing any of them switches library logging on for good.
typedef void (*quorvel_log_handler)(const char* text);

QUORVEL_EXTERN_C QUORVEL_API void quorvel_log_set_debug_handler(quorvel_log_handler handler) QUORVEL_NOEXCEPT;
QUORVEL_EXTERN_C QUORVEL_API void
quorvel_log_set_warning_handler(quorvel_log_handler handler) QUORVEL_NOEXCEPT;
QUORVEL_EXTERN_C QUORVEL_API void quorvel_log_set_error_handler(quorvel_log_handler handler) QUORVEL_NOEXCEPT;

// Monotonic clock in nanoseconds, and milliseconds elapsed since such a time point
// (truncated toward zero; negative for a point in the future).
QUORVEL_EXTERN_C QUORVEL_API int64_t quorvel_steady_clock_now(void) QUORVEL_NOEXCEPT;
QUORVEL_EXTERN_C QUORVEL_API int64_t quorvel_steady_clock_elapsed_ms(int64_t time_point) QUORVEL_NOEXCEPT;

// Frees the protocol buffers runtime's global data at the very end of a program.
QUORVEL_EXTERN_C QUORVEL_API void quorvel_shutdown_protobuf_library(void) QUORVEL_NOEXCEPT;

#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"

#include <cstdint>

// What the service tells a logged-in session between requests. The program sets these handlers;
// the library calls each one (when set) on its I/O thread as the events poll brings the event.
namespace libquorvel {
class API;
}

typedef void (*quorvel_webservice_event_handler)();
// `content` is NUL-terminated and valid only during the call; `created_at` is the alert's
// creation time in seconds since the Unix epoch.
typedef void (*quorvel_webservice_alert_handler)(std::int64_t created_at, const char* content,
                                                 std::uint64_t length);

QUORVEL_EXTERN_C QUORVEL_API quorvel_webservice_event_handler quorvel_webservice_on_authentication_expired;
QUORVEL_EXTERN_C QUORVEL_API quorvel_webservice_event_handler quorvel_webservice_on_password_expired;
QUORVEL_EXTERN_C QUORVEL_API quorvel_webservice_alert_handler quorvel_webservice_on_alert_received;

// Records the alert the program has shown (its creation time, 0 for none) so that the service
// does not send it again. Any thread; fails only for a null session.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wreturn-type-c-linkage"
QUORVEL_EXTERN_C QUORVEL_API libquorvel::Error quorvel_webservice_mark_alert_as_read(libquorvel::API* api,
                                                                                     std::int64_t created_at);
#pragma GCC diagnostic pop

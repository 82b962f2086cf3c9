#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <boost/beast/http/field.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace libquorvel {

// The longest one exchange (a request and its whole response, a retry included) may take,
// whatever the time-out of each read allows: generous for the largest download, yet a server
// trickling its answer cannot hold a request for hours.
inline constexpr std::chrono::seconds default_exchange_time_limit{300};

// One request of the web API. Created with make_shared by the caller and handed to
// WebService::send_http_request; it may be sent again.
struct QUORVEL_API HttpRequest {
    // Enumerators rather than static data members: a member bound to a reference (as make_shared
    // binds its arguments) is emitted and exported where the compiler does not fold it, so that the
    // library's exports would depend on the compiler and the optimisation level.
    enum : std::uint8_t { get = 0, post = 1 };

    HttpRequest(std::uint8_t verb, std::string target) : verb(verb), target(std::move(target)) {}

    // 1 sends POST, any other value GET.
    std::uint8_t verb;
    // The longest wait of the race that opens a new connection, and the time-out of each
    // network step of the request.
    QUORVEL_SECONDS timeout = 10;
    // Path and query.
    std::string target;
    std::string body;
    // Written after the connection's own fields, replacing a field of the same code.
    std::map<boost::beast::http::field, std::string> headers;
    // Called once with the length the response declares, before any body byte is read.
    std::function<void(std::uint64_t)> on_content_length;
    // Called with the running total of body bytes after each piece of the body.
    std::function<void(std::uint64_t)> on_bytes_received;
};

} // namespace libquorvel

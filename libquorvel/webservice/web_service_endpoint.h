#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace libquorvel {

// The pong that tells a live web-service endpoint from anything else answering on its port:
// a GET of this path answered with status 200 and exactly the marker as the body.
inline constexpr std::string_view pong_path = "/f628d807-451e-41a9-aa46-48e804588b2e";
inline constexpr std::string_view pong_marker = "{3f9c1a52-7d4e-4b08-a6e1-c25d90b7f413}";
static_assert(pong_marker.size() == 38);

// One endpoint of the web API. Shared between the WebService's list and every copy of it
// handed out, so a later measurement shows through all of them.
struct QUORVEL_API WebServiceEndpoint {
    WebServiceEndpoint(std::string host, std::uint16_t port) : host(std::move(host)), port(port) {}

    std::string host;
    std::uint16_t port;
    // The last successful blocking ping; empty until one succeeds. Any thread may read it
    // while a blocking ping on another thread writes it.
    std::atomic<std::optional<Ping>> ping;
};

// One endpoint as the race that opens a connection measured it: failed and unfinished pings
// carry the race's time-out in milliseconds.
struct PingedWebService {
    std::string host;
    std::uint16_t port = 0;
    std::int32_t ping = 0;
};

} // namespace libquorvel

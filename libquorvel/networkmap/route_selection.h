#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/route.h"
#include "libquorvel/networkmap/route_sources.h"

#include <cstddef>
#include <cstdint>

namespace libquorvel {

class App;

// One request for the initial routes of a connection, its app already resolved.
struct InitialRoutesRequest {
    const App& app;
    // Every route must reach this final server.
    FinalServerID fs;
    // Destination port of the game connection; decides whether expensive bridges are allowed.
    Port port;
    GetBestInitialRoutesFlags flags;
    // The session's multi-bridge setting; dual-bridge routes are searched only for games.
    bool multibridge_routes = false;
    // The lower ping protocol in force (user value, else the service's): 0 automatic, 1 IPv4
    // only, 2 IPv4 and IPv6.
    std::uint8_t lower_ping_protocol = 0;
    // Routes wanted per interface; more than 4 counts as 4.
    std::size_t count = 0;
};

// Chooses up to four relay routes for every interface of `sources`, writing one entry per
// interface into `out` (entries of other interfaces are kept). Fails with "Remote pings does not
// exist", "There are no pings from FS #<id>", or "Not found" for the first interface without
// any single-bridge route (entries written before it stay).
//
// Remote pings of 65,535 ms or more count as unmeasured and sums saturate at 65,535, so a huge
// or missing measurement can never wrap into a small total.
[[nodiscard]] Error select_initial_routes(const RouteSources& sources, const InitialRoutesRequest& request,
                                          InitialRoutesByInterface& out);

} // namespace libquorvel

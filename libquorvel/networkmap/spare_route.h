#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/route.h"
#include "libquorvel/networkmap/route_sources.h"

#include <cstdint>
#include <span>

namespace libquorvel {

class App;
struct NetworkInterface;

// A replacement for a failed relay route of a connection.
struct SpareRouteRequest {
    // Read only for bridges of a non-zero tier while expensive bridges are allowed; may be null.
    const App* app = nullptr;
    FinalServerID fs;
    // The bridges already tried.
    std::span<const BridgeServerID> excluded;
    // Whether bridges of a non-zero tier may be chosen.
    bool allow_expensive = false;
    // The interface whose client pings count.
    const NetworkInterface* network_interface = nullptr;
};

// Finds the single-bridge route with the lowest client-to-bridge plus bridge-to-FS ping among
// the bridges not excluded. Returns 0 with `route` written (kind 0, ping the estimate), or
// not_found when there is none (`first_bridge` is then 0 unless the remote pings or the FS were missing,
// which leave `route` untouched). A bridge that did not answer (client ping of 1000 ms or more)
// is chosen only when no bridge that answered is left.
[[nodiscard]] std::int32_t choose_spare_route(const RouteSources& sources, const SpareRouteRequest& request,
                                              Route& route);

} // namespace libquorvel

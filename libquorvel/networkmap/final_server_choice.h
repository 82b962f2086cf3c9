#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/route_sources.h"
#include "libquorvel/schema/continents.h"

#include <cstddef>
#include <cstdint>

namespace libquorvel {

// The error table leaves this code without a name or text; callers have always seen it for a
// region the app does not have.
inline constexpr std::int32_t region_not_allowed = 31;

class App;
struct ServerLists;

// A connection that needs a final server chosen for it.
struct FinalServerRequest {
    const App& app;
    // A community server's lists: when set, they are searched instead of the app's.
    const ServerLists* community_server = nullptr;
    // The region the user chose, or null.
    const RegionID* region = nullptr;
    // Continents the final server must be on, or null.
    const Continents* continents = nullptr;
    const QUORVEL_HOST_ADDRESS& destination;
    // Decides whether expensive bridges count.
    Port port;
    // Only for log lines.
    std::size_t connection = 0;
};

// Picks the final server of a connection: the ones the service measured from the destination's
// address range when it lies in one, else every allowed one; among several, the lowest estimated
// ping over the client's bridges wins. Returns 0 (`out_fs` written), not_found for no final server, region_not_allowed for a
// region the app does not have, assertion_failed for nothing to
// search or no remote pings, app_without_regions for a region of an app without regions. `out_registered` is written once the candidates are known.
//
// Sums saturate instead of overflowing, and a bridge that did not answer (client ping of 1000 ms
// or more) is never preferred over one that did.
[[nodiscard]] std::int32_t choose_final_server(const RouteSources& sources, const FinalServerRequest& request,
                                               FinalServerID* out_fs, bool* out_registered);

} // namespace libquorvel

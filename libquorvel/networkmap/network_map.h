#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"

#include <memory>

namespace libquorvel {

// The relay servers known to a session, their latencies and the route queries over them.
// So far only what the session object drives (background work switches and stop) and the
// records that community servers and the geography look up.
class QUORVEL_API NetworkMap {
public:
    // Switches background pinging and the remote-pings refresh on; pings the first bridge at once.
    Error start_background_update(const BorrowedStopFlag& stop_flag);
    // Clears both background flags.
    void stop_background_update() noexcept;
    // Ends the map's background work before the session shuts down.
    void stop() noexcept;

    // The final server with this ID, or null.
    [[nodiscard]] std::shared_ptr<const FinalServer> find_fs(FinalServerID id) const;

    // Filled by the start sequence before the map is published; read-only afterwards.
    FinalServerMap finals;
    DatacenterMap datacenters;
    IpGroupMap ip_groups;
};

} // namespace libquorvel

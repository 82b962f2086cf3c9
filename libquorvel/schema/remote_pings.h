#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/reference_guard.h"

#include <boost/container/flat_map.hpp>

#include <cstdint>

namespace Quorvel_WebService_Protocol_L2 {
class RemotePings3;
}

namespace libquorvel {

// Pings from one source to its targets, sorted by target ID.
template <typename Target>
using TargetPings = boost::container::flat_map<Target, Ping>;

// Pings by source, sorted by source ID; each source owns its target map.
template <typename Source, typename Target>
using PingTable = boost::container::flat_map<Source, TargetPings<Target>>;

// The round-trip times that the service measures between its own servers and towards game
// networks. Built once from a message, then shared read-only; every table is read through its
// guard. A ping is stored as sent, clamped to 2147483647; judging it is up to the readers.
class QUORVEL_API RemotePings {
public:
    // Four empty tables.
    RemotePings();
    // Bad source or target IDs cost only their entry or target, each with an error line.
    explicit RemotePings(const Quorvel_WebService_Protocol_L2::RemotePings3& message);
    ~RemotePings();

    RemotePings(const RemotePings&) = delete;
    RemotePings& operator=(const RemotePings&) = delete;

    Guarded<PingTable<BridgeServerID, BridgeServerID>> bridge_to_bridge;
    Guarded<PingTable<FinalServerID, BridgeServerID>> final_to_bridge;
    // Datacenter IDs in unsigned order, as the service keys these pings.
    Guarded<PingTable<std::uint32_t, FinalServerID>> datacenter_to_final;
    Guarded<PingTable<IpGroupID, FinalServerID>> ip_group_to_final;
};

} // namespace libquorvel

#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/subnet_set.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvel_WebService_Protocol_L2 {
class DataCenter;
}

namespace libquorvel {

// How the client measures the game's own ping to a datacenter.
struct DatacenterGamePing {
    // Host byte order.
    std::uint32_t ipv4 = 0;
    // 1 ICMP, 2 TCP, 3 UDP; 0 when not given.
    std::int32_t protocol = 0;
    std::uint16_t port = 0;
    std::vector<std::uint8_t> payload;
    bool operator==(const DatacenterGamePing&) const = default;
};

// A place where game servers run: its city, the IPv4 ranges of its servers and the bridges that
// suit it best. Immutable once built.
class QUORVEL_API Datacenter {
public:
    // Reads everything but the bridge list from `data` (the message's own bytes); `message` is
    // the same message already parsed, for the bridge list. On return `scratch` holds this
    // datacenter's ranges, sorted. Throws std::runtime_error with a fixed text on bad data.
    Datacenter(const Quorvel_WebService_Protocol_L2::DataCenter& message, const void* data,
               std::size_t length, std::vector<QUORVEL_IP_RANGE>& scratch);

    [[nodiscard]] bool owns_ipv4(std::uint32_t address) const noexcept { return subnets.contains(address); }

    DatacenterID id;
    std::int32_t city_id = 0;
    SubnetSet subnets;
    std::optional<DatacenterGamePing> game_ping;
    // Non-decreasing, in the service's order of preference.
    std::vector<BridgeServerID> sorted_bridge_ids;
    std::string alias;
};

// The datacenters of a session by ID (a named type so that it can be declared ahead).
struct DatacenterMap : std::unordered_map<DatacenterID, std::shared_ptr<const Datacenter>> {
    using unordered_map::unordered_map;
};

} // namespace libquorvel

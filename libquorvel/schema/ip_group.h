#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/subnet_set.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Quorvel_WebService_Protocol_L2 {
class IpGroup;
}

namespace libquorvel {

// A named set of IPv4 ranges that the service measures as a whole. Immutable once built.
class QUORVEL_API IpGroup {
public:
    // No ranges: owns nothing.
    IpGroup() = default;
    // Reads the record from `data`, the message's own bytes (the parsed message is not read).
    // On return `scratch` holds the group's ranges, sorted. Throws std::runtime_error with a
    // fixed text on bad data.
    IpGroup(const Quorvel_WebService_Protocol_L2::IpGroup& message, const void* data, std::size_t length,
            std::vector<QUORVEL_IP_RANGE>& scratch);

    [[nodiscard]] bool owns_ipv4(std::uint32_t address) const noexcept { return subnets.contains(address); }

    IpGroupID id;
    SubnetSet subnets;
};

// The IP groups of a session by ID (a named type so that it can be declared ahead).
struct IpGroupMap : std::unordered_map<IpGroupID, std::shared_ptr<const IpGroup>> {
    using unordered_map::unordered_map;
};

} // namespace libquorvel

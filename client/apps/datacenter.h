#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/schema/subnet_set.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace libquorvel {
struct DatacenterInfo;
}

namespace quorvel {

// A game's datacenter as the client keeps it: the address ranges of the game's own servers,
// their bounds for a quick first test, and how the game's ping to it is measured. Immutable once
// built.
struct Datacenter {
    libquorvel::DatacenterID id;
    // Smallest subnet of the ranges; 0xFFFFFFFF without ranges.
    std::uint32_t first_address = 0xFFFFFFFF;
    // Largest subnet + ~mask of the ranges; 0 without ranges.
    std::uint32_t last_address = 0;
    // IPv4 in host byte order, in the order received.
    std::vector<QUORVEL_IP_RANGE> ranges;
    std::uint32_t city_id = 0;
    std::string alias;
    // Network byte order; 0 when the datacenter has none.
    std::uint32_t ipv4_address = 0;
    // The ping protocol: 1 ICMP, 2 TCP, 3 UDP.
    std::int32_t protocol = 0;
    std::uint16_t port = 0;
    // The probe of a UDP ping.
    std::vector<std::uint8_t> payload;
};

// Whether the game's ping to the datacenter can be measured: it has an address, and an ICMP
// ping, a TCP ping with a port, or a UDP ping with a port and a probe to send.
[[nodiscard]] bool is_pingable(const Datacenter& datacenter) noexcept;

// The login's datacenters by id.
using Datacenters = std::unordered_map<libquorvel::DatacenterID, std::shared_ptr<Datacenter>>;

// Builds the client's record of a datacenter the library reports and stores it under its id,
// replacing a record with the same id.
void add_datacenter(Datacenters& datacenters, const libquorvel::DatacenterInfo& record);

} // namespace quorvel

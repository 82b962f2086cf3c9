#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/schema/subnet_set.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace libquorvel {
struct DatacenterInfo;
}

namespace quorvel {

// A game's datacenter as the client keeps it: the address ranges of the game's own servers,
// their bounds for a quick first test, how the game's ping to it is measured, the bridges that
// suit it and the service's pings from it to the final servers. Everything but the pings is
// fixed once the login's start has completed; the pings are replaced at every remote-pings
// refresh on the library's I/O thread and may be read from any thread.
struct Datacenter {
    // (final-server id, ping in milliseconds) pairs in the order the service sorted them.
    using FinalServerPings = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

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
    // The library's bridges for this datacenter in its order of preference; copied once, while
    // the login's start runs.
    std::vector<std::uint32_t> sorted_bridge_ids;

    [[nodiscard]] FinalServerPings final_server_pings() const {
        const std::lock_guard lock(pings_mutex);
        return pings_to_final_servers;
    }
    void set_final_server_pings(FinalServerPings pings) {
        const std::lock_guard lock(pings_mutex);
        pings_to_final_servers = std::move(pings);
    }

private:
    mutable std::mutex pings_mutex;
    FinalServerPings pings_to_final_servers;
};

// Whether the game's ping to the datacenter can be measured: it has an address, and an ICMP
// ping, a TCP ping with a port, or a UDP ping with a port and a probe to send.
[[nodiscard]] bool is_pingable(const Datacenter& datacenter) noexcept;

// Whether the IPv4 address (host byte order) is one of the datacenter's game servers: within its
// bounds and matched by a range, where a full mask matches its own address and a 0 subnet
// matches any address.
[[nodiscard]] bool contains(const Datacenter& datacenter, std::uint32_t address) noexcept;

// The login's datacenters by id (a named type so that it can be declared ahead).
struct Datacenters : std::unordered_map<libquorvel::DatacenterID, std::shared_ptr<Datacenter>> {
    using unordered_map::unordered_map;
};

// Builds the client's record of a datacenter the library reports and stores it under its id,
// replacing a record with the same id.
void add_datacenter(Datacenters& datacenters, const libquorvel::DatacenterInfo& record);

} // namespace quorvel

#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/dual_stack_ping.h"
#include "libquorvel/schema/continents.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace libquorvel {

// The measured pings from this computer to a bridge, per network interface, sorted by interface.
using InterfacePings = boost::container::flat_map<
    NetworkInterfaceID, DualStackPing, std::less<NetworkInterfaceID>,
    boost::container::small_vector<std::pair<NetworkInterfaceID, DualStackPing>, 2>>;

// A relay server through which the client reaches a final server. Everything but `pings` is
// fixed once built; `pings` belongs to the network map, which keeps it current.
class QUORVEL_API BridgeServer {
public:
    // Parses a serialized BridgeServer message. `user_country_code` holds the user's two
    // letters, the first in the low byte. Throws std::runtime_error with a fixed text on bad
    // data (an unparsable address throws the address parser's system error).
    BridgeServer(const void* data, std::uint32_t length, std::uint16_t user_country_code);

    // "a.b.c.d", the uncompressed IPv6 text, both joined by " or ", or empty without address.
    [[nodiscard]] std::string describe_address() const;

    BridgeServerID id;
    // The bridge stands in the user's own country.
    bool in_user_country = false;
    // Host byte order; 0 = none.
    std::uint32_t ipv4 = 0;
    // Network byte order; all zero = none.
    std::uint8_t ipv6[16] = {};
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    // 0 when the bridge has none.
    std::uint16_t high_udp_port = 0;
    // Both 0 when the service gave none.
    char country_code[2] = {};
    Continents continent = 0;
    InterfacePings pings;
    // 0 is an ordinary bridge, never excluded by an app.
    std::uint32_t tier_id = 0;
    std::string name;
    std::string group_alias;
    std::string git_branch;
};

} // namespace libquorvel

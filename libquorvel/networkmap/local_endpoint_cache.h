#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/schema/reference_guard.h"

#include <boost/asio/ip/address_v4.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace libquorvel {

// The local UDP endpoint that a probe of one bridge over one interface last used, per IP
// version. Probing again from the same local port keeps the path through NATs and firewalls
// that the first probe opened.
struct CachedLocalEndpoint {
    // 0 = none for that version.
    std::uint16_t ipv4_port = 0;
    std::uint16_t ipv6_port = 0;
    boost::asio::ip::address_v4 ipv4_address;
    std::array<std::uint8_t, 16> ipv6_address{};
    std::uint32_t ipv6_scope_id = 0;
};

using LocalEndpointsByBridge = std::unordered_map<BridgeServerID, CachedLocalEndpoint>;
using LocalEndpointCache = Guarded<std::map<NetworkInterfaceID, LocalEndpointsByBridge>>;

} // namespace libquorvel

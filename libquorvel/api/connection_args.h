#pragma once

#include "libquorvel/api/types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace libquorvel {

// The local process that opened a redirected connection.
struct ProcessInformation {
    std::string name;
    std::uint32_t pid = 0;
};

// How many relay routes of each transport a bridge pool opens, and the user's preferences.
struct DesiredRoutes {
    std::uint8_t tcp_routes = 0;
    std::uint8_t udp_routes = 0;
    bool prefer_local = false;
    bool prefer_ipv6 = false;
};

// Transport codes of the redirected connection.
inline constexpr int connection_protocol_tcp = 2;
inline constexpr int connection_protocol_udp = 4;

} // namespace libquorvel

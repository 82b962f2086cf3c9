#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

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

// What the program asks of a bridge pool for one redirected connection.
struct CreateConnectionArgs {
    // Bits of `route_preferences`.
    static constexpr std::uint8_t prefer_local_routes = 1;
    static constexpr std::uint8_t prefer_ipv6_routes = 2;

    // The app, or a community server whose app is used.
    std::variant<AppID, CommunityServerID> target;
    // connection_protocol_tcp or connection_protocol_udp.
    std::int32_t protocol = 0;
    // Relay routes to open per transport: each 0 to 4, together at most 4.
    std::uint8_t tcp_routes = 0;
    std::uint8_t udp_routes = 0;
    // An automatic choice without filter, a fixed final server, or an automatic choice within a
    // region or within continents.
    std::variant<std::monostate, FinalServerID, RegionID, Continents> fs_choice;
    // The game server.
    QUORVEL_HOST_ADDRESS destination;
    std::uint16_t port = 0;
    std::uint8_t route_preferences = 0;
    // The process that opened the connection, handed on to the pool.
    std::shared_ptr<ProcessInformation> process;
};

} // namespace libquorvel

#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace libquorvel {

// One relay route from the client to a final server, through one bridge or two.
struct Route {
    // Bits of `kind`.
    static constexpr std::uint8_t local = 1;
    static constexpr std::uint8_t ipv6 = 2;
    static constexpr std::uint8_t expensive = 4;

    // The bridge the client connects to.
    BridgeServerID first_bridge;
    // The second bridge of a dual-bridge route; 0 for a single-bridge route.
    BridgeServerID second_bridge;
    // Estimated client-to-final-server ping in milliseconds; below 65,536 for initial routes.
    std::uint32_t ping = 0;
    std::uint8_t kind = 0;

    [[nodiscard]] bool is_expensive() const noexcept { return (kind & expensive) != 0; }
    [[nodiscard]] bool is_local() const noexcept { return (kind & local) != 0; }
    [[nodiscard]] bool is_ipv6() const noexcept { return (kind & ipv6) != 0; }
    bool operator==(const Route&) const = default;
};

// The routes of one network interface, most preferred first.
struct BestInitialRoutes {
    static constexpr std::size_t capacity = 4;
    std::size_t count = 0;
    std::array<Route, capacity> routes{};
};

struct GetBestInitialRoutesFlags {
    // Write a debug line per usable bridge and per better dual-bridge route.
    bool log_available_routes = false;
    // Put the best route through a bridge in the user's country in front.
    bool prefer_local = false;
    // Put the best route reached over IPv6 in front.
    bool prefer_ipv6 = false;
};

using InitialRoutesByInterface = boost::container::flat_map<
    NetworkInterfaceID, BestInitialRoutes, std::less<NetworkInterfaceID>,
    boost::container::small_vector<std::pair<NetworkInterfaceID, BestInitialRoutes>, 2>>;

// "ELx" style code of a route kind for log lines: E expensive, L local, 6 IPv6, "_" for a clear bit.
[[nodiscard]] QUORVEL_API const char* route_kind_code(std::uint8_t kind) noexcept;

} // namespace libquorvel

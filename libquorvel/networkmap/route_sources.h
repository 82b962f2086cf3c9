#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/dual_stack_ping.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/remote_pings.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace libquorvel {

using BridgeServerMap = std::unordered_map<BridgeServerID, std::shared_ptr<BridgeServer>>;
using NetworkInterfaces = std::vector<std::shared_ptr<NetworkInterface>>;

// What route selection reads of the network map, borrowed for one call.
struct RouteSources {
    const BridgeServerMap& bridges;
    // Null while the map holds none.
    const RemotePings* remote_pings = nullptr;
    const NetworkInterfaces& interfaces;
};

namespace route_math {

// A client ping of this much or more means the bridge did not answer (an ICMP probe without a
// reply reports exactly this).
inline constexpr Ping no_reply = 1000;

// The client's ping to a bridge over one interface: the only version present, else the smaller,
// IPv6 on a tie. Empty when neither version has a value.
[[nodiscard]] inline std::optional<Ping> client_ping(const DualStackPing& ping) noexcept {
    if (ping.ipv4 && ping.ipv6) {
        return *ping.ipv4 < *ping.ipv6 ? ping.ipv4 : ping.ipv6;
    }
    return ping.ipv4 ? ping.ipv4 : ping.ipv6;
}

// The bridge's measured pings over that interface, or null when it was never pinged there.
[[nodiscard]] inline const DualStackPing* find_interface_ping(const BridgeServer& bridge,
                                                              NetworkInterfaceID interface_id) noexcept {
    const auto it = bridge.pings.find(interface_id);
    return it == bridge.pings.end() ? nullptr : &it->second;
}

template <typename Map, typename Key>
[[nodiscard]] const typename Map::mapped_type* find_in(const Map& map, const Key& key) noexcept {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// a + b, stopping at `ceiling` instead of wrapping.
[[nodiscard]] constexpr std::uint32_t saturating_add(std::uint64_t a, std::uint64_t b,
                                                     std::uint32_t ceiling) noexcept {
    const std::uint64_t sum = a + b;
    return sum >= ceiling ? ceiling : static_cast<std::uint32_t>(sum);
}

// Whether an app may use a bridge of this tier; `expensive_allowed` is the caller's verdict for
// tiers the app excludes only when the bridge is not better.
[[nodiscard]] inline bool tier_admitted(const App* app, std::uint32_t tier, bool expensive_allowed) noexcept {
    return tier == 0 || app == nullptr || app->is_bridge_tier_allowed(tier, expensive_allowed);
}

// Ranks routes whose totals may include timed-out bridges: any route over bridges that answered
// beats one whose client ping is a time-out, then the lower total wins.
struct RouteCost {
    bool timed_out = false;
    std::uint32_t total = 0;
    auto operator<=>(const RouteCost&) const = default;
};

// Totals at this value are as good as unmeasured and never chosen.
inline constexpr std::uint32_t unusable_total = std::numeric_limits<std::int32_t>::max();

} // namespace route_math
} // namespace libquorvel

#include "libquorvel/networkmap/spare_route.h"

#include "libquorvel/api/error.h"
#include "libquorvel/schema/app.h"

#include <algorithm>
#include <optional>

namespace libquorvel {

std::int32_t choose_spare_route(const RouteSources& sources, const SpareRouteRequest& request, Route& route) {
    using route_math::RouteCost;
    if (sources.remote_pings == nullptr || request.network_interface == nullptr) {
        return not_found;
    }
    const auto table = sources.remote_pings->final_to_bridge.read();
    const auto* fs_row = route_math::find_in(*table, request.fs);
    if (fs_row == nullptr) {
        return not_found;
    }
    route.first_bridge = BridgeServerID{0};
    std::optional<RouteCost> best;
    for (const auto& [id, bridge] : sources.bridges) {
        const auto* pings = route_math::find_interface_ping(*bridge, request.network_interface->id);
        const auto client = pings != nullptr ? route_math::client_ping(*pings) : std::nullopt;
        if (!client || std::find(request.excluded.begin(), request.excluded.end(), bridge->id) !=
                           request.excluded.end()) {
            continue;
        }
        if (bridge->tier_id != 0 &&
            (!request.allow_expensive || !route_math::tier_admitted(request.app, bridge->tier_id, true))) {
            continue;
        }
        const Ping* to_fs = route_math::find_in(*fs_row, bridge->id);
        if (to_fs == nullptr) {
            continue;
        }
        const RouteCost cost{*client >= route_math::no_reply,
                             route_math::saturating_add(*client, *to_fs, route_math::unusable_total)};
        if (cost.total < route_math::unusable_total && (!best || cost < *best)) {
            best = cost;
            route = Route{bridge->id, BridgeServerID{0}, cost.total, 0};
        }
    }
    return route.first_bridge.value != 0 ? success : not_found;
}

} // namespace libquorvel

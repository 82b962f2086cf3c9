#include "libquorvel/bridgepool/spare_route_search.h"

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"

#include <algorithm>

namespace libquorvel::failover {

void ignore_bridge(std::vector<BridgeServerID>& ignored, BridgeServerID bridge) {
    if (std::find(ignored.begin(), ignored.end(), bridge) == ignored.end()) {
        ignored.push_back(bridge);
    }
}

std::optional<Route> find_spare_route(BridgePoolID pool, BridgeServerID failed,
                                      std::vector<BridgeServerID>& ignored, const SpareRouteQuery& query,
                                      const DescribeBridge& describe) {
    for (;;) {
        log_debug("[BridgePool #{}] Search for spare bridge to replace socket of bridge #{}...", pool.value,
                  failed.value);
        Route route;
        const auto code = query(ignored, route);
        if (code == success) {
            if (is_logging_enabled()) {
                log_debug("[BridgePool #{}] Found spare route via bridge #{} ({})", pool.value,
                          route.first_bridge.value, describe(route.first_bridge));
            }
            ignore_bridge(ignored, route.first_bridge);
            return route;
        }
        if (code != not_found) {
            return std::nullopt;
        }
        log_warning("[BridgePool #{}] Clear ignored bridges to try again...", pool.value);
        if (ignored.empty()) {
            return std::nullopt;
        }
        ignored.clear();
    }
}

} // namespace libquorvel::failover

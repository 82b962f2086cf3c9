#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/route.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The search for a bridge to replace a failed one, apart from the network map it asks, so that
// the rules about the bridges it avoids can be checked on their own.
namespace libquorvel::failover {

// Asks for a route avoiding `excluded`: 0 with the route written, 16 when none is left, or any
// other code of the error table.
using SpareRouteQuery = std::function<std::int32_t(std::span<const BridgeServerID> excluded, Route& route)>;
// The address text of a bridge for the log, empty when unknown.
using DescribeBridge = std::function<std::string(BridgeServerID)>;

// Adds `bridge` to `ignored` unless it is there already.
void ignore_bridge(std::vector<BridgeServerID>& ignored, BridgeServerID bridge);

// A spare route whose first bridge is now in `ignored`, or nothing when the failed bridge is to be
// reused. When every bridge has been tried (16), the list is emptied once and the search repeated,
// so a long-lived pool comes back to bridges that failed a while ago. Throws std::bad_alloc.
[[nodiscard]] std::optional<Route> find_spare_route(BridgePoolID pool, BridgeServerID failed,
                                                    std::vector<BridgeServerID>& ignored,
                                                    const SpareRouteQuery& query,
                                                    const DescribeBridge& describe);

} // namespace libquorvel::failover

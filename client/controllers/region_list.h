#pragma once

#include <QJsonArray>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/apps/region.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

// One region of the game page's list with the estimate of its ping, if there is one.
struct RegionPing {
    std::shared_ptr<const Region> region;
    std::optional<std::int32_t> ping;
};

// Measured regions first, fastest first; then the unmeasured ones by the user's collation of
// their names, so the list reads naturally while the estimates come in.
void sort_region_pings(std::vector<RegionPing>& regions);

// The list as the views read it: {"id", "name", "continent", "ping", "isUpdatePingButton"} per
// entry, in order. An entry without a region is left out.
[[nodiscard]] QJsonArray region_pings_json(const std::vector<RegionPing>& regions);

// The estimate of the app's ping to the final server over its best routes; none when unknown.
using RoutePingEstimate = std::function<std::optional<std::int32_t>(const FinalServer&)>;

// The lowest route ping to one of the region's final servers plus the service's ping from that
// server to one of the region's datacenters. None when no pair of a routed server and a
// datacenter ping is known: a region without that pair has not been measured, and showing it as
// 0 ms would put it first.
[[nodiscard]] std::optional<std::int32_t> estimate_region_ping(const Region& region,
                                                               const RoutePingEstimate& route_ping);

// continent_index for a continent that comes from the service's data: a value outside the six
// bits is named in one log line (with `where`, the caller's name) and gives nothing, so a single
// odd record never lets an exception out of a Qt slot.
[[nodiscard]] std::optional<std::size_t> checked_continent_index(libquorvel::Continents continent,
                                                                 const char* where) noexcept;

} // namespace quorvel

/*
 * Orders a list of regions by ping, turns it into JSON for the views, and computes the ping
 * estimate that such a list carries. An estimate adds the caller's route ping to a final server
 * and the ping from that server to a datacenter, and keeps the smallest sum. An absent ping stays
 * an empty optional through estimating and sorting; only the JSON replaces it with 0 and a flag.
 */
#include "client/controllers/region_list.h"

#include "client/app/log.h"
#include "client/apps/datacenter.h"
#include "client/apps/server_records.h"

#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace quorvel {

namespace {

// The service's and the estimate's mark of a ping it does not know.
constexpr std::int32_t unknown_ping = 1000;

} // namespace

void sort_region_pings(std::vector<RegionPing>& regions) {
    std::stable_sort(regions.begin(), regions.end(), [](const RegionPing& left, const RegionPing& right) {
        if (left.ping && right.ping) {
            return *left.ping < *right.ping;
        }
        // Exactly one side is measured here, so answering whether it is the left one puts measured
        // entries first and keeps the ordering consistent in both directions.
        if (left.ping || right.ping) {
            return left.ping.has_value();
        }
        // An entry without a region compares as an empty name, so the comparator never
        // dereferences null.
        const QString left_name = left.region ? left.region->name : QString();
        const QString right_name = right.region ? right.region->name : QString();
        return QString::localeAwareCompare(left_name, right_name) < 0;
    });
}

QJsonArray region_pings_json(const std::vector<RegionPing>& regions) {
    QJsonArray array;
    for (const auto& entry : regions) {
        if (!entry.region) {
            continue;
        }
        QJsonObject object = entry.region->toJson();
        // A ping of 0 is ambiguous by itself: the flag on the next line is true when there was no
        // estimate and false for a measured 0.
        object.insert(QStringLiteral("ping"), entry.ping.value_or(0));
        object.insert(QStringLiteral("isUpdatePingButton"), !entry.ping.has_value());
        array.append(object);
    }
    return array;
}

std::optional<std::int32_t> estimate_region_ping(const Region& region, const RoutePingEstimate& route_ping) {
    std::optional<std::int32_t> best;
    for (const auto& server : region.final_servers) {
        if (!server) {
            continue;
        }
        const auto route = route_ping(*server);
        if (!route || *route == unknown_ping) {
            continue;
        }
        for (const auto& datacenter : region.datacenters) {
            if (!datacenter) {
                continue;
            }
            const auto pings = datacenter->final_server_pings();
            // The service sorts them by server id; a plain search does not depend on it.
            const auto found = std::find_if(pings.begin(), pings.end(), [&](const auto& pair) {
                return pair.first == static_cast<std::uint32_t>(server->id.value);
            });
            if (found == pings.end() || found->second == static_cast<std::uint32_t>(unknown_ping)) {
                continue;
            }
            // The sum is formed in 64 bits and capped at the 32-bit maximum, so large pings cannot
            // wrap into a small or negative winner. With pairs 20 + 15 and 30 + 4, the candidates
            // are 35 and 34, and 34 is kept.
            const auto sum = static_cast<std::int64_t>(*route) + found->second;
            const auto candidate = static_cast<std::int32_t>(
                std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
            if (!best || candidate < *best) {
                best = candidate;
            }
        }
    }
    return best;
}

std::optional<std::size_t> checked_continent_index(libquorvel::Continents continent,
                                                   const char* where) noexcept {
    try {
        return continent_index(continent);
    } catch (const std::logic_error& error) {
        log_warning(std::string("[GamePage] ") + where + ": " + error.what() + " (" +
                    std::to_string(static_cast<unsigned>(continent)) + ")");
        return std::nullopt;
    }
}

} // namespace quorvel

#include "libquorvel/networkmap/final_server_choice.h"

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace libquorvel {
namespace {

using route_math::find_in;

struct Candidate {
    FinalServerID fs;
    // The service's ping from the destination's address range to the FS; 0 for a fallback.
    Ping owner_ping = 0;
};

// The server lists one request searches.
struct Targets {
    boost::container::small_vector<const ServerLists*, 4> lists;
    // The community server's or the app's own lists: the only ones whose IP groups count.
    bool own_lists = false;
    const Continents* continents = nullptr;
};

// Forms the targets, or returns the failure code.
std::int32_t select_targets(const FinalServerRequest& request, Targets& targets) {
    const App& app = request.app;
    targets.continents = request.continents;
    if (request.community_server != nullptr) {
        targets.lists.push_back(request.community_server);
        targets.own_lists = true;
    } else if (!app.regions.empty() && request.region != nullptr) {
        if (targets.continents != nullptr) {
            log_warning_printf("[Connection #%zu] Discard continental filter because defined regional filter",
                               request.connection);
            targets.continents = nullptr;
        }
        const auto region = std::find_if(app.regions.begin(), app.regions.end(),
                                         [&](const AppRegion& r) { return r.id == *request.region; });
        if (region == app.regions.end()) {
            log_error_printf("[Connection #%zu] Region %u is not allowed for application #%u",
                             request.connection, request.region->value, app.id.value);
            return region_not_allowed;
        }
        targets.lists.push_back(&region->servers);
    } else if (!app.regions.empty()) {
        for (const auto& region : app.regions) {
            targets.lists.push_back(&region.servers);
        }
    } else if (request.region != nullptr) {
        log_error_printf(
            "[Connection #%zu] Specified target region, but application #%u does not have any regions",
            request.connection, app.id.value);
        return app_without_regions;
    } else {
        targets.lists.push_back(&app.servers);
        targets.own_lists = true;
    }
    if (targets.lists.empty()) {
        log_error("Region to discover is undefined");
        return assertion_failed;
    }
    return success;
}

// The destination as a host-order IPv4 address, also when it is an IPv4-mapped IPv6 address.
std::optional<std::uint32_t> destination_ipv4(const QUORVEL_HOST_ADDRESS& destination) noexcept {
    const auto* a = destination.address;
    if (destination.version == 4) {
        std::uint32_t host_order = 0;
        std::memcpy(&host_order, a, sizeof host_order);
        return host_order;
    }
    const bool mapped =
        std::all_of(a, a + 10, [](std::uint8_t b) { return b == 0; }) && a[10] == 0xFF && a[11] == 0xFF;
    if (destination.version == 6 && mapped) {
        return (std::uint32_t{a[12]} << 24) | (std::uint32_t{a[13]} << 16) | (std::uint32_t{a[14]} << 8) |
               a[15];
    }
    return std::nullopt;
}

bool on_allowed_continent(const Targets& targets, const FinalServer& fs, std::size_t connection) {
    if (targets.continents == nullptr || (fs.continent & *targets.continents) != 0) {
        return true;
    }
    log_debug("[Connection #{}] Skip FS #{} ({}) because it is not on allowed continent", connection,
              fs.id.value, fs.name);
    return false;
}

// The FSs of `lists` that the service measured from an address range holding the destination.
template <typename Ranges, typename Table, typename KeyOf>
void add_measured(const Targets& targets, const ServerLists& lists, const Ranges& ranges, const Table& table,
                  KeyOf key_of, std::uint32_t address, std::size_t connection, std::vector<Candidate>& out) {
    for (const auto& range : ranges) {
        if (!range || !range->owns_ipv4(address)) {
            continue;
        }
        const auto* row = find_in(table, key_of(*range));
        for (const auto& fs : lists.final_servers) {
            if (!fs || !on_allowed_continent(targets, *fs, connection)) {
                continue;
            }
            if (const Ping* ping = row != nullptr ? find_in(*row, fs->id) : nullptr) {
                out.push_back({fs->id, *ping});
            }
        }
    }
}

void add_registered(const Targets& targets, const RemotePings& remote_pings, std::uint32_t address,
                    std::size_t connection, std::vector<Candidate>& out) {
    if (targets.own_lists && !targets.lists.front()->ip_groups.empty()) {
        const auto table = remote_pings.ip_group_to_final.read();
        const ServerLists& lists = *targets.lists.front();
        add_measured(
            targets, lists, lists.ip_groups, *table, [](const IpGroup& g) { return g.id; }, address,
            connection, out);
        return;
    }
    const auto table = remote_pings.datacenter_to_final.read();
    for (const ServerLists* lists : targets.lists) {
        add_measured(
            targets, *lists, lists->datacenters, *table,
            [](const Datacenter& d) { return static_cast<std::uint32_t>(d.id.value); }, address, connection,
            out);
    }
}

// Every allowed FS, first on the allowed continents only, then anywhere.
void add_fallback(const Targets& targets, bool ipv6_destination, std::size_t connection,
                  std::vector<Candidate>& out) {
    for (int attempt = 1; attempt <= 2 && out.empty(); ++attempt) {
        log_debug_printf(
            "[Connection #%zu] Attempt %d to find the closest FS to add to candidates collection...",
            connection, attempt);
        for (const ServerLists* lists : targets.lists) {
            for (const auto& fs : lists->final_servers) {
                if (!fs || (ipv6_destination && !fs->can_proxify_ipv6)) {
                    continue;
                }
                if (attempt == 1 && targets.continents != nullptr &&
                    (fs->continent & *targets.continents) == 0) {
                    log_debug("[Connection #{}] Skip FS #{} because it is not in allowed continent",
                              connection, fs->id.value);
                    continue;
                }
                log_debug("[Connection #{}] Use FS #{} as candidate fot the best FS", connection,
                          fs->id.value);
                out.push_back({fs->id, 0});
            }
        }
    }
}

// The candidate with the lowest client-to-bridge-to-FS estimate over every interface.
std::optional<FinalServerID> best_candidate(const RouteSources& sources, const App& app, Port port,
                                            const std::vector<Candidate>& candidates) {
    using route_math::RouteCost;
    const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(port);
    const auto table = sources.remote_pings->final_to_bridge.read();
    std::optional<RouteCost> best;
    std::optional<FinalServerID> chosen;
    for (const auto& candidate : candidates) {
        const auto* row = find_in(*table, candidate.fs);
        if (row == nullptr) {
            continue;
        }
        for (const auto& [bridge_id, to_fs] : *row) {
            const auto* bridge = find_in(sources.bridges, bridge_id);
            if (bridge == nullptr || !*bridge ||
                !route_math::tier_admitted(&app, (*bridge)->tier_id, expensive_allowed)) {
                continue;
            }
            for (const auto& nic : sources.interfaces) {
                const auto* pings = nic ? route_math::find_interface_ping(**bridge, nic->id) : nullptr;
                const auto client = pings != nullptr ? route_math::client_ping(*pings) : std::nullopt;
                if (!client) {
                    continue;
                }
                const RouteCost cost{
                    *client >= route_math::no_reply,
                    route_math::saturating_add(
                        route_math::saturating_add(*client, to_fs, route_math::unusable_total),
                        candidate.owner_ping, route_math::unusable_total)};
                if (cost.total < route_math::unusable_total && (!best || cost < *best)) {
                    best = cost;
                    chosen = candidate.fs;
                }
            }
        }
    }
    return chosen;
}

} // namespace

std::int32_t choose_final_server(const RouteSources& sources, const FinalServerRequest& request,
                                 FinalServerID* out_fs, bool* out_registered) {
    Targets targets;
    if (const auto failure = select_targets(request, targets); failure != success) {
        return failure;
    }
    if (sources.remote_pings == nullptr) {
        log_error("Remote pings is undefined");
        return assertion_failed;
    }

    std::vector<Candidate> candidates;
    const auto address = destination_ipv4(request.destination);
    if (address) {
        add_registered(targets, *sources.remote_pings, *address, request.connection, candidates);
    }
    const auto registered = !candidates.empty();
    if (out_registered != nullptr) {
        *out_registered = registered;
    }
    if (registered) {
        log_debug_printf("[Connection #%zu] Route is registered", request.connection);
        if (candidates.size() == 1) {
            log_debug("[Connection #%{}] Available only one FS: #{}", request.connection,
                      candidates.front().fs.value);
        }
    } else {
        log_warning_printf("[Connection #%zu] Route is not registered", request.connection);
        add_fallback(targets, request.destination.version == 6, request.connection, candidates);
        if (candidates.empty()) {
            log_warning_printf("[Connection #%zu] This connection must be intercepted but there is no a IPv6 "
                               "FS that can provide it",
                               request.connection);
            return not_found;
        }
    }
    if (candidates.size() == 1) {
        if (out_fs != nullptr) {
            *out_fs = candidates.front().fs;
        }
        return success;
    }
    const auto chosen = best_candidate(sources, request.app, request.port, candidates);
    if (!chosen) {
        return not_found;
    }
    if (out_fs != nullptr) {
        *out_fs = *chosen;
    }
    return success;
}

} // namespace libquorvel

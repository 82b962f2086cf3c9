#include "libquorvel/networkmap/route_selection.h"

#include "libquorvel/api/log.h"
#include "libquorvel/schema/app.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <optional>

namespace libquorvel {
namespace {

using route_math::client_ping;
using route_math::find_in;
using route_math::find_interface_ping;
using route_math::no_reply;

// Remote pings at or above this are treated as unmeasured, and route sums stop here: the
// service stores pings up to 2^31-1, which must never wrap into a small total.
constexpr std::uint32_t ping_ceiling = 65535;

std::uint32_t add(std::uint32_t a, std::uint32_t b) noexcept {
    return route_math::saturating_add(a, b, ping_ceiling);
}

// A remote ping usable in a sum, or null.
const Ping* measured(const Ping* ping) noexcept {
    return ping != nullptr && *ping < ping_ceiling ? ping : nullptr;
}

// The five best candidates of one interface, kept on the stack.
class Candidates {
public:
    static constexpr std::size_t capacity = 5;

    [[nodiscard]] bool empty() const noexcept { return size == 0; }
    [[nodiscard]] bool full() const noexcept { return size == capacity; }
    [[nodiscard]] const Route& front() const noexcept { return items[0]; }
    [[nodiscard]] const Route* begin() const noexcept { return items.data(); }
    [[nodiscard]] const Route* end() const noexcept { return items.data() + size; }

    // Appends while there is room; when full, replaces the first of the highest pings, and only
    // with a strictly lower one.
    void offer(const Route& route) noexcept {
        if (!full()) {
            items[size++] = route;
            return;
        }
        auto* worst = std::max_element(items.begin(), items.end(),
                                       [](const Route& a, const Route& b) { return a.ping < b.ping; });
        if (route.ping < worst->ping) {
            *worst = route;
        }
    }
    void push_back(const Route& route) noexcept {
        if (!full()) {
            items[size++] = route;
        }
    }
    // Ascending ping; equal pings keep their order.
    void sort() noexcept {
        std::stable_sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(size),
                         [](const Route& a, const Route& b) { return a.ping < b.ping; });
    }
    template <typename Predicate>
    void remove_if(Predicate predicate) noexcept {
        const auto last = items.begin() + static_cast<std::ptrdiff_t>(size);
        size = static_cast<std::size_t>(std::remove_if(items.begin(), last, predicate) - items.begin());
    }
    void pop_front() noexcept {
        remove_if([first = items.data()](const Route& route) { return &route == first; });
    }
    [[nodiscard]] bool uses_bridge(BridgeServerID bridge) const noexcept {
        return std::any_of(begin(), end(), [bridge](const Route& r) { return r.first_bridge == bridge; });
    }

private:
    std::array<Route, capacity> items{};
    std::size_t size = 0;
};

// The route with the lowest ping offered so far; an equal ping does not replace it.
struct BestRoute {
    std::optional<Route> route;
    void offer(const Route& candidate) noexcept {
        if (!route || candidate.ping < route->ping) {
            route = candidate;
        }
    }
};

// A bridge that may carry a route over one interface.
struct AdmittedBridge {
    Ping client_ping = 0;
    std::uint8_t kind = 0;
};

bool has_ipv6_address(const BridgeServer& bridge) noexcept {
    return std::any_of(std::begin(bridge.ipv6), std::end(bridge.ipv6), [](std::uint8_t b) { return b != 0; });
}

std::optional<AdmittedBridge> admit(const BridgeServer& bridge, NetworkInterfaceID interface_id,
                                    const App& app, bool expensive_allowed) noexcept {
    const auto* pings = find_interface_ping(bridge, interface_id);
    if (pings == nullptr) {
        return std::nullopt;
    }
    const bool usable = (pings->ipv4 && *pings->ipv4 < no_reply) || (pings->ipv6 && *pings->ipv6 < no_reply);
    if (!usable || !route_math::tier_admitted(&app, bridge.tier_id, expensive_allowed)) {
        return std::nullopt;
    }
    // One version answered in time, so the smaller of the two did too.
    const Ping f = *client_ping(*pings);
    std::uint8_t kind = bridge.in_user_country ? Route::local : 0;
    if (has_ipv6_address(bridge) && pings->ipv6 && f == *pings->ipv6) {
        kind |= Route::ipv6;
    }
    if (bridge.tier_id != 0) {
        kind |= Route::expensive;
    }
    return AdmittedBridge{f, kind};
}

void log_available_route(Ping f, std::uint8_t kind, const BridgeServer& bridge, Ping to_fs) noexcept {
    // Wider than the usual printf line: bridge names can be long.
    char line[300];
    std::snprintf(line, sizeof line, "Available route: [You] %.3d ms [%s #%.4d %-16s] %.3d ms [FS]",
                  static_cast<int>(f), route_kind_code(kind), static_cast<int>(bridge.id.value),
                  bridge.name.c_str(), static_cast<int>(to_fs));
    log_text(LogLevel::debug, line);
}

const std::string& bridge_name(const BridgeServerMap& bridges, BridgeServerID id) {
    static const std::string unknown;
    const auto* bridge = find_in(bridges, id);
    return bridge != nullptr && *bridge ? (*bridge)->name : unknown;
}

// The route choice for one network interface.
class InterfaceRoutes {
public:
    InterfaceRoutes(const RouteSources& sources, const InitialRoutesRequest& request,
                    const TargetPings<BridgeServerID>& fs_row, bool expensive_allowed,
                    const NetworkInterface& nic)
        : sources(sources)
        , request(request)
        , fs_row(fs_row)
        , expensive_allowed(expensive_allowed)
        , interface_id(nic.id) {}

    // False when no single-bridge route exists.
    bool collect_single_routes() {
        for (const auto& [id, bridge] : sources.bridges) {
            const auto admitted = admit(*bridge, interface_id, request.app, expensive_allowed);
            if (!admitted) {
                continue;
            }
            const Ping* to_fs = measured(find_in(fs_row, bridge->id));
            if (to_fs == nullptr) {
                continue;
            }
            if (request.flags.log_available_routes && is_log_level_active(LogLevel::debug)) {
                log_available_route(admitted->client_ping, admitted->kind, *bridge, *to_fs);
            }
            const Route candidate{bridge->id, BridgeServerID{0}, add(admitted->client_ping, *to_fs),
                                  admitted->kind};
            offer(candidate);
        }
        if (all.empty()) {
            return false;
        }
        all.sort();
        best = all.front().ping;
        // Only the very best route may be expensive; the list is refilled with ordinary bridges.
        const Route first = all.front();
        all.remove_if([&first](const Route& r) { return r.is_expensive() && !(r == first); });
        if (!all.full() && !cheap.empty()) {
            cheap.sort();
            cheap.remove_if([this](const Route& r) { return all.uses_bridge(r.first_bridge); });
            for (const auto& route : cheap) {
                all.push_back(route);
            }
            all.sort();
            best = all.front().ping;
        }
        return true;
    }

    void collect_dual_routes(const PingTable<BridgeServerID, BridgeServerID>& bridge_table) {
        for (const auto& [id, bridge] : sources.bridges) {
            const auto admitted = admit(*bridge, interface_id, request.app, expensive_allowed);
            if (!admitted || admitted->client_ping >= best) {
                continue;
            }
            const auto* row = find_in(bridge_table, bridge->id);
            if (row == nullptr) {
                continue;
            }
            for (const auto& [second_id, between] : *row) {
                if (between >= ping_ceiling) {
                    continue;
                }
                const std::uint32_t to_second = add(admitted->client_ping, between);
                if (to_second >= best) {
                    continue;
                }
                const Ping* second_to_fs = measured(find_in(fs_row, second_id));
                if (second_to_fs == nullptr) {
                    continue;
                }
                const std::uint32_t total = add(to_second, *second_to_fs);
                if (dual && total >= dual->ping) {
                    continue;
                }
                const auto* second = find_in(sources.bridges, second_id);
                if (second == nullptr || !*second ||
                    !route_math::tier_admitted(&request.app, (*second)->tier_id, expensive_allowed)) {
                    continue;
                }
                dual = Route{bridge->id, second_id, total, admitted->kind};
                if (request.flags.log_available_routes) {
                    log_debug("Better dual-bridge route: [You] {} ms [{} #{} {}] {} ms [#{} {}] {} ms [FS]",
                              admitted->client_ping, route_kind_code(admitted->kind), bridge->id.value,
                              bridge->name, between, second_id.value, (*second)->name, *second_to_fs);
                }
            }
        }
    }

    BestInitialRoutes merge() {
        std::optional<Route> d = dual;
        if (d && d->ping + 2 > all.front().ping) {
            if (request.flags.log_available_routes) {
                log_debug_printf("Do not use dual-bridge routes because ping is %hu ms",
                                 static_cast<unsigned short>(d->ping));
            }
            d.reset();
        }
        std::optional<Route> l = local.route;
        std::optional<Route> i = ipv6.route;
        if (d) {
            if (all.front().is_expensive()) {
                all.pop_front();
            }
            if (l && l->is_expensive()) {
                l = cheap_local.route;
            }
            if (i && i->is_expensive()) {
                i = cheap_ipv6.route;
            }
        }
        if ((d && d->is_local()) || (i && i->is_local())) {
            l.reset();
        }
        if ((d && d->is_ipv6()) || (l && l->is_ipv6())) {
            i.reset();
        }
        all.remove_if([&](const Route& r) {
            return (d && (r.first_bridge == d->first_bridge || r.first_bridge == d->second_bridge)) ||
                   (l && r.first_bridge == l->first_bridge) || (i && r.first_bridge == i->first_bridge);
        });
        const bool preferred_expensive =
            (d && d->is_expensive()) || (l && l->is_expensive()) || (i && i->is_expensive());
        if (!all.empty() && all.front().is_expensive() && preferred_expensive) {
            all.pop_front();
        }

        BestInitialRoutes result;
        const std::size_t wanted = std::min(request.count, BestInitialRoutes::capacity);
        const auto put = [&](const Route& route) {
            if (result.count < wanted) {
                result.routes[result.count++] = route;
            }
        };
        for (const auto* preferred : {&d, &l, &i}) {
            if (*preferred) {
                put(**preferred);
            }
        }
        for (const auto& route : all) {
            put(route);
        }
        return result;
    }

private:
    void offer(const Route& candidate) noexcept {
        all.offer(candidate);
        if (!candidate.is_expensive()) {
            cheap.offer(candidate);
        }
        if (request.flags.prefer_local && candidate.is_local()) {
            local.offer(candidate);
            if (!candidate.is_expensive()) {
                cheap_local.offer(candidate);
            }
        }
        if (request.flags.prefer_ipv6 && candidate.is_ipv6()) {
            ipv6.offer(candidate);
            if (!candidate.is_expensive()) {
                cheap_ipv6.offer(candidate);
            }
        }
    }

    const RouteSources& sources;
    const InitialRoutesRequest& request;
    const TargetPings<BridgeServerID>& fs_row;
    const bool expensive_allowed;
    const NetworkInterfaceID interface_id;

    Candidates all;
    Candidates cheap;
    BestRoute local;
    BestRoute cheap_local;
    BestRoute ipv6;
    BestRoute cheap_ipv6;
    std::optional<Route> dual;
    std::uint32_t best = std::numeric_limits<std::int32_t>::max();
};

void log_found_routes(const BestInitialRoutes& found, const NetworkInterface& nic,
                      const BridgeServerMap& bridges) {
    if (!is_log_level_active(LogLevel::debug)) {
        return;
    }
    log_debug("Found {} routes for {}:", found.count, nic.describe());
    for (std::size_t n = 0; n < found.count; ++n) {
        const Route& r = found.routes[n];
        if (r.second_bridge.value != 0) {
            log_debug("  Route {} ({} ms): {} #{} {} -> #{}", n + 1, r.ping, route_kind_code(r.kind),
                      r.first_bridge.value, bridge_name(bridges, r.first_bridge), r.second_bridge.value);
        } else {
            log_debug("  Route {} ({} ms): {} #{} {}", n + 1, r.ping, route_kind_code(r.kind),
                      r.first_bridge.value, bridge_name(bridges, r.first_bridge));
        }
    }
}

} // namespace

const char* route_kind_code(std::uint8_t kind) noexcept {
    static constexpr std::array<const char*, 8> codes = {"___", "__6", "_L_", "_L6",
                                                         "E__", "E_6", "EL_", "EL6"};
    // The code lists the bits from the highest down: expensive, local, IPv6.
    const unsigned index = ((kind & Route::expensive) ? 4u : 0u) | ((kind & Route::local) ? 2u : 0u) |
                           ((kind & Route::ipv6) ? 1u : 0u);
    return codes[index];
}

Error select_initial_routes(const RouteSources& sources, const InitialRoutesRequest& request,
                            InitialRoutesByInterface& out) {
    const App& app = request.app;
    log_debug("Find the best routes for application #{} and FS #{}", app.id.value, request.fs.value);

    InitialRoutesRequest effective = request;
    if (effective.flags.prefer_ipv6 && request.lower_ping_protocol != 0 && request.lower_ping_protocol != 2) {
        log_debug("IPv6-route will not be found because global IPv6 flag is disabled");
        effective.flags.prefer_ipv6 = false;
    }
    const bool dual_routes = request.multibridge_routes && app.is_game;
    if (request.multibridge_routes && !app.is_game) {
        log_debug("Find only single bridge routes because it is not a game");
    }

    if (sources.remote_pings == nullptr) {
        return Error("Remote pings does not exist");
    }
    const auto fs_table = sources.remote_pings->final_to_bridge.read();
    const auto* fs_row = find_in(*fs_table, request.fs);
    if (fs_row == nullptr) {
        return make_error("There are no pings from FS #{}", request.fs.value);
    }
    const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(request.port);
    log_debug("Expensive routes {}", expensive_allowed ? "allowed" : "disallowed");

    for (const auto& nic : sources.interfaces) {
        if (!nic) {
            continue;
        }
        InterfaceRoutes routes(sources, effective, *fs_row, expensive_allowed, *nic);
        if (!routes.collect_single_routes()) {
            return Error("Not found");
        }
        if (dual_routes) {
            const auto bridge_table = sources.remote_pings->bridge_to_bridge.read();
            routes.collect_dual_routes(*bridge_table);
        }
        const auto found = routes.merge();
        out[nic->id] = found;
        log_found_routes(found, *nic, sources.bridges);
    }
    return {};
}

} // namespace libquorvel

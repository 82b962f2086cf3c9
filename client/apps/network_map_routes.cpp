// The route questions of the client's server registry and the ping estimates built on them.
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/login/network_map_controller.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/route.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

// The faster family to the first bridge; IPv6 on a tie.
std::optional<libquorvel::Ping> first_leg(const libquorvel::DualStackPing& ping) {
    if (ping.ipv4 && (!ping.ipv6 || *ping.ipv4 < *ping.ipv6)) {
        return ping.ipv4;
    }
    return ping.ipv6;
}

} // namespace

NetworkMap::RouteTarget NetworkMap::route_target(const App& app) {
    const auto [id, is_community_server] = app.community_server_id();
    if (is_community_server) {
        return libquorvel::CommunityServerID(id);
    }
    return app.id();
}

NetworkMap::RouteTable NetworkMap::get_best_routes_for_app(const App& app, libquorvel::FinalServerID fs,
                                                           libquorvel::Port port) const {
    return get_best_routes(route_target(app), fs, port, app.prefer_local_bridges(), app.prefer_ipv6_routes(),
                           app.max_routes());
}

NetworkMap::RouteTable NetworkMap::get_best_routes(const RouteTarget& target, libquorvel::FinalServerID fs,
                                                   libquorvel::Port port, bool allow_local_routes,
                                                   bool allow_ipv6_routes, std::size_t route_count) const {
    // Only the library's answer is taken on the I/O thread, which also carries game traffic; the
    // bridge records are looked up here.
    auto found = std::make_shared<std::optional<libquorvel::InitialRoutesByInterface>>();
    const libquorvel::GetBestInitialRoutesFlags flags{
        .log_available_routes = false, .prefer_local = allow_local_routes, .prefer_ipv6 = allow_ipv6_routes};
    const bool answered =
        with_library_map([found, target, fs, port, flags, route_count](const libquorvel::NetworkMap& map) {
            libquorvel::InitialRoutesByInterface routes;
            const auto error = map.get_best_initial_routes(target, fs, port, flags, route_count, routes);
            if (error.failed()) {
                if (logging_enabled()) {
                    log_error(fmt::format("Cannot get best initial routes: {}", error.text()));
                }
                return;
            }
            *found = std::move(routes);
        });

    RouteTable table;
    if (!answered || !*found) {
        return table;
    }
    for (const auto& [interface, best] : **found) {
        auto& routes = table[interface];
        for (std::size_t i = 0; i < best.count && i < best.routes.size(); ++i) {
            const libquorvel::Route& library_route = best.routes[i];
            Route route;
            route.ipv6 = library_route.is_ipv6();
            bool complete = true;
            for (const auto id : {library_route.first_bridge, library_route.second_bridge}) {
                if (id.value == 0) {
                    // A route without a first bridge has no second one either.
                    break;
                }
                auto bridge = find_bs(id);
                if (!bridge) {
                    if (logging_enabled()) {
                        log_error(fmt::format("Bridge #{} not found", id.value));
                    }
                    complete = false;
                    break;
                }
                route.bridges.push_back(std::move(bridge));
            }
            if (complete) {
                routes.push_back(std::move(route));
            }
        }
    }
    return table;
}

std::optional<libquorvel::Ping> NetworkMap::compute_route_ping(libquorvel::NetworkInterfaceID interface,
                                                               const Route& route,
                                                               libquorvel::FinalServerID fs) const {
    if (route.bridges.empty()) {
        return std::nullopt;
    }
    std::optional<libquorvel::Ping> total =
        first_leg(find_best_ping_from_us_to_bs(interface, route.bridges[0]->id));
    for (std::size_t i = 1; total && i < route.bridges.size(); ++i) {
        const auto hop = find_ping_from_bs_to_bs(route.bridges[i - 1]->id, route.bridges[i]->id);
        total = hop ? std::optional(*total + *hop) : std::nullopt;
    }
    if (!total) {
        return std::nullopt;
    }
    const auto last = find_ping_from_bs_to_fs(route.bridges.back()->id, fs);
    return last ? std::optional(*total + *last) : std::nullopt;
}

std::optional<libquorvel::Ping> NetworkMap::find_best_route_ping(const RouteTable& routes,
                                                                 libquorvel::FinalServerID fs) const {
    const NetworkMapController* controller = NetworkMapController::instance();
    const auto final_server = find_fs(fs);
    if (controller == nullptr || !final_server ||
        (controller->measured_continents() & final_server->continent) == 0) {
        return std::nullopt;
    }
    std::optional<libquorvel::Ping> best;
    for (const auto& [interface, interface_routes] : routes) {
        for (const Route& route : interface_routes) {
            const auto ping = compute_route_ping(interface, route, fs);
            if (ping && (!best || *ping < *best)) {
                best = ping;
            }
        }
    }
    return best;
}

} // namespace quorvel

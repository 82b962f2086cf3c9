#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/controllers/app_flag.h"
#include "client/controllers/game_page_controller.h"
#include "client/storage/continent_codes.h"

#include <QJsonObject>

#include <algorithm>
#include <string>

namespace quorvel {

namespace {

// The port the best routes of a static final server are asked for.
constexpr libquorvel::Port diagram_port{50000};

QString pingText(const std::optional<libquorvel::Ping>& ping) {
    return ping ? QString::number(*ping) : QStringLiteral("timeout");
}

} // namespace

GamePageController::RouteQueries GamePageController::networkMapQueries() {
    RouteQueries result;
    result.best_routes = [](const NetworkMap& map, const App& app, libquorvel::FinalServerID fs,
                            bool allow_local, bool allow_ipv6, std::size_t count) {
        return map.get_best_routes(NetworkMap::route_target(app), fs, diagram_port, allow_local, allow_ipv6,
                                   count);
    };
    result.ping_to_bridge = [](const NetworkMap& map, libquorvel::NetworkInterfaceID interface,
                               libquorvel::BridgeServerID bridge) {
        return map.find_best_ping_from_us_to_bs(interface, bridge);
    };
    result.ping_between_bridges = [](const NetworkMap& map, libquorvel::BridgeServerID from,
                                     libquorvel::BridgeServerID to) {
        return map.find_ping_from_bs_to_bs(from, to);
    };
    result.ping_to_final_server = [](const NetworkMap& map, libquorvel::BridgeServerID bridge,
                                     libquorvel::FinalServerID fs) {
        return map.find_ping_from_bs_to_fs(bridge, fs);
    };
    result.route_ping = [](const NetworkMap& map, libquorvel::NetworkInterfaceID interface,
                           const Route& route, libquorvel::FinalServerID fs) {
        return map.compute_route_ping(interface, route, fs);
    };
    return result;
}

void GamePageController::refreshRouteDiagram(bool pingAfterwards) {
    if (appSwitchInProgress || currentApp == nullptr) {
        return;
    }
    if (automaticFs_) {
        updateAutomaticRoutes();
    } else {
        updateManualRoutes(true);
    }
    if (pingAfterwards) {
        updateRoutesPing();
    }
}

std::size_t GamePageController::routeRowCount() const {
    if (currentApp == nullptr || !pendingRouteCounts) {
        return 0;
    }
    const auto& counts = *pendingRouteCounts;
    const int tcp = uses(*currentApp, App::flag_uses_tcp) ? counts[0] + counts[1] : 0;
    const int udp = uses(*currentApp, App::flag_uses_udp) ? counts[2] + counts[3] : 0;
    return static_cast<std::size_t>(std::max({tcp, udp, 0}));
}

void GamePageController::updateAutomaticRoutes() {
    QString region;
    if (currentApp != nullptr && currentApp->has_regions()) {
        // Its continent's code, as every bridge card shows: a region's name does not fit there.
        if (const auto found = currentApp->find_region(pendingRegion)) {
            region = QString::fromStdString(continent_code(found->continent));
        }
    } else {
        region = autoFsContinent();
    }
    const QString automatic = tr("Auto");
    QJsonArray rows;
    for (std::size_t row = 0; row < routeRowCount(); ++row) {
        rows.append(QJsonObject{
            {QStringLiteral("bsName"), automatic},
            {QStringLiteral("bsRegion"), region},
            {QStringLiteral("bsRoute"), automatic},
            {QStringLiteral("bsPing"), automatic},
            {QStringLiteral("fsPing"), automatic},
        });
    }
    routes_ = rows;
    emit routesChanged(routes_);
    updateEnableApplyRoutes();
}

void GamePageController::updateManualRoutes(bool recompute) {
    const auto map = context.network_map ? context.network_map() : nullptr;
    if (!pendingStaticFs || currentApp == nullptr || map == nullptr) {
        return;
    }
    const std::size_t limit = routeRowCount();
    if (recompute) {
        interfaceRoutes = queries.best_routes(*map, *currentApp, pendingStaticFs->id, preferLocalRoutes_,
                                              preferIPv6Routes_, limit);
        const bool any = std::any_of(interfaceRoutes.begin(), interfaceRoutes.end(),
                                     [](const auto& entry) { return !entry.second.empty(); });
        store(canApplyRoutes_, any, &GamePageController::canApplyRoutesChanged);
        store(serverUnavailable_, !any, &GamePageController::serverUnavailableChanged);
    }
    displayedRoutes.clear();
    if (!chooseDisplayedRoutes()) {
        return;
    }

    QJsonArray rows;
    for (const auto& shown : displayedRoutes) {
        if (!shown.route.bridges.empty()) {
            rows.append(diagramRow(*map, shown));
        }
    }
    if (!displayedRoutes.empty()) {
        const auto& best = displayedRoutes.front();
        if (const auto ping = queries.route_ping(*map, best.interface, best.route, pendingStaticFs->id)) {
            store(lastEstimatedPing_, static_cast<std::int32_t>(*ping),
                  &GamePageController::lastEstimatedPingChanged);
        } else {
            log_error("Cannot estimate ping for the best displayed route");
        }
    }
    routes_ = rows;
    emit routesChanged(routes_);
    updateEnableApplyRoutes();
    updateShowEmptyState();
}

bool GamePageController::chooseDisplayedRoutes() {
    const auto take = [this](libquorvel::NetworkInterfaceID id) {
        const auto found = interfaceRoutes.find(id);
        if (found == interfaceRoutes.end()) {
            return false;
        }
        for (const auto& route : found->second) {
            displayedRoutes.push_back({route, id});
        }
        return true;
    };
    if (!(context.multi_internet_enabled && context.multi_internet_enabled())) {
        if (!take(libquorvel::NetworkInterfaceID(0))) {
            log_error("No routes for default network interface.");
            return false;
        }
        return true;
    }

    const auto rowAt = [this](int index) {
        return context.network_interface_row ? context.network_interface_row(index) : NetworkInterfaceRow{};
    };
    auto row = rowAt(networkInterfaceListIndex_);
    if (row.kind == NetworkInterfaceRow::Kind::no_list) {
        log_error("Network interfaces model is not defined.");
        return false;
    }
    if (row.kind == NetworkInterfaceRow::Kind::no_row) {
        networkInterfaceListIndex_ = 0;
        emit networkInterfaceListIndexChanged(0);
        row = rowAt(0);
        if (row.kind == NetworkInterfaceRow::Kind::no_row || row.kind == NetworkInterfaceRow::Kind::no_list) {
            log_error("Requested network interface list item does not exist.");
            return false;
        }
    }
    switch (row.kind) {
    case NetworkInterfaceRow::Kind::gone:
        log_error("Network interface does not exists.");
        return false;
    case NetworkInterfaceRow::Kind::interface:
        if (!take(row.id)) {
            log_error("No routes for interface " + std::to_string(row.id.value));
            return false;
        }
        return true;
    default: {
        const auto map = context.network_map();
        displayedRoutes = pickBestRoutes(*map, routeRowCount());
        return true;
    }
    }
}

std::vector<GamePageController::DisplayedRoute> GamePageController::pickBestRoutes(const NetworkMap& map,
                                                                                   std::size_t limit) const {
    struct Ranked {
        DisplayedRoute shown;
        libquorvel::Ping ping;
    };
    std::vector<Ranked> best;
    if (limit == 0) {
        return {};
    }
    for (const auto& [interface, routes] : interfaceRoutes) {
        for (const auto& route : routes) {
            const auto ping = queries.route_ping(map, interface, route, pendingStaticFs->id);
            if (!ping) {
                log_error("Cannot estimate route ping, skip");
                continue;
            }
            if (best.size() < limit) {
                best.push_back({{route, interface}, *ping});
                continue;
            }
            const auto worst = std::max_element(
                best.begin(), best.end(), [](const Ranked& a, const Ranked& b) { return a.ping < b.ping; });
            if (*ping < worst->ping) {
                *worst = {{route, interface}, *ping};
            }
        }
    }
    std::sort(best.begin(), best.end(), [](const Ranked& a, const Ranked& b) { return a.ping < b.ping; });
    std::vector<DisplayedRoute> result;
    result.reserve(best.size());
    for (auto& ranked : best) {
        result.push_back(std::move(ranked.shown));
    }
    return result;
}

QJsonObject GamePageController::diagramRow(const NetworkMap& map, const DisplayedRoute& shown) const {
    const auto& bridges = shown.route.bridges;
    const auto& first = *bridges.front();
    const auto toBridge = queries.ping_to_bridge(map, shown.interface, first.id);
    QString routeText;
    QString bridgePing = QStringLiteral("timeout");
    if (toBridge.ipv4 || toBridge.ipv6) {
        const bool ipv6Chosen = toBridge.ipv6 && (!toBridge.ipv4 || *toBridge.ipv6 <= *toBridge.ipv4);
        const bool ipv6 = shown.route.ipv6 || ipv6Chosen;
        routeText = ipv6 ? tr("IPv6 route") : tr("IPv4 route");
        bridgePing = pingText(ipv6 ? toBridge.ipv6 : toBridge.ipv4);
    }
    QJsonObject row{
        {QStringLiteral("bsName"), first.name},
        {QStringLiteral("bsRegion"), QString::fromStdString(continent_code(first.continent))},
        {QStringLiteral("bsRoute"), routeText},
        {QStringLiteral("bsPing"), bridgePing},
    };
    if (bridges.size() > 2) {
        log_error("[GamePage] at most 2 BS in a route are supported");
    }
    if (bridges.size() >= 2) {
        const auto& second = *bridges[1];
        row.insert(QStringLiteral("bs2Name"), second.name);
        row.insert(QStringLiteral("bs2Region"), QString::fromStdString(continent_code(second.continent)));
        row.insert(QStringLiteral("bs2Route"), routeText);
        row.insert(QStringLiteral("bs2Ping"),
                   pingText(queries.ping_between_bridges(map, first.id, second.id)));
    }
    const auto& last = *bridges[std::min<std::size_t>(bridges.size(), 2) - 1];
    row.insert(QStringLiteral("fsPing"),
               pingText(queries.ping_to_final_server(map, last.id, pendingStaticFs->id)));
    return row;
}

} // namespace quorvel

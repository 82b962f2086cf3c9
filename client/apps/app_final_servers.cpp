// The final-server choice of an app, the continents it covers and the community servers it joins.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/login/network_map_controller.h"
#include "client/proxy/domain_name_server.h"
#include "client/storage/community_server.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace quorvel {
namespace {

// A route question about a static final server names the game's usual port.
constexpr libquorvel::Port probe_port{50000};

// The first form of the choice: nothing chosen.
App::FsChoice no_choice() {
    App::FsChoice choice;
    choice.region = libquorvel::RegionID(0);
    return choice;
}

bool contains(const std::vector<libquorvel::FinalServerID>& ids, libquorvel::FinalServerID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

App::RouteSelectionMethod App::route_selection_method() const noexcept {
    return fs_choice()->method();
}

bool App::is_fs_defined() const noexcept {
    const auto choice = fs_choice();
    return choice->dynamic || choice->static_fs.has_value();
}

void App::clear_route_selection() {
    withdraw_smart_optimization_registration();
    publish_fs_choice(no_choice());
}

void App::reset_route_selection() {
    clear_route_selection();
    emit route_selection_method_changed(route_selection_method());
    disable();
}

bool App::set_static_fs(libquorvel::FinalServerID id) {
    // A final server the account may not use would fail every connection of the app.
    if (!contains(allowed_fs, id)) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[App #%1%] FS #%2% is not allowed") % app_id.value % id.value);
        }
        return false;
    }
    const auto current = fs_choice();
    if (!current->dynamic && current->static_fs == id) {
        return true;
    }
    auto next = no_choice();
    next.static_fs = id;
    publish_fs_choice(std::move(next));
    emit switched_to_static_fs(id);
    emit route_selection_method_changed(RouteSelectionMethod::static_fs);
    return true;
}

void App::set_dynamic_fs_continent(libquorvel::Continents continent) {
    const auto current = fs_choice();
    if (current->dynamic && current->continent == continent && !current->community_server_id) {
        return;
    }
    auto next = no_choice();
    next.dynamic = true;
    next.continent = continent;
    publish_fs_choice(std::move(next));
    emit switched_to_dynamic_fs_continent(continent);
    emit route_selection_method_changed(RouteSelectionMethod::dynamic_fs);
}

void App::set_dynamic_fs_region(const Region& region) {
    const auto current = fs_choice();
    if (current->dynamic && current->region == region.id) {
        return;
    }
    auto next = no_choice();
    next.dynamic = true;
    next.region = region.id;
    publish_fs_choice(std::move(next));
    emit switched_to_dynamic_fs_region(region);
    emit route_selection_method_changed(RouteSelectionMethod::dynamic_fs);
}

bool App::set_region(libquorvel::RegionID id) {
    const auto region = find_region(id);
    if (!region) {
        if (logging_enabled()) {
            log_error_fmt(log_format("Trying to set an unknown region: %1%") % id.value);
        }
        return false;
    }
    set_dynamic_fs_region(*region);
    return true;
}

bool App::set_community_server(libquorvel::CommunityServerID id) {
    const auto current = fs_choice();
    if (current->community_server_id ? *current->community_server_id == id : id.value == 0) {
        return true;
    }
    std::string name;
    FsChoice next;
    if (id.value != 0) {
        const auto found = std::find_if(community_servers_.begin(), community_servers_.end(),
                                        [&](const auto& server) { return server->id == id; });
        if (found == community_servers_.end()) {
            return false;
        }
        name = (*found)->name;
        next = no_choice();
        next.dynamic = true;
        next.community_server_id = id;
        next.community_server = *found;
    } else {
        // Only the server is released: the game goes on with the dynamic choice it had under it.
        next = *current;
        next.community_server_id.reset();
        next.community_server.reset();
    }
    publish_fs_choice(std::move(next));
    emit changed_community_server(id, name);
    emit route_selection_method_changed(route_selection_method());
    return true;
}

void App::set_allowed_fs_ids(std::vector<libquorvel::FinalServerID> ids) {
    allowed_fs = std::move(ids);
    dynamic_ipv6.store(has_ipv6_capable_fs());
}

void App::add_continents_of(libquorvel::ContinentFlags& continents,
                            const std::vector<libquorvel::FinalServerID>& ids) const {
    for (const auto id : ids) {
        if (const auto server = services.network_map->find_fs(id)) {
            add_fs_continent(continents, *server, app_id);
        }
    }
}

libquorvel::ContinentFlags App::fs_continents(libquorvel::Continents filter) const {
    libquorvel::ContinentFlags continents{};
    if (!services.network_map) {
        return continents;
    }
    for (const auto id : allowed_fs) {
        const auto server = services.network_map->find_fs(id);
        if (server && (filter == 0 || server->continent == filter)) {
            add_fs_continent(continents, *server, app_id);
        }
    }
    return continents;
}

libquorvel::ContinentFlags App::continents_to_ping() const {
    libquorvel::ContinentFlags continents{};
    if (!services.network_map) {
        return continents;
    }
    const auto choice = fs_choice();
    if (choice->static_fs) {
        add_continents_of(continents, {*choice->static_fs});
        return continents;
    }
    if (!choice->dynamic) {
        return continents;
    }
    if (has_regions_) {
        const auto region = find_region(choice->region);
        if (!region || !region->id) {
            return fs_continents(0);
        }
        std::vector<libquorvel::FinalServerID> ids;
        for (const auto& server : region->final_servers) {
            ids.push_back(server->id);
        }
        add_continents_of(continents, ids);
        return continents;
    }
    if (choice->continent == 0) {
        return fs_continents(0);
    }
    try {
        continents[continent_index(choice->continent)] = true;
    } catch (const std::logic_error&) {
        // A stored continent outside the six covers none of them.
        if (logging_enabled()) {
            log_warning_fmt(log_format("[App #%1%] Unknown FS continent %2%") % app_id.value %
                            unsigned{choice->continent});
        }
    }
    return continents;
}

bool App::has_fs_available() const {
    if (!community_servers_.empty()) {
        return true;
    }
    return services.network_map &&
           std::any_of(allowed_fs.begin(), allowed_fs.end(), [&](libquorvel::FinalServerID id) {
               return services.network_map->find_fs(id) != nullptr;
           });
}

bool App::is_static_fs_unreachable() const {
    const auto id = static_fs_id();
    if (!id || !services.network_map) {
        return false;
    }
    const auto server = services.network_map->find_fs(*id);
    if (!server) {
        return true;
    }
    // No routes are known yet on a continent the current ping run has not measured.
    const NetworkMapController* controller = NetworkMapController::instance();
    if (controller != nullptr && (controller->measured_continents() & server->continent) == 0) {
        return false;
    }
    const auto routes = services.network_map->get_best_routes_for_app(*this, *id, probe_port);
    return std::all_of(routes.begin(), routes.end(), [](const auto& entry) { return entry.second.empty(); });
}

void App::add_community_server(const std::shared_ptr<CommunityServer>& server, const AppRules& server_rules,
                               const std::shared_ptr<Datacenters>& datacenters) {
    if (!server) {
        return;
    }
    server->app = this;
    community_servers_.push_back(server);
    rule_sets.emplace_back(server->rules);
    patterns.insert(server_rules.file_patterns.begin(), server_rules.file_patterns.end());

    for (const auto& domain : server_rules.domain_names) {
        auto& record = domain_records[domain];
        if (!record && services.domain_name_server) {
            record = services.domain_name_server->add_domain_template(domain);
        }
        if (!record && logging_enabled()) {
            log_error_fmt(log_format("[App #%1% - CS #%2%] Async sniff error for %3%") % app_id.value %
                          server->id.value % domain);
        }
    }

    for (const auto id : server->final_servers) {
        if (contains(allowed_fs, id)) {
            continue;
        }
        allowed_fs.push_back(id);
        if (!dynamic_ipv6.load() && services.network_map) {
            const auto found = services.network_map->find_fs(id);
            if (found && found->can_proxify_ipv6) {
                dynamic_ipv6.store(true);
            }
        }
    }

    std::unordered_set<libquorvel::DatacenterID> looked_up;
    for (const auto& datacenter : game_datacenters_) {
        if (datacenter) {
            looked_up.insert(datacenter->id);
        }
    }
    for (const auto id : server->datacenters) {
        if (!looked_up.insert(id).second) {
            continue;
        }
        std::shared_ptr<Datacenter> found;
        if (datacenters) {
            const auto entry = datacenters->find(id);
            if (entry != datacenters->end()) {
                found = entry->second;
            }
        }
        if (found) {
            game_datacenters_.push_back(std::move(found));
        } else if (logging_enabled()) {
            log_error_fmt(log_format("[App] Datacenter not found: %1%") % id.value);
        }
    }
}

} // namespace quorvel

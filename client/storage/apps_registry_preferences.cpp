/*
 * Turns the stored preferences of an app into calls on that app. The options are applied to any
 * app, while the final-server choice, the route counts and the enabled state follow only when the
 * account allows it a final server. The order matters: the app is switched on last, because that
 * depends on whether the choice before it left a final server defined. A stored choice that cannot
 * be honoured is reported through the registry's signals or the log.
 */
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/storage/apps_registry.h"
#include "client/storage/continent_codes.h"

#include <algorithm>
#include <memory>

namespace quorvel {

namespace {

// The limit holds for both kinds of routes of one connection protocol added together.
constexpr int max_routes = 4;

bool is_allowed(const App& app, libquorvel::FinalServerID id) {
    const auto& allowed = app.allowed_fs_ids();
    return std::find(allowed.begin(), allowed.end(), id) != allowed.end();
}

// The number of routes of the connection's own protocol is kept within 1 to 4 and the other kind
// gives way; {0, 0} means nothing was stored.
struct RoutePair {
    int own;
    int other;
};
// Own 3 and other 3 become 3 and 1; own 0 and other 4 become 1 and 3; own 9 and other 2 become 4
// and 0. Clamping the own count first keeps the remainder from going below zero. On false the pair
// is untouched and the caller leaves the app's counts alone.
bool clamp_routes(RoutePair& pair) {
    if (pair.own == 0 && pair.other == 0) {
        return false;
    }
    pair.own = std::clamp(pair.own, 1, max_routes);
    if (pair.own + pair.other > max_routes) {
        pair.other = max_routes - pair.own;
    }
    return true;
}

} // namespace

void AppsRegistry::apply_app_options(App* app, const AppPreferences& preferences) {
    app->set_overlay_enabled(preferences.overlay);
    app->set_prefer_local_bridges(preferences.prefer_local_bridges);
    app->set_prefer_ipv6_routes(preferences.prefer_ipv6_routes);
    app->set_proxify_launcher(preferences.proxify_launcher);
    // The property is set before the signal goes out, so a directly connected slot can already
    // read it from the app.
    for (const auto& [name, value] : preferences.other_properties) {
        app->setProperty(name.toUtf8().constData(), value);
        emit app->new_property_from_disk_created(name, value);
    }
}

bool AppsRegistry::apply_app_preferences(App* app, const AppPreferences& preferences) {
    apply_app_options(app, preferences);
    // With no allowed final server there is nothing to choose from, so the stored choice, route
    // counts and enabled flag are not applied.
    if (app->allowed_fs_ids().empty()) {
        return true;
    }

    apply_fs_choice(app, preferences);
    if ((app->flags() & App::flag_routes_configurable) != 0) {
        apply_route_counts(app, preferences);
    }
    if (preferences.enabled) {
        // An app stored as enabled stays off when its final server could not be restored.
        if (app->is_fs_defined()) {
            app->enable();
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("App is enabled: %1% (%2%)") % app->name().toStdString() %
                          app->id().value);
        }
    }
    return true;
}

// Tries the kinds of choice in a fixed order: community server, then automatic, then static. The
// first two return from their own branch, so the static fields count only when neither applies.
void AppsRegistry::apply_fs_choice(App* app, const AppPreferences& preferences) {
    const std::uint32_t app_id = app->id().value;

    // A stored community server wins over every other stored choice, even when it is gone.
    if (preferences.community_server_id >= 1) {
        // On failure the app ends up with no selection instead of falling back to the automatic or
        // static choice. The signal needs a stored name, as the id alone would tell the user
        // nothing.
        if (!app->set_community_server(
                libquorvel::CommunityServerID(static_cast<std::uint32_t>(preferences.community_server_id)))) {
            if (!preferences.community_server_name.empty()) {
                emit app_community_server_not_found(app, preferences.community_server_name);
            }
            app->reset_route_selection();
        }
        return;
    }

    if (preferences.automatic_fs) {
        // An app with regions goes by the stored region id; the stored continent is read only for
        // an app without regions.
        if (app->has_regions()) {
            // The app is left without a choice: the user picks another region.
            if (!app->set_region(
                    libquorvel::RegionID(static_cast<std::uint32_t>(preferences.automatic_region_id))) &&
                !preferences.automatic_region_name.empty()) {
                emit app_region_not_found(app, preferences.automatic_region_name, std::string());
            }
            return;
        }
        libquorvel::Continents continent = 0;
        if (!preferences.automatic_continent.empty()) {
            // A code that gives 0 is logged and then handled as if no continent had been stored.
            continent = parse_continent_code(preferences.automatic_continent);
            if (logging_enabled()) {
                if (continent != 0) {
                    log_debug_fmt(log_format("[App #%1%] Use automatic FS continent %2%") % app_id %
                                  preferences.automatic_continent);
                } else {
                    log_error_fmt(log_format("[App #%1%] Cannot parse FS continent alias \"%2%\"") % app_id %
                                  preferences.automatic_continent);
                }
            }
        }
        // 0 stands for no particular continent.
        app->set_dynamic_fs_continent(continent);
        return;
    }

    std::shared_ptr<FinalServer> chosen;
    if (!preferences.fs_group.empty()) {
        // The first allowed server of the group wins, in the order of the allowed ids. A hit is
        // therefore allowed already, whereas the alias lookup below searches the whole network map
        // and needs the check that follows.
        for (const auto id : app->allowed_fs_ids()) {
            auto server = network_map ? network_map->find_fs(id) : nullptr;
            if (server && server->group_alias == preferences.fs_group) {
                chosen = std::move(server);
                break;
            }
        }
        if (!chosen && logging_enabled()) {
            log_warning_fmt(log_format("No FS-group \"%1%\" for app #%2%") % preferences.fs_group % app_id);
        }
    }
    if (!chosen && !preferences.fs_alias.empty()) {
        chosen = network_map ? network_map->find_fs_by_alias(preferences.fs_alias) : nullptr;
        if (!chosen && logging_enabled()) {
            log_warning_fmt(log_format("No FS \"%1%\" for app #%2%") % preferences.fs_alias % app_id);
        }
    }
    // A final server the account does not allow the app is never chosen, whatever was stored;
    // only the user of an app that was on is told.
    if (chosen && !is_allowed(*app, chosen->id)) {
        if (preferences.enabled) {
            emit app_region_not_found(app, chosen->name.toStdString(), chosen->country_code);
        }
        chosen.reset();
    } else if (!chosen && preferences.enabled && !preferences.fs_name.empty() &&
               !preferences.fs_country.empty()) {
        // No server was found to describe, so the message uses the name and country stored with
        // the choice.
        emit app_region_not_found(app, preferences.fs_name, preferences.fs_country);
    }
    if (chosen) {
        (void)app->set_static_fs(chosen->id);
    } else {
        app->reset_route_selection();
    }
}

// In each pair the own count is the one of the connection's protocol, but both setters take the
// TCP count first, which is why the UDP call passes its pair in reverse. For UDP connections
// stored with 3 UDP and 2 TCP routes, the pair becomes 3 and 1 and the call gets 1, 3.
void AppsRegistry::apply_route_counts(App* app, const AppPreferences& preferences) {
    const std::uint32_t app_id = app->id().value;
    RoutePair for_tcp{preferences.tcp_connection_tcp_routes, preferences.tcp_connection_udp_routes};
    if (clamp_routes(for_tcp) && !app->set_routes_for_tcp_connections(for_tcp.own, for_tcp.other) &&
        logging_enabled()) {
        log_error_fmt(
            log_format(
                "[App #%1%] Bad TCP-connection routes number in user preferences (%2%+%3%), use default") %
            app_id % for_tcp.own % for_tcp.other);
    }
    RoutePair for_udp{preferences.udp_connection_udp_routes, preferences.udp_connection_tcp_routes};
    if (clamp_routes(for_udp) && !app->set_routes_for_udp_connections(for_udp.other, for_udp.own) &&
        logging_enabled()) {
        log_error_fmt(
            log_format(
                "[App #%1%] Bad UDP-connection routes number in user preferences (%2%+%3%), use default") %
            app_id % for_udp.other % for_udp.own);
    }
}

} // namespace quorvel

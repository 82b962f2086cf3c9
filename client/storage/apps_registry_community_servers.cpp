/*
 * Joins the login's community servers to the apps they belong to. The login's records are first
 * copied into a plain list, and the joining loop then checks each entry, compiles its rule text
 * and hands the finished server to its app. The app and the registry's map share one object per
 * server, so a lookup by id returns the same server the app holds. The apps must be registered
 * beforehand, because an entry whose app is not found is skipped.
 */
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/login/initial_data.h"
#include "client/rules/parse_app_rules.h"
#include "client/storage/apps_registry.h"
#include "client/storage/community_server.h"
#include "libquorvel/schema/community_server.h"

#include <QString>

#include <exception>
#include <memory>
#include <vector>

namespace quorvel {

std::shared_ptr<CommunityServer> AppsRegistry::find_community_server(libquorvel::CommunityServerID id) const {
    const auto found = community_servers.find(id);
    return found != community_servers.end() ? found->second : nullptr;
}

void AppsRegistry::load_community_servers(const InitialData& data) {
    std::vector<CommunityServer> servers;
    servers.reserve(static_cast<std::size_t>(data.community_servers.size()));
    for (const auto& record : data.community_servers) {
        // Null records are dropped here, so the space reserved above is an upper bound.
        if (record) {
            servers.emplace_back(*record);
        }
    }
    add_community_servers(servers, data);
}

void AppsRegistry::add_community_servers(const std::vector<CommunityServer>& servers,
                                         const InitialData& data) {
    if (servers.empty()) {
        return;
    }
    log_debug("[AppsRegistry] Loading community servers...");
    for (const CommunityServer& entry : servers) {
        // One bad entry in the login's list costs only itself.
        if (find_community_server(entry.id)) {
            if (logging_enabled()) {
                log_warning_fmt(log_format("[AppsRegistry] Ignoring duplicate community server #%1%") %
                                entry.id.value);
            }
            continue;
        }
        App* app = find_app(static_cast<std::int32_t>(entry.app_id.value));
        if (app == nullptr) {
            if (logging_enabled()) {
                log_warning_fmt(
                    log_format("[AppsRegistry] Ignoring community server #%1% due to unknown app #%2%") %
                    entry.id.value % entry.app_id.value);
            }
            continue;
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("[AppsRegistry] Loading community server: #%1% (%2%) - app %3% (%4%)") %
                          entry.id.value % entry.name % app->id().value % app->name().toStdString());
        }
        AppRules rules;
        // Parsing comes before the server object is made, so an entry that throws leaves nothing
        // behind in the app or in the map.
        try {
            rules =
                parse_app_rules(static_cast<std::int32_t>(app->id().value),
                                QString::fromStdString(entry.rule_text), data.datacenters, data.ip_groups);
        } catch (const std::exception& error) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[AppsRegistry] Invalid community server %1% rules: %2%") %
                              entry.id.value % error.what());
            }
            continue;
        }
        // The caller's entry is const and stays as it was; this copy is the object that gets
        // shared. Its rules are filled in before the app receives it.
        auto server = std::make_shared<CommunityServer>(entry);
        server->rules = rules.rules;
        server->app = nullptr;
        app->add_community_server(server, rules, data.datacenters);
        // From here on the id counts as joined, so a later entry with it is a duplicate, in this
        // list or in another call.
        community_servers.emplace(server->id, std::move(server));
    }
    log_debug("[AppsRegistry] Loading community servers done");
}

} // namespace quorvel

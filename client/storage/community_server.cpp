#include "client/storage/community_server.h"

#include "client/apps/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"

namespace quorvel {

CommunityServer::CommunityServer(const libquorvel::CommunityServer& record)
    : id(record.id)
    , app_id(record.original_app_id)
    , rule_text(record.proxy_rules)
    , name(record.name)
    , description(record.description)
    , game_name(record.game_name)
    , created_at_timestamp(record.created_at_timestamp)
    , genre_names(record.genre_names)
    , thumb(record.thumb)
    , partner_name(record.partner_name)
    , partner_logo(record.partner_logo)
    , partner_home_url(record.partner_home_url)
    , status(record.status)
    , ipv4(record.ipv4) {
    final_servers.reserve(record.servers.final_servers.size());
    for (const auto& server : record.servers.final_servers) {
        if (server) {
            final_servers.push_back(server->id);
        }
    }
    datacenters.reserve(record.servers.datacenters.size());
    for (const auto& datacenter : record.servers.datacenters) {
        if (datacenter) {
            datacenters.push_back(datacenter->id);
        }
    }
}

bool CommunityServer::is_optimized() const {
    if (app == nullptr || !app->is_enabled()) {
        return false;
    }
    const auto choice = app->fs_choice();
    return choice->community_server_id == id;
}

} // namespace quorvel

/*
 * Builds the client's server object from the library's record, copying plain fields and reducing
 * the lists of linked final servers and datacenters to their ids.
 */
#include "client/storage/community_server.h"

#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"

namespace quorvel {

CommunityServer::CommunityServer(const libquorvel::CommunityServer& record)
    : id(record.id)
    , app_id(record.original_app_id)
    , rule_text(record.proxy_rules)
    , name(record.name)
    , ipv4(record.ipv4) {
    final_servers.reserve(record.servers.final_servers.size());
    for (const auto& server : record.servers.final_servers) {
        // Null entries are skipped, so the id list can be shorter than the record's and positions
        // need not match.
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

} // namespace quorvel

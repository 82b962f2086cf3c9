#pragma once

#include "libquorvel/api/types.h"

#include <memory>
#include <string>
#include <vector>

namespace libquorvel {
class CommunityServer;
}

namespace quorvel {

class App;
struct ProxyRule;
using ProxyRules = std::vector<std::shared_ptr<ProxyRule>>;

// A user-hosted game server as the client joins it to its game: the service's record of it, the
// rules parsed from its rule text, and the app that offers it.
class CommunityServer {
public:
    CommunityServer() = default;
    // Copies what the client reads of the library's record.
    explicit CommunityServer(const libquorvel::CommunityServer& record);

    libquorvel::CommunityServerID id;
    // The app whose rules and regions the server belongs to.
    libquorvel::AppID app_id;
    std::string rule_text;
    std::string name;
    // Network byte order, as the service sends it; 0 without one.
    std::uint32_t ipv4 = 0;
    // In the record's order.
    std::vector<libquorvel::FinalServerID> final_servers;
    std::vector<libquorvel::DatacenterID> datacenters;
    // Parsed from the rule text by the apps registry.
    std::shared_ptr<ProxyRules> rules;
    // Set when the owning app takes the server in; the app outlives its servers' use.
    App* app = nullptr;
};

} // namespace quorvel

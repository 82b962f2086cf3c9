#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/schema/community_server.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // What the views show of the server; copied as the service sent them.
    std::string description;
    std::string game_name;
    std::optional<std::int64_t> created_at_timestamp;
    std::vector<std::string> genre_names;
    std::optional<libquorvel::RemoteImage> thumb;
    std::string partner_name;
    std::optional<libquorvel::RemoteImage> partner_logo;
    // The partner's website: outside input, opened only through a scheme check.
    std::string partner_home_url;
    libquorvel::CommunityServer::Status status = libquorvel::CommunityServer::online;
    // Network byte order, as the service sends it; 0 without one.
    std::uint32_t ipv4 = 0;
    // In the record's order.
    std::vector<libquorvel::FinalServerID> final_servers;
    std::vector<libquorvel::DatacenterID> datacenters;
    // Parsed from the rule text by the apps registry.
    std::shared_ptr<ProxyRules> rules;
    // Set when the owning app takes the server in; the app outlives its servers' use.
    App* app = nullptr;

    // Whether the server's app is switched on with this server selected.
    [[nodiscard]] bool is_optimized() const;
};

} // namespace quorvel

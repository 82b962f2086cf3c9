#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/server_lists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel_WebService_Protocol_L2 {
class CommunityServer;
}

namespace libquorvel {

class NetworkMap;

// An image the service hosts, with the checksum the client caches it by.
struct RemoteImage {
    std::string url;
    std::string md5;
    bool operator==(const RemoteImage&) const = default;
};

// A user-hosted game server listed by the service. Immutable once built.
class QUORVEL_API CommunityServer {
public:
    enum Status : std::uint8_t {
        online = 1,
        offline = 2,
    };

    // Resolves the server's final servers, datacenters and IP groups through the network map;
    // unknown ones are left out. Throws std::logic_error without a message or a map, and
    // std::runtime_error with a fixed text for a missing or negative ID, a missing app ID or a
    // port above 65535.
    CommunityServer(const Quorvel_WebService_Protocol_L2::CommunityServer* message,
                    const NetworkMap* network_map);

    CommunityServerID id;
    // The app whose rules and regions the server belongs to.
    AppID original_app_id;
    ServerLists servers;
    std::string proxy_rules;
    std::string name;
    std::string description;
    std::string game_name;
    std::optional<std::int64_t> created_at_timestamp;
    std::vector<std::string> genre_names;
    std::optional<RemoteImage> thumb;
    std::string partner_name;
    std::optional<RemoteImage> partner_logo;
    std::string partner_home_url;
    // Online when the service did not say.
    Status status = online;
    // As the service sends it.
    std::uint32_t ipv4 = 0;
    std::uint16_t port = 0;
    // 1 ICMP, 2 TCP, 3 UDP.
    std::uint8_t protocol = 1;
};

} // namespace libquorvel

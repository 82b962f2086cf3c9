#pragma once

#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/rules/ip_groups.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/auth_response_messages.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace libquorvel {
class CommunityServer;
} // namespace libquorvel

namespace quorvel {

// The client's record of a login: the account's properties and what the routing library
// delivered while it started.
struct InitialData {
    struct Properties {
        QString error_tag;
        std::optional<std::int32_t> user_id;
        QString email;
        QString region;
        QString country_code;
        QString country;
        QString city;
        QString asn;
        QString isp;
        QString account_server_response_body;
        QString ip;
        QString authentication_session_id;
        std::optional<libquorvel::DecodedPingRule> ping_rule;
    };

    // A bridge server as the library reported it.
    struct BridgeServerEntry {
        static constexpr std::uint8_t ipv4_family = 4;
        static constexpr std::uint8_t ipv6_family = 6;

        std::uint32_t id = 0;
        QString name;
        // `family` is ipv4_family when the bridge has an IPv4 address (host byte order).
        struct {
            std::uint8_t family = 0;
            std::uint32_t address = 0;
        } ipv4;
        // `family` is ipv6_family when the bridge has an IPv6 address.
        struct {
            std::uint8_t family = 0;
            std::array<std::uint8_t, 16> address{};
        } ipv6;
        std::uint16_t tcp_port = 0;
        std::uint16_t udp_port = 0;
        // Two letters.
        std::string country_code;
        // One continent bit.
        std::uint8_t continent = 0;
    };

    // A final server as the library reported it.
    struct FinalServerEntry {
        std::uint32_t id = 0;
        QString name;
        std::string alias;
        std::string group_alias;
        std::string country_code;
        // One continent bit.
        std::uint8_t continent = 0;
        bool can_proxify_ipv6 = false;
    };

    Properties properties;
    // In delivery order.
    QList<AppDefinition> apps;
    // In delivery order; may be empty.
    QList<std::shared_ptr<libquorvel::CommunityServer>> community_servers;
    QList<BridgeServerEntry> bridge_servers;
    QList<FinalServerEntry> final_servers;
    std::shared_ptr<Datacenters> datacenters = std::make_shared<Datacenters>();
    std::shared_ptr<IpGroups> ip_groups = std::make_shared<IpGroups>();
};

} // namespace quorvel

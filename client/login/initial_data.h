#pragma once

#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/rules/ip_groups.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/auth_response_messages.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace libquorvel {
class CommunityServer;
struct BridgeServerInfo;
struct CityInfo;
struct FinalServerInfo;
} // namespace libquorvel

namespace quorvel {

// The client's record of one login: the account properties of the login answer and the network
// data the routing library delivers while it starts. Plain data without a lock: the start's
// callbacks write it on the library's I/O thread, and the GUI thread reads it only after the
// start's completion was posted there. Shared as QSharedPointer<InitialData>.
struct InitialData {
    // The account as the login answer describes it; texts are empty when the answer lacked them.
    struct Properties {
        // The service's refusal (a brace-wrapped GUID or free text); empty for an accepted login.
        QString auth_error;
        std::optional<std::int32_t> user_id;
        QString email;
        QString region;
        QString country_code;
        QString country;
        QString city;
        QString asn;
        QString isp;
        // The account document, a JSON text.
        QString account_json;
        // The account service's token of an accepted login, as its answer carries it; empty for a
        // refused one.
        QString token;
        // The public address as the service saw it.
        QString ip;
        QString session_id;
        std::optional<libquorvel::DecodedPingRule> ping_rule;
    };

    // A relay server as the library delivered it.
    struct BridgeServerEntry {
        std::uint32_t id = 0;
        QString name;
        // Version 4 and the host-order address, or version 0 and zeros when the bridge has none.
        QUORVEL_HOST_ADDRESS ipv4;
        // Version 6 and the 16 network-order bytes, or version 0 and zeros.
        QUORVEL_HOST_ADDRESS ipv6;
        std::uint16_t tcp_port = 0;
        std::uint16_t udp_port = 0;
        // Two letters.
        std::string country_code;
        // One continent bit.
        std::uint8_t continent = 0;
    };

    // A final server as the library delivered it; the server registry builds its FinalServer
    // records from these.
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

    struct CityEntry {
        std::uint32_t id = 0;
        QString name;
        QString country_code;
        // The library's continent code.
        std::uint32_t continent = 0;
    };

    // What the start's callbacks reserve at their first append: a login delivers lists of
    // about this size, which would otherwise grow a step at a time.
    static constexpr qsizetype apps_reserve = 1500;
    static constexpr qsizetype bridge_servers_reserve = 800;
    static constexpr qsizetype final_servers_reserve = 300;

    Properties properties;
    // In delivery order.
    QList<BridgeServerEntry> bridge_servers;
    // In delivery order.
    QList<FinalServerEntry> final_servers;
    // Never null; the application object keeps this same map for the whole session.
    std::shared_ptr<Datacenters> datacenters = std::make_shared<Datacenters>();
    // Never null; replaced by a copy of the library's map when the groups arrive.
    std::shared_ptr<IpGroups> ip_groups = std::make_shared<IpGroups>();
    std::unordered_map<std::uint32_t, CityEntry> cities;
    // In delivery order.
    QList<AppDefinition> apps;
    // The library's own records; may be empty.
    QList<std::shared_ptr<libquorvel::CommunityServer>> community_servers;
};

// Copies of the library's records, which are valid only during the start's callback. A text
// whose pointer is null is empty.
[[nodiscard]] InitialData::BridgeServerEntry to_bridge_server_entry(const libquorvel::BridgeServerInfo& info);
[[nodiscard]] InitialData::FinalServerEntry to_final_server_entry(const libquorvel::FinalServerInfo& info);
[[nodiscard]] InitialData::CityEntry to_city_entry(const libquorvel::CityInfo& info);

// Registers "InitialData" and "QSharedPointer<InitialData>" for queued signals and the views;
// repeated calls are harmless.
void register_initial_data_metatypes();

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::InitialData)
Q_DECLARE_METATYPE(QSharedPointer<quorvel::InitialData>)

#pragma once

#include <QMetaType>
#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/apps/network_map.h"
#include "client/login/initial_data.h"
#include "libquorvel/schema/app.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Test data rows carry an app's rule settings; declared once here for every program that includes
// this, as programs compiled together may not each declare it.
Q_DECLARE_METATYPE(quorvel::RuleSettings)

namespace apps_test {

inline std::vector<libquorvel::FinalServerID> fs_ids(std::initializer_list<std::int32_t> ids) {
    std::vector<libquorvel::FinalServerID> result;
    for (const auto id : ids) {
        result.emplace_back(id);
    }
    return result;
}

inline std::vector<libquorvel::DatacenterID> dc_ids(std::initializer_list<std::int32_t> ids) {
    std::vector<libquorvel::DatacenterID> result;
    for (const auto id : ids) {
        result.emplace_back(id);
    }
    return result;
}

// A copy of the library's record with the flags the client reads. The library builds its records
// only from the service's messages, whose classes it keeps to itself, so the copy starts from a
// record a session delivered.
inline std::shared_ptr<const libquorvel::App> library_app(const libquorvel::App& delivered, bool is_game,
                                                          bool uses_tcp, bool uses_udp, bool game_ping) {
    auto record = std::make_shared<libquorvel::App>(delivered);
    record->is_game = is_game;
    record->uses_tcp = uses_tcp;
    record->uses_udp = uses_udp;
    record->use_datacenter_ip_to_measure_ping = game_ping;
    return record;
}

// An ICMP-pingable datacenter unless told otherwise.
inline std::shared_ptr<quorvel::Datacenter> datacenter(std::int32_t id, std::int32_t protocol = 1,
                                                       std::uint16_t port = 0,
                                                       std::vector<std::uint8_t> payload = {},
                                                       std::uint32_t address = 0x0100000A) {
    auto record = std::make_shared<quorvel::Datacenter>();
    record->id = libquorvel::DatacenterID(id);
    record->protocol = protocol;
    record->port = port;
    record->payload = std::move(payload);
    record->ipv4_address = address;
    return record;
}

inline std::shared_ptr<quorvel::Datacenters> datacenter_table(std::initializer_list<std::int32_t> ids) {
    auto table = std::make_shared<quorvel::Datacenters>();
    for (const auto id : ids) {
        table->emplace(libquorvel::DatacenterID(id), datacenter(id));
    }
    return table;
}

struct FinalServerSpec {
    std::uint32_t id = 0;
    std::uint8_t continent = 4;
    bool ipv6 = false;
};

// A registry of the given final servers that asks the library nothing.
inline std::shared_ptr<const quorvel::NetworkMap>
network_map(std::initializer_list<FinalServerSpec> servers) {
    quorvel::InitialData data;
    for (const auto& server : servers) {
        quorvel::InitialData::FinalServerEntry entry;
        entry.id = server.id;
        entry.name = QStringLiteral("FS %1").arg(server.id);
        entry.alias = "fs" + std::to_string(server.id);
        entry.continent = server.continent;
        entry.can_proxify_ipv6 = server.ipv6;
        data.final_servers.append(entry);
    }
    auto map = std::make_shared<quorvel::NetworkMap>(nullptr);
    map->init(data);
    return map;
}

// Without the library's record: no flags, no game ping.
inline quorvel::AppDefinition definition(std::uint32_t id = 42) {
    quorvel::AppDefinition definition;
    definition.id = libquorvel::AppID(id);
    definition.name = QStringLiteral("Game %1").arg(id);
    definition.tags = QStringLiteral("shooter");
    definition.category = QStringLiteral("game");
    return definition;
}

} // namespace apps_test

#pragma once

#include "libquorvel/api/types.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvel {

class DiskStorage;

// The choices the user made for one app, as the table "apps" keeps them. A choice that was never
// stored is false, 0 or empty.
struct AppPreferences {
    bool enabled = false;
    bool prefer_local_bridges = false;
    bool prefer_ipv6_routes = false;
    bool proxify_launcher = false;
    bool overlay = false;
    std::int32_t tcp_connection_tcp_routes = 0;
    std::int32_t tcp_connection_udp_routes = 0;
    std::int32_t udp_connection_tcp_routes = 0;
    std::int32_t udp_connection_udp_routes = 0;
    std::int32_t automatic_region_id = 0;
    std::int32_t community_server_id = 0;
    std::string community_server_name;
    std::string fs_group;
    std::string fs_alias;
    std::string fs_name;
    std::string fs_country;
    bool automatic_fs = false;
    std::string automatic_continent;
    std::string automatic_region_name;
    // Rows of names the record has no field for, in row order, with their values as stored.
    std::vector<std::pair<QString, QVariant>> other_properties;
};

using AppPreferencesMap = std::unordered_map<libquorvel::AppID, AppPreferences>;

// Reads every app's stored choices. When a statement fails the reason is logged: without the id
// list the map is empty; an app whose own rows cannot be read is left out and the others keep
// theirs. Any thread; takes the storage lock once for the list and once per stored row's id.
// `per_app_statement`, when given, replaces the statement that reads one app's rows (one bound
// value, the id): tests make it fail for a chosen app.
[[nodiscard]] AppPreferencesMap
read_app_preferences(DiskStorage& storage,
                     const std::function<QString(std::int32_t app_id)>& per_app_statement = {});

// The same for the application's store; an empty map while the application has none.
[[nodiscard]] AppPreferencesMap read_app_preferences();

} // namespace quorvel

/*
 * Rebuilds each app's preferences from a table that holds one row per property. The ids are listed
 * first, then each distinct id has its rows read and matched by name to the fields of a record,
 * and rows with unknown names are kept in a separate list. A failed statement for one app skips
 * that app only.
 */
#include "client/storage/app_preferences.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/storage/disk_storage.h"

#include <QSqlQuery>

#include <string_view>
#include <unordered_set>

namespace quorvel {

namespace {

const char* const per_app_select = "SELECT property_name, property_value FROM apps WHERE id=?";

// For stored text, QVariant gives false for an empty value, "0" or "false" and true for anything
// else.
void set_bool(bool& field, const QVariant& value) {
    field = value.toBool();
}
// Text that is not a number becomes 0, the same as a choice that was never stored.
void set_int(std::int32_t& field, const QVariant& value) {
    field = value.toInt();
}
void set_text(std::string& field, const QVariant& value) {
    field = value.toString().toStdString();
}

// One stored row into the record; false when the name has no field.
bool set_known_field(AppPreferences& record, const QString& name, const QVariant& value) {
    // The view below points into this string, which must therefore outlive the comparisons.
    const std::string key = name.toStdString();
    const std::string_view n = key;
    if (n == "enabled") {
        set_bool(record.enabled, value);
    } else if (n == "prefer_local_bridges") {
        set_bool(record.prefer_local_bridges, value);
    } else if (n == "prefer_ipv6_routes") {
        set_bool(record.prefer_ipv6_routes, value);
    } else if (n == "proxify_launcher") {
        set_bool(record.proxify_launcher, value);
    } else if (n == "overlay") {
        set_bool(record.overlay, value);
    } else if (n == "tcp_connection__tcp_routes") {
        set_int(record.tcp_connection_tcp_routes, value);
    } else if (n == "tcp_connection__udp_routes") {
        set_int(record.tcp_connection_udp_routes, value);
    } else if (n == "udp_connection__tcp_routes") {
        set_int(record.udp_connection_tcp_routes, value);
    } else if (n == "udp_connection__udp_routes") {
        set_int(record.udp_connection_udp_routes, value);
    } else if (n == "automatic_fs_region_id") {
        set_int(record.automatic_region_id, value);
    } else if (n == "community_server_id") {
        set_int(record.community_server_id, value);
    } else if (n == "community_server_name") {
        set_text(record.community_server_name, value);
    } else if (n == "fs_group") {
        set_text(record.fs_group, value);
    } else if (n == "fs_alias") {
        set_text(record.fs_alias, value);
    } else if (n == "fs_name") {
        set_text(record.fs_name, value);
    } else if (n == "fs_country") {
        set_text(record.fs_country, value);
    } else if (n == "automatic_fs" || n == "use_dynamic_fs") {
        // Two stored names share this field. If an app has both, the row read last decides, and
        // the select sets no order.
        set_bool(record.automatic_fs, value);
    } else if (n == "automatic_fs_continent") {
        set_text(record.automatic_continent, value);
    } else if (n == "automatic_fs_region_name") {
        set_text(record.automatic_region_name, value);
    } else {
        return false;
    }
    return true;
}

} // namespace

AppPreferencesMap read_app_preferences(DiskStorage& storage,
                                       const std::function<QString(std::int32_t app_id)>& per_app_statement) {
    std::vector<std::int32_t> ids;
    {
        // The block releases this connection before the loop below takes its own, so the two are
        // not held together.
        auto connection = storage.connection();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("SELECT id FROM apps"))) {
            log_error("Cannot retrieve app IDs from database");
            return {};
        }
        while (query.next()) {
            ids.push_back(query.value(0).toInt());
        }
    }

    AppPreferencesMap preferences;
    // The list names an app once per stored property; each app is read once.
    std::unordered_set<std::int32_t> seen;
    for (const std::int32_t id : ids) {
        // For the listed ids 10, 10, 20 the second insert of 10 reports false, and only 10 and 20
        // are read.
        if (!seen.insert(id).second) {
            continue;
        }
        // The database side uses signed ids and the library unsigned ones, so a stored -2 becomes
        // 4294967294 in the key, while the query still binds -2.
        const libquorvel::AppID key(static_cast<std::uint32_t>(id));
        // Taken again for each app, so other users of the storage can get in between two apps.
        auto connection = storage.connection();
        QSqlQuery query(connection.database());
        const QString statement =
            per_app_statement ? per_app_statement(id) : QString::fromLatin1(per_app_select);
        // A failed prepare ends the test early. Otherwise the comma operator binds the id first
        // and the condition takes the result of exec().
        if (!query.prepare(statement) || (query.addBindValue(id), !query.exec())) {
            // Only this app starts from its defaults; the others keep their choices.
            if (logging_enabled()) {
                log_error_fmt(log_format("Cannot request local settings for app %1%") % id);
            }
            continue;
        }
        AppPreferences record;
        while (query.next()) {
            const QString name = query.value(0).toString();
            // Not const, so that a value without a field can be moved into the list;
            // set_known_field() only reads it.
            QVariant value = query.value(1);
            if (!set_known_field(record, name, value)) {
                record.other_properties.emplace_back(name, std::move(value));
            }
        }
        preferences.emplace(key, std::move(record));
    }
    return preferences;
}

// Finds the running application's storage and reads it with the built-in statement. Without an
// application or a storage the map is empty and nothing is logged here.
AppPreferencesMap read_app_preferences() {
    QuorvelApp* app = QuorvelApp::instance();
    DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage == nullptr) {
        return {};
    }
    return read_app_preferences(*storage);
}

} // namespace quorvel

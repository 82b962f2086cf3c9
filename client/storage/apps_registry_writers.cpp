/*
 * Writes an app's choices to the settings database as they change. Slots connected to the app's
 * signals pass each change on as one or more named properties, and each property is a row of its
 * own under the app's id. A switch to a static, continent or region choice also clears the stored
 * community server, since that would otherwise win at the next start. Database errors are logged
 * here and not returned to the caller.
 */
#include "client/app/log.h"
#include "client/apps/network_map.h"
#include "client/apps/region.h"
#include "client/apps/server_records.h"
#include "client/storage/apps_registry.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"

#include <QSqlError>
#include <QSqlQuery>

#include <string>

namespace quorvel {

// Tries an update first and inserts only when no row was changed, so the first save of a property
// creates its row and later saves overwrite it.
void AppsRegistry::save_app_property(libquorvel::AppID id, const char* name, const QVariant& value) {
    if (storage == nullptr) {
        return;
    }
    const QString property = QString::fromLatin1(name);
    const int app_id = static_cast<int>(id.value);
    auto connection = storage->connection();
    QSqlQuery query(connection.database());
    // Values are bound by position, so each statement run through this helper must take the value,
    // the id and the name in that order. That is why the insert lists its columns with
    // property_value first.
    const auto run = [&](const QString& statement) {
        if (!query.prepare(statement)) {
            return false;
        }
        query.addBindValue(value);
        query.addBindValue(app_id);
        query.addBindValue(property);
        return query.exec();
    };
    if (run(QStringLiteral("UPDATE apps SET property_value=? WHERE id=? and property_name=?"))) {
        if (query.numRowsAffected() > 0) {
            return;
        }
        if (run(QStringLiteral("INSERT INTO apps (property_value, id, property_name) VALUES (?, ?, ?)"))) {
            return;
        }
    }
    log_error("Cannot save application due to internal database error: " +
              connection.database().lastError().text().toStdString());
}

// An app with nothing stored is no error: the delete succeeds without removing a row.
void AppsRegistry::reset_app(libquorvel::AppID id) {
    if (storage == nullptr) {
        return;
    }
    auto connection = storage->connection();
    QSqlQuery query(connection.database());
    if (query.prepare(QStringLiteral("DELETE FROM apps WHERE id=?"))) {
        query.addBindValue(static_cast<int>(id.value));
        if (query.exec()) {
            return;
        }
    }
    log_error("Cannot reset application due to internal database error: " +
              connection.database().lastError().text().toStdString());
}

void AppsRegistry::save_static_fs(libquorvel::AppID id, libquorvel::FinalServerID fs_id) {
    // The automatic flag is looked at before the static fields when choices are restored, so it
    // has to be false for the fields below to count.
    save_app_property(id, "automatic_fs", false);
    const auto fs = network_map ? network_map->find_fs(fs_id) : nullptr;
    // On restoring, the group is tried before the alias, while the name and country serve to tell
    // the user which server is gone.
    if (fs) {
        save_app_property(id, "fs_group", QString::fromStdString(fs->group_alias));
        save_app_property(id, "fs_alias", QString::fromStdString(fs->alias));
        save_app_property(id, "fs_name", fs->name);
        save_app_property(id, "fs_country", QString::fromStdString(fs->country_code));
    }
}

// Call this once per app, after the stored choices are applied: connected earlier, restoring them
// would write them straight back, and a second call would double each write. The registry is the
// context object, so the connections end with it. The slots capture the id by value and do not
// need the app pointer.
void AppsRegistry::connect_app_writers(App* app) {
    const libquorvel::AppID id = app->id();
    // A stored community server id wins over every other stored choice at the next start, so a
    // final-server choice of another kind must not leave one behind.
    const auto forget_community_server = [this, id] {
        save_app_property(id, "community_server_id", 0U);
        save_app_property(id, "community_server_name", QStringLiteral(""));
    };

    connect(app, &App::enabled, this, [this, id] { save_app_property(id, "enabled", true); });
    connect(app, &App::disabled, this, [this, id] { save_app_property(id, "enabled", false); });
    connect(app, &App::tcp_routes_for_tcp_connection_changed, this,
            [this, id](int number) { save_app_property(id, "tcp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_tcp_connection_changed, this,
            [this, id](int number) { save_app_property(id, "tcp_connection__udp_routes", number); });
    connect(app, &App::tcp_routes_for_udp_connection_changed, this,
            [this, id](int number) { save_app_property(id, "udp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_udp_connection_changed, this,
            [this, id](int number) { save_app_property(id, "udp_connection__udp_routes", number); });
    connect(app, &App::icmp_bridges_number_changed, this,
            [this, id](int number) { save_app_property(id, "icmp_bridges", number); });
    connect(app, &App::prefer_local_bridges_changed, this,
            [this, id](bool flag) { save_app_property(id, "prefer_local_bridges", flag); });
    connect(app, &App::prefer_ipv6_routes_changed, this,
            [this, id](bool flag) { save_app_property(id, "prefer_ipv6_routes", flag); });
    connect(app, &App::proxify_launcher_changed, this,
            [this, id](bool flag) { save_app_property(id, "proxify_launcher", flag); });
    connect(app, &App::switched_to_static_fs, this,
            [this, id, forget_community_server](libquorvel::FinalServerID fs) {
                save_static_fs(id, fs);
                forget_community_server();
            });
    // The continent and the region are kept under separate names, and whether the app has regions
    // decides which one is used on restoring. Neither slot has to clear the other's value.
    connect(app, &App::switched_to_dynamic_fs_continent, this,
            [this, id, forget_community_server](libquorvel::Continents continent) {
                save_app_property(id, "automatic_fs", true);
                save_app_property(id, "automatic_fs_continent",
                                  QString::fromStdString(continent_code(continent)));
                forget_community_server();
            });
    connect(app, &App::switched_to_dynamic_fs_region, this,
            [this, id, forget_community_server](const Region& region) {
                save_app_property(id, "automatic_fs", true);
                // A region without an id is stored as 0; its name is stored all the same.
                save_app_property(id, "automatic_fs_region_id", region.id ? region.id->value : 0U);
                save_app_property(id, "automatic_fs_region_name", region.name);
                forget_community_server();
            });
    // The stored final-server choice can stay as it is, because an id from 1 up is preferred to it
    // on restoring.
    connect(app, &App::changed_community_server, this,
            [this, id](libquorvel::CommunityServerID cs_id, const std::string& cs_name) {
                save_app_property(id, "community_server_id", cs_id.value);
                save_app_property(id, "community_server_name", QString::fromStdString(cs_name));
            });
    connect(app, &App::enable_overlay_changed, this,
            [this, id](bool flag) { save_app_property(id, "overlay", flag); });
    // All rows of the app go, so the next change of a choice finds nothing to update and inserts
    // its row anew.
    connect(app, &App::reset_done, this, [this, id] { reset_app(id); });
}

} // namespace quorvel

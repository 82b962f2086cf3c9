#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/storage/app_preferences.h"
#include "libquorvel/api/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvel {

class CommunityServer;
class DiskStorage;
class NetworkMap;
struct AppsData;
struct InitialData;

// The apps of the logged-in user, and the user's choices for each app kept across runs in the
// table "apps" of the settings database. Built and used on the GUI thread; every statement runs
// on the settings store's connection under its storage lock.
class AppsRegistry : public QObject {
    Q_OBJECT

public:
    // Registry keys of the tool apps start here; an app of the login is keyed by its id.
    static constexpr std::int32_t first_tool_key = 10000;

    // The application's network map and settings store; the network map must already be there.
    explicit AppsRegistry(QObject* parent);
    // Either may be null: without a network map no final server is known, without a store
    // nothing is read or written.
    AppsRegistry(std::shared_ptr<const NetworkMap> network_map, DiskStorage* storage, QObject* parent);
    ~AppsRegistry() override;

    // Builds an app per definition of the login through the factory, the tool apps the command
    // line asks for, applies the stored choices and from then on stores every change of a
    // choice. Once, after the network-map task.
    void load(AppsData& factory, const InitialData& data, const AppPreferencesMap& preferences);

    // Keeps one value under the app's id, replacing the stored value of that name.
    void save_app_property(libquorvel::AppID id, const char* name, const QVariant& value);
    // Forgets every stored choice of the app.
    void reset_app(libquorvel::AppID id);

    // The app under the key (an app id or a tool key), or null.
    [[nodiscard]] App* find_app(std::int32_t key) const;
    // The community server of the login under the id, or none.
    [[nodiscard]] std::shared_ptr<CommunityServer>
    find_community_server(libquorvel::CommunityServerID id) const;
    // Every community server joined to its app, by id; the order carries no meaning.
    [[nodiscard]] const std::unordered_map<libquorvel::CommunityServerID, std::shared_ptr<CommunityServer>>&
    all_community_servers() const noexcept {
        return community_servers;
    }
    // Joins community servers to their apps: each one's rule text is compiled with the login's
    // datacenters and IP groups. A server of an unknown app, with rules that do not compile, or
    // with an id already joined is left out. Load gives the login's servers.
    void add_community_servers(const std::vector<CommunityServer>& servers, const InitialData& data);

    // Moves the apps the load found in the automatic Asia choice to Oceania, once; afterwards,
    // or when there were none, does nothing.
    void migrate_asia_to_oceania();
    // Every registered app by key; fixed once load has run.
    [[nodiscard]] const std::unordered_map<std::int32_t, App*>& apps() const noexcept { return apps_; }
    // The apps the load found in the automatic Asia choice, waiting for the move to Oceania.
    [[nodiscard]] const std::vector<libquorvel::AppID>& pending_asia_app_ids() const noexcept {
        return pending_asia_apps;
    }

signals:
    void error_occurred(QString text);
    void app_region_not_found(quorvel::App* app, std::string fs_name, std::string fs_country_code);
    void app_community_server_not_found(quorvel::App* app, std::string cs_name);
    void app_asia_automatic_fs_continent();

private:
    // Drops a table of the earlier one-row-per-app layout and makes sure the table exists; false,
    // signalled, when it cannot be created.
    bool prepare_table();
    void create_tool_apps(AppsData& factory);
    void create_tool_app(AppsData& factory, const QString& display_name, const QString& executable,
                         libquorvel::FinalServerID fs);
    void connect_app_writers(App* app);
    bool apply_app_preferences(App* app, const AppPreferences& preferences);
    // The four flags and the properties kept for the app's own use.
    void apply_app_options(App* app, const AppPreferences& preferences);
    void apply_fs_choice(App* app, const AppPreferences& preferences);
    void apply_route_counts(App* app, const AppPreferences& preferences);
    void load_community_servers(const InitialData& data);
    // The stored final server of a static choice, by its properties.
    void save_static_fs(libquorvel::AppID id, libquorvel::FinalServerID fs);

    std::shared_ptr<const NetworkMap> network_map;
    DiskStorage* storage;
    std::unordered_map<std::int32_t, App*> apps_;
    std::unordered_map<libquorvel::CommunityServerID, std::shared_ptr<CommunityServer>> community_servers;
    App* chrome_app = nullptr;
    std::int32_t next_tool_key = first_tool_key;
    std::vector<libquorvel::AppID> pending_asia_apps;
};

// Registers "App*" for the registry's signals; repeated calls are harmless.
void register_apps_registry_metatypes();

} // namespace quorvel

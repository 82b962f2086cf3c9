#include "client/storage/apps_registry.h"

#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/apps/apps_data.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/login/initial_data.h"
#include "client/rules/parse_app_rules.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/schema/app.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <exception>
#include <utility>

namespace quorvel {

namespace {

// Completed with an executable name and "; }", a rule text that carries every TCP and UDP
// connection of that program. Not a secret: it is kept in clear.
const char* const tool_rule_prefix = "proxify { file: ";

struct ToolApp {
    const char* display_name;
    const char* program;
};
constexpr std::array<ToolApp, 6> tool_apps{{
    {"iperf", "iperf"},
    {"iperf3", "iperf3"},
    {"curl", "curl"},
    {"dig", "dig"},
    {"UDPping", "udpping"},
    {"Quorvel rpm", "quorvel-rpm"},
}};

QString executable_name(const char* program) {
#ifdef _WIN32
    return QString::fromLatin1(program) + QStringLiteral(".exe");
#else
    return QString::fromLatin1(program);
#endif
}

QString registry_error_title() {
    return QCoreApplication::translate("AppsRegistry", "Apps registry error");
}

// A close request is being carried out, or a logout has begun.
bool loading_interrupted() {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return false;
    }
    const AppStatus status = app->status();
    return app->isClosing() || status == AppStatus::do_logout || status == AppStatus::logout;
}

std::string proxify_tools_option() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->options().proxify_tools : std::string();
}

// A record of the routing library for a tool app: the host app's, as a non-game app that uses
// TCP and UDP. None when the host has none (the library builds records only from the service's
// messages).
std::shared_ptr<const libquorvel::App> tool_library_record(const App& host, const QString& name,
                                                           const QString& rules) {
    if (!host.library_app()) {
        return nullptr;
    }
    auto record = std::make_shared<libquorvel::App>(*host.library_app());
    record->is_game = false;
    record->uses_tcp = true;
    record->uses_udp = true;
    record->use_datacenter_ip_to_measure_ping = false;
    record->regions.clear();
    record->name = name.toStdString();
    record->proxy_rules = rules.toStdString();
    return record;
}

} // namespace

void register_apps_registry_metatypes() {
    qRegisterMetaType<App*>("App*");
}

AppsRegistry::AppsRegistry(QObject* parent)
    : AppsRegistry(QuorvelApp::instance() != nullptr ? QuorvelApp::instance()->networkMap() : nullptr,
                   QuorvelApp::instance() != nullptr ? QuorvelApp::instance()->diskStorage() : nullptr,
                   parent) {
}

AppsRegistry::AppsRegistry(std::shared_ptr<const NetworkMap> network_map_, DiskStorage* storage_,
                           QObject* parent)
    : QObject(parent)
    , network_map(std::move(network_map_))
    , storage(storage_) {
    register_apps_registry_metatypes();
}

AppsRegistry::~AppsRegistry() = default;

App* AppsRegistry::find_app(std::int32_t key) const {
    const auto found = apps_.find(key);
    return found != apps_.end() ? found->second : nullptr;
}

bool AppsRegistry::prepare_table() {
    if (storage == nullptr) {
        return true;
    }
    auto connection = storage->connection();
    QSqlQuery query(connection.database());
    if (query.exec(QStringLiteral("SELECT enabled,tcp_bridges,udp_bridges,use_dynamic_fs,fs_group,fs_alias,"
                                  "prefer_local_bridges,download_from_quorvel_cdn,proxify_launcher,ds_id,"
                                  "use_this_ds FROM apps LIMIT 1"))) {
        log_debug("[AppsRegistry] Found old-format table \"apps\", erase...");
        query.finish();
        (void)query.exec(QStringLiteral("DROP TABLE apps"));
    }
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"))) {
        emit error_occurred(QStringLiteral("Cannot create database scheme: ") +
                            connection.database().lastError().text());
        return false;
    }
    return true;
}

void AppsRegistry::load(AppsData& factory, const InitialData& data, const AppPreferencesMap& preferences) {
    log_debug("[AppsRegistry] Loading applications...");
    if (!prepare_table()) {
        return;
    }

    for (const AppDefinition& definition : data.apps) {
        if (loading_interrupted()) {
            log_debug("[AppsRegistry] Loading apps interrupted");
            return;
        }
        App* app = factory.create_app(definition, this);
        if (app != nullptr) {
            apps_.insert_or_assign(static_cast<std::int32_t>(definition.id.value), app);
            if (chrome_app == nullptr && app->name() == QStringLiteral("Chrome")) {
                chrome_app = app;
            }
            continue;
        }
        const QString text = QStringLiteral("Cannot construct application #%1 (%2)")
                                 .arg(definition.id.value)
                                 .arg(definition.name);
        log_error(text.toStdString());
        show_error(registry_error_title(), text);
    }

    create_tool_apps(factory);
    log_debug("[AppsRegistry] Done loading applications");
    load_community_servers(data);

    // Without a store there is nothing to migrate.
    const bool migration_done = storage == nullptr || storage->state.oceania_migration_done.get().toBool();
    pending_asia_apps.clear();
    static const AppPreferences defaults;
    for (const auto& [key, app] : apps_) {
        const auto stored = preferences.find(app->id());
        const AppPreferences& record = stored != preferences.end() ? stored->second : defaults;
        // A tool app shares the Chrome app's id: it takes that app's options but keeps the final
        // server it was made for, and its changes must not overwrite that app's choices.
        if (static_cast<std::uint32_t>(key) == app->id().value) {
            (void)apply_app_preferences(app, record);
            connect_app_writers(app);
        } else {
            apply_app_options(app, record);
        }
        // A region choice has no continent of its own.
        if (!migration_done && app->route_selection_method() == App::RouteSelectionMethod::dynamic_fs &&
            app->dynamic_fs_continent() == libquorvel::continent::asia) {
            if (pending_asia_apps.empty()) {
                emit app_asia_automatic_fs_continent();
            }
            pending_asia_apps.push_back(app->id());
        }
    }
    if (!migration_done) {
        try {
            storage->state.oceania_migration_done.set(true);
        } catch (const std::exception&) {
            // Logged by the setting; the check is then offered again at the next load.
        }
    }
}

void AppsRegistry::create_tool_apps(AppsData& factory) {
    const std::string fs_name = proxify_tools_option();
    if (fs_name.empty()) {
        return;
    }
    const auto fs = network_map ? network_map->find_fs_by_name(QString::fromStdString(fs_name)) : nullptr;
    if (!fs) {
        log_warning("Could not find FS: " + fs_name);
        return;
    }
    if (chrome_app == nullptr) {
        // The tool apps take the Chrome app's id; without it they have none to store under.
        log_warning("No app to host the tool apps");
        return;
    }
    for (const auto& tool : tool_apps) {
        create_tool_app(factory, QString::fromLatin1(tool.display_name), executable_name(tool.program),
                        fs->id);
    }
}

void AppsRegistry::create_tool_app(AppsData& factory, const QString& display_name, const QString& executable,
                                   libquorvel::FinalServerID fs) {
    AppDefinition definition;
    definition.id = chrome_app->id();
    definition.name = display_name;
    definition.rules_text = QString::fromLatin1(tool_rule_prefix) + executable + QStringLiteral("; }");
    definition.final_servers = {fs};
    definition.library_app = tool_library_record(*chrome_app, display_name, definition.rules_text);

    // The factory hands out the rules compiled for an app id once, and the Chrome app has taken
    // those of its id: the tool's own rules go in under that id for this one app.
    AppsData::Entry entry;
    try {
        entry.rules = parse_app_rules(static_cast<std::int32_t>(definition.id.value), definition.rules_text,
                                      factory.datacenters, nullptr);
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error_fmt(log_format("Error parsing app #%1% rules: %2%") % definition.id.value %
                          error.what());
        }
        return;
    }
    factory.entries.insert_or_assign(definition.id.value, std::move(entry));
    App* app = factory.create_app(definition, this);
    if (app == nullptr) {
        return;
    }
    (void)app->set_static_fs(fs);
    app->enable();
    apps_.emplace(next_tool_key, app);
    ++next_tool_key;
}

} // namespace quorvel

#include "moc_apps_registry.cpp"

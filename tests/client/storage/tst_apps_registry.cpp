#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/command_line_support.h"
#include "../app/missing_capability.h"
#include "../app/network_requests.h"
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "../apps/service_session.h"
#include "client/app/quorvel_app.h"
#include "client/apps/apps_data.h"
#include "client/apps/region.h"
#include "client/login/network_map_controller.h"
#include "client/storage/apps_registry.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/schema/app.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using quorvel::App;
using quorvel::AppsData;
using quorvel::AppsRegistry;
using quorvel::AppStatus;
using quorvel::InitialData;
using quorvel::QuorvelApp;

namespace {

using Row = std::pair<QString, QString>;

// One application object (for the command line and the status) and a settings database of its
// own; each case makes its own.
struct AppsRegistryFixture {
    explicit AppsRegistryFixture(const std::vector<std::string>& words = {})
        : options(client_test::command_line(words)) {
        app = std::make_unique<QuorvelApp>(argc, argv, *options);
        QuorvelApp::setInstance(app.get());
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        opened = dir.isValid() && storage->open(QDir(dir.path()), error);
    }
    ~AppsRegistryFixture() {
        // A login's remote configuration asks the web API: its manager goes before Qt's network layer.
        client_test::finish_network_requests(*app);
        QuorvelApp::setInstance(nullptr);
        storage.reset();
        app.reset();
    }

    void exec(const QString& statement) {
        auto connection = storage->connection();
        QSqlQuery query(connection.database());
        QVERIFY2(query.exec(statement), qPrintable(statement));
    }

    // The stored rows of an app, in the order they were inserted.
    std::vector<Row> rows(std::uint32_t id) {
        auto connection = storage->connection();
        QSqlQuery query(connection.database());
        query.prepare("SELECT property_name, property_value FROM apps WHERE id=? ORDER BY rowid");
        query.addBindValue(static_cast<int>(id));
        std::vector<Row> result;
        if (query.exec()) {
            while (query.next()) {
                result.emplace_back(query.value(0).toString(), query.value(1).toString());
            }
        }
        return result;
    }

    std::unique_ptr<AppsRegistry> registry(std::shared_ptr<const quorvel::NetworkMap> map = nullptr) {
        if (!map) {
            map = apps_test::network_map({{7}});
        }
        return std::make_unique<AppsRegistry>(std::move(map), storage.get(), nullptr);
    }

    int argc = 1;
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<QuorvelApp> app;
    std::unique_ptr<quorvel::DiskStorage> storage;
    bool opened = false;
};

// A network-map controller that only notes the route pings asked of it.
class RecordingController : public quorvel::NetworkMapController {
public:
    struct Request {
        quorvel::RoutesOptimizationReason reason;
        libquorvel::ContinentFlags continents;
        unsigned long long attempt;
        bool operator==(const Request&) const = default;
    };
    void schedule_ping_for_explicit_optimization(quorvel::RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags& continents,
                                                 unsigned long long attempt) override {
        requests.push_back({reason, continents, attempt});
    }
    std::vector<Request> requests;
};

// Apps of the given ids (the name "Chrome" for the id 50), each allowed the given final servers
// (7 unless told), with a factory entry without rules. `shape` changes a definition before it is
// added.
struct Login {
    explicit Login(std::initializer_list<std::uint32_t> ids, std::vector<std::uint32_t> allowed = {7},
                   const std::function<void(quorvel::AppDefinition&)>& shape = {}) {
        for (const auto id : ids) {
            auto definition = apps_test::definition(id);
            if (id == 50) {
                definition.name = QStringLiteral("Chrome");
            }
            definition.final_servers.clear();
            for (const auto fs : allowed) {
                definition.final_servers.emplace_back(fs);
            }
            if (shape) {
                shape(definition);
            }
            data.apps.append(definition);
            factory.entries.emplace(id, AppsData::Entry{});
        }
        factory.services.network_map = apps_test::network_map({{7}});
    }
    InitialData data;
    AppsData factory;
};

// Final servers 7 and 8 in the group "fra" (Germany), 9 alone in "ams" (the Netherlands); each
// has the alias "fs" and its id and the name "FS " and its id.
std::shared_ptr<const quorvel::NetworkMap> grouped_servers() {
    InitialData data;
    for (const auto& [id, group, country] :
         {std::tuple{7U, "fra", "DE"}, std::tuple{8U, "fra", "DE"}, std::tuple{9U, "ams", "NL"}}) {
        InitialData::FinalServerEntry entry;
        entry.id = id;
        entry.name = QStringLiteral("FS %1").arg(id);
        entry.alias = "fs" + std::to_string(id);
        entry.group_alias = group;
        entry.country_code = country;
        entry.continent = libquorvel::continent::europe;
        data.final_servers.append(entry);
    }
    auto map = std::make_shared<quorvel::NetworkMap>(nullptr);
    map->init(data);
    return map;
}

quorvel::CommunityServer community_server(std::uint32_t id, std::uint32_t app_id, std::string rules) {
    quorvel::CommunityServer server;
    server.id = libquorvel::CommunityServerID(id);
    server.app_id = libquorvel::AppID(app_id);
    server.name = "Server " + std::to_string(id);
    server.rule_text = std::move(rules);
    return server;
}

bool apps_registry_contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Calls `on_child` for every object made a child of the watched object, as it is made.
class ChildWatcher : public QObject {
public:
    explicit ChildWatcher(std::function<void(QObject*)> on_child_) : on_child(std::move(on_child_)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            on_child(static_cast<QChildEvent*>(event)->child());
        }
        return false;
    }

private:
    std::function<void(QObject*)> on_child;
};

// Puts an app into the automatic choice with the continent Asia when a stored property named
// "asia" is applied to it: before its writers exist, as a stored choice would be applied.
class AsiaChooser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::DynamicPropertyChange &&
                   static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "asia") {
            static_cast<App*>(watched)->set_dynamic_fs_continent(libquorvel::continent::asia);
        }
        return false;
    }
};

} // namespace

class AppsRegistryTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void firstRunReadsNothingAndLoadCreatesTheTable() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        const auto preferences = quorvel::read_app_preferences(*fixture.storage);
        QVERIFY(preferences.empty());
        QVERIFY(apps_registry_contains(log->texts(quorvel::LogLevel::error),
                                       "Cannot retrieve app IDs from database"));

        Login login({1, 2});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, preferences);
        QCOMPARE(registry->apps().size(), std::size_t{2});
        for (const auto& [key, app] : registry->apps()) {
            QVERIFY(!app->is_enabled());
            QVERIFY(!app->prefer_local_bridges());
            QVERIFY(!app->overlay_enabled());
            QVERIFY(!app->is_fs_defined());
        }
        log->clear();
        QVERIFY(quorvel::read_app_preferences(*fixture.storage).empty());
        QVERIFY(log->texts(quorvel::LogLevel::error).empty()); // the table exists now
    }

    void oldFormatTableIsDroppedAndRecreatedEmpty_data() {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("with rows") << true;
        QTest::newRow("without rows") << false;
    }
    void oldFormatTableIsDroppedAndRecreatedEmpty() {
        QFETCH(bool, withRows);
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        fixture.exec(
            "CREATE TABLE apps (app_id INTEGER, enabled INTEGER, tcp_bridges INTEGER, udp_bridges INTEGER,"
            " use_dynamic_fs INTEGER, fs_group TEXT, fs_alias TEXT, prefer_local_bridges INTEGER,"
            " download_from_quorvel_cdn INTEGER, proxify_launcher INTEGER, ds_id INTEGER,"
            " use_this_ds INTEGER)");
        if (withRows) {
            fixture.exec("INSERT INTO apps (app_id, enabled, fs_alias) VALUES (1, 1, 'fs7')");
        }
        const auto preferences = quorvel::read_app_preferences(*fixture.storage);
        QVERIFY(preferences.empty());

        Login login({1});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, preferences);
        QVERIFY(apps_registry_contains(log->texts(quorvel::LogLevel::debug),
                                       "[AppsRegistry] Found old-format table \"apps\", erase..."));
        QVERIFY(!registry->find_app(1)->is_enabled());
        auto connection = fixture.storage->connection();
        QSqlQuery query(connection.database());
        QVERIFY(query.exec("SELECT id, property_name, property_value FROM apps"));
        QVERIFY(!query.next());
    }

    void storingReplacesResetDeletesAndUnknownNamesComeBack() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        Login login({1});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, {});
        const libquorvel::AppID id(1);

        registry->save_app_property(id, "enabled", true);
        registry->save_app_property(id, "enabled", false);
        QCOMPARE(fixture.rows(1), (std::vector<Row>{{"enabled", "0"}}));
        registry->reset_app(id);
        QVERIFY(fixture.rows(1).empty());
        registry->save_app_property(id, "enabled", true);
        QCOMPARE(fixture.rows(1), (std::vector<Row>{{"enabled", "1"}}));

        registry->save_app_property(id, "icmp_bridges", 3);
        registry->save_app_property(id, "download_from_quorvel_cdn", true);
        const auto preferences = quorvel::read_app_preferences(*fixture.storage);
        const auto& record = preferences.at(id);
        QVERIFY(record.enabled);
        QCOMPARE(record.other_properties.size(), std::size_t{2});
        QCOMPARE(record.other_properties[0].first, QStringLiteral("icmp_bridges"));
        QCOMPARE(record.other_properties[0].second.toString(), QStringLiteral("3"));
        QCOMPARE(record.other_properties[1].first, QStringLiteral("download_from_quorvel_cdn"));

        // A later load gives the property back to the app and keeps the row.
        Login again({1});
        auto next = fixture.registry();
        next->load(again.factory, again.data, preferences);
        QCOMPARE(next->find_app(1)->property("icmp_bridges").toString(), QStringLiteral("3"));
        QVERIFY(next->find_app(1)->download_from_cdn());
        QCOMPARE(quorvel::read_app_preferences(*fixture.storage).at(id).other_properties.size(),
                 std::size_t{2});
    }

    void storedTextConverts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("true") << "automatic_fs"
                              << "true" << 1;
        QTest::newRow("1") << "automatic_fs"
                           << "1" << 1;
        QTest::newRow("TRUE") << "automatic_fs"
                              << "TRUE" << 1;
        QTest::newRow("older name") << "use_dynamic_fs"
                                    << "1" << 1;
        QTest::newRow("0") << "automatic_fs"
                           << "0" << 0;
        QTest::newRow("empty") << "automatic_fs"
                               << "" << 0;
        QTest::newRow("false") << "automatic_fs"
                               << "false" << 0;
        QTest::newRow("number") << "tcp_connection__tcp_routes"
                                << "3" << 3;
        QTest::newRow("not a number") << "tcp_connection__tcp_routes"
                                      << "x" << 0;
    }
    void storedTextConverts() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(int, read);
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        fixture.exec("CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT)");
        fixture.exec(QStringLiteral("INSERT INTO apps VALUES (4, '%1', '%2')").arg(name, stored));
        const auto record = quorvel::read_app_preferences(*fixture.storage).at(libquorvel::AppID(4));
        const int value = name == "tcp_connection__tcp_routes" ? record.tcp_connection_tcp_routes
                                                               : static_cast<int>(record.automatic_fs);
        QCOMPARE(value, read);
        QVERIFY(record.other_properties.empty());
    }

    void everyWriterStoresItsKeysInOrder() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        quorvel::InitialData servers;
        quorvel::InitialData::FinalServerEntry entry;
        entry.id = 7;
        entry.name = QStringLiteral("Frankfurt 1");
        entry.alias = "fra1";
        entry.group_alias = "fra";
        entry.country_code = "DE";
        servers.final_servers.append(entry);
        auto map = std::make_shared<quorvel::NetworkMap>(nullptr);
        map->init(servers);
        Login login({1});
        auto registry = fixture.registry(map);
        registry->load(login.factory, login.data, {});
        App* app = registry->find_app(1);
        QVERIFY(app != nullptr);

        quorvel::Region tokyo;
        tokyo.id = libquorvel::RegionID(5);
        tokyo.name = QStringLiteral("Tokyo");
        quorvel::Region default_region;
        default_region.name = QStringLiteral("Any");
        const std::vector<Row> no_community_server{{"community_server_id", "0"},
                                                   {"community_server_name", ""}};
        const auto with_reset = [&](std::vector<Row> rows) {
            rows.insert(rows.end(), no_community_server.begin(), no_community_server.end());
            return rows;
        };
        struct Case {
            const char* signal;
            std::function<void()> emit_it;
            std::vector<Row> stored;
        };
        const std::vector<Case> cases{
            {"enabled", [&] { emit app->enabled(); }, {{"enabled", "1"}}},
            {"disabled", [&] { emit app->disabled(); }, {{"enabled", "0"}}},
            {"tcp routes for tcp",
             [&] { emit app->tcp_routes_for_tcp_connection_changed(3); },
             {{"tcp_connection__tcp_routes", "3"}}},
            {"udp routes for tcp",
             [&] { emit app->udp_routes_for_tcp_connection_changed(1); },
             {{"tcp_connection__udp_routes", "1"}}},
            {"tcp routes for udp",
             [&] { emit app->tcp_routes_for_udp_connection_changed(2); },
             {{"udp_connection__tcp_routes", "2"}}},
            {"udp routes for udp",
             [&] { emit app->udp_routes_for_udp_connection_changed(4); },
             {{"udp_connection__udp_routes", "4"}}},
            {"icmp bridges", [&] { emit app->icmp_bridges_number_changed(2); }, {{"icmp_bridges", "2"}}},
            {"prefer local",
             [&] { emit app->prefer_local_bridges_changed(true); },
             {{"prefer_local_bridges", "1"}}},
            {"prefer ipv6",
             [&] { emit app->prefer_ipv6_routes_changed(false); },
             {{"prefer_ipv6_routes", "0"}}},
            {"launcher", [&] { emit app->proxify_launcher_changed(true); }, {{"proxify_launcher", "1"}}},
            {"static known", [&] { emit app->switched_to_static_fs(libquorvel::FinalServerID(7)); },
             with_reset({{"automatic_fs", "0"},
                         {"fs_group", "fra"},
                         {"fs_alias", "fra1"},
                         {"fs_name", "Frankfurt 1"},
                         {"fs_country", "DE"}})},
            {"static unknown", [&] { emit app->switched_to_static_fs(libquorvel::FinalServerID(99)); },
             with_reset({{"automatic_fs", "0"}})},
            {"continent", [&] { emit app->switched_to_dynamic_fs_continent(32); },
             with_reset({{"automatic_fs", "1"}, {"automatic_fs_continent", "OC"}})},
            {"no continent", [&] { emit app->switched_to_dynamic_fs_continent(3); },
             with_reset({{"automatic_fs", "1"}, {"automatic_fs_continent", ""}})},
            {"region", [&] { emit app->switched_to_dynamic_fs_region(tokyo); },
             with_reset({{"automatic_fs", "1"},
                         {"automatic_fs_region_id", "5"},
                         {"automatic_fs_region_name", "Tokyo"}})},
            {"default region", [&] { emit app->switched_to_dynamic_fs_region(default_region); },
             with_reset({{"automatic_fs", "1"},
                         {"automatic_fs_region_id", "0"},
                         {"automatic_fs_region_name", "Any"}})},
            {"community server",
             [&] { emit app->changed_community_server(libquorvel::CommunityServerID(12), "Clan"); },
             {{"community_server_id", "12"}, {"community_server_name", "Clan"}}},
            {"overlay", [&] { emit app->enable_overlay_changed(true); }, {{"overlay", "1"}}},
        };
        for (const auto& one : cases) {
            registry->reset_app(app->id());
            one.emit_it();
            QVERIFY2(fixture.rows(1) == one.stored, one.signal);
        }

        // A later automatic choice leaves no community server to win at the next start.
        registry->reset_app(app->id());
        emit app->changed_community_server(libquorvel::CommunityServerID(12), "Clan");
        emit app->switched_to_dynamic_fs_continent(32);
        const auto record = quorvel::read_app_preferences(*fixture.storage).at(app->id());
        QCOMPARE(record.community_server_id, 0);
        QVERIFY(record.automatic_fs);

        emit app->reset_done();
        QVERIFY(fixture.rows(1).empty());
    }

    void aFailingPerAppReadLosesOnlyThatApp() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        fixture.exec("CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT)");
        fixture.exec("INSERT INTO apps VALUES (1, 'overlay', '1'), (2, 'overlay', '1'), (2, 'enabled', '1'),"
                     " (1, 'enabled', '1')");
        const auto preferences = quorvel::read_app_preferences(*fixture.storage, [](std::int32_t id) {
            return id == 1 ? QStringLiteral("SELECT no_such_column FROM apps WHERE id=?")
                           : QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=?");
        });
        QCOMPARE(preferences.size(), std::size_t{1});
        QVERIFY(preferences.at(libquorvel::AppID(2)).overlay);
        QVERIFY(preferences.at(libquorvel::AppID(2)).enabled);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"Cannot request local settings for app 1"});
    }

    void aLogoutDuringLoadStopsBeforeTheNextDefinition() {
        AppsRegistryFixture fixture({"--proxify-tools", "FS 7"});
        QVERIFY(fixture.opened);
        Login login({50, 2});
        auto registry = fixture.registry();
        ChildWatcher watcher([&](QObject*) { fixture.app->setStatus(AppStatus::logout); });
        registry->installEventFilter(&watcher);
        registry->load(login.factory, login.data, {});

        QVERIFY(apps_registry_contains(log->texts(quorvel::LogLevel::debug),
                                       "[AppsRegistry] Loading apps interrupted"));
        QCOMPARE(registry->apps().size(), std::size_t{1}); // the Chrome app only, no tool app
        App* chrome = registry->find_app(50);
        QVERIFY(chrome != nullptr);
        QVERIFY(chrome->property("icmp_bridges").isNull());
        emit chrome->enabled(); // no writer
        QVERIFY(fixture.rows(50).empty());
        QVERIFY(!fixture.storage->state.oceania_migration_done.get().toBool());
    }

    void aCloseRequestStopsTheLoad() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        QTimer::singleShot(0, fixture.app.get(), [] { QCoreApplication::quit(); });
        fixture.app->exec();
        QVERIFY(fixture.app->isClosing());
        Login login({1});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, {});
        QVERIFY(registry->apps().empty());
        QVERIFY(!fixture.storage->state.oceania_migration_done.get().toBool());
    }

    void theFirstCompletedLoadSetsTheMigrationFlag() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        {
            Login login({1});
            auto registry = fixture.registry();
            QSignalSpy asia(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent);
            registry->load(login.factory, login.data, {});
            QCOMPARE(asia.size(), 0);
        }
        QVERIFY(fixture.storage->state.oceania_migration_done.get().toBool());

        // Later loads never look for Asia apps.
        quorvel::AppPreferences asia_choice;
        asia_choice.automatic_fs = true;
        asia_choice.automatic_continent = "AS";
        Login login({1});
        auto registry = fixture.registry();
        QSignalSpy asia(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent);
        registry->load(login.factory, login.data, {{libquorvel::AppID(1), asia_choice}});
        QCOMPARE(registry->find_app(1)->dynamic_fs_continent(), libquorvel::continent::asia);
        QCOMPARE(asia.size(), 0);
        QVERIFY(registry->pending_asia_app_ids().empty());
    }

    void twoAsiaAppsGiveOneSignalAndTwoPendingIds() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        quorvel::AppPreferences asia_choice;
        asia_choice.automatic_fs = true;
        asia_choice.automatic_continent = "AS";
        Login login({1, 2, 3});
        auto registry = fixture.registry();
        QSignalSpy asia(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent);
        registry->load(login.factory, login.data,
                       {{libquorvel::AppID(1), asia_choice}, {libquorvel::AppID(3), asia_choice}});
        QCOMPARE(asia.size(), 1);
        auto pending = registry->pending_asia_app_ids();
        std::sort(pending.begin(), pending.end());
        QCOMPARE(pending, (std::vector<libquorvel::AppID>{libquorvel::AppID(1), libquorvel::AppID(3)}));
        QVERIFY(fixture.storage->state.oceania_migration_done.get().toBool());
        // The choice was applied before the writers: nothing went back to the table.
        QVERIFY(fixture.rows(1).empty());
    }

    void toolAppsShareTheChromeAppsId() {
        AppsRegistryFixture fixture({"--proxify-tools", "FS 7"});
        QVERIFY(fixture.opened);
        Login login({50, 2});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, {});

        App* chrome = registry->find_app(50);
        QVERIFY(chrome != nullptr);
        QCOMPARE(chrome->name(), QStringLiteral("Chrome"));
        const QStringList names{"iperf", "iperf3", "curl", "dig", "UDPping", "Quorvel rpm"};
        const QStringList programs{"iperf", "iperf3", "curl", "dig", "udpping", "quorvel-rpm"};
        for (int i = 0; i < names.size(); ++i) {
            App* tool = registry->find_app(AppsRegistry::first_tool_key + i);
            QVERIFY(tool != nullptr);
            QVERIFY(tool != chrome);
            QCOMPARE(tool->name(), names[i]);
            QCOMPARE(tool->id().value, 50U);
            QVERIFY(tool->is_enabled());
            QCOMPARE(tool->static_fs_id(), std::optional(libquorvel::FinalServerID(7)));
            QVERIFY(tool->rules() != nullptr);
            QVERIFY(tool->executable_patterns().contains(programs[i].toStdU16String()));
        }
        QVERIFY(registry->find_app(AppsRegistry::first_tool_key + 6) == nullptr);

        // A tool app's change leaves the Chrome app's stored choices alone.
        registry->find_app(AppsRegistry::first_tool_key)->set_prefer_local_bridges(true);
        QVERIFY(fixture.rows(50).empty());
        chrome->set_prefer_local_bridges(true);
        QCOMPARE(fixture.rows(50), (std::vector<Row>{{"prefer_local_bridges", "1"}}));
    }

    void toolAppsNeedAKnownServerAndAHost_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("withChrome");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unknown server") << "Nowhere" << true << "Could not find FS: Nowhere";
        QTest::newRow("no Chrome app") << "FS 7" << false << "No app to host the tool apps";
    }
    void toolAppsNeedAKnownServerAndAHost() {
        QFETCH(QString, server);
        QFETCH(bool, withChrome);
        QFETCH(QString, warning);
        AppsRegistryFixture fixture({"--proxify-tools", server.toStdString()});
        QVERIFY(fixture.opened);
        Login login(withChrome ? std::initializer_list<std::uint32_t>{50}
                               : std::initializer_list<std::uint32_t>{1});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, {});
        QCOMPARE(registry->apps().size(), std::size_t{1});
        QCOMPARE(log->texts(quorvel::LogLevel::warning), std::vector<std::string>{warning.toStdString()});
    }

    void startNetworkMapOnceAndFailedRulesMakeNoApp() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        auto data = QSharedPointer<InitialData>::create();
        for (const std::uint32_t id : {1U, 2U, 3U}) {
            auto definition = apps_test::definition(id);
            // Two default statements with settings: the compilation fails.
            definition.rules_text =
                id == 2 ? QStringLiteral("default { tcp_bridges: 1; } default { udp_bridges: 2; }")
                        : QString();
            if (id == 1) {
                definition.rules_text = QStringLiteral("proxify udp { file: game.exe; }");
            }
            data->apps.append(definition);
        }
        QuorvelApp& app = *fixture.app;
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        QVERIFY(app.startNetworkMap(data));
        QVERIFY(app.networkMap() != nullptr);
        QVERIFY(app.appsRegistry() != nullptr);
        QVERIFY(!app.startNetworkMap(data));
        QVERIFY(loaded.wait(5000));

        AppsRegistry* registry = app.appsRegistry();
        QVERIFY(registry->find_app(1) != nullptr);
        QVERIFY(registry->find_app(1)->rules() != nullptr);
        QVERIFY(registry->find_app(2) == nullptr);
        QVERIFY(registry->find_app(3) != nullptr);
        const auto errors = log->texts(quorvel::LogLevel::error);
        QVERIFY(apps_registry_contains(errors, "Error parsing app #2 rules: Allow only one default rule"));
        QVERIFY(apps_registry_contains(errors, "Cannot construct application #2 (Game 2)"));
        QVERIFY(apps_registry_contains(
            errors, "Error: Apps registry error - Cannot construct application #2 (Game 2)"));
    }

    void theNetworkMapTaskReadsTheStoreAndALogoutWaitsForIt() {
        AppsRegistryFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy started(&app, &QuorvelApp::started);
        app.init(fixture.storage.get());
        QVERIFY(started.wait(5000)); // the session the logout below renews
        fixture.exec("CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT)");
        fixture.exec("INSERT INTO apps VALUES (1, 'overlay', '1')");
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(apps_test::definition(1));
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);

        QVERIFY(app.startNetworkMap(data));
        app.logout(false);
        QVERIFY(app.appsRegistry() == nullptr);
        QVERIFY(app.networkMap() == nullptr);
        QTest::qWait(100);
        QCOMPARE(loaded.size(), 0); // the dropped registry's apps are not loaded

        QVERIFY(app.startNetworkMap(data));
        QVERIFY(loaded.wait(5000));
        App* game = app.appsRegistry()->find_app(1);
        QVERIFY(game != nullptr);
        QVERIFY(game->overlay_enabled());
        game->set_overlay_enabled(false);
        QCOMPARE(fixture.rows(1), (std::vector<Row>{{"overlay", "0"}}));
    }

    void withoutStoredChoiceAnAppWithServersIsResetAndOneWithoutKeepsItsChoice() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        // The app without allowed final servers is put into a choice while its stored properties
        // are applied; the other one too, which the final-server step then resets.
        Login login({1, 2}, {7}, [](quorvel::AppDefinition& definition) {
            if (definition.id.value == 2) {
                definition.final_servers.clear();
            }
        });
        quorvel::AppPreferences marker;
        marker.other_properties.emplace_back(QStringLiteral("asia"), QStringLiteral("1"));
        auto registry = fixture.registry();
        AsiaChooser chooser;
        registry->installEventFilter(&chooser);
        registry->load(login.factory, login.data,
                       {{libquorvel::AppID(1), marker}, {libquorvel::AppID(2), marker}});

        App* with_servers = registry->find_app(1);
        App* without = registry->find_app(2);
        for (App* app : {with_servers, without}) {
            QVERIFY(!app->overlay_enabled());
            QVERIFY(!app->prefer_local_bridges());
            QVERIFY(!app->prefer_ipv6_routes());
            QVERIFY(!app->proxify_launcher());
            QVERIFY(!app->is_enabled());
        }
        QCOMPARE(with_servers->route_selection_method(), App::RouteSelectionMethod::none);
        QCOMPARE(without->dynamic_fs_continent(), libquorvel::continent::asia);
        QCOMPARE(with_servers->tcp_routes_for_tcp_connection(), without->tcp_routes_for_tcp_connection());
        QCOMPARE(with_servers->udp_routes_for_udp_connection(), without->udp_routes_for_udp_connection());
        QVERIFY(fixture.rows(1).empty()); // applied before the writers
    }

    void storedFinalServerChoiceIsResolved() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        fixture.storage->state.oceania_migration_done.set(true);
        using Method = App::RouteSelectionMethod;
        using Prefs = quorvel::AppPreferences;
        struct Case {
            const char* name;
            std::function<void(Prefs&)> stored;
            Method method;
            std::uint32_t static_fs = 0;
            int continent = -1;                                       // -1: not checked
            std::vector<std::pair<std::string, std::string>> regions; // app_region_not_found
            std::vector<std::string> community_servers;               // app_community_server_not_found
            std::pair<quorvel::LogLevel, std::string> line{quorvel::LogLevel::debug,
                                                           ""}; // empty: not checked
            bool enabled = false;
            bool with_regions = false;
        };
        const auto debug = quorvel::LogLevel::debug;
        const auto error = quorvel::LogLevel::error;
        const auto warning = quorvel::LogLevel::warning;
        const std::vector<Case> cases{
            {"community server 0 is none",
             [](Prefs& p) {
                 p.community_server_name = "Clan";
                 p.fs_alias = "fs8";
             },
             Method::static_fs, 8},
            {"negative community server is none",
             [](Prefs& p) {
                 p.community_server_id = -3;
                 p.community_server_name = "Clan";
                 p.fs_alias = "fs8";
             },
             Method::static_fs, 8},
            {"gone community server wins, named",
             [](Prefs& p) {
                 p.community_server_id = 12;
                 p.community_server_name = "Clan";
                 p.automatic_fs = true;
                 p.automatic_continent = "OC";
                 p.fs_alias = "fs8";
             },
             Method::none,
             0,
             -1,
             {},
             {"Clan"}},
            {"gone community server wins, unnamed",
             [](Prefs& p) {
                 p.community_server_id = 12;
                 p.fs_alias = "fs8";
             },
             Method::none},
            {"continent OC",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_continent = "OC";
             },
             Method::dynamic_fs,
             0,
             32,
             {},
             {},
             {debug, "[App #1] Use automatic FS continent OC"}},
            {"continent oc",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_continent = "oc";
             },
             Method::dynamic_fs,
             0,
             0,
             {},
             {},
             {error, "[App #1] Cannot parse FS continent alias \"oc\""}},
            {"continent O",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_continent = "O";
             },
             Method::dynamic_fs,
             0,
             0,
             {},
             {},
             {error, "[App #1] Cannot parse FS continent alias \"O\""}},
            {"continent OCE",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_continent = "OCE";
             },
             Method::dynamic_fs,
             0,
             0,
             {},
             {},
             {error, "[App #1] Cannot parse FS continent alias \"OCE\""}},
            {"region found",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_region_id = 5;
             },
             Method::dynamic_fs,
             0,
             -1,
             {},
             {},
             {},
             false,
             true},
            {"region gone, named",
             [](Prefs& p) {
                 p.automatic_fs = true;
                 p.automatic_region_id = 6;
                 p.automatic_region_name = "Seoul";
             },
             Method::none,
             0,
             -1,
             {{"Seoul", ""}},
             {},
             {error, "Trying to set an unknown region: 6"},
             false,
             true},
            {"group beats alias",
             [](Prefs& p) {
                 p.fs_group = "fra";
                 p.fs_alias = "fs8";
             },
             Method::static_fs, 7},
            {"unmatched group falls through to alias",
             [](Prefs& p) {
                 p.fs_group = "ams";
                 p.fs_alias = "fs8";
             },
             Method::static_fs,
             8,
             -1,
             {},
             {},
             {warning, "No FS-group \"ams\" for app #1"}},
            {"enabled, alias not allowed",
             [](Prefs& p) {
                 p.enabled = true;
                 p.fs_alias = "fs9";
                 p.fs_name = "Old";
                 p.fs_country = "US";
             },
             Method::none,
             0,
             -1,
             {{"FS 9", "NL"}},
             {},
             {debug, "App is enabled: Game 1 (1)"}},
            {"disabled, alias not allowed", [](Prefs& p) { p.fs_alias = "fs9"; }, Method::none},
            {"enabled, alias gone",
             [](Prefs& p) {
                 p.enabled = true;
                 p.fs_alias = "fs99";
                 p.fs_name = "Old";
                 p.fs_country = "US";
             },
             Method::none,
             0,
             -1,
             {{"Old", "US"}},
             {},
             {warning, "No FS \"fs99\" for app #1"}},
            {"enabled, alias found",
             [](Prefs& p) {
                 p.enabled = true;
                 p.fs_alias = "fs8";
             },
             Method::static_fs,
             8,
             -1,
             {},
             {},
             {debug, "App is enabled: Game 1 (1)"},
             true},
        };
        for (const auto& one : cases) {
            log->clear();
            Login login({1}, {7, 8}, [&](quorvel::AppDefinition& definition) {
                if (one.with_regions) {
                    definition.regions.push_back({libquorvel::RegionID(5),
                                                  QStringLiteral("Tokyo"),
                                                  libquorvel::continent::asia,
                                                  {libquorvel::FinalServerID(7)},
                                                  {}});
                }
            });
            Prefs record;
            one.stored(record);
            auto registry = fixture.registry(grouped_servers());
            QSignalSpy regions(registry.get(), &AppsRegistry::app_region_not_found);
            QSignalSpy servers(registry.get(), &AppsRegistry::app_community_server_not_found);
            registry->load(login.factory, login.data, {{libquorvel::AppID(1), record}});
            App* app = registry->find_app(1);
            QVERIFY2(app->route_selection_method() == one.method, one.name);
            if (one.static_fs != 0) {
                QVERIFY2(app->static_fs_id() == std::optional(libquorvel::FinalServerID(one.static_fs)),
                         one.name);
            }
            if (one.continent >= 0) {
                QVERIFY2(app->dynamic_fs_continent() == one.continent, one.name);
            }
            if (one.with_regions && one.method == Method::dynamic_fs) {
                QVERIFY2(app->dynamic_fs_region_id() == std::optional(libquorvel::RegionID(5)), one.name);
            }
            std::vector<std::pair<std::string, std::string>> region_args;
            for (const auto& args : regions) {
                QVERIFY2(args.at(0).value<App*>() == app, one.name);
                region_args.emplace_back(args.at(1).value<std::string>(), args.at(2).value<std::string>());
            }
            QVERIFY2(region_args == one.regions, one.name);
            std::vector<std::string> server_names;
            for (const auto& args : servers) {
                server_names.push_back(args.at(1).value<std::string>());
            }
            QVERIFY2(server_names == one.community_servers, one.name);
            if (!one.line.second.empty()) {
                QVERIFY2(apps_registry_contains(log->texts(one.line.first), one.line.second), one.name);
            }
            QVERIFY2(app->is_enabled() == one.enabled, one.name);
            // A server outside the allowed ones is dropped by the registry, never offered to the app.
            QVERIFY2(!apps_registry_contains(log->texts(error), "[App #1] FS #9 is not allowed"), one.name);
        }
    }

    void storedRouteCountsAreClamped() {
#if defined(QUORVEL_THREAD_SANITIZER)
        // The service stand-in is started from a process that has run threads, which
        // ThreadSanitizer's runtime does not support; the registry's threads are checked by the
        // other cases.
        QSKIP_IN_THIS_BUILD("a child process of a threaded program cannot start under ThreadSanitizer");
#endif
        // The routes of a game are configurable; the library gives its records only to a session.
        const apps_test::ServiceStandIn service;
        std::shared_ptr<const libquorvel::App> delivered;
        {
            const apps_test::LibrarySession session(service);
            delivered = session.first_delivered_app();
        }
        QVERIFY(delivered);
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        fixture.storage->state.oceania_migration_done.set(true);
        using Counts = std::array<int, 4>; // TCP connections: TCP, UDP; UDP connections: TCP, UDP
        const auto load = [&](bool configurable, Counts stored) {
            Login login({1}, {7}, [&](quorvel::AppDefinition& definition) {
                definition.library_app = apps_test::library_app(*delivered, configurable, true, true, false);
            });
            quorvel::AppPreferences record;
            record.tcp_connection_tcp_routes = stored[0];
            record.tcp_connection_udp_routes = stored[1];
            record.udp_connection_tcp_routes = stored[2];
            record.udp_connection_udp_routes = stored[3];
            auto registry = fixture.registry();
            registry->load(login.factory, login.data, {{libquorvel::AppID(1), record}});
            const App* app = registry->find_app(1);
            return Counts{app->tcp_routes_for_tcp_connection(), app->udp_routes_for_tcp_connection(),
                          app->tcp_routes_for_udp_connection(), app->udp_routes_for_udp_connection()};
        };
        const Counts defaults = load(true, {0, 0, 0, 0});
        QCOMPARE(load(true, {5, 0, 0, 0}), (Counts{4, 0, defaults[2], defaults[3]}));
        QCOMPARE(load(true, {3, 3, 3, 3}), (Counts{3, 1, 1, 3}));
        QCOMPARE(load(true, {0, 0, 0, 9}), (Counts{defaults[0], defaults[1], 0, 4}));
        QCOMPARE(load(false, {3, 1, 1, 3}), load(false, {0, 0, 0, 0}));
        QVERIFY(log->texts(quorvel::LogLevel::error).empty());

        QCOMPARE(load(true, {2, -1, 0, 0}), defaults);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{
                     "[App #1] Bad TCP-connection routes number in user preferences (2+-1), use default"});
        log->clear();
        QCOMPARE(load(true, {0, 0, -2, 1}), defaults);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{
                     "[App #1] Bad UDP-connection routes number in user preferences (-2+1), use default"});
    }

    void communityServersJoinTheirApps() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        Login login({1});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data, {});
        QVERIFY(!apps_registry_contains(log->texts(quorvel::LogLevel::debug),
                                        "[AppsRegistry] Loading community servers..."));

        const std::string rules = "proxify udp { file: server.exe; }";
        registry->add_community_servers(
            {community_server(1, 1, rules), community_server(2, 99, rules),
             community_server(3, 1, "default { tcp_bridges: 1; } default { udp_bridges: 2; }"),
             community_server(1, 1, "proxify udp { file: other.exe; }"), community_server(4, 1, rules)},
            login.data);
        App* app = registry->find_app(1);
        for (const std::uint32_t id : {1U, 4U}) {
            const auto server = registry->find_community_server(libquorvel::CommunityServerID(id));
            QVERIFY(server != nullptr);
            QCOMPARE(server->app, app);
            QVERIFY(server->rules != nullptr && !server->rules->empty());
        }
        QCOMPARE(registry->find_community_server(libquorvel::CommunityServerID(1))->rule_text, rules);
        QVERIFY(!registry->find_community_server(libquorvel::CommunityServerID(2)));
        QVERIFY(!registry->find_community_server(libquorvel::CommunityServerID(3)));
        QCOMPARE(app->community_servers().size(), std::size_t{2});
        QVERIFY(app->executable_patterns().contains(u"server.exe"));
        QVERIFY(!app->executable_patterns().contains(u"other.exe"));
        QCOMPARE(
            log->texts(quorvel::LogLevel::warning),
            (std::vector<std::string>{"[AppsRegistry] Ignoring community server #2 due to unknown app #99",
                                      "[AppsRegistry] Ignoring duplicate community server #1"}));
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{
                     "[AppsRegistry] Invalid community server 3 rules: Allow only one default rule"});
        const auto debug = log->texts(quorvel::LogLevel::debug);
        QVERIFY(apps_registry_contains(
            debug, "[AppsRegistry] Loading community server: #4 (Server 4) - app 1 (Game 1)"));
        QCOMPARE(debug.back(), std::string("[AppsRegistry] Loading community servers done"));
        // A server the app has can be chosen.
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(4)));
    }

    void asiaAppsMoveToOceaniaOnce() {
        AppsRegistryFixture fixture;
        QVERIFY(fixture.opened);
        RecordingController controller;
        quorvel::AppPreferences asia;
        asia.automatic_fs = true;
        asia.automatic_continent = "AS";
        quorvel::AppPreferences asia_on = asia;
        asia_on.enabled = true;

        // A switched-off app moves without a route ping.
        {
            Login login({1});
            auto registry = fixture.registry();
            registry->load(login.factory, login.data, {{libquorvel::AppID(1), asia}});
            registry->migrate_asia_to_oceania();
            QCOMPARE(registry->find_app(1)->dynamic_fs_continent(), libquorvel::continent::oceania);
            QVERIFY(controller.requests.empty());
        }

        fixture.storage->state.oceania_migration_done.set(false);
        Login login({1, 2});
        auto registry = fixture.registry();
        registry->load(login.factory, login.data,
                       {{libquorvel::AppID(1), asia}, {libquorvel::AppID(2), asia_on}});
        QVERIFY(registry->find_app(2)->is_enabled());
        log->clear();
        registry->migrate_asia_to_oceania();
        for (const std::int32_t id : {1, 2}) {
            QCOMPARE(registry->find_app(id)->dynamic_fs_continent(), libquorvel::continent::oceania);
        }
        QCOMPARE(controller.requests, (std::vector<RecordingController::Request>{
                                          {quorvel::RoutesOptimizationReason::Initial, {}, 1}}));
        const auto stored = quorvel::read_app_preferences(*fixture.storage).at(libquorvel::AppID(2));
        QVERIFY(stored.automatic_fs);
        QCOMPARE(stored.automatic_continent, std::string("OC"));
        const auto info = log->texts(quorvel::LogLevel::info);
        QVERIFY(apps_registry_contains(info, "[AppsRegistry] Migrating semi-auto apps from Asia to Oceania"));
        QVERIFY(
            apps_registry_contains(info, "[AppsRegistry] Migrating App #2 (Game 2) from Asia to Oceania"));
        QVERIFY(registry->pending_asia_app_ids().empty());

        log->clear();
        registry->migrate_asia_to_oceania();
        QCOMPARE(controller.requests.size(), std::size_t{1});
        QVERIFY(log->texts(quorvel::LogLevel::info).empty());
    }

    void continentCodesRoundTrip() {
        for (const libquorvel::Continents bit : {1, 2, 4, 8, 16, 32}) {
            const std::string code = quorvel::continent_code(bit);
            QCOMPARE(code.size(), std::size_t{2});
            QCOMPARE(quorvel::parse_continent_code(code), bit);
        }
        QCOMPARE(quorvel::continent_code(0), std::string());
        QCOMPARE(quorvel::continent_code(3), std::string());
        QCOMPARE(quorvel::continent_code(64), std::string());
        for (const char* text : {"", "oc", "O", "OCE", "Oc", "XX", " OC"}) {
            QCOMPARE(quorvel::parse_continent_code(text), libquorvel::Continents{0});
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AppsRegistryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_apps_registry.moc"

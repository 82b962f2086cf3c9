#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/region.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/region_list.h"
#include "client/login/account.h"
#include "client/login/network_map_controller.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using quorvel::App;
using quorvel::GamePageController;
using quorvel::Region;
using quorvel::RegionPing;

namespace {

// Every line the client logs while the test runs.
class RecordingWriter : public quorvel::Log::Writer {
public:
    void write(quorvel::LogLevel, const std::string& text) override {
        const std::lock_guard lock(mutex);
        lines.push_back(text);
    }
    int count(const std::string& part) {
        const std::lock_guard lock(mutex);
        int found = 0;
        for (const auto& line : lines) {
            found += line.find(part) != std::string::npos ? 1 : 0;
        }
        return found;
    }
    void clear() {
        const std::lock_guard lock(mutex);
        lines.clear();
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// A region of one final server and one datacenter with the service's ping between them.
struct RegionSpec {
    std::uint32_t id;
    const char* name;
    std::uint32_t fs;
    std::optional<std::uint32_t> datacenter_ping;
};

std::shared_ptr<Region> region(std::optional<std::uint32_t> id, const char* name,
                               std::uint8_t continent = 0) {
    auto record = std::make_shared<Region>();
    if (id) {
        record->id = libquorvel::RegionID(*id);
    }
    record->name = QString::fromLatin1(name);
    record->continent = continent;
    return record;
}

QStringList names(const QJsonArray& list) {
    QStringList result;
    for (const auto& entry : list) {
        result << entry.toObject().value(QStringLiteral("name")).toString();
    }
    return result;
}

// The routing library's route pings as a pass sees them, per final server; a server without one
// has no route. Each answer takes `delay_ms`.
struct FakeRoutePings {
    std::map<std::uint32_t, std::int32_t> pings;
    std::atomic<int> delay_ms{0};
    std::atomic<int> calls{0};

    std::optional<std::int32_t> estimate(libquorvel::FinalServerID id) {
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms.load()));
        const auto found = pings.find(id.value);
        return found == pings.end() ? std::nullopt : std::optional(found->second);
    }
};

// A network map controller whose runs never start: the case completes them itself.
class FakeNetworkMap : public quorvel::NetworkMapController {
public:
    void schedule_ping_for_explicit_optimization(quorvel::RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags& /*continents*/,
                                                 unsigned long long /*attempt*/) override {
        reasons.push_back(reason);
    }
    void complete() { emit networkMapCompleted(true); }

    std::vector<quorvel::RoutesOptimizationReason> reasons;
};

// The settings database of a case that reads settings.
struct Storage {
    Storage() {
        QString error;
        QVERIFY(dir.isValid());
        QVERIFY2(settings.open(QDir(dir.path()), error), qPrintable(error));
    }
    QTemporaryDir dir;
    quorvel::DiskStorage settings;
};

struct Fixture {
    // Apps get the library's record only when one is given: without it they use neither TCP nor UDP.
    explicit Fixture(std::shared_ptr<const libquorvel::App> library_app_ = nullptr)
        : library_app(std::move(library_app_)) {
        quorvel::ControllerContext context;
        context.find_app = [this](std::int32_t id) -> App* {
            const auto found = apps.find(id);
            return found == apps.end() ? nullptr : found->second.get();
        };
        context.apps_ready = [this] { return apps_ready; };
        context.account = [this] { return account; };
        context.storage = [this]() -> quorvel::DiskStorage* {
            return storage ? &storage->settings : nullptr;
        };
        context.network_map_controller = [this]() -> quorvel::NetworkMapController* {
            return network_map_controller.get();
        };
        context.network_map = [this] { return map; };
        context.estimate_fs_ping = [pings = pings](const quorvel::NetworkMap&, const App&,
                                                   libquorvel::FinalServerID id) {
            return pings->estimate(id);
        };
        context.on_logged_out = [this](QObject*, std::function<void()> handler) {
            logged_out_handlers.push_back(std::move(handler));
        };
        controller = std::make_unique<GamePageController>(std::move(context));
    }
    ~Fixture() {
        controller.reset();
        apps.clear();
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // An app over TCP and UDP whose regions each hold one final server (European, id as given)
    // and one datacenter with the given ping from that server.
    App& add_app(std::uint32_t id, std::vector<RegionSpec> regions, bool uses_tcp = true,
                 bool uses_udp = true, std::vector<std::uint32_t> final_servers = {}) {
        auto spec = apps_test::definition(id);
        for (const auto fs : final_servers) {
            spec.final_servers.emplace_back(fs);
        }
        if (library_app) {
            spec.library_app = apps_test::library_app(*library_app, true, uses_tcp, uses_udp, false);
        }
        auto table = std::make_shared<quorvel::Datacenters>();
        for (const auto& entry : regions) {
            auto datacenter = apps_test::datacenter(static_cast<std::int32_t>(id * 100 + entry.id));
            if (entry.datacenter_ping) {
                datacenter->set_final_server_pings({{entry.fs, *entry.datacenter_ping}});
            }
            table->emplace(datacenter->id, datacenter);
            quorvel::AppDefinition::RegionDefinition definition;
            definition.id = libquorvel::RegionID(entry.id);
            definition.name = QString::fromLatin1(entry.name);
            definition.continent = 4;
            definition.final_servers = apps_test::fs_ids({static_cast<std::int32_t>(entry.fs)});
            definition.datacenters.push_back(datacenter->id);
            spec.regions.push_back(std::move(definition));
            spec.final_servers.emplace_back(entry.fs);
        }
        App::Services services;
        services.network_map = map;
        services.clock = [now = now] { return *now; };
        auto app = std::make_unique<App>(spec, table, std::nullopt, services);
        auto& result = *app;
        apps[static_cast<std::int32_t>(id)] = std::move(app);
        return result;
    }

    [[nodiscard]] QStringList regionNames() const { return names(controller->availableFsRegions()); }

    std::shared_ptr<const libquorvel::App> library_app;
    std::shared_ptr<const quorvel::NetworkMap> map =
        apps_test::network_map({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 4}, {21, 1}});
    std::shared_ptr<FakeRoutePings> pings = std::make_shared<FakeRoutePings>();
    std::shared_ptr<std::chrono::steady_clock::time_point> now =
        std::make_shared<std::chrono::steady_clock::time_point>();
    bool apps_ready = true;
    std::shared_ptr<const quorvel::Account> account;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<FakeNetworkMap> network_map_controller;
    std::map<std::int32_t, std::unique_ptr<App>> apps;
    // The page's own and its final-server list's.
    std::vector<std::function<void()>> logged_out_handlers;
    void logged_out() const {
        for (const auto& handler : logged_out_handlers) {
            handler();
        }
    }
    std::unique_ptr<GamePageController> controller;
};

// Brazil 35 ms, Chile unrouted, Dallas 20 ms, Austin with an unknown route ping.
const std::vector<RegionSpec> american_regions{
    {1, "Brazil", 1, 5},
    {2, "Chile", 2, 5},
    {3, "Dallas", 3, 5},
    {4, "Austin", 4, 5},
};
const std::map<std::uint32_t, std::int32_t> american_route_pings{{1, 30}, {3, 15}, {4, 1000}};

// Room for one estimate in progress on a busy machine, well under a whole pass.
constexpr int slow_estimate_ms = 300;

std::shared_ptr<RecordingWriter> log_writer() {
    static const auto writer = [] {
        auto created = std::make_shared<RecordingWriter>();
        quorvel::Log::create()->add_writer(created);
        return created;
    }();
    return writer;
}

// The controller's running timers: the session time's and the periodic routes ping's.
int runningTimers(const QObject& controller) {
    int running = 0;
    for (const auto* timer : controller.findChildren<QTimer*>()) {
        running += timer->isActive() ? 1 : 0;
    }
    return running;
}

// Switches the app on with a continent choice, as an earlier visit to its page would have.
void switchOn(App& app) {
    app.set_dynamic_fs_continent(4);
    app.enable();
    QVERIFY(app.is_enabled());
}

} // namespace

class GamePageControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log_writer(); }

    void init() {
        log_writer()->clear();
        libquorvel::LowerPingProtocols::m_user_protocols = libquorvel::LowerPingProtocols::automatic;
        libquorvel::LowerPingProtocols::m_remote_protocols = libquorvel::LowerPingProtocols::automatic;
    }

    void declaresThePagesProperties() {
        const char* const expected[] = {"appId",
                                        "appEnabled",
                                        "appSessionTime",
                                        "fsName",
                                        "fsContinent",
                                        "userLocation",
                                        "lastEstimatedPing",
                                        "hasRoute",
                                        "canApplyRoutes",
                                        "downloadFromQuorvelCDNisAvailable",
                                        "networkInterfaceListIndex",
                                        "routes",
                                        "enableApplyRoutes",
                                        "diagramVisible",
                                        "showEmptyState",
                                        "routeText",
                                        "continentSet",
                                        "worldwideSelectionAvailable",
                                        "continentSelectionAvailable",
                                        "regionSelectionAvailable",
                                        "ipv6RoutesAvailable",
                                        "proxifyLauncherAvailable",
                                        "autoFsContinent",
                                        "autoFsRegion",
                                        "communityServerId",
                                        "automaticFs",
                                        "fsSelectionController",
                                        "fsAvailable",
                                        "serverUnavailable",
                                        "availableFsRegions",
                                        "communityServers",
                                        "groupRegionsByContinent",
                                        "preferIPv6Routes",
                                        "preferLocalRoutes",
                                        "proxifyLauncher",
                                        "useSpecificGameServer",
                                        "gameServers",
                                        "selectedGameServerIndex",
                                        "downloadFromQuorvelCDN",
                                        "routesConfigurable",
                                        "supportsTcp",
                                        "numTcpRoutesForTcp",
                                        "numUdpRoutesForTcp",
                                        "minTcpRoutesForTcp",
                                        "maxTcpRoutesForTcp",
                                        "minUdpRoutesForTcp",
                                        "maxUdpRoutesForTcp",
                                        "supportsUdp",
                                        "numTcpRoutesForUdp",
                                        "numUdpRoutesForUdp",
                                        "minTcpRoutesForUdp",
                                        "maxTcpRoutesForUdp",
                                        "minUdpRoutesForUdp",
                                        "maxUdpRoutesForUdp",
                                        "supportsOverlay",
                                        "overlayEnabled"};
        const QMetaObject& meta = GamePageController::staticMetaObject;
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(std::size(expected)));
        for (int index = 0; index < static_cast<int>(std::size(expected)); ++index) {
            const QMetaProperty property = meta.property(meta.propertyOffset() + index);
            QCOMPARE(property.name(), expected[index]);
            QCOMPARE(property.isConstant(), !property.hasNotifySignal());
        }
        QVERIFY(meta.property(meta.indexOfProperty("fsSelectionController")).isConstant());
        QVERIFY(meta.property(meta.indexOfProperty("maxUdpRoutesForUdp")).isConstant());
    }

    void startsWithoutAnApp() {
        Fixture fixture;
        auto& controller = *fixture.controller;
        QCOMPARE(controller.appId(), -1);
        QCOMPARE(controller.numTcpRoutesForTcp(), 0);
        QCOMPARE(controller.numUdpRoutesForTcp(), 0);
        QCOMPARE(controller.numTcpRoutesForUdp(), 0);
        QCOMPARE(controller.numUdpRoutesForUdp(), 0);
        QVERIFY(!controller.downloadFromQuorvelCDN());
        QVERIFY(!controller.overlayEnabled());
        QVERIFY(!controller.appEnabled());
        QVERIFY(!controller.supportsOverlay());
        QVERIFY(controller.automaticFs());
        QCOMPARE(controller.autoFsContinent(), QString());
        QCOMPARE(controller.autoFsRegion(), 0);
        QCOMPARE(controller.communityServerId(), 0u);
        QVERIFY(controller.fsSelectionController() != nullptr);
        QCOMPARE(controller.fsSelectionController()->parent(), &controller);
        const std::array<int, 8> bounds{controller.minTcpRoutesForTcp(), controller.maxTcpRoutesForTcp(),
                                        controller.minUdpRoutesForTcp(), controller.maxUdpRoutesForTcp(),
                                        controller.minTcpRoutesForUdp(), controller.maxTcpRoutesForUdp(),
                                        controller.minUdpRoutesForUdp(), controller.maxUdpRoutesForUdp()};
        QCOMPARE(bounds, (std::array<int, 8>{1, 4, 0, 3, 0, 3, 1, 4}));
        QVERIFY(controller.availableFsRegions().isEmpty());

        // Writing -1 without an app is no change at all.
        QSignalSpy app_id(&controller, &GamePageController::appIdChanged);
        controller.setAppId(-1);
        QCOMPARE(app_id.count(), 0);
    }

    void mockedDataChangesNothing() {
        Fixture fixture;
        auto& controller = *fixture.controller;
        const QMetaObject& meta = GamePageController::staticMetaObject;
        QVariantList before;
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            before << meta.property(index).read(&controller);
        }
        controller.loadMockedData();
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            QCOMPARE(meta.property(index).read(&controller), before[index - meta.propertyOffset()]);
        }
    }

    void routeCountsOfAProtocolTheAppDoesNotUseReadZero() {
#if defined(__SANITIZE_THREAD__)
        QSKIP("needs a record of the service stand-in, which cannot be started from a threaded process "
              "under ThreadSanitizer");
#else
        // A record the library delivered, copied with the flags the case needs.
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        const std::shared_ptr<const libquorvel::App> delivered = session.first_delivered_app();
        QVERIFY(delivered);
        Fixture fixture(delivered);
        auto& app = fixture.add_app(7, {}, false, true);
        QVERIFY(app.set_routes_for_udp_connections(1, 2));
        QVERIFY(app.set_routes_for_tcp_connections(2, 1));
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->appId(), 7);
        QVERIFY(!fixture.controller->supportsTcp());
        QVERIFY(fixture.controller->supportsUdp());
        QCOMPARE(fixture.controller->numTcpRoutesForTcp(), 0);
        QCOMPARE(fixture.controller->numUdpRoutesForTcp(), 0);
        QCOMPARE(fixture.controller->numTcpRoutesForUdp(), 1);
        QCOMPARE(fixture.controller->numUdpRoutesForUdp(), 2);
#endif
    }

    void overlayReadsOffWhileUnsupported() {
        Fixture fixture;
        auto& app = fixture.add_app(7, {});
        app.set_overlay_enabled(true);
        QVERIFY(app.overlay_enabled());
        fixture.controller->setAppId(7);
        QVERIFY(!fixture.controller->supportsOverlay());
        QVERIFY(!fixture.controller->overlayEnabled());
    }

    void sameValueWritesEmitNothing() {
        Fixture fixture;
        auto& app = fixture.add_app(7, {});
        fixture.controller->setAppId(7);
        auto& controller = *fixture.controller;
        QSignalSpy app_prefers_ipv6(&app, &App::prefer_ipv6_routes_changed);
        const std::vector<std::pair<const char*, QVariant>> writes{
            {"preferIPv6Routes", true},      {"preferLocalRoutes", true},    {"proxifyLauncher", true},
            {"useSpecificGameServer", true}, {"selectedGameServerIndex", 2}, {"networkInterfaceListIndex", 1},
        };
        for (const auto& [name, changed] : writes) {
            const QMetaProperty property =
                controller.metaObject()->property(controller.metaObject()->indexOfProperty(name));
            QSignalSpy notify(&controller, property.notifySignal());
            const QVariant original = property.read(&controller);
            QVERIFY2(property.write(&controller, original), name);
            QVERIFY2(notify.isEmpty(), name);
            QVERIFY2(property.write(&controller, changed), name);
            QCOMPARE(notify.count(), 1);
            QCOMPARE(notify.at(0).at(0), changed);
            QVERIFY2(property.write(&controller, changed), name);
            QCOMPARE(notify.count(), 1);
        }
        // The one real change reached the app; the repeated writes did not.
        QCOMPARE(app_prefers_ipv6.count(), 1);
        QVERIFY(app.prefer_ipv6_routes());
    }

    void ipv6TestRunsOnlyWhenBothVersionsMayBeUsed_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("remote");
        QTest::addColumn<bool>("connectivity");
        QTest::newRow("both automatic") << 0 << 0 << true;
        QTest::newRow("user both") << 2 << 1 << true;
        QTest::newRow("user IPv4 only wins over the service") << 1 << 2 << false;
        QTest::newRow("service IPv4 only while the user is automatic") << 0 << 1 << false;
        QTest::newRow("service both") << 0 << 2 << true;
    }
    void ipv6TestRunsOnlyWhenBothVersionsMayBeUsed() {
        QFETCH(int, user);
        QFETCH(int, remote);
        QFETCH(bool, connectivity);
        libquorvel::LowerPingProtocols::m_user_protocols =
            static_cast<libquorvel::LowerPingProtocols::Code>(user);
        libquorvel::LowerPingProtocols::m_remote_protocols =
            static_cast<libquorvel::LowerPingProtocols::Code>(remote);
        Fixture fixture;
        QCOMPARE(fixture.controller->ipv6Connectivity(), connectivity);
        fixture.add_app(7, {});
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->ipv6RoutesAvailable(), connectivity);
    }

    void continentCodes_data() {
        QTest::addColumn<int>("continent");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("none") << 0 << "" << -1;
        QTest::newRow("North America") << 1 << "NA" << 0;
        QTest::newRow("South America") << 2 << "SA" << 1;
        QTest::newRow("Europe") << 4 << "EU" << 2;
        QTest::newRow("Asia") << 8 << "AS" << 3;
        QTest::newRow("Africa") << 16 << "AF" << 4;
        QTest::newRow("Oceania") << 32 << "OC" << 5;
        QTest::newRow("two bits") << 3 << "" << -1;
        QTest::newRow("beyond the six") << 64 << "" << -1;
    }
    void continentCodes() {
        QFETCH(int, continent);
        QFETCH(QString, code);
        QFETCH(int, index);
        const auto bit = static_cast<libquorvel::Continents>(continent);
        QCOMPARE(QString::fromStdString(quorvel::continent_code(bit)), code);
        log_writer()->clear();
        const auto checked = quorvel::checked_continent_index(bit, "test");
        if (index < 0) {
            QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)quorvel::continent_index(bit));
            QVERIFY(!checked);
            QCOMPARE(log_writer()->count("Unknown continent code."), 1);
        } else {
            QCOMPARE(quorvel::continent_index(bit), static_cast<std::size_t>(index));
            QCOMPARE(checked, std::optional<std::size_t>(index));
            QCOMPARE(log_writer()->count("Unknown continent code."), 0);
        }
    }

    void defaultRegionJson() {
        QCOMPARE(Region().toJson(), (QJsonObject{{"id", 0}, {"name", ""}, {"continent", ""}}));
    }

    void regionListOrder() {
        std::vector<RegionPing> list{
            {region(1, "Brazil", 2), 35},
            {region(2, "Chile", 2), std::nullopt},
            {region(3, "Dallas", 1), 20},
            {region(std::nullopt, "Austin", 1), std::nullopt},
        };
        quorvel::sort_region_pings(list);
        const QJsonArray json = quorvel::region_pings_json(list);
        QCOMPARE(names(json), (QStringList{"Dallas", "Brazil", "Austin", "Chile"}));
        QCOMPARE(json.at(0).toObject(), (QJsonObject{{"id", 3},
                                                     {"name", "Dallas"},
                                                     {"continent", "NA"},
                                                     {"ping", 20},
                                                     {"isUpdatePingButton", false}}));
        QCOMPARE(json.at(2).toObject(), (QJsonObject{{"id", 0},
                                                     {"name", "Austin"},
                                                     {"continent", "NA"},
                                                     {"ping", 0},
                                                     {"isUpdatePingButton", true}}));
    }

    void regionEstimate_data() {
        QTest::addColumn<QList<int>>("routePings"); // per final server 1 and 2, -1 for none
        QTest::addColumn<QList<int>>(
            "datacenterPings");            // from server 1 and 2 at the one datacenter, -1 for none
        QTest::addColumn<int>("expected"); // -1 for no estimate
        QTest::newRow("best pair") << QList<int>{30, 10} << QList<int>{5, 40} << 35;
        QTest::newRow("no route") << QList<int>{-1, -1} << QList<int>{5, 5} << -1;
        QTest::newRow("unknown route ping") << QList<int>{1000, -1} << QList<int>{5, 5} << -1;
        QTest::newRow("unknown datacenter ping") << QList<int>{30, 40} << QList<int>{1000, 7} << 47;
        QTest::newRow("routed but no datacenter ping") << QList<int>{30, 40} << QList<int>{-1, -1} << -1;
    }
    void regionEstimate() {
        QFETCH(QList<int>, routePings);
        QFETCH(QList<int>, datacenterPings);
        QFETCH(int, expected);
        Region record;
        quorvel::Datacenter::FinalServerPings from_servers;
        const auto map = apps_test::network_map({{1, 4}, {2, 4}});
        for (std::uint32_t id = 1; id <= 2; ++id) {
            record.final_servers.push_back(map->find_fs(libquorvel::FinalServerID(id)));
            if (datacenterPings[static_cast<int>(id - 1)] >= 0) {
                from_servers.emplace_back(id, datacenterPings[static_cast<int>(id - 1)]);
            }
        }
        auto datacenter = apps_test::datacenter(9);
        datacenter->set_final_server_pings(from_servers);
        record.datacenters.push_back(datacenter);
        const auto estimate = quorvel::estimate_region_ping(record, [&](const quorvel::FinalServer& server) {
            const int ping = routePings[static_cast<int>(server.id.value - 1)];
            return ping < 0 ? std::nullopt : std::optional<std::int32_t>(ping);
        });
        QCOMPARE(estimate, expected < 0 ? std::nullopt : std::optional<std::int32_t>(expected));
    }

    void regionsAreListedMeasuredFirst() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QVERIFY(fixture.controller->regionSelectionAvailable());
        // Before the pass: by name, none measured.
        QCOMPARE(fixture.regionNames(), (QStringList{"Austin", "Brazil", "Chile", "Dallas"}));
        QTRY_COMPARE(fixture.regionNames(), (QStringList{"Dallas", "Brazil", "Austin", "Chile"}));
        QCOMPARE(fixture.controller->availableFsRegions().at(1).toObject().value("ping").toInt(), 35);
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
    }

    void continentAvailability_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("available");
        QTest::newRow("Europe") << "EU" << true;
        QTest::newRow("North America") << "NA" << true;
        QTest::newRow("Asia") << "AS" << false;
        QTest::newRow("lower case") << "eu" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("unknown") << "XX" << false;
    }
    void continentAvailability() {
        QFETCH(QString, code);
        QFETCH(bool, available);
        Fixture fixture;
        fixture.add_app(7, {{1, "Paris", 1, 5}, {2, "Texas", 21, 5}});
        QVERIFY(!fixture.controller->isContinentAvailable(code));
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->isContinentAvailable(code), available);
    }

    void aSecondPassJoinsTheFinishedFirst() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.add_app(7, american_regions);
        fixture.add_app(8, {{11, "Madrid", 11, 3}});
        fixture.pings->pings[11] = 4;
        fixture.controller->setAppId(7);
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
        // The finished pass keeps its flag: the next start stops and joins it before its own.
        fixture.controller->setAppId(8);
        QCOMPARE(log_writer()->count("[GamePage] Stop custom regions pings update"), 1);
        QCOMPARE(log_writer()->count("[GamePage] Start custom regions pings update"), 2);
        QTRY_COMPARE(fixture.regionNames(), QStringList{"Madrid"});
        QTRY_COMPARE(fixture.controller->availableFsRegions().at(0).toObject().value("ping").toInt(), 7);
    }

    void leavingTheAppMidPassPostsNothing() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        const QStringList unmeasured{"Austin", "Brazil", "Chile", "Dallas"};
        QCOMPARE(fixture.regionNames(), unmeasured);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        QSignalSpy regions(fixture.controller.get(), &GamePageController::availableFsRegionsChanged);

        fixture.controller->setAppId(-1);
        QVERIFY(fixture.pings->calls.load() < 4);
        QTest::qWait(4 * slow_estimate_ms);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(regions.count(), 0);
        QCOMPARE(fixture.regionNames(), unmeasured);
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 0);
    }

    void anotherAppNeverSeesTheOldPassResults() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->pings[11] = 4;
        fixture.add_app(7, american_regions);
        fixture.add_app(8, {{11, "Madrid", 11, 3}});
        fixture.controller->setAppId(7);
        // The first pass may have posted already: its delivery must still be dropped.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fixture.controller->setAppId(8);
        QSignalSpy regions(fixture.controller.get(), &GamePageController::availableFsRegionsChanged);
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
        QCoreApplication::sendPostedEvents();
        for (const auto& emitted : regions) {
            QCOMPARE(names(emitted.at(0).toJsonArray()), QStringList{"Madrid"});
        }
        QCOMPARE(fixture.regionNames(), QStringList{"Madrid"});
    }

    void selectingAnApp_data() {
        QTest::addColumn<bool>("appsReady");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("appId");
        QTest::newRow("the same app") << true << 7 << "[GamePage] App not changed" << 7;
        QTest::newRow("an unknown app") << true << 9 << "App with id 9 not found" << 7;
        QTest::newRow("no apps registry") << false << 8 << "Apps not initialized" << 7;
    }
    void selectingAnApp() {
        QFETCH(bool, appsReady);
        QFETCH(int, second);
        QFETCH(QString, line);
        QFETCH(int, appId);
        Fixture fixture;
        auto& controller = *fixture.controller;
        fixture.add_app(7, {}, true, true, {1});
        fixture.add_app(8, {});
        QVERIFY(fixture.apps.at(7)->set_static_fs(libquorvel::FinalServerID(1)));
        controller.setAppId(7);
        QVERIFY(controller.pendingStaticServer() != nullptr);
        QCOMPARE(controller.fsName(), QStringLiteral("FS 1"));
        QCOMPARE(runningTimers(controller), 2);

        fixture.apps_ready = appsReady;
        log_writer()->clear();
        QSignalSpy app_id(&controller, &GamePageController::appIdChanged);
        controller.setAppId(second);
        QCOMPARE(log_writer()->count(line.toStdString()), 1);
        QCOMPARE(app_id.count(), 0);
        QCOMPARE(controller.appId(), appId);
        const bool tornDown = line.contains("not found");
        // Only a switch that got as far as the lookup has left the old app's state behind.
        QCOMPARE(controller.pendingStaticServer() == nullptr, tornDown);
        QCOMPARE(runningTimers(controller), tornDown ? 1 : 2);
    }

    void preLoadDecision_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("measured");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("preLoad");
        QTest::newRow("enabled app") << true << 0 << true << false;
        QTest::newRow("first map measured, smart optimisation off") << false << 31 << false << false;
        QTest::newRow("Oceania measured too") << false << 63 << false << true;
        QTest::newRow("smart optimisation on") << false << 31 << true << true;
        QTest::newRow("nothing measured yet") << false << 0 << false << true;
    }
    void preLoadDecision() {
        QFETCH(bool, enabled);
        QFETCH(int, measured);
        QFETCH(bool, smart);
        QFETCH(bool, preLoad);
        Fixture fixture;
        fixture.storage = std::make_unique<Storage>();
        fixture.storage->settings.routes.smart_optimization2.set(smart ? 1 : 0);
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        fixture.network_map_controller->set_measured_continents(static_cast<std::uint8_t>(measured));
        auto& app = fixture.add_app(7, {}, true, true, {1});
        if (enabled) {
            switchOn(app);
        }
        auto& controller = *fixture.controller;
        QSignalSpy loaded(&controller, &GamePageController::fsInfoLoaded);
        QSignalSpy counts(&controller, &GamePageController::numTcpRoutesForTcpChanged);
        controller.setAppId(7);
        // The app's own state is out at once either way.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(loaded.count(), preLoad ? 0 : 1);
        QCOMPARE(log_writer()->count("[GamePage] Performing pre-load network map"), preLoad ? 1 : 0);
        const std::vector<quorvel::RoutesOptimizationReason> asked =
            preLoad ? std::vector{quorvel::RoutesOptimizationReason::SelectionChanged}
                    : std::vector<quorvel::RoutesOptimizationReason>{};
        QCOMPARE(fixture.network_map_controller->reasons, asked);

        // The route choice is loaded once per selection, however many runs complete.
        fixture.network_map_controller->complete();
        fixture.network_map_controller->complete();
        QCOMPARE(loaded.count(), 1);
    }

    void selectionFlags_data() {
        QTest::addColumn<bool>("regions");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<int>("staticFs"); // 0 for none
        QTest::addColumn<bool>("worldwide");
        QTest::addColumn<bool>("continent");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("fsName");
        QTest::addColumn<QString>("fsContinent");
        QTest::newRow("regions") << true << QList<int>{} << 0 << true << false << true << ""
                                 << "";
        QTest::newRow("no regions, no servers, no choice")
            << false << QList<int>{} << 0 << false << false << false << ""
            << "";
        QTest::newRow("static server of the map")
            << false << QList<int>{1} << 1 << false << false << false << "FS 1"
            << "EU";
        QTest::newRow("static server the map no longer holds")
            << false << QList<int>{99} << 99 << false << false << false << ""
            << "";
    }
    void selectionFlags() {
        QFETCH(bool, regions);
        QFETCH(QList<int>, allowed);
        QFETCH(int, staticFs);
        QFETCH(bool, worldwide);
        QFETCH(bool, continent);
        QFETCH(bool, automatic);
        QFETCH(QString, fsName);
        QFETCH(QString, fsContinent);
        Fixture fixture;
        std::vector<std::uint32_t> servers(allowed.begin(), allowed.end());
        auto& app =
            fixture.add_app(7, regions ? american_regions : std::vector<RegionSpec>{}, true, true, servers);
        if (staticFs != 0) {
            QVERIFY(app.set_static_fs(libquorvel::FinalServerID(static_cast<std::uint32_t>(staticFs))));
        }
        auto& controller = *fixture.controller;
        QSignalSpy automatic_changed(&controller, &GamePageController::automaticFsChanged);
        QSignalSpy community(&controller, &GamePageController::communityServerIdChanged);
        controller.setAppId(7);
        QCOMPARE(controller.regionSelectionAvailable(), regions);
        QCOMPARE(controller.worldwideSelectionAvailable(), worldwide);
        QCOMPARE(controller.continentSelectionAvailable(), continent);
        QCOMPARE(controller.automaticFs(), automatic);
        QCOMPARE(automatic_changed.count(), 1);
        QCOMPARE(community.count(), 1);
        QCOMPARE(controller.communityServers(), QJsonArray());
        QCOMPARE(controller.fsName(), fsName);
        QCOMPARE(controller.fsContinent(), fsContinent);
        QCOMPARE(controller.pendingStaticServer() != nullptr, !fsName.isEmpty());
        QCOMPARE(controller.hasRoute(), staticFs != 0);
    }

    void completionsReachOnlyTheShownApp() {
        Fixture fixture;
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        auto& shown_first = fixture.add_app(7, american_regions);
        switchOn(shown_first);
        fixture.add_app(8, {{11, "Madrid", 11, 3}});
        auto& controller = *fixture.controller;
        auto& network_map = *fixture.network_map_controller;
        const auto passes = [] {
            return log_writer()->count("[GamePage] Start custom regions pings update");
        };

        controller.setAppId(7);
        QCOMPARE(passes(), 1);
        // A later run while the app is shown measures its regions again.
        network_map.complete();
        QCOMPARE(passes(), 2);

        // App 8 waits for its pre-load; the run that ends it is the first it sees, and app 7's
        // reaction, whose context is not deleted yet, must not run for it.
        QSignalSpy loaded(&controller, &GamePageController::fsInfoLoaded);
        controller.setAppId(8);
        QCOMPARE(loaded.count(), 0);
        network_map.complete();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(passes(), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        network_map.complete();
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(passes(), 4);
    }

    void appInfo_data() {
        QTest::addColumn<bool>("appsReady");
        QTest::addColumn<int>("appId");
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("line");
        QTest::newRow("known app") << true << 12
                                   << QJsonObject{{"appId", 12},
                                                  {"gameName", "Game 12"},
                                                  {"gameIcon", "image://appicon/12"},
                                                  {"category", "game"}}
                                   << "";
        QTest::newRow("unknown app") << true << 13 << QJsonObject{} << "App not found id: 13";
        QTest::newRow("no apps registry") << false << 12 << QJsonObject{} << "Apps not initialized";
    }
    void appInfo() {
        QFETCH(bool, appsReady);
        QFETCH(int, appId);
        QFETCH(QJsonObject, info);
        QFETCH(QString, line);
        Fixture fixture;
        fixture.add_app(12, {});
        fixture.apps_ready = appsReady;
        const QJsonObject answer = fixture.controller->getAppInfoById(appId);
        QCOMPARE(answer, info);
        if (!info.isEmpty()) {
            QVERIFY(answer.value("appId").isDouble());
        }
        if (!line.isEmpty()) {
            QCOMPARE(log_writer()->count(line.toStdString()), 1);
        }
        QCOMPARE(fixture.controller->appId(), -1);
    }

    void togglingTheApp() {
        Fixture fixture;
        auto& controller = *fixture.controller;
        controller.toggleApp(true); // no app: nothing to switch
        auto& app = fixture.add_app(7, {}, true, true, {1});
        controller.setAppId(7);
        QSignalSpy enabled(&controller, &GamePageController::appEnabledChanged);

        // Without a final-server choice the app refuses to go on.
        controller.toggleApp(true);
        QVERIFY(!app.is_enabled());
        QVERIFY(!controller.appEnabled());
        controller.toggleApp(false);
        QCOMPARE(enabled.count(), 0);

        QVERIFY(app.set_static_fs(libquorvel::FinalServerID(1)));
        controller.toggleApp(true);
        QVERIFY(app.is_enabled());
        controller.toggleApp(true);
        controller.toggleApp(false);
        QVERIFY(!app.is_enabled());
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), true);
        QCOMPARE(enabled.at(1).at(0).toBool(), false);
    }

    void sessionTime_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << 59 << "00:59";
        QTest::newRow("just under a day") << 86399 << "23:59:59";
        QTest::newRow("a day") << 86400 << "1 day+";
    }
    void sessionTime() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        Fixture fixture;
        auto& app = fixture.add_app(7, {});
        switchOn(app);
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->appSessionTime(), QString());
        QSignalSpy changed(fixture.controller.get(), &GamePageController::appSessionTimeChanged);
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        QCOMPARE(fixture.controller->appSessionTime(), QStringLiteral("00:00"));
        // A pause and a resume: the resumed session shows what it had at once.
        *fixture.now += std::chrono::seconds(seconds);
        app.pause_session();
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        QCOMPARE(fixture.controller->appSessionTime(), text);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), text);
    }

    void sessionTimeBetweenSessions() {
        Fixture fixture;
        auto& app = fixture.add_app(7, {});
        switchOn(app);
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        // Never a session: the ticks leave the text empty.
        QSignalSpy changed(&controller, &GamePageController::appSessionTimeChanged);
        QTest::qWait(GamePageController::session_time_interval_ms + 200);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(controller.appSessionTime(), QString());

        // A paused session keeps its total while the clock runs on.
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        *fixture.now += std::chrono::seconds(61);
        app.pause_session();
        *fixture.now += std::chrono::seconds(1000);
        QTRY_COMPARE(controller.appSessionTime(), QStringLiteral("01:01"));
        QTest::qWait(GamePageController::session_time_interval_ms + 200);
        QCOMPARE(controller.appSessionTime(), QStringLiteral("01:01"));

        // An ended session shows nothing.
        app.stop_session();
        QCOMPARE(controller.appSessionTime(), QString());
    }

    void selectionPublishesTheAppsState() {
        Fixture fixture;
        fixture.account =
            std::make_shared<quorvel::Account>(quorvel::Account{.country_code = "DE", .city = "Berlin"});
        auto& app = fixture.add_app(7, {});
        app.set_prefer_ipv6_routes(true);
        auto& controller = *fixture.controller;
        QSignalSpy location(&controller, &GamePageController::userLocationChanged);
        QSignalSpy prefers_ipv6(&controller, &GamePageController::preferIPv6RoutesChanged);
        QSignalSpy prefers_local(&controller, &GamePageController::preferLocalRoutesChanged);
        QSignalSpy servers(&controller, &GamePageController::gameServersChanged);
        controller.setAppId(7);
        QCOMPARE(controller.userLocation(), QStringLiteral("Berlin - DE"));
        QCOMPARE(location.count(), 1);
        // Announced even when unchanged.
        QCOMPARE(prefers_ipv6.count(), 1);
        QCOMPARE(prefers_local.count(), 1);
        QCOMPARE(servers.count(), 1);
        QVERIFY(controller.preferIPv6Routes());
        QVERIFY(app.prefer_ipv6_routes());
        QVERIFY(controller.gameServers().isEmpty());
    }

    void logoutStopsThePassAndDropsTheApp() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        QCOMPARE(fixture.logged_out_handlers.size(), 2u);
        QSignalSpy app_id(fixture.controller.get(), &GamePageController::appIdChanged);
        fixture.logged_out();
        QCOMPARE(app_id.count(), 1);
        QCOMPARE(app_id.at(0).at(0).toInt(), -1);
        QCOMPARE(fixture.controller->appId(), -1);
        QCOMPARE(runningTimers(*fixture.controller), 0);
        QVERIFY(fixture.pings->calls.load() < 4);
        // The login's apps may go now: nothing of the pass touches them any more.
        fixture.apps.clear();
        QTest::qWait(2 * slow_estimate_ms);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 0);
    }

    void destructionJoinsARunningPass() {
        Fixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        fixture.controller.reset();
        const int calls = fixture.pings->calls.load();
        QVERIFY(calls < 4);
        QTest::qWait(slow_estimate_ms);
        QCOMPARE(fixture.pings->calls.load(), calls);
    }
};

QTEST_GUILESS_MAIN(GamePageControllerTest)
#include "tst_game_page_controller.moc"

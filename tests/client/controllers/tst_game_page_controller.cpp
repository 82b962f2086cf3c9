/*
 * Exercises the game page's controller: selecting an app, choosing its final server, drawing and
 * applying routes, and measuring the pings of its regions. The fixture builds the controller from
 * callbacks that mostly read its own members, so a case changes the controller's surroundings by
 * changing those members. Region pings are answered on a pass's own thread, network map runs end
 * when a case says so, and route diagrams come from a scripted map. Many cases follow the work
 * through a shared log recorder, which is cleared before each of them.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/region.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/region_list.h"
#include "client/login/account.h"
#include "client/login/network_map_controller.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/overwatch_support.h"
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
class GamePageControllerRecordingWriter : public quorvel::Log::Writer {
public:
    void write(quorvel::LogLevel, const std::string& text) override {
        // The lock lets one thread log a line while the test counts on another.
        const std::lock_guard lock(mutex);
        lines.push_back(text);
    }
    int count(const std::string& part) {
        const std::lock_guard lock(mutex);
        int found = 0;
        for (const auto& line : lines) {
            // Counts lines that contain the text, not occurrences: a line holding it twice adds
            // one.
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
    // The final server's id, which has to be in the fixture's network map for the server to be
    // found there.
    std::uint32_t fs;
    // When empty, the datacenter gets no ping from that server at all, which differs from a ping
    // of 0.
    std::optional<std::uint32_t> datacenter_ping;
};

std::shared_ptr<Region> region(std::optional<std::uint32_t> id, const char* name,
                               std::uint8_t continent = 0) {
    auto record = std::make_shared<Region>();
    // Without an id the record keeps its unset one, which the list's JSON shows as 0.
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
        // An entry without a name gives an empty string, so the result has as many items as the
        // list.
        result << entry.toObject().value(QStringLiteral("name")).toString();
    }
    return result;
}

// The routing library's route pings as a pass sees them, per final server; a server without one
// has no route. Each answer takes `delay_ms`.
struct FakeRoutePings {
    // Not locked, so a case fills it before the selection that starts a pass.
    std::map<std::uint32_t, std::int32_t> pings;
    std::atomic<int> delay_ms{0};
    std::atomic<int> calls{0};

    std::optional<std::int32_t> estimate(libquorvel::FinalServerID id) {
        // Counted before the sleep, so a count of 1 means that a pass is in the middle of an
        // estimate. Servers without a route are counted as well.
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms.load()));
        const auto found = pings.find(id.value);
        return found == pings.end() ? std::nullopt : std::optional(found->second);
    }
};

// A network map controller whose runs never start: the case completes them itself.
class FakeNetworkMap : public quorvel::NetworkMapController {
public:
    // Records why a run was asked for and starts nothing. The cases compare the recorded reasons
    // to see how often, and for what, the page requested one.
    void schedule_ping_for_explicit_optimization(quorvel::RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags& /*continents*/,
                                                 unsigned long long /*attempt*/) override {
        reasons.push_back(reason);
    }
    // Emitted on the test's own thread, so directly connected reactions have run by the time this
    // returns and a case can check their effect on the next line.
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
    // Declared before the settings, so it is destroyed after them: the database goes before its
    // directory is removed.
    QTemporaryDir dir;
    quorvel::DiskStorage settings;
};

// Owns everything the controller borrows: apps, map, pings, storage and clock. Members start in
// the state most cases want; a case alters them before the call that should notice. The controller
// is declared last and reset first on destruction, since it refers to the rest.
struct GamePageControllerFixture {
    // Apps get the library's record only when one is given: without it they use neither TCP nor UDP.
    explicit GamePageControllerFixture(std::shared_ptr<const libquorvel::App> library_app_ = nullptr)
        : library_app(std::move(library_app_)) {
        rebuild();
    }

    // A new controller, with the network map's answers the case has scripted.
    void rebuild(GamePageController::RouteQueries queries = GamePageController::networkMapQueries()) {
        // The old controller goes before its logout handlers are dropped and before a new one
        // registers its own, so a later logout reaches just the new one. The apps stay, as the
        // fixture owns them.
        controller.reset();
        logged_out_handlers.clear();
        quorvel::ControllerContext context;
        context.find_community_server =
            [this](std::uint32_t id) -> std::shared_ptr<quorvel::CommunityServer> {
            // Looks through the servers of each app and returns the first with that id, or null
            // when no app has it.
            for (const auto& [app_id, app] : apps) {
                for (const auto& server : app->community_servers()) {
                    if (server->id.value == id) {
                        return server;
                    }
                }
            }
            return nullptr;
        };
        context.add_recent_app = [this](App* app) {
            recent_apps.push_back(static_cast<int>(app->id().value));
        };
        context.proxy_running = [this] { return proxy_running; };
        context.overlay_supports_app = [this](const App&) { return overlay_offered; };
        // Rows and the multi-internet switch are tied together: filling the list turns the feature
        // on.
        context.multi_internet_enabled = [this] { return !interface_rows.empty(); };
        context.network_interface_row = [this](int row) {
            // A row outside the list is answered with the no_row kind rather than an error. With
            // two rows, index 4 gives no_row, which is how a case presents an index that has
            // become stale.
            return row >= 0 && row < static_cast<int>(interface_rows.size())
                       ? interface_rows[static_cast<std::size_t>(row)]
                       : quorvel::NetworkInterfaceRow{quorvel::NetworkInterfaceRow::Kind::no_row, {}};
        };
        context.find_app = [this](std::int32_t id) -> App* {
            // An unknown id gives null, which the controller has to tell apart from a registry
            // that is not ready yet.
            const auto found = apps.find(id);
            return found == apps.end() ? nullptr : found->second.get();
        };
        context.apps_ready = [this] { return apps_ready; };
        context.account = [this] { return account; };
        context.storage = [this]() -> quorvel::DiskStorage* {
            // Null until a case creates a storage, so most cases run without a settings database.
            return storage ? &storage->settings : nullptr;
        };
        context.network_map_controller = [this]() -> quorvel::NetworkMapController* {
            return network_map_controller.get();
        };
        context.network_map = [this] { return map; };
        // Holds the shared pings rather than the fixture, so the callback keeps them alive for a
        // pass on another thread.
        context.estimate_fs_ping = [pings = pings](const quorvel::NetworkMap&, const App&,
                                                   libquorvel::FinalServerID id) {
            return pings->estimate(id);
        };
        // Collects the handlers instead of connecting them; logged_out() later calls them in the
        // order they were registered.
        context.on_logged_out = [this](QObject*, std::function<void()> handler) {
            logged_out_handlers.push_back(std::move(handler));
        };
        // A port nobody listens on: the IPv6 test ends without leaving the machine.
        context.ipv6_test_target = [] { return quorvel::Ipv6TestTarget{QStringLiteral("::1"), 9}; };
        // Built without a parent, as the unique pointer is the owner and a second owner would
        // delete it twice.
        controller = std::make_unique<GamePageController>(std::move(context), nullptr, std::move(queries));
    }
    ~GamePageControllerFixture() {
        // Ends a running pass before the apps it reads are destroyed.
        controller.reset();
        apps.clear();
    }
    GamePageControllerFixture(const GamePageControllerFixture&) = delete;
    GamePageControllerFixture& operator=(const GamePageControllerFixture&) = delete;

    // An app over TCP and UDP whose regions each hold one final server (European, id as given)
    // and one datacenter with the given ping from that server.
    App& add_app(std::uint32_t id, std::vector<RegionSpec> regions, bool uses_tcp = true,
                 bool uses_udp = true, std::vector<std::uint32_t> final_servers = {}) {
        auto spec = apps_test::definition(id);
        // Servers allowed in addition to those the regions bring, for the cases that pick a server
        // by hand.
        for (const auto fs : final_servers) {
            spec.final_servers.emplace_back(fs);
        }
        // The protocol flags take effect only here: without a library record, uses_tcp and
        // uses_udp change nothing.
        if (library_app) {
            spec.library_app = apps_test::library_app(*library_app, true, uses_tcp, uses_udp, false);
        }
        auto table = std::make_shared<quorvel::Datacenters>();
        for (const auto& entry : regions) {
            // Combines app and region so that the datacenters of two apps differ: region 3 of app
            // 7 gets 703, region 11 of app 8 gets 811.
            auto datacenter = apps_test::datacenter(static_cast<std::int32_t>(id * 100 + entry.id));
            if (entry.datacenter_ping) {
                datacenter->set_final_server_pings({{entry.fs, *entry.datacenter_ping}});
            }
            table->emplace(datacenter->id, datacenter);
            quorvel::AppDefinition::RegionDefinition definition;
            definition.id = libquorvel::RegionID(entry.id);
            definition.name = QString::fromLatin1(entry.name);
            // Each region is declared European whatever its server is. A server's own continent
            // comes from the network map, where 21 is North American.
            definition.continent = 4;
            definition.final_servers = apps_test::fs_ids({static_cast<std::int32_t>(entry.fs)});
            definition.datacenters.push_back(datacenter->id);
            spec.regions.push_back(std::move(definition));
            // A region's server also has to be among the servers the app may use.
            spec.final_servers.emplace_back(entry.fs);
        }
        App::Services services;
        services.network_map = map;
        // Shares the time point instead of copying it, so adding to *fixture.now moves the clock
        // of each app created by this fixture.
        services.clock = [now = now] { return *now; };
        auto app = std::make_unique<App>(spec, table, std::nullopt, services);
        // Taken before the pointer moves into the map. The app itself stays where it is, so the
        // reference remains valid until an app with the same id replaces it.
        auto& result = *app;
        apps[static_cast<std::int32_t>(id)] = std::move(app);
        return result;
    }

    [[nodiscard]] QStringList regionNames() const { return names(controller->availableFsRegions()); }

    std::shared_ptr<const libquorvel::App> library_app;
    std::shared_ptr<const quorvel::NetworkMap> map =
        apps_test::network_map({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 4}, {21, 1}});
    std::shared_ptr<FakeRoutePings> pings = std::make_shared<FakeRoutePings>();
    // The apps' clock. It stands still unless a case advances it, which makes session times exact.
    std::shared_ptr<std::chrono::steady_clock::time_point> now =
        std::make_shared<std::chrono::steady_clock::time_point>();
    bool apps_ready = true;
    bool proxy_running = false;
    bool overlay_offered = false;
    std::vector<int> recent_apps;
    // Multi-internet is on while the list has rows.
    std::vector<quorvel::NetworkInterfaceRow> interface_rows;
    std::shared_ptr<const quorvel::Account> account;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<FakeNetworkMap> network_map_controller;
    std::map<std::int32_t, std::unique_ptr<App>> apps;
    // The page's own and its final-server list's.
    std::vector<std::function<void()>> logged_out_handlers;
    // Plays the end of a login by running the handlers in the order they were registered.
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
// An estimate adds the route ping to the datacenter's 5: Brazil is 30 + 5 = 35 and Dallas 15 + 5 =
// 20. Server 2 has no entry and so no route, and a route ping of 1000 counts as unknown, which
// leaves Austin without an estimate.
const std::map<std::uint32_t, std::int32_t> american_route_pings{{1, 30}, {3, 15}, {4, 1000}};

// Room for one estimate in progress on a busy machine, well under a whole pass.
constexpr int game_page_controller_slow_estimate_ms = 300;

std::shared_ptr<GamePageControllerRecordingWriter> log_writer() {
    // Initialised once, so the writer is added to the log a single time however often this is
    // called. A second registration would double the counts the cases compare.
    static const auto writer = [] {
        auto created = std::make_shared<GamePageControllerRecordingWriter>();
        quorvel::Log::create()->add_writer(created);
        return created;
    }();
    return writer;
}

// The controller's running timers: the session time's and the periodic routes ping's.
int runningTimers(const QObject& controller) {
    int running = 0;
    // The search goes through nested children too. That is why the cases using it depend on init()
    // keeping the IPv6 test, with its own timer, switched off.
    for (const auto* timer : controller.findChildren<QTimer*>()) {
        running += timer->isActive() ? 1 : 0;
    }
    return running;
}

// Switches the app on with a continent choice, as an earlier visit to its page would have.
void switchOn(App& app) {
    // The choice has to come first, as an app without a final-server choice refuses to be enabled.
    app.set_dynamic_fs_continent(4);
    app.enable();
    QVERIFY(app.is_enabled());
}

std::shared_ptr<quorvel::BridgeServer> bridge(std::uint32_t id, std::uint8_t continent = 4) {
    quorvel::InitialData::BridgeServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("Bridge %1").arg(id);
    entry.ipv4.version = 4;
    // The id also goes into the address, so the bridges of one case differ in more than their
    // name.
    entry.ipv4.address[0] = static_cast<std::uint8_t>(id);
    entry.ipv4.address[3] = 10;
    entry.continent = continent;
    return std::make_shared<quorvel::BridgeServer>(entry);
}

quorvel::Route route(std::vector<std::shared_ptr<quorvel::BridgeServer>> bridges, bool ipv6 = false) {
    quorvel::Route result;
    for (auto& hop : bridges) {
        // The vector was passed by value, so its pointers can be moved out without touching the
        // caller's.
        result.bridges.push_back(std::move(hop));
    }
    result.ipv6 = ipv6;
    return result;
}

// The network map's answers of a case: its routes per interface, the pings to each first bridge
// per IP version, between bridges and to the final server; a missing entry has no answer. A
// route's estimate is its first bridge's id.
struct ScriptedMap {
    quorvel::NetworkMap::RouteTable routes;
    // The first value is the IPv4 ping, the second the IPv6 one; either may be empty.
    std::map<std::uint32_t, libquorvel::DualStackPing> to_bridge;
    // Keyed by the two bridges in travel order, so a ping entered from 9 to 10 does not answer
    // from 10 to 9.
    std::map<std::pair<std::uint32_t, std::uint32_t>, libquorvel::Ping> between;
    std::map<std::uint32_t, libquorvel::Ping> to_final_server;
    // Lets a case show how often routes were asked for, including that a change asked for none.
    int route_queries = 0;

    // The callbacks refer to this object, so it has to stay in place while the controller may
    // still ask.
    GamePageController::RouteQueries queries() {
        GamePageController::RouteQueries result;
        // The arguments are ignored: the same table comes back whatever server, limits or flags
        // are asked for, and the controller has to do any selecting itself.
        result.best_routes = [this](const quorvel::NetworkMap&, const App&, libquorvel::FinalServerID, bool,
                                    bool, std::size_t) {
            ++route_queries;
            return routes;
        };
        result.ping_to_bridge = [this](const quorvel::NetworkMap&, libquorvel::NetworkInterfaceID,
                                       libquorvel::BridgeServerID id) {
            const auto found = to_bridge.find(id.value);
            // An unknown bridge gives a pair with neither version set, not an error.
            return found == to_bridge.end() ? libquorvel::DualStackPing{} : found->second;
        };
        result.ping_between_bridges =
            [this](const quorvel::NetworkMap&, libquorvel::BridgeServerID from,
                   libquorvel::BridgeServerID to) -> std::optional<libquorvel::Ping> {
            const auto found = between.find({from.value, to.value});
            return found == between.end() ? std::nullopt : std::optional(found->second);
        };
        result.ping_to_final_server = [this](const quorvel::NetworkMap&, libquorvel::BridgeServerID id,
                                             libquorvel::FinalServerID) -> std::optional<libquorvel::Ping> {
            const auto found = to_final_server.find(id.value);
            return found == to_final_server.end() ? std::nullopt : std::optional(found->second);
        };
        result.route_ping = [](const quorvel::NetworkMap&, libquorvel::NetworkInterfaceID,
                               const quorvel::Route& shown, libquorvel::FinalServerID) {
            // Needs a route with at least one bridge. A route through bridge 7 is estimated at 7,
            // so a case sets the order of speed by choosing ids.
            return std::optional<libquorvel::Ping>(shown.bridges.front()->id.value);
        };
        return result;
    }
};

#if !defined(QUORVEL_THREAD_SANITIZER)
// A record the library delivered, copied once: starting the service stand-in takes a while.
std::shared_ptr<const libquorvel::App> delivered_record() {
    // Filled on first use and shared by the cases after that. The record is copied because the
    // session it came from ends with this function; null means that nothing was delivered.
    static const std::shared_ptr<const libquorvel::App> record = [] {
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        const auto delivered = session.first_delivered_app();
        return delivered ? std::make_shared<const libquorvel::App>(*delivered) : nullptr;
    }();
    return record;
}
#endif

QJsonObject row(const QJsonArray& rows, int index) {
    // An index beyond the rows gives an empty object, so a missing row fails the comparison rather
    // than the access.
    return rows.at(index).toObject();
}

} // namespace

class GamePageControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Registers the recorder before the first case builds a controller.
    void initTestCase() { log_writer(); }

    // No IPv6 test runs unless a case asks for one: its socket and timer are children of the page.
    void init() {
        log_writer()->clear();
        // Both settings are static members, so a value left by one case would reach the next; each
        // case starts from this pair instead.
        libquorvel::LowerPingProtocols::m_user_protocols = libquorvel::LowerPingProtocols::ipv4_only;
        libquorvel::LowerPingProtocols::m_remote_protocols = libquorvel::LowerPingProtocols::automatic;
    }

    void declaresThePagesProperties() {
        // Compared by position, so the list has to follow the order of declaration. A property
        // added to the controller needs its name at the same place here.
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
        // The offset skips inherited properties, so just the class's own are counted.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(std::size(expected)));
        for (int index = 0; index < static_cast<int>(std::size(expected)); ++index) {
            const QMetaProperty property = meta.property(meta.propertyOffset() + index);
            QCOMPARE(property.name(), expected[index]);
            // A property has a notify signal or is constant, never both or neither. A binding to
            // one with neither would miss its changes.
            QCOMPARE(property.isConstant(), !property.hasNotifySignal());
        }
        QVERIFY(meta.property(meta.indexOfProperty("fsSelectionController")).isConstant());
        QVERIFY(meta.property(meta.indexOfProperty("maxUdpRoutesForUdp")).isConstant());
    }

    void startsWithoutAnApp() {
        GamePageControllerFixture fixture;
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
        // In pairs of minimum and maximum: a protocol's own routes run from 1 to 4, the other
        // protocol's from 0 to 3. They hold before any app is selected.
        QCOMPARE(bounds, (std::array<int, 8>{1, 4, 0, 3, 0, 3, 1, 4}));
        QVERIFY(controller.availableFsRegions().isEmpty());

        // Writing -1 without an app is no change at all.
        QSignalSpy app_id(&controller, &GamePageController::appIdChanged);
        // -1 is already the id without an app, so the write ends as an unchanged one.
        controller.setAppId(-1);
        QCOMPARE(app_id.count(), 0);
    }

    void mockedDataChangesNothing() {
        GamePageControllerFixture fixture;
        auto& controller = *fixture.controller;
        const QMetaObject& meta = GamePageController::staticMetaObject;
        QVariantList before;
        // Starts after the inherited properties, and the second loop subtracts the same offset to
        // find the matching value.
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            before << meta.property(index).read(&controller);
        }
        controller.loadMockedData();
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            QCOMPARE(meta.property(index).read(&controller), before[index - meta.propertyOffset()]);
        }
    }

    void routeCountsOfAProtocolTheAppDoesNotUseReadZero() {
#if defined(QUORVEL_THREAD_SANITIZER)
        QSKIP_IN_THIS_BUILD("needs a record of the service stand-in, which cannot be started from a threaded "
                            "process under ThreadSanitizer");
#else
        // A record the library delivered, copied with the flags the case needs.
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        const std::shared_ptr<const libquorvel::App> delivered = session.first_delivered_app();
        QVERIFY(delivered);
        GamePageControllerFixture fixture(delivered);
        auto& app = fixture.add_app(7, {}, false, true);
        QVERIFY(app.set_routes_for_udp_connections(1, 2));
        // The app keeps 2 and 1 for TCP although it does not use TCP. The zeros read below
        // therefore come from the page, not from the app's settings.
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
        GamePageControllerFixture fixture;
        auto& app = fixture.add_app(7, {});
        // Switched on in the app while the fixture offers no overlay, so the page has to combine
        // the two and read off.
        app.set_overlay_enabled(true);
        QVERIFY(app.overlay_enabled());
        fixture.controller->setAppId(7);
        QVERIFY(!fixture.controller->supportsOverlay());
        QVERIFY(!fixture.controller->overlayEnabled());
    }

    void sameValueWritesEmitNothing() {
        GamePageControllerFixture fixture;
        auto& app = fixture.add_app(7, {});
        fixture.controller->setAppId(7);
        auto& controller = *fixture.controller;
        QSignalSpy app_prefers_ipv6(&app, &App::prefer_ipv6_routes_changed);
        // Each value differs from the one a freshly selected app shows, so the first write of it
        // is a real change. The names go through the property system, as a view's writes do.
        const std::vector<std::pair<const char*, QVariant>> writes{
            {"preferIPv6Routes", true},      {"preferLocalRoutes", true},    {"proxifyLauncher", true},
            {"useSpecificGameServer", true}, {"selectedGameServerIndex", 2}, {"networkInterfaceListIndex", 1},
        };
        for (const auto& [name, changed] : writes) {
            const QMetaProperty property =
                controller.metaObject()->property(controller.metaObject()->indexOfProperty(name));
            QSignalSpy notify(&controller, property.notifySignal());
            const QVariant original = property.read(&controller);
            // Three writes in turn: the value already there emits nothing, the new one emits once
            // with the new value, and its repetition leaves the count at 1.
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
        // The numbers are protocol settings: 0 leaves the choice open, 1 allows IPv4 only, 2
        // allows both. A user's setting other than 0 decides; with 0 the service's does, and when
        // both are 0 both versions may be used.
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
        // Set before the fixture is built, since the connectivity is checked right after
        // construction, before an app is selected.
        libquorvel::LowerPingProtocols::m_user_protocols =
            static_cast<libquorvel::LowerPingProtocols::Code>(user);
        libquorvel::LowerPingProtocols::m_remote_protocols =
            static_cast<libquorvel::LowerPingProtocols::Code>(remote);
        GamePageControllerFixture fixture;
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
        // A continent is one bit and its index is the bit's position, so 4 is index 2. A value
        // with no bit, with two bits, or beyond 32 has neither code nor index.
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
        // Drops whatever the code lookup may have logged, so the counts below belong to the index
        // functions.
        log_writer()->clear();
        const auto checked = quorvel::checked_continent_index(bit, "test");
        if (index < 0) {
            // The plain function throws where the checked one returns nothing and logs a single
            // line, so a caller chooses between a hard stop and a reported gap.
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
        // An unset id shows as 0 and an unset continent as an empty code, so the keys are present
        // even in an empty record.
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
        // Measured regions come first by ping, 20 before 35. Those without an estimate follow by
        // name, Austin before Chile, although they were given the other way round.
        QCOMPARE(names(json), (QStringList{"Dallas", "Brazil", "Austin", "Chile"}));
        QCOMPARE(json.at(0).toObject(), (QJsonObject{{"id", 3},
                                                     {"name", "Dallas"},
                                                     {"continent", "NA"},
                                                     {"ping", 20},
                                                     {"isUpdatePingButton", false}}));
        // Without an estimate the ping is written as 0 and the button flag is set. The flag, not
        // the number, tells a view that nothing was measured.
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
        // The sum counts, not the nearest server: server 1 gives 30 + 5 = 35, and server 2 gives
        // 10 + 40 = 50 in spite of its faster route.
        QTest::newRow("best pair") << QList<int>{30, 10} << QList<int>{5, 40} << 35;
        QTest::newRow("no route") << QList<int>{-1, -1} << QList<int>{5, 5} << -1;
        // A route ping of 1000 is treated like a missing one, so no 1005 comes out.
        QTest::newRow("unknown route ping") << QList<int>{1000, -1} << QList<int>{5, 5} << -1;
        // The same holds for the datacenter's ping: server 1 drops out with its 1000, and server 2
        // gives 40 + 7 = 47.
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
            // A negative value leaves the entry out, so the datacenter has no ping from that
            // server, not a ping of 0.
            if (datacenterPings[static_cast<int>(id - 1)] >= 0) {
                from_servers.emplace_back(id, datacenterPings[static_cast<int>(id - 1)]);
            }
        }
        auto datacenter = apps_test::datacenter(9);
        datacenter->set_final_server_pings(from_servers);
        record.datacenters.push_back(datacenter);
        const auto estimate = quorvel::estimate_region_ping(record, [&](const quorvel::FinalServer& server) {
            // Server ids start at 1 and the list at 0, hence the difference of one.
            const int ping = routePings[static_cast<int>(server.id.value - 1)];
            return ping < 0 ? std::nullopt : std::optional<std::int32_t>(ping);
        });
        QCOMPARE(estimate, expected < 0 ? std::nullopt : std::optional<std::int32_t>(expected));
    }

    void regionsAreListedMeasuredFirst() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QVERIFY(fixture.controller->regionSelectionAvailable());
        // Before the pass: by name, none measured.
        QCOMPARE(fixture.regionNames(), (QStringList{"Austin", "Brazil", "Chile", "Dallas"}));
        QTRY_COMPARE(fixture.regionNames(), (QStringList{"Dallas", "Brazil", "Austin", "Chile"}));
        // The second row is Brazil: a route of 30 plus the datacenter's 5.
        QCOMPARE(fixture.controller->availableFsRegions().at(1).toObject().value("ping").toInt(), 35);
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
    }

    // The regions still without an estimate are measured by themselves once the list is shown,
    // once per app: their figures come without the user's "Update ping".
    void regionsWithoutAnEstimateAreMeasured() {
        GamePageControllerFixture fixture;
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        fixture.pings->pings = american_route_pings;
        // An enabled app needs no network map run before its state is loaded, so its regions are
        // measured as soon as it is selected.
        switchOn(fixture.add_app(7, american_regions));
        auto& network_map = *fixture.network_map_controller;
        fixture.controller->setAppId(7);
        // A baseline taken after the selection, so that just the request made after the pass is
        // counted below.
        const auto asked = network_map.reasons.size();
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
        // Chile has no route, Austin's is unknown.
        QCOMPARE(network_map.reasons.size(), asked + 1);
        QCOMPARE(network_map.reasons.back(), quorvel::RoutesOptimizationReason::SelectionChanged);
        network_map.complete();
        // The completed run starts a second pass.
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 2);
        // Chile and Austin are still without an estimate after that pass, yet no further run is
        // requested. Without this limit each completion would ask for the next run.
        QCOMPARE(network_map.reasons.size(), asked + 1);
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
        GamePageControllerFixture fixture;
        // Server 21 is North American in the fixture's map, so NA becomes available although
        // add_app declares the region itself European.
        fixture.add_app(7, {{1, "Paris", 1, 5}, {2, "Texas", 21, 5}});
        // Before an app is selected no continent is available, not even the two that the app will
        // bring.
        QVERIFY(!fixture.controller->isContinentAvailable(code));
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->isContinentAvailable(code), available);
    }

    void aSecondPassJoinsTheFinishedFirst() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.add_app(7, american_regions);
        fixture.add_app(8, {{11, "Madrid", 11, 3}});
        fixture.pings->pings[11] = 4;
        fixture.controller->setAppId(7);
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
        // The finished pass keeps its flag: the next start stops and joins it before its own.
        fixture.controller->setAppId(8);
        // Logged although the first pass had already ended: its thread still has to be joined
        // before another starts.
        QCOMPARE(log_writer()->count("[GamePage] Stop custom regions pings update"), 1);
        QCOMPARE(log_writer()->count("[GamePage] Start custom regions pings update"), 2);
        QTRY_COMPARE(fixture.regionNames(), QStringList{"Madrid"});
        // Madrid's estimate is 4 for the route plus 3 from the server to the datacenter.
        QTRY_COMPARE(fixture.controller->availableFsRegions().at(0).toObject().value("ping").toInt(), 7);
    }

    void leavingTheAppMidPassPostsNothing() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = game_page_controller_slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        const QStringList unmeasured{"Austin", "Brazil", "Chile", "Dallas"};
        QCOMPARE(fixture.regionNames(), unmeasured);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        // Created after the selection, so the list published by the selection itself is not
        // counted.
        QSignalSpy regions(fixture.controller.get(), &GamePageController::availableFsRegionsChanged);

        fixture.controller->setAppId(-1);
        // The pass has four servers to ask. Fewer calls show that leaving the app broke it off
        // rather than waiting for the end.
        QVERIFY(fixture.pings->calls.load() < 4);
        // As long as the whole pass would have taken, so a result that was still on its way would
        // arrive within it.
        QTest::qWait(4 * game_page_controller_slow_estimate_ms);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(regions.count(), 0);
        // Leaving the app does not empty the list: the names stay, unmeasured and in name order.
        QCOMPARE(fixture.regionNames(), unmeasured);
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 0);
    }

    void anotherAppNeverSeesTheOldPassResults() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->pings[11] = 4;
        fixture.add_app(7, american_regions);
        fixture.add_app(8, {{11, "Madrid", 11, 3}});
        fixture.controller->setAppId(7);
        // The first pass may have posted already: its delivery must still be dropped.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fixture.controller->setAppId(8);
        QSignalSpy regions(fixture.controller.get(), &GamePageController::availableFsRegionsChanged);
        // One line for two passes: the delivery of the first was dropped before it could report.
        QTRY_COMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 1);
        QCoreApplication::sendPostedEvents();
        // Checks each list announced since the switch, not just the last, so a brief appearance of
        // the old app's regions would be caught.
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
        GamePageControllerFixture fixture;
        auto& controller = *fixture.controller;
        fixture.add_app(7, {}, true, true, {1});
        fixture.add_app(8, {});
        // Gives the page a pending static server, whose presence later tells whether the old app's
        // state was torn down.
        QVERIFY(fixture.apps.at(7)->set_static_fs(libquorvel::FinalServerID(1)));
        controller.setAppId(7);
        QVERIFY(controller.pendingStaticServer() != nullptr);
        QCOMPARE(controller.fsName(), QStringLiteral("FS 1"));
        // The session timer and the periodic ping timer both run for this selection.
        QCOMPARE(runningTimers(controller), 2);

        // Changed after the first selection, so just the second one meets the missing registry.
        fixture.apps_ready = appsReady;
        log_writer()->clear();
        QSignalSpy app_id(&controller, &GamePageController::appIdChanged);
        controller.setAppId(second);
        QCOMPARE(log_writer()->count(line.toStdString()), 1);
        QCOMPARE(app_id.count(), 0);
        QCOMPARE(controller.appId(), appId);
        // Taken from the expected log line. The same app and a missing registry are turned away
        // before anything is dropped, while an unknown id is noticed after the old state is gone.
        const bool tornDown = line.contains("not found");
        // Only a switch that got as far as the lookup has left the old app's state behind.
        QCOMPARE(controller.pendingStaticServer() == nullptr, tornDown);
        // After a failed lookup one timer is still running, and the page still reports app 7
        // without having announced a change.
        QCOMPARE(runningTimers(controller), tornDown ? 1 : 2);
    }

    void preLoadDecision_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("measured");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("preLoad");
        QTest::newRow("enabled app") << true << 0 << true << false;
        // 31 is the five bits 1 + 2 + 4 + 8 + 16, everything but Oceania. With smart optimisation
        // off, this exact set goes without a pre-load.
        QTest::newRow("first map measured, smart optimisation off") << false << 31 << false << false;
        // 63 adds Oceania's 32, and the page asks for a run again.
        QTest::newRow("Oceania measured too") << false << 63 << false << true;
        QTest::newRow("smart optimisation on") << false << 31 << true << true;
        QTest::newRow("nothing measured yet") << false << 0 << false << true;
    }
    void preLoadDecision() {
        QFETCH(bool, enabled);
        QFETCH(int, measured);
        QFETCH(bool, smart);
        QFETCH(bool, preLoad);
        GamePageControllerFixture fixture;
        fixture.storage = std::make_unique<Storage>();
        fixture.storage->settings.routes.smart_optimization2.set(smart ? 1 : 0);
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        // Set before the selection, which is when the page decides whether to pre-load.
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
        // Without a pre-load the loaded signal is already out when setAppId() returns; with one it
        // waits for the run to complete.
        QCOMPARE(loaded.count(), preLoad ? 0 : 1);
        QCOMPARE(log_writer()->count("[GamePage] Performing pre-load network map"), preLoad ? 1 : 0);
        const std::vector<quorvel::RoutesOptimizationReason> asked =
            preLoad ? std::vector{quorvel::RoutesOptimizationReason::SelectionChanged}
                    : std::vector<quorvel::RoutesOptimizationReason>{};
        QCOMPARE(fixture.network_map_controller->reasons, asked);

        // The route choice is loaded once per selection, however many runs complete.
        fixture.network_map_controller->complete();
        // The second completion would load again if the reaction were not limited to one per
        // selection. The total is 1 on both paths: given at once, or by the first completion.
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
        // The app allows server 99 but the map has no such server. The choice stands in the app,
        // so hasRoute is true, while the page has no name, continent or pending server to show.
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
        GamePageControllerFixture fixture;
        std::vector<std::uint32_t> servers(allowed.begin(), allowed.end());
        auto& app =
            fixture.add_app(7, regions ? american_regions : std::vector<RegionSpec>{}, true, true, servers);
        if (staticFs != 0) {
            // Accepted because the same id is in the list of allowed servers.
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
        // One signal per selection, even in the row with regions, where the value stays true as it
        // was before an app was selected.
        QCOMPARE(automatic_changed.count(), 1);
        QCOMPARE(community.count(), 1);
        QCOMPARE(controller.communityServers(), QJsonArray());
        QCOMPARE(controller.fsName(), fsName);
        QCOMPARE(controller.fsContinent(), fsContinent);
        // The page holds a pending server in exactly the rows where it can name one.
        QCOMPARE(controller.pendingStaticServer() != nullptr, !fsName.isEmpty());
        QCOMPARE(controller.hasRoute(), staticFs != 0);
    }

    void completionsReachOnlyTheShownApp() {
        GamePageControllerFixture fixture;
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        auto& shown_first = fixture.add_app(7, american_regions);
        // Keeps app 7 from waiting for a pre-load, so its first pass starts with the selection.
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
        // The completed run restarted the measurement of the app still shown.
        QCOMPARE(passes(), 2);

        // App 8 waits for its pre-load; the run that ends it is the first it sees, and app 7's
        // reaction, whose context is not deleted yet, must not run for it.
        QSignalSpy loaded(&controller, &GamePageController::fsInfoLoaded);
        controller.setAppId(8);
        // App 8 is not enabled, so loading its state waits for the run.
        QCOMPARE(loaded.count(), 0);
        network_map.complete();
        QCOMPARE(loaded.count(), 1);
        // One start more, not two: app 7's reaction is still connected in a context awaiting
        // deletion, but does nothing for another app.
        QCOMPARE(passes(), 3);
        // Delivers the pending deletions alone, so the next completion runs with app 7's context
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        network_map.complete();
        QCOMPARE(loaded.count(), 1);
        // Each later completion measures the regions again, while the route choice is not loaded a
        // second time.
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
        GamePageControllerFixture fixture;
        fixture.add_app(12, {});
        fixture.apps_ready = appsReady;
        const QJsonObject answer = fixture.controller->getAppInfoById(appId);
        QCOMPARE(answer, info);
        if (!info.isEmpty()) {
            // The id has to be a JSON number; as text it would not compare equal to an id in a
            // view.
            QVERIFY(answer.value("appId").isDouble());
        }
        if (!line.isEmpty()) {
            QCOMPARE(log_writer()->count(line.toStdString()), 1);
        }
        // Asking about an app does not select it.
        QCOMPARE(fixture.controller->appId(), -1);
    }

    void togglingTheApp() {
        GamePageControllerFixture fixture;
        auto& controller = *fixture.controller;
        // Made before an app exists or is selected, so the call has to cope with having nothing to
        // switch.
        controller.toggleApp(true); // no app: nothing to switch
        auto& app = fixture.add_app(7, {}, true, true, {1});
        controller.setAppId(7);
        QSignalSpy enabled(&controller, &GamePageController::appEnabledChanged);

        // Without a final-server choice the app refuses to go on.
        controller.toggleApp(true);
        QVERIFY(!app.is_enabled());
        QVERIFY(!controller.appEnabled());
        controller.toggleApp(false);
        // A refused switch-on and a switch-off of an app already off are no changes, so neither is
        // announced.
        QCOMPARE(enabled.count(), 0);

        QVERIFY(app.set_static_fs(libquorvel::FinalServerID(1)));
        controller.toggleApp(true);
        QVERIFY(app.is_enabled());
        controller.toggleApp(true);
        controller.toggleApp(false);
        QVERIFY(!app.is_enabled());
        // Four calls and two signals: the repeated switch-on is silent, which leaves one change to
        // on and one to off.
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), true);
        QCOMPARE(enabled.at(1).at(0).toBool(), false);
    }

    void sessionTime_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << 59 << "00:59";
        // One second short of 24 hours. Hours appear in the text once there are any; from 86400
        // seconds on a fixed text replaces the clock.
        QTest::newRow("just under a day") << 86399 << "23:59:59";
        QTest::newRow("a day") << 86400 << "1 day+";
    }
    void sessionTime() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        GamePageControllerFixture fixture;
        auto& app = fixture.add_app(7, {});
        // Enabled before the selection, so the page shows an app that may start a session.
        switchOn(app);
        fixture.controller->setAppId(7);
        QCOMPARE(fixture.controller->appSessionTime(), QString());
        QSignalSpy changed(fixture.controller.get(), &GamePageController::appSessionTimeChanged);
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        QCOMPARE(fixture.controller->appSessionTime(), QStringLiteral("00:00"));
        // A pause and a resume: the resumed session shows what it had at once.
        *fixture.now += std::chrono::seconds(seconds);
        // The clock has moved before the pause, so the paused total is exactly the row's number of
        // seconds.
        app.pause_session();
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        QCOMPARE(fixture.controller->appSessionTime(), text);
        // One signal for the start and one for the resume. The clock does not move between the
        // pause and the resume, so the text is the paused total.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), text);
    }

    void sessionTimeBetweenSessions() {
        GamePageControllerFixture fixture;
        auto& app = fixture.add_app(7, {});
        switchOn(app);
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        // Never a session: the ticks leave the text empty.
        QSignalSpy changed(&controller, &GamePageController::appSessionTimeChanged);
        // Longer than the timer's interval, so at least one tick falls into the wait and has the
        // chance to write a text.
        QTest::qWait(GamePageController::session_time_interval_ms + 200);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(controller.appSessionTime(), QString());

        // A paused session keeps its total while the clock runs on.
        QVERIFY(app.start_session(libquorvel::CommunityServerID(0)));
        *fixture.now += std::chrono::seconds(61);
        // Paused at 61 seconds; the 1000 seconds that pass afterwards must not be counted.
        app.pause_session();
        *fixture.now += std::chrono::seconds(1000);
        // The text is refreshed by the timer, so this waits for a tick. 61 seconds read as 01:01.
        QTRY_COMPARE(controller.appSessionTime(), QStringLiteral("01:01"));
        QTest::qWait(GamePageController::session_time_interval_ms + 200);
        QCOMPARE(controller.appSessionTime(), QStringLiteral("01:01"));

        // An ended session shows nothing.
        app.stop_session();
        // Stopping clears the text at once, without waiting for a tick.
        QCOMPARE(controller.appSessionTime(), QString());
    }

    void selectionPublishesTheAppsState() {
        GamePageControllerFixture fixture;
        // Provided before the selection, which is when the page composes the location from city
        // and country code.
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
        // The selection copies the app's preference into the page. It must not write the page's
        // former value back, which the next check on the app confirms.
        QVERIFY(controller.preferIPv6Routes());
        QVERIFY(app.prefer_ipv6_routes());
        QVERIFY(controller.gameServers().isEmpty());
    }

    void applyingRoutes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("line");
        QTest::newRow("no app") << "none" << false << "";
        QTest::newRow("community server") << "community" << true << "will proxify community server #500";
        // No region, continent or server is chosen in this mode, and an app without regions offers
        // no world-wide search, so applying has to refuse.
        QTest::newRow("world-wide while unavailable")
            << "worldwide" << false
            << "[GamePage] The requested automatic world-wide FS search is not available";
        QTest::newRow("manual without a server") << "manual" << false << "[GamePage] Invalid FS specified";
        QTest::newRow("manual") << "static" << true << "FS #1 (FS 1) will be used for application #7";
        QTest::newRow("region") << "region" << true << "will be chosen automatically in region #3 (Dallas)";
    }
    void applyingRoutes() {
        QFETCH(QString, mode);
        QFETCH(bool, applied);
        QFETCH(QString, line);
        GamePageControllerFixture fixture;
        ScriptedMap scripted;
        // Interface 0 is the one the page draws while multi-internet is off.
        scripted.routes[libquorvel::NetworkInterfaceID(0)] = {route({bridge(5)})};
        fixture.rebuild(scripted.queries());
        auto& controller = *fixture.controller;
        auto& app = fixture.add_app(7, mode == "region" ? american_regions : std::vector<RegionSpec>{}, true,
                                    true, {1});
        QVERIFY(app.set_routes_for_tcp_connections(2, 0));
        auto server = std::make_shared<quorvel::CommunityServer>();
        server->id = libquorvel::CommunityServerID(500);
        server->name = "Our server";
        app.add_community_server(server, quorvel::AppRules{}, nullptr);
        // In the "none" mode the app exists but is not selected, so applying has no target.
        if (mode != "none") {
            controller.setAppId(7);
        }
        if (mode == "community") {
            // A continent is chosen first so that choosing the community server has something to
            // clear; the empty code is checked at the end.
            controller.setAutoFsContinent("EU");
            controller.setCommunityServerId(500);
        } else if (mode == "manual" || mode == "static") {
            // The two manual modes differ in the next step: without a chosen server the request is
            // refused.
            controller.setAutomaticFs(false);
            if (mode == "static") {
                controller.setSelectedStaticFs(1);
            }
        } else if (mode == "region") {
            controller.setAutoFsRegion(3);
        }
        std::vector<std::uint8_t> continental;
        int regional = 0;
        int manual = 0;
        connect(&controller, &GamePageController::autoContinentalRoutesApplied, this,
                [&](const App&, std::uint8_t continent) { continental.push_back(continent); });
        connect(&controller, &GamePageController::autoRegionalRoutesApplied, this, [&] { ++regional; });
        connect(&controller, &GamePageController::manualRoutesApplied, this, [&] { ++manual; });
        // Drops the lines of the selection and the edits, so the count belongs to applyRoutes()
        // alone.
        log_writer()->clear();

        QCOMPARE(controller.applyRoutes(), applied);
        QCOMPARE(app.is_enabled(), applied);
        QCOMPARE(controller.appEnabled(), applied);
        // An app joins the recently used ones only once its routes were applied.
        QCOMPARE(fixture.recent_apps, applied ? std::vector<int>{7} : std::vector<int>{});
        if (line.isEmpty()) {
            QCOMPARE(log_writer()->count("[GamePage]"), 0);
        } else {
            QCOMPARE(log_writer()->count(line.toStdString()), 1);
        }
        // A community server goes out through the continental signal with continent 0, since no
        // continent takes part in that choice.
        QCOMPARE(continental,
                 mode == "community" ? std::vector<std::uint8_t>{0} : std::vector<std::uint8_t>{});
        QCOMPARE(regional, mode == "region" ? 1 : 0);
        QCOMPARE(manual, mode == "static" ? 1 : 0);
        if (mode == "community") {
            QCOMPARE(controller.autoFsContinent(), QString());
            QCOMPARE(app.community_server_id(), std::make_pair(500u, true));
        }
        if (!applied) {
            // A refusal must leave no trace: the app keeps having no selection method.
            QCOMPARE(app.route_selection_method(), App::RouteSelectionMethod::none);
        }
        if (mode == "static") {
            QCOMPARE(app.static_fs_id(), std::optional(libquorvel::FinalServerID(1)));
            // Interface 0 holds a single route, and the diagram shows it although the counts ask
            // for two.
            QCOMPARE(controller.routes().size(), 1);
        }
    }

    // The automatic rows of a game with regions name the chosen region's continent by its code,
    // as every bridge of the diagram: the card has room for two letters, not for the region's name.
    void automaticRowsNameTheRegionsContinent() {
#if defined(QUORVEL_THREAD_SANITIZER)
        QSKIP_IN_THIS_BUILD("needs a record of the service stand-in, which cannot be started from a threaded "
                            "process under ThreadSanitizer");
#else
        // The route counts need an app that uses TCP, which only the library's record says.
        GamePageControllerFixture fixture(delivered_record());
        auto& app = fixture.add_app(7, {{1, "Europe", 1, 5}});
        // Two TCP routes and no UDP route give the two rows expected below.
        QVERIFY(app.set_routes_for_tcp_connections(2, 0));
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        controller.setAutomaticFs(true);
        controller.setAutoFsRegion(1);
        QVERIFY(controller.applyRoutes());
        const QJsonArray rows = controller.routes();
        QCOMPARE(rows.size(), 2);
        for (const auto& entry : rows) {
            // The region is called "Europe", so "EU" can only come from its continent.
            QCOMPARE(entry.toObject().value("bsRegion").toString(), QStringLiteral("EU"));
        }
#endif
    }

    void emptyRouteCountsShowNoRows() {
        GamePageControllerFixture fixture;
        ScriptedMap scripted;
        scripted.routes[libquorvel::NetworkInterfaceID(0)] = {route({bridge(5)})};
        scripted.routes[libquorvel::NetworkInterfaceID(3)] = {route({bridge(6)})};
        fixture.rebuild(scripted.queries());
        // Neither TCP nor UDP: both totals are 0.
        fixture.add_app(7, {}, false, false, {1});
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        controller.setAutomaticFs(true);
        QSignalSpy rows(&controller, &GamePageController::routesChanged);
        controller.setAutoFsContinent("EU");
        // The rows are announced even though there are none, so a view drops the ones it had.
        QCOMPARE(rows.count(), 1);
        QVERIFY(controller.routes().isEmpty());
        controller.setAutomaticFs(false);
        // A first row of the "all" kind turns multi-internet on, which draws from both scripted
        // interfaces.
        fixture.interface_rows = {{quorvel::NetworkInterfaceRow::Kind::all, {}}};
        controller.setSelectedStaticFs(1);
        // The only query of the whole case; the change of continent while automatic did not ask
        // for routes.
        QCOMPARE(scripted.route_queries, 1);
        // Both interfaces have a route, but the number shown comes from the app's route counts,
        // and those are 0.
        QVERIFY(controller.routes().isEmpty());
        QVERIFY(controller.canApplyRoutes());
    }

    void manualDiagramRows() {
        GamePageControllerFixture fixture;
        ScriptedMap scripted;
        scripted.routes[libquorvel::NetworkInterfaceID(0)] = {
            route({bridge(5), bridge(6, 1)}),
            route({bridge(7)}),
            route({bridge(8)}, true),
            route({bridge(9), bridge(10), bridge(11)}),
        };
        // IPv4 at 20 beats IPv6 at 30, so the first row says IPv4 with 20.
        scripted.to_bridge[5] = {20, 30};
        scripted.to_bridge[7] = {25, 25};
        // Belongs to the route marked as IPv6. Its IPv6 ping is missing, so the row says timeout
        // and does not fall back to the 40 of IPv4.
        scripted.to_bridge[8] = {40, std::nullopt};
        // Keyed by the last bridge the diagram shows. The route over 9, 10 and 11 is cut after 10,
        // so its ping is the 14 entered for 10.
        scripted.to_final_server = {{6, 11}, {7, 12}, {8, 13}, {10, 14}};
        // Answers for the fourth route alone. Nothing is entered from 5 to 6, which gives the
        // first row its timeout between the bridges.
        scripted.between[{9, 10}] = 3;
        fixture.rebuild(scripted.queries());
        auto& app = fixture.add_app(7, {}, true, true, {1});
        QVERIFY(app.set_routes_for_tcp_connections(4, 0));
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        controller.setAutomaticFs(false);
        controller.setSelectedStaticFs(1);
        const QJsonArray rows = controller.routes();
        QCOMPARE(rows.size(), 4);
        // The bridge-to-bridge ping is missing: only that column says so.
        QCOMPARE(row(rows, 0), (QJsonObject{{"bsName", "Bridge 5"},
                                            {"bsRegion", "EU"},
                                            {"bsRoute", "IPv4 route"},
                                            {"bsPing", "20"},
                                            {"bs2Name", "Bridge 6"},
                                            {"bs2Region", "NA"},
                                            {"bs2Route", "IPv4 route"},
                                            {"bs2Ping", "timeout"},
                                            {"fsPing", "11"}}));
        // A tie goes to IPv6.
        QCOMPARE(row(rows, 1).value("bsRoute").toString(), QStringLiteral("IPv6 route"));
        QCOMPARE(row(rows, 1).value("bsPing").toString(), QStringLiteral("25"));
        // An IPv6 route without an IPv6 ping to its bridge.
        QCOMPARE(row(rows, 2).value("bsRoute").toString(), QStringLiteral("IPv6 route"));
        QCOMPARE(row(rows, 2).value("bsPing").toString(), QStringLiteral("timeout"));
        // No ping at all to the first bridge; three bridges stop at the second.
        QCOMPARE(row(rows, 3).value("bsRoute").toString(), QString());
        // Bridge 9 has no entry at all, so neither version can be named and the route text stays
        // empty.
        QCOMPARE(row(rows, 3).value("bsPing").toString(), QStringLiteral("timeout"));
        QCOMPARE(row(rows, 3).value("bs2Ping").toString(), QStringLiteral("3"));
        QCOMPARE(row(rows, 3).value("fsPing").toString(), QStringLiteral("14"));
        QCOMPARE(log_writer()->count("[GamePage] at most 2 BS in a route are supported"), 1);
        // The first route's estimate, which the scripted map gives as its first bridge's id.
        QCOMPARE(controller.lastEstimatedPing(), 5);
        QVERIFY(controller.canApplyRoutes());
        QVERIFY(controller.enableApplyRoutes());
        QCOMPARE(controller.routeText(), QStringLiteral("FS 1"));
    }

    void interfaceIndexBeyondTheListSnapsToTheFirstRow() {
#if defined(QUORVEL_THREAD_SANITIZER)
        QSKIP_IN_THIS_BUILD("needs a record of the service stand-in, which cannot be started from a threaded "
                            "process under ThreadSanitizer");
#else
        // The route counts need an app that uses TCP, which only the library's record says.
        GamePageControllerFixture fixture(delivered_record());
        ScriptedMap scripted;
        // Estimates are bridge ids, so the routes here come as 9 and 6, and those of interface 3
        // as 7 and 5. Neither interface lists its fastest first.
        scripted.routes[libquorvel::NetworkInterfaceID(2)] = {route({bridge(9)}), route({bridge(6)})};
        scripted.routes[libquorvel::NetworkInterfaceID(3)] = {route({bridge(7)}), route({bridge(5)})};
        fixture.rebuild(scripted.queries());
        auto& app = fixture.add_app(7, {}, true, false, {1});
        // Two TCP and one UDP route make a total of three, the number of rows the "all" choice may
        // show.
        QVERIFY(app.set_routes_for_tcp_connections(2, 1));
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        controller.setAutomaticFs(false);
        // Set while there are no interface rows, so it is beyond the two rows that appear next.
        controller.setNetworkInterfaceListIndex(4);
        fixture.interface_rows = {
            {quorvel::NetworkInterfaceRow::Kind::all, {}},
            {quorvel::NetworkInterfaceRow::Kind::interface, libquorvel::NetworkInterfaceID(3)}};
        // The index the rows were drawn for, each time rows came.
        QList<int> drawn_at;
        // Reads the index from inside the signal, as a view would. The final value alone could not
        // show whether the rows were drawn for the old index first.
        connect(&controller, &GamePageController::routesChanged, this,
                [&] { drawn_at << controller.networkInterfaceListIndex(); });
        QSignalSpy index(&controller, &GamePageController::networkInterfaceListIndexChanged);
        controller.setSelectedStaticFs(1);
        QCOMPARE(index.count(), 1);
        QCOMPARE(index.at(0).at(0).toInt(), 0);
        QVERIFY(!drawn_at.isEmpty());
        // The index has to be corrected before the rows are announced, or a view would pair the
        // new rows with index 4.
        QVERIFY(!drawn_at.contains(4));
        QCOMPARE(controller.networkInterfaceListIndex(), 0);
        // "All": the three fastest routes of every interface, fastest first.
        QStringList names;
        for (const auto& entry : controller.routes()) {
            names << entry.toObject().value("bsName").toString();
        }
        // Out of 9, 6, 7 and 5 the three lowest remain, sorted across the interfaces; the route
        // over 9 is left out.
        QCOMPARE(names, (QStringList{"Bridge 5", "Bridge 6", "Bridge 7"}));

        controller.setNetworkInterfaceListIndex(1);
        QCOMPARE(controller.routes().size(), 2);
        // A single interface keeps the order the map gave, so the route over 7 stays ahead of the
        // one over 5.
        QCOMPARE(row(controller.routes(), 0).value("bsName").toString(), QStringLiteral("Bridge 7"));
#endif
    }

    void aGameServerTheAppCannotPinClearsTheChoice() {
        GamePageControllerFixture fixture;
        auto overwatch = overwatch_test::make_app(overwatch_test::three_servers, nullptr, 7);
        auto& app = *overwatch;
        // Stored directly because add_app builds another kind of app; the id as key lets the page
        // find it like the others.
        fixture.apps[7] = std::move(overwatch);
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        QCOMPARE(controller.gameServers(), (QStringList{"USW (west)", "USC (central)", "USE (east)"}));
        controller.setSelectedGameServerIndex(2);
        controller.setUseSpecificGameServer(true);
        QVERIFY(app.use_specific_ds());
        // Index 2 is the third server, whose alias is "use".
        QCOMPARE(app.specific_ds_alias(), QStringLiteral("use"));
        // There are three servers, so index 5 names none; the app's pinned server is released
        // rather than left at the former choice.
        controller.setSelectedGameServerIndex(5);
        QVERIFY(!app.use_specific_ds());
        // Counts from the start of the case, so applications made during the selection are
        // included.
        QCOMPARE(log_writer()->count("Apply overwatch settings"), 5);
    }

    void editingTheContinentAndCommunityServer() {
        GamePageControllerFixture fixture;
        fixture.network_map_controller = std::make_unique<FakeNetworkMap>();
        auto& app = fixture.add_app(7, {}, true, true, {1});
        // Chooses Europe, the EU read below, and as an enabled app it needs no pre-load, so the
        // reasons start empty.
        switchOn(app);
        auto server = std::make_shared<quorvel::CommunityServer>();
        server->id = libquorvel::CommunityServerID(500);
        server->name = "Our server";
        app.add_community_server(server, quorvel::AppRules{}, nullptr);
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        auto& reasons = fixture.network_map_controller->reasons;
        QCOMPARE(controller.autoFsContinent(), QStringLiteral("EU"));

        // Codes are upper case only.
        QSignalSpy continent(&controller, &GamePageController::autoFsContinentChanged);
        controller.setAutoFsContinent("eu");
        // The unusable code is stored as an empty one: a change from EU, which is announced once
        // and asks for a run.
        QCOMPARE(continent.count(), 1);
        QCOMPARE(continent.at(0).at(0).toString(), QString());
        QCOMPARE(controller.autoFsContinent(), QString());
        QCOMPARE(reasons.size(), 1u);

        // Already automatic: nothing at all.
        QSignalSpy automatic(&controller, &GamePageController::automaticFsChanged);
        controller.setAutomaticFs(true);
        QCOMPARE(automatic.count(), 0);
        // A write that changes nothing must not cost another run of the network map.
        QCOMPARE(reasons.size(), 1u);

        // Releasing no server is no change.
        QSignalSpy community(&controller, &GamePageController::communityServerIdChanged);
        controller.setCommunityServerId(0);
        QCOMPARE(community.count(), 0);
        controller.setCommunityServerId(77);
        // The id is looked up and reported when missing, and the current choice stays.
        QCOMPARE(log_writer()->count("[GamePage] Unknown community server #77"), 1);
        QCOMPARE(community.count(), 0);

        // Sets a continent again, so that choosing the community server has one to clear.
        controller.setAutoFsContinent("AS");
        QStringList order;
        connect(&controller, &GamePageController::communityServerIdChanged, this,
                [&](uint32_t id) { order << QStringLiteral("server %1").arg(id); });
        connect(&controller, &GamePageController::autoFsContinentChanged, this,
                [&](const QString& code) { order << QStringLiteral("continent '%1'").arg(code); });
        controller.setCommunityServerId(500);
        // The server is announced before the continent is cleared, so a view reacting to the empty
        // continent already finds the community server.
        QCOMPARE(order, (QStringList{"server 500", "continent ''"}));
        QCOMPARE(controller.routeText(), QStringLiteral("Our server"));
        QVERIFY(controller.diagramVisible());
    }

    void staticServerChoiceAndRouteText() {
        GamePageControllerFixture fixture;
        ScriptedMap scripted;
        scripted.routes[libquorvel::NetworkInterfaceID(0)] = {route({bridge(5)})};
        fixture.rebuild(scripted.queries());
        fixture.add_app(7, {}, true, true, {1, 2});
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        QCOMPARE(controller.routeText(), QString());
        controller.setAutomaticFs(true);
        // World-wide with the diagram shown.
        controller.setContinentSet(true);
        // An empty code on its own means that no continent is chosen. Together with the flag set
        // above it means the world-wide choice, whose text is "All regions".
        controller.setAutoFsContinent("");
        QVERIFY(controller.diagramVisible());
        QCOMPARE(controller.routeText(), QStringLiteral("All regions"));

        controller.setAutomaticFs(false);
        controller.setSelectedStaticFs(2);
        QCOMPARE(controller.fsName(), QStringLiteral("FS 2"));
        QCOMPARE(controller.routeText(), QStringLiteral("FS 2"));
        // Server 99 is not on the map, so what the page displays goes empty.
        controller.setSelectedStaticFs(99);
        QCOMPARE(controller.fsName(), QString());
        QCOMPARE(controller.fsContinent(), QString());
        QVERIFY(controller.pendingStaticServer() != nullptr);
        // The pending server is not replaced by the failed choice: it is still server 2.
        QCOMPARE(controller.pendingStaticServer()->id, libquorvel::FinalServerID(2));
    }

    void resettingARouteCount_data() {
        QTest::addColumn<int>("udpRoutes");
        QTest::addColumn<bool>("refused");
        // The count under test goes to 0, so the other protocol's routes decide: with none left
        // the total would be 0, and the app refuses that.
        QTest::newRow("no routes left") << 0 << true;
        QTest::newRow("a UDP route left") << 1 << false;
    }
    void resettingARouteCount() {
#if defined(QUORVEL_THREAD_SANITIZER)
        QSKIP_IN_THIS_BUILD("needs a record of the service stand-in, which cannot be started from a threaded "
                            "process under ThreadSanitizer");
#else
        QFETCH(int, udpRoutes);
        QFETCH(bool, refused);
        // Routes are configurable for games, which only the library's record says.
        GamePageControllerFixture fixture(delivered_record());
        auto& app = fixture.add_app(7, {}, true, false);
        // Starts from two TCP routes, so a refusal is recognised by the app still having 2.
        QVERIFY(app.set_routes_for_tcp_connections(2, udpRoutes));
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        QVERIFY(controller.routesConfigurable());
        controller.setAutomaticFs(true);
        // The error interface is one shared instance, so the spy is attached to it and not to
        // anything owned by the page.
        QSignalSpy dialog(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy count(&controller, &GamePageController::numTcpRoutesForTcpChanged);
        QSignalSpy rows(&controller, &GamePageController::routesChanged);
        controller.resetNumTcpRoutesForTcp();
        QCOMPARE(count.count(), 1);
        // A refusal leaves the diagram as it was.
        QCOMPARE(rows.count(), refused ? 0 : 1);
        // The page shows the requested 0 in both rows, even when the app has refused it.
        QCOMPARE(controller.numTcpRoutesForTcp(), 0);
        QCOMPARE(dialog.count(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(dialog.at(0).at(0).toString(), QStringLiteral("Routes configuration"));
            QCOMPARE(dialog.at(0).at(1).toString(), QStringLiteral("Bad TCP-connection routes number"));
        }
        QCOMPARE(app.tcp_routes_for_tcp_connection(), refused ? 2 : 0);
        // Reports the dialog as closed, since the shared instance outlives this case.
        quorvel::ErrorInterface::instance()->dismissed();
#endif
    }

    void overlaysOfTheTwoExclusiveApps() {
        GamePageControllerFixture fixture;
        fixture.overlay_offered = true;
        auto& first = fixture.add_app(1518, {});
        auto& second = fixture.add_app(1961, {});
        auto& controller = *fixture.controller;
        // Runs both ways round, as the exclusion has to work whichever of the two is shown.
        for (auto [shown, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
            other->set_overlay_enabled(true);
            controller.setAppId(static_cast<int>(shown->id().value));
            QVERIFY(controller.supportsOverlay());
            controller.setOverlayEnabled(false);
            // Switching the shown app's overlay off leaves the other one on; the exclusion acts on
            // switching on.
            QVERIFY(other->overlay_enabled());
            controller.setOverlayEnabled(true);
            QVERIFY(controller.overlayEnabled());
            QVERIFY(!other->overlay_enabled());
        }
    }

    void resettingTheSettingsReloadsTheApp() {
        GamePageControllerFixture fixture;
        auto& app = fixture.add_app(7, {}, true, true, {1});
        switchOn(app);
        auto& controller = *fixture.controller;
        controller.setAppId(7);
        QStringList order;
        connect(&controller, &GamePageController::appIdChanged, this,
                [&](int id) { order << QStringLiteral("app %1").arg(id); });
        connect(&controller, &GamePageController::appReset, this, [&] { order << "reset"; });
        controller.resetSettings();
        // The page leaves the app and selects it again, so views reload it before they learn of
        // the reset.
        QCOMPARE(order, (QStringList{"app -1", "app 7", "reset"}));
        // The reset also switches off the app that was enabled at the start.
        QVERIFY(!app.is_enabled());
        QVERIFY(!controller.appEnabled());
        QCOMPARE(controller.appId(), 7);
    }

    void logoutStopsThePassAndDropsTheApp() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = game_page_controller_slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        // One handler belongs to the page and one to its server list; calling just one would leave
        // the other's pass running.
        QCOMPARE(fixture.logged_out_handlers.size(), 2u);
        QSignalSpy app_id(fixture.controller.get(), &GamePageController::appIdChanged);
        fixture.logged_out();
        QCOMPARE(app_id.count(), 1);
        QCOMPARE(app_id.at(0).at(0).toInt(), -1);
        QCOMPARE(fixture.controller->appId(), -1);
        // Unlike a failed selection, a logout leaves no timer running.
        QCOMPARE(runningTimers(*fixture.controller), 0);
        // Four servers were to be asked, so a lower count shows that the pass was cut short.
        QVERIFY(fixture.pings->calls.load() < 4);
        // The login's apps may go now: nothing of the pass touches them any more.
        fixture.apps.clear();
        // Time for an estimate that had outlived the logout to finish, and it would then work with
        // apps that no longer exist.
        QTest::qWait(2 * game_page_controller_slow_estimate_ms);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(log_writer()->count("[GamePage] Custom regions pings update done"), 0);
    }

    void destructionJoinsARunningPass() {
        GamePageControllerFixture fixture;
        fixture.pings->pings = american_route_pings;
        fixture.pings->delay_ms = game_page_controller_slow_estimate_ms;
        fixture.add_app(7, american_regions);
        fixture.controller->setAppId(7);
        QTRY_VERIFY(fixture.pings->calls.load() >= 1);
        fixture.controller.reset();
        // Read after the controller is gone; from here on the count must not move, as the
        // destructor joined the pass.
        const int calls = fixture.pings->calls.load();
        QVERIFY(calls < 4);
        // One estimate's length: a pass still alive would have asked for its next server by then.
        QTest::qWait(game_page_controller_slow_estimate_ms);
        QCOMPARE(fixture.pings->calls.load(), calls);
    }
};

// Timers, posted results and deferred deletions need an event loop but no GUI, so a core
// application is enough.
QTEST_GUILESS_MAIN(GamePageControllerTest)
#include "tst_game_page_controller.moc"

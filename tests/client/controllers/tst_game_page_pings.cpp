#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/controllers/game_page_controller.h"
#include "client/login/network_map_controller.h"
#include "client/login/ping_task.h"
#include "client/ping/pinger.h"
#include "client/storage/community_server.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using quorvel::App;
using quorvel::GamePageController;
using quorvel::LogLevel;
using quorvel::PingTask;
using Reason = quorvel::RoutesOptimizationReason;
using Protocols = libquorvel::LowerPingProtocols;

namespace {

constexpr std::uint8_t NA = 1;
constexpr std::uint8_t EU = 4;
constexpr std::uint8_t AS = 8;
constexpr std::uint8_t OC = 32;

// Flags from continent bits, for comparing the network map's requests.
libquorvel::ContinentFlags flags(std::initializer_list<std::uint8_t> continents) {
    libquorvel::ContinentFlags result{};
    for (const auto continent : continents) {
        result[quorvel::continent_index(continent)] = true;
    }
    return result;
}

// A network map controller that only records what it is asked; its runs complete when the
// case says so.
class RecordingNetworkMap : public quorvel::NetworkMapController {
public:
    void schedule_ping_for_explicit_optimization(Reason reason, const libquorvel::ContinentFlags& continents,
                                                 unsigned long long attempt) override {
        requests.push_back({reason, continents, attempt});
    }
    void complete() { emit networkMapCompleted(true); }

    struct Request {
        Reason reason;
        libquorvel::ContinentFlags continents;
        unsigned long long attempt;
    };
    std::vector<Request> requests;
};

// Answers only when the case says so.
class ScriptedPinger : public quorvel::Pinger {
public:
    using Pinger::Pinger;
    void ping(const QHostAddress&, std::chrono::milliseconds) override {}
    // The three answers one server's measurement waits for.
    void answer(int rtt) {
        for (int i = 0; i < 3; ++i) {
            emit success(rtt);
        }
    }
};

std::shared_ptr<quorvel::BridgeServer> game_page_pings_bridge(std::uint32_t id) {
    quorvel::InitialData::BridgeServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("Bridge %1").arg(id);
    entry.ipv4.version = 4;
    entry.ipv4.address[0] = static_cast<std::uint8_t>(id);
    entry.continent = EU;
    return std::make_shared<quorvel::BridgeServer>(entry);
}

quorvel::Route game_page_pings_route(std::vector<std::shared_ptr<quorvel::BridgeServer>> bridges) {
    quorvel::Route result;
    for (auto& hop : bridges) {
        result.bridges.push_back(std::move(hop));
    }
    return result;
}

std::shared_ptr<quorvel::CommunityServer> community_server(std::uint32_t id) {
    auto server = std::make_shared<quorvel::CommunityServer>();
    server->id = libquorvel::CommunityServerID(id);
    server->name = "Server " + std::to_string(id);
    server->ipv4 = qToBigEndian(QHostAddress(QStringLiteral("10.0.0.%1").arg(id % 250)).toIPv4Address());
    return server;
}

struct GamePagePingsRegionSpec {
    std::uint32_t id;
    std::uint8_t continent;
    std::vector<std::int32_t> final_servers;
};

// One settings store for the run, opened by the test object: creating its tables costs a sync
// each.
quorvel::DiskStorage* run_storage = nullptr;

struct GamePagePingsFixture {
    // A case without settings leaves the store alone.
    explicit GamePagePingsFixture(bool with_settings = true) {
        if (with_settings) {
            storage = run_storage;
            storage->routes.smart_optimization2.erase();
            storage->routes.realtime_optimization.erase();
        }
        quorvel::ControllerContext context;
        context.find_app = [this](std::int32_t id) -> App* {
            const auto found = apps.find(id);
            return found == apps.end() ? nullptr : found->second.get();
        };
        context.apps_ready = [] { return true; };
        context.storage = [this] { return storage; };
        context.network_map = [this] { return map; };
        context.network_map_controller = [this]() -> quorvel::NetworkMapController* { return &network_map; };
        context.client_base = [this] { return session; };
        context.steady_now = [this] { return now; };
        context.start_ping_task = [this](PingTask& task) {
            tasks.emplace_back(&task);
            pinged.push_back(task.bridges);
            return start_tasks;
        };
        context.make_community_server_pinger = [this](QObject* parent) -> quorvel::Pinger* {
            auto* pinger = new ScriptedPinger(parent);
            pingers.emplace_back(pinger);
            return pinger;
        };
        context.ipv6_test_target = [this] { return ipv6_target; };

        GamePageController::RouteQueries queries;
        queries.best_routes = [this](const quorvel::NetworkMap&, const App&, libquorvel::FinalServerID, bool,
                                     bool, std::size_t) { return routes; };
        queries.ping_to_bridge = [](const quorvel::NetworkMap&, libquorvel::NetworkInterfaceID,
                                    libquorvel::BridgeServerID) { return libquorvel::DualStackPing{}; };
        queries.ping_between_bridges = [](const quorvel::NetworkMap&, libquorvel::BridgeServerID,
                                          libquorvel::BridgeServerID) -> std::optional<libquorvel::Ping> {
            return std::nullopt;
        };
        queries.ping_to_final_server = [](const quorvel::NetworkMap&, libquorvel::BridgeServerID,
                                          libquorvel::FinalServerID) -> std::optional<libquorvel::Ping> {
            return std::nullopt;
        };
        queries.route_ping = [](const quorvel::NetworkMap&, libquorvel::NetworkInterfaceID,
                                const quorvel::Route&,
                                libquorvel::FinalServerID) { return std::optional<libquorvel::Ping>(10); };
        controller = std::make_unique<GamePageController>(std::move(context), nullptr, std::move(queries));
    }
    ~GamePagePingsFixture() {
        controller.reset();
        apps.clear();
    }
    GamePagePingsFixture(const GamePagePingsFixture&) = delete;
    GamePagePingsFixture& operator=(const GamePagePingsFixture&) = delete;

    App& add_app(std::uint32_t id, std::vector<std::int32_t> final_servers,
                 std::vector<GamePagePingsRegionSpec> regions = {}, bool group_by_continent = false) {
        auto definition = apps_test::definition(id);
        for (const auto fs : final_servers) {
            definition.final_servers.emplace_back(fs);
        }
        for (const auto& spec : regions) {
            quorvel::AppDefinition::RegionDefinition region;
            region.id = libquorvel::RegionID(spec.id);
            region.name = QStringLiteral("Region %1").arg(spec.id);
            region.continent = spec.continent;
            for (const auto fs : spec.final_servers) {
                region.final_servers.emplace_back(fs);
                definition.final_servers.emplace_back(fs);
            }
            definition.regions.push_back(std::move(region));
        }
        std::optional<quorvel::AppRules> rules;
        if (group_by_continent) {
            rules.emplace();
            rules->semi_auto_fs = true;
        }
        App::Services services;
        services.network_map = map;
        auto app = std::make_unique<App>(definition, nullptr, std::move(rules), services);
        auto& result = *app;
        apps[static_cast<std::int32_t>(id)] = std::move(app);
        return result;
    }

    // Selects the app and completes the network map's pre-load run.
    void show(int id) {
        controller->setAppId(id);
        network_map.complete();
        QCOMPARE(controller->appId(), id);
    }

    // The app's page in manual mode with a static final server whose diagram shows `routes`.
    void showManual(int id) {
        show(id);
        controller->setAutomaticFs(false);
        controller->setSelectedStaticFs(1);
    }

    void advance(std::chrono::milliseconds by) { now += by; }

    [[nodiscard]] QTimer* routesPingTimer() const {
        for (auto* timer : controller->findChildren<QTimer*>()) {
            if (timer->interval() == GamePageController::routes_ping_interval_ms && !timer->isSingleShot()) {
                return timer;
            }
        }
        return nullptr;
    }

    quorvel::DiskStorage* storage = nullptr;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map(
        {{1, EU}, {2, EU}, {3, NA}, {11, AS}, {12, OC}, {13, AS}, {14, EU}, {15, 64}, {21, NA}});
    RecordingNetworkMap network_map;
    std::shared_ptr<quorvel::ClientBase> session = std::make_shared<quorvel::ClientBase>();
    // Far from the clock's zero, as a steady clock is long after boot.
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::time_point{} + 100s;
    quorvel::NetworkMap::RouteTable routes;
    bool start_tasks = true;
    std::vector<QPointer<PingTask>> tasks;
    std::vector<std::vector<libquorvel::BridgeServerID>> pinged;
    std::vector<QPointer<ScriptedPinger>> pingers;
    quorvel::Ipv6TestTarget ipv6_target{QStringLiteral("::1"), 9, 3000ms};
    std::map<std::int32_t, std::unique_ptr<App>> apps;
    std::unique_ptr<GamePageController> controller;
};

void deliver_deferred_deletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<std::uint32_t> ids(const std::vector<libquorvel::BridgeServerID>& bridges) {
    std::vector<std::uint32_t> result;
    for (const auto id : bridges) {
        result.push_back(id.value);
    }
    return result;
}

// The outcome lines of the IPv6 test.
int ipv6_outcomes(const client_test::CapturedLog& log) {
    int found = 0;
    for (const auto& line : log.texts(LogLevel::debug)) {
        found += line.rfind("Test IPv6 socket ", 0) == 0 ? 1 : 0;
    }
    return found;
}

// A port on ::1 that silently drops new connections: a listener whose accept queue is full.
class SilentPort {
public:
    explicit SilentPort(std::uint16_t port) {
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(port);
        address.sin6_addr = in6addr_loopback;
        listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        filler = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto* any = reinterpret_cast<const sockaddr*>(&address);
        ok = listener >= 0 && filler >= 0 && ::bind(listener, any, sizeof address) == 0 &&
             ::listen(listener, 0) == 0 && ::connect(filler, any, sizeof address) == 0;
    }
    ~SilentPort() {
        for (const int fd : {listener, filler}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    bool ok = false;

private:
    int listener = -1;
    int filler = -1;
};

// One IPv6 test against `target` inside the private network: the outcome line and the
// connectivity it left, or what went wrong.
std::string ipv6_case(const char* name, const quorvel::Ipv6TestTarget& target, const std::string& line,
                      bool connectivity, client_test::CapturedLog& log) {
    // No test at construction: the case's own is the only one.
    Protocols::m_user_protocols = Protocols::ipv4_only;
    GamePagePingsFixture fixture(false);
    fixture.ipv6_target = target;
    Protocols::m_user_protocols = Protocols::automatic;
    log.clear();
    fixture.controller->recheckIPv6Availability();
    if (!QTest::qWaitFor([&] { return ipv6_outcomes(log) != 0; }, 10000)) {
        return std::string(name) + ": no outcome\n";
    }
    QTest::qWait(50);
    std::string failure;
    const auto lines = log.texts(LogLevel::debug);
    if (std::find(lines.begin(), lines.end(), line) == lines.end() || ipv6_outcomes(log) != 1) {
        failure += std::string(name) + ": expected \"" + line + "\", log:";
        for (const auto& text : lines) {
            failure += " [" + text + "]";
        }
        failure += "\n";
    }
    if (fixture.controller->ipv6Connectivity() != connectivity) {
        failure += std::string(name) + ": connectivity " + (connectivity ? "false" : "true") + "\n";
    }
    return failure;
}

std::string ipv6_in_private_network() {
    auto log = std::make_shared<client_test::CapturedLog>();
    quorvel::Log::create()->add_writer(log);
    std::string failures;
    {
        // The default port and time-out.
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHostIPv6, 80)) {
            return "cannot listen on [::1]:80\n";
        }
        failures += ipv6_case("listener on port 80", quorvel::Ipv6TestTarget{QStringLiteral("::1")},
                              "Test IPv6 socket connected", true, *log);
    }
    // Only loopback exists here: a global address has no route, which the system says at once.
    failures +=
        ipv6_case("no route", {QStringLiteral("2001:db8::1"), 80, 10s},
                  "Test IPv6 socket error: " + std::to_string(QAbstractSocket::NetworkError), false, *log);
    {
        SilentPort silent(80);
        if (!silent.ok) {
            return failures + "cannot set up the silent port\n";
        }
        failures += ipv6_case("silent target", {QStringLiteral("::1"), 80, 200ms},
                              "Test IPv6 socket timed out", false, *log);
    }
    return failures;
}

std::shared_ptr<client_test::CapturedLog> captured_log() {
    static const auto log = client_test::CapturedLog::install();
    return log;
}

} // namespace

class GamePagePingsTest : public QObject {
    Q_OBJECT

    client_test::CapturedLog& log() { return *captured_log(); }

    QTemporaryDir dir;
    std::unique_ptr<quorvel::DiskStorage> storage;

    int logged(const std::string& text) {
        int found = 0;
        for (const auto& [level, line] : log().lines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

private slots:
    void initTestCase() {
        captured_log();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        QVERIFY(dir.isValid());
        QVERIFY2(storage->open(QDir(dir.path()), error), qPrintable(error));
        run_storage = storage.get();
    }
    void cleanupTestCase() {
        run_storage = nullptr;
        storage.reset();
    }

    // No IPv6 test unless a case asks for one.
    void init() {
        Protocols::m_user_protocols = Protocols::ipv4_only;
        Protocols::m_remote_protocols = Protocols::automatic;
        log().clear();
    }
    void cleanup() { client_test::show_log_if_failed(log()); }

    void routesPingThrottle_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("tasks");
        QTest::newRow("manual with routes") << "manual" << true << 1;
        QTest::newRow("automatic") << "automatic" << true << 0;
        QTest::newRow("manual without routes") << "no routes" << false << 0;
    }
    // An accepted request, one 500 ms later and one a second after the first.
    void routesPingThrottle() {
        QFETCH(QString, mode);
        QFETCH(bool, result);
        QFETCH(int, tasks);
        GamePagePingsFixture fixture;
        fixture.routes[libquorvel::NetworkInterfaceID(0)] = {
            game_page_pings_route({game_page_pings_bridge(5), game_page_pings_bridge(6)}),
            game_page_pings_route({}), game_page_pings_route({game_page_pings_bridge(7)}),
            game_page_pings_route({game_page_pings_bridge(5)})};
        fixture.add_app(7, {1});
        if (mode == "manual") {
            fixture.showManual(7);
        } else {
            fixture.show(7);
            fixture.controller->setAutomaticFs(mode == "automatic");
        }
        auto& controller = *fixture.controller;
        fixture.advance(5s);
        fixture.tasks.clear();
        fixture.pinged.clear();
        log().clear();

        QCOMPARE(controller.updateRoutesPing(), result);
        QCOMPARE(static_cast<int>(fixture.tasks.size()), tasks);
        QCOMPARE(logged("No static routes available, request to update pings will be rejected"), 1 - tasks);
        if (tasks != 0) {
            // The first bridge of every displayed route that has one, repeats kept.
            QCOMPARE(ids(fixture.pinged.front()), (std::vector<std::uint32_t>{5, 7, 5}));
        }

        fixture.advance(500ms);
        QVERIFY(controller.updateRoutesPing());
        QCOMPARE(static_cast<int>(fixture.tasks.size()), tasks);
        QCOMPARE(
            log().texts(LogLevel::warning),
            std::vector<std::string>{
                "Request to update pings will be rejected because previous update was done 500 ms. ago"});

        // The rejected request left the throttle where the first one put it.
        fixture.advance(500ms);
        QCOMPARE(controller.updateRoutesPing(), result);
        QCOMPARE(static_cast<int>(fixture.tasks.size()), 2 * tasks);
        QCOMPARE(log().texts(LogLevel::warning).size(), std::size_t{1});
    }

    void routesPingTasks() {
        GamePagePingsFixture fixture;
        fixture.routes[libquorvel::NetworkInterfaceID(0)] = {
            game_page_pings_route({game_page_pings_bridge(5)})};
        fixture.add_app(7, {1});
        fixture.add_app(8, {1});
        fixture.showManual(7);
        auto& controller = *fixture.controller;
        QCOMPARE(fixture.tasks.size(), std::size_t{1});
        QSignalSpy rows(&controller, &GamePageController::routesChanged);
        log().clear();

        // A result redraws the diagram's pings, then the task goes.
        emit fixture.tasks[0]->done(true);
        QCOMPARE(logged("[GamePage] Update latency"), 1);
        QCOMPARE(rows.size(), 1);
        deliver_deferred_deletes();
        QVERIFY(fixture.tasks[0].isNull());

        // A task that will not start goes at once and the request fails.
        fixture.start_tasks = false;
        fixture.advance(1s);
        QVERIFY(!controller.updateRoutesPing());
        deliver_deferred_deletes();
        QVERIFY(fixture.tasks[1].isNull());

        // The result of a run that another app's page outlived is not drawn, even before the
        // old app's context is gone.
        fixture.start_tasks = true;
        fixture.advance(1s);
        QVERIFY(controller.updateRoutesPing());
        fixture.showManual(8);
        log().clear();
        rows.clear();
        emit fixture.tasks[2]->done(true);
        QCOMPARE(logged("[GamePage] Update latency"), 0);
        QCOMPARE(rows.size(), 0);

        // Without a routing session nothing is measured and the periodic ping stops.
        QVERIFY(fixture.routesPingTimer() != nullptr);
        fixture.session.reset();
        fixture.advance(1s);
        log().clear();
        QVERIFY(!controller.updateRoutesPing());
        QCOMPARE(fixture.tasks.size(), std::size_t{3});
        QVERIFY(fixture.routesPingTimer() == nullptr || !fixture.routesPingTimer()->isActive());
        QCOMPARE(logged("[GamePage] Periodic routes ping update stopped"), 1);
    }

    void periodicRoutesPing() {
        GamePagePingsFixture fixture;
        fixture.routes[libquorvel::NetworkInterfaceID(0)] = {
            game_page_pings_route({game_page_pings_bridge(5)})};
        fixture.add_app(7, {1});
        fixture.showManual(7);
        QCOMPARE(logged("[GamePage] Periodic routes ping update started"), 1);
        auto* timer = fixture.routesPingTimer();
        QVERIFY(timer != nullptr && timer->isActive());
        fixture.tasks.clear();
        log().clear();

        // With real-time optimisation off each tick does nothing, and the timer keeps going.
        for (int tick = 0; tick < 3; ++tick) {
            fixture.advance(3s);
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        }
        QVERIFY(fixture.tasks.empty());
        // Only the region list's own pass may log meanwhile, from its thread.
        for (const auto& [level, line] : log().lines()) {
            QVERIFY2(line.rfind("Getting FSs pings took ", 0) == 0, line.c_str());
        }
        QVERIFY(timer->isActive());

        fixture.storage->routes.realtime_optimization.set(true);
        fixture.advance(3s);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(fixture.tasks.size(), std::size_t{1});

        // Leaving the app stops it.
        fixture.controller->setAppId(-1);
        QCOMPARE(logged("[GamePage] Periodic routes ping update stopped"), 1);
        QVERIFY(fixture.routesPingTimer() == nullptr || !fixture.routesPingTimer()->isActive());
    }

    void selectionPingContinents_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<libquorvel::ContinentFlags>("continents");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("warnings");
        QTest::newRow("smart optimisation off") << "asia grouped" << false << flags({}) << "" << 0;
        // Region 1 is Asian and lists an Oceanian server; region 3 is Asian too, with a server
        // whose continent bit is none of the six.
        QTest::newRow("grouped by continent") << "asia grouped" << true << flags({AS, OC, EU}) << "" << 1;
        QTest::newRow("the region alone") << "asia" << true << flags({AS, OC}) << "" << 0;
        QTest::newRow("region without an id: every allowed server")
            << "no region" << true << flags({AS, OC, EU, NA}) << "" << 1;
        QTest::newRow("automatic, every continent")
            << "continent" << true << flags({EU, NA}) << "[GamePage] for all continents" << 0;
        QTest::newRow("automatic, one continent")
            << "EU" << true << flags({EU}) << "[GamePage] for auto continent: EU" << 0;
        QTest::newRow("manual") << "manual" << true << flags({NA}) << "[GamePage] for continent: NA" << 0;
        QTest::newRow("manual without a server") << "no server" << true << flags({}) << "" << 0;
    }
    void selectionPingContinents() {
        QFETCH(QString, mode);
        QFETCH(bool, smart);
        QFETCH(libquorvel::ContinentFlags, continents);
        QFETCH(QString, line);
        QFETCH(int, warnings);
        GamePagePingsFixture fixture;
        fixture.storage->routes.smart_optimization2.set(smart);
        auto& controller = *fixture.controller;
        if (mode == "asia grouped" || mode == "asia" || mode == "no region") {
            // Server 15 carries a continent bit outside the six.
            fixture.add_app(7, {}, {{1, AS, {11, 12}}, {2, EU, {14}}, {3, AS, {13, 14, 15}}, {4, NA, {21}}},
                            mode != "asia");
            fixture.show(7);
            if (mode != "no region") {
                controller.setAutoFsRegion(1);
            }
        } else {
            fixture.add_app(7, {1, 3});
            fixture.show(7);
            controller.setAutomaticFs(mode == "continent" || mode == "EU");
            if (mode == "EU") {
                controller.setAutoFsContinent(QStringLiteral("EU"));
            } else if (mode == "manual" || mode == "no server") {
                controller.setAutomaticFs(false);
                if (mode == "manual") {
                    controller.setSelectedStaticFs(3);
                }
            }
        }
        log().clear();
        fixture.network_map.requests.clear();

        controller.optimizeRoutes();
        QCOMPARE(fixture.network_map.requests.size(), std::size_t{1});
        const auto& request = fixture.network_map.requests.front();
        QCOMPARE(request.reason, Reason::UserRequest);
        QCOMPARE(request.attempt, 1ull);
        QCOMPARE(request.continents, continents);
        auto expected = std::vector<std::string>{"[GamePage] network map for selected FS"};
        if (!line.isEmpty()) {
            expected.push_back(line.toStdString());
        }
        // The region list's own pass may log meanwhile from its thread.
        std::vector<std::string> told;
        for (const auto& text : log().texts(LogLevel::debug)) {
            if (text.rfind("[GamePage] network map for selected FS", 0) == 0 ||
                text.rfind("[GamePage] for ", 0) == 0) {
                told.push_back(text);
            }
        }
        QCOMPARE(told, expected);
        // The odd bit is named once and skipped; the request still goes out.
        const auto named = log().texts(LogLevel::warning);
        QCOMPARE(static_cast<int>(named.size()), warnings);
        if (mode == "asia grouped" && smart) {
            QCOMPARE(named.front(),
                     std::string("[GamePage] network map for selected FS: Unknown continent code. (64)"));
        }
    }

    void choiceChangesAskForTheirContinents() {
        GamePagePingsFixture fixture;
        auto& controller = *fixture.controller;
        fixture.add_app(7, {}, {{1, AS, {11, 12}}, {2, EU, {14}}});
        fixture.show(7);
        fixture.network_map.requests.clear();
        controller.setAutoFsRegion(2);
        controller.setAutomaticFs(false);
        controller.setSelectedStaticFs(12);
        std::vector<std::pair<Reason, libquorvel::ContinentFlags>> asked;
        for (const auto& request : fixture.network_map.requests) {
            asked.emplace_back(request.reason, request.continents);
        }
        QCOMPARE(asked,
                 (std::vector<std::pair<Reason, libquorvel::ContinentFlags>>{
                     {Reason::SelectionChanged, flags({EU})}, {Reason::SelectionChanged, flags({OC})}}));
        // Without an app nothing is asked.
        controller.setAppId(-1);
        fixture.network_map.requests.clear();
        controller.optimizeRoutes();
        QVERIFY(fixture.network_map.requests.empty());
    }

    void communityServersPing() {
        GamePagePingsFixture fixture;
        auto& app = fixture.add_app(7, {1});
        app.add_community_server(community_server(31), quorvel::AppRules{}, nullptr);
        app.add_community_server(community_server(32), quorvel::AppRules{}, nullptr);
        fixture.show(7);
        auto& controller = *fixture.controller;
        // Joined after the page listed the app's servers: measured, but not in the list.
        app.add_community_server(community_server(33), quorvel::AppRules{}, nullptr);
        QSignalSpy changed(&controller, &GamePageController::communityServersChanged);
        QSignalSpy updated(&controller, &GamePageController::communityServerPingUpdated);
        QSignalSpy done(&controller, &GamePageController::communityServersPingDone);
        log().clear();

        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{3});
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{3});
        // The region list's own pass may log meanwhile from its thread.
        std::vector<std::string> told;
        for (const auto& text : log().texts(LogLevel::debug)) {
            if (text.find("ommunity servers ping") != std::string::npos) {
                told.push_back(text);
            }
        }
        QCOMPARE(told, (std::vector<std::string>{"[GamePage] Start community servers ping",
                                                 "[GamePage] Community servers ping already in progress"}));

        fixture.pingers[1]->answer(20);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.communityServers().at(1).toObject().value("ping").toInt(), 20);
        QCOMPARE(controller.communityServers().at(0).toObject().value("ping").toInt(), 0);
        fixture.pingers[2]->answer(40);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.at(1), (QList<QVariant>{33, 40}));
        QCOMPARE(done.size(), 0);

        fixture.pingers[0]->answer(30);
        QCOMPARE(done.size(), 1);
        QCOMPARE(controller.communityServers().at(0).toObject().value("ping").toInt(), 30);
        // Until the finished run is gone, a new one waits.
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{3});
        deliver_deferred_deletes();
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{6});
    }

    void appChangeDetachesTheCommunityRun() {
        GamePagePingsFixture fixture;
        for (const std::uint32_t id : {7, 8}) {
            fixture.add_app(id, {1}).add_community_server(community_server(id * 10), quorvel::AppRules{},
                                                          nullptr);
        }
        auto& controller = *fixture.controller;
        fixture.show(7);
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{1});

        fixture.show(8);
        QSignalSpy changed(&controller, &GamePageController::communityServersChanged);
        QSignalSpy updated(&controller, &GamePageController::communityServerPingUpdated);
        QSignalSpy done(&controller, &GamePageController::communityServersPingDone);
        // The new app's run starts at once, while the old one still exists.
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{2});
        QVERIFY(!fixture.pingers[0].isNull());

        fixture.pingers[0]->answer(25);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(done.size(), 0);

        // The old run's deletion does not free the way for a second run beside the new one.
        deliver_deferred_deletes();
        QVERIFY(fixture.pingers[0].isNull());
        log().clear();
        controller.updateCommunityServersPing();
        QCOMPARE(fixture.pingers.size(), std::size_t{2});
        QCOMPARE(logged("[GamePage] Community servers ping already in progress"), 1);

        fixture.pingers[1]->answer(15);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0), (QList<QVariant>{80, 15}));
        QCOMPARE(done.size(), 1);
    }

    void ipv6TestFollowsTheProtocolSettings_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("remote");
        QTest::addColumn<bool>("runs");
        QTest::newRow("user IPv4 only, service both") << 1 << 2 << false;
        QTest::newRow("user automatic, service IPv4 only") << 0 << 1 << false;
        QTest::newRow("user both, service IPv4 only") << 2 << 1 << true;
        QTest::newRow("both automatic") << 0 << 0 << true;
    }
    void ipv6TestFollowsTheProtocolSettings() {
        QFETCH(int, user);
        QFETCH(int, remote);
        QFETCH(bool, runs);
        GamePagePingsFixture fixture;
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHostIPv6)) {
            QSKIP_WITHOUT_CAPABILITY("this system has no IPv6 loopback");
        }
        fixture.ipv6_target.port = server.serverPort();
        Protocols::m_user_protocols = static_cast<Protocols::Code>(user);
        Protocols::m_remote_protocols = static_cast<Protocols::Code>(remote);
        log().clear();
        fixture.controller->recheckIPv6Availability();
        QCOMPARE(fixture.controller->findChildren<QTcpSocket*>().size(), runs ? 1 : 0);
        QCOMPARE(logged("Start IPv6 test"), runs ? 1 : 0);
        QTRY_COMPARE(ipv6_outcomes(log()), runs ? 1 : 0);
        QCOMPARE(fixture.controller->ipv6Connectivity(), runs);
    }

    // Over the IPv6 loopback: the outcome waits for the next app selection, and the test runs
    // once at a time.
    void ipv6TestOnLoopback() {
        GamePagePingsFixture fixture;
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHostIPv6)) {
            QSKIP_WITHOUT_CAPABILITY("this system has no IPv6 loopback");
        }
        fixture.ipv6_target.port = server.serverPort();
        fixture.add_app(7, {1});
        fixture.add_app(8, {1});
        auto& controller = *fixture.controller;
        fixture.show(7);
        QVERIFY(!controller.ipv6RoutesAvailable());

        Protocols::m_user_protocols = Protocols::ipv4_and_ipv6;
        controller.recheckIPv6Availability();
        controller.recheckIPv6Availability();
        QCOMPARE(logged("IPv6 test already in progress"), 1);
        QCOMPARE(controller.findChildren<QTcpSocket*>().size(), 1);
        auto* socket = controller.findChild<QTcpSocket*>();
        // A finished test's socket may still report the peer's close before it goes.
        connect(socket, &QTcpSocket::connected, this,
                [socket] { emit socket->errorOccurred(QAbstractSocket::RemoteHostClosedError); });
        QTRY_VERIFY(controller.ipv6Connectivity());
        QTest::qWait(50);
        QVERIFY(controller.ipv6Connectivity());
        QCOMPARE(ipv6_outcomes(log()), 1);
        QVERIFY(!controller.ipv6RoutesAvailable());
        fixture.show(8);
        QVERIFY(controller.ipv6RoutesAvailable());
        deliver_deferred_deletes();
        QVERIFY(controller.findChildren<QTcpSocket*>().isEmpty());
    }

    void ipv6TestInPrivateNetwork() {
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), ipv6_in_private_network);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(GamePagePingsTest)
#include "tst_game_page_pings.moc"

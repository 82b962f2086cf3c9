// The registry's library questions against a routing-library session started on the web-API
// stand-in. The stand-in's network: bridges 1 (127.0.0.2) and 2 (127.0.0.3 and ::1), final
// servers 1 and 2 in Europe, app 1 with community server 1, and the service's pings bridge 1 <->
// bridge 2 4 ms, final 1 -> bridges 1, 2: 2, 6 ms, final 2 -> bridges 1, 2: 7, 3 ms. This
// computer's pings to the bridges are set by each case.
#include "app_support.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/login/initial_data.h"
#include "client/login/network_map_controller.h"
#include "client/storage/community_server.h"
#include "host_address_support.h"
#include "service_session.h"
#include "tests/client/app/test_support.h"

#include <QScopeGuard>
#include <QtTest>
#include <boost/asio/post.hpp>

#include <future>
#include <optional>

using libquorvel::BridgeServerID;
using libquorvel::FinalServerID;
using libquorvel::NetworkInterfaceID;
using libquorvel::Ping;
using quorvel::App;
using quorvel::InitialData;
using quorvel::LogLevel;
using quorvel::NetworkMap;

namespace {

constexpr std::uint8_t network_map_europe = 4;
constexpr std::uint8_t north_america = 1;
const NetworkInterfaceID default_interface(0);
const libquorvel::Port game_port(50000);

// The stand-in's servers as the login would record them; `bridges` picks which bridges.
InitialData stand_in_servers(std::initializer_list<std::uint32_t> bridges = {1, 2}) {
    InitialData data;
    for (const std::uint32_t id : bridges) {
        InitialData::BridgeServerEntry entry;
        entry.id = id;
        entry.name = id == 1 ? QStringLiteral("Loopback A") : QStringLiteral("Loopback B");
        entry.ipv4 =
            client_test::host_address(boost::asio::ip::address_v4(id == 1 ? 0x7F000002 : 0x7F000003));
        entry.tcp_port = 47001;
        entry.udp_port = 47002;
        entry.country_code = id == 1 ? "DE" : "NL";
        entry.continent = network_map_europe;
        data.bridge_servers.append(entry);
    }
    for (const std::uint32_t id : {1u, 2u}) {
        InitialData::FinalServerEntry entry;
        entry.id = id;
        entry.alias = id == 1 ? "fra" : "ams";
        entry.country_code = id == 1 ? "DE" : "NL";
        entry.continent = network_map_europe;
        data.final_servers.append(entry);
    }
    return data;
}

std::shared_ptr<NetworkMap> registry_on(std::shared_ptr<quorvel::ClientBase> host,
                                        std::initializer_list<std::uint32_t> bridges = {1, 2}) {
    auto registry = std::make_shared<NetworkMap>(std::move(host));
    registry->init(stand_in_servers(bridges));
    return registry;
}

// Each route as its bridge ids, for comparing.
std::vector<std::vector<std::int32_t>> bridge_ids(const std::vector<quorvel::Route>& routes) {
    std::vector<std::vector<std::int32_t>> ids;
    for (const auto& route : routes) {
        auto& one = ids.emplace_back();
        for (const auto& bridge : route.bridges) {
            one.push_back(bridge->id.value);
        }
    }
    return ids;
}

using OptionalPing = std::optional<Ping>;

} // namespace

Q_DECLARE_METATYPE(OptionalPing)
Q_DECLARE_METATYPE(std::vector<std::int32_t>)

class NetworkMapTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;
    std::shared_ptr<NetworkMap> registry;

    [[nodiscard]] std::vector<std::string> errors() const { return log->texts(LogLevel::error); }

    quorvel::Route route_through(std::initializer_list<std::int32_t> ids) const {
        quorvel::Route route;
        for (const auto id : ids) {
            route.bridges.push_back(registry->find_bs(BridgeServerID(id)));
        }
        return route;
    }

private slots:
    void initTestCase() {
        service = std::make_unique<apps_test::ServiceStandIn>();
        session = std::make_unique<apps_test::LibrarySession>(*service);
        registry = registry_on(session->host);
    }
    void cleanupTestCase() {
        registry.reset();
        session.reset();
        service.reset();
    }
    void init() {
        log->clear();
        session->set_client_ping(1, std::nullopt, std::nullopt);
        session->set_client_ping(2, std::nullopt, std::nullopt);
    }

    void libraryPingsAndTheirErrors() {
        session->set_client_ping(2, 12, std::nullopt);
        const auto to_bridge = registry->find_best_ping_from_us_to_bs(default_interface, BridgeServerID(2));
        QCOMPARE(to_bridge.ipv4, OptionalPing(12));
        QCOMPARE(to_bridge.ipv6, OptionalPing());
        QCOMPARE(registry->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(2)), OptionalPing(4));
        QCOMPARE(registry->find_ping_from_bs_to_fs(BridgeServerID(2), FinalServerID(1)), OptionalPing(6));
        QVERIFY(errors().empty());

        QCOMPARE(registry->find_best_ping_from_us_to_bs(default_interface, BridgeServerID(1)),
                 libquorvel::DualStackPing{});
        QCOMPARE(registry->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(9)), OptionalPing());
        QCOMPARE(registry->find_ping_from_bs_to_fs(BridgeServerID(1), FinalServerID(9)), OptionalPing());
        QCOMPARE(errors(), (std::vector<std::string>{
                               "Cannot get ping to bridge: No ping for specified network interface",
                               "Cannot get ping from BS #1 to BS #9: Not found",
                               "Cannot get ping from BS #1 to FS #9: Not found",
                           }));
    }

    void routePing_data() {
        QTest::addColumn<OptionalPing>("ipv4");
        QTest::addColumn<OptionalPing>("ipv6");
        QTest::addColumn<std::vector<std::int32_t>>("bridges");
        QTest::addColumn<int>("fs");
        QTest::addColumn<OptionalPing>("expected");
        using Ids = std::vector<std::int32_t>;
        // Final server 1 is 2 ms from bridge 1; final server 2 is 3 ms from bridge 2.
        QTest::newRow("30/30 takes the IPv6 value")
            << OptionalPing(30) << OptionalPing(30) << Ids{1} << 1 << OptionalPing(32);
        QTest::newRow("29/30 takes IPv4")
            << OptionalPing(29) << OptionalPing(30) << Ids{1} << 1 << OptionalPing(31);
        QTest::newRow("30/29 takes IPv6")
            << OptionalPing(30) << OptionalPing(29) << Ids{1} << 1 << OptionalPing(31);
        QTest::newRow("IPv4 alone") << OptionalPing(40) << OptionalPing() << Ids{1} << 1 << OptionalPing(42);
        QTest::newRow("IPv6 alone") << OptionalPing() << OptionalPing(40) << Ids{1} << 1 << OptionalPing(42);
        QTest::newRow("first leg absent")
            << OptionalPing() << OptionalPing() << Ids{1} << 1 << OptionalPing();
        QTest::newRow("two bridges add the hop")
            << OptionalPing(20) << OptionalPing() << Ids{1, 2} << 2 << OptionalPing(20 + 4 + 3);
        QTest::newRow("last leg absent")
            << OptionalPing(20) << OptionalPing() << Ids{1} << 9 << OptionalPing();
        QTest::newRow("no bridges") << OptionalPing(20) << OptionalPing() << Ids{} << 1 << OptionalPing();
    }
    void routePing() {
        QFETCH(OptionalPing, ipv4);
        QFETCH(OptionalPing, ipv6);
        QFETCH(std::vector<std::int32_t>, bridges);
        QFETCH(int, fs);
        QFETCH(OptionalPing, expected);
        session->set_client_ping(1, ipv4, ipv6);
        quorvel::Route route;
        for (const auto id : bridges) {
            route.bridges.push_back(registry->find_bs(BridgeServerID(id)));
        }
        QCOMPARE(registry->compute_route_ping(default_interface, route, FinalServerID(fs)), expected);
    }

    void bestRoutesResolveTheLibrarysBridges() {
        session->set_client_ping(1, 10, std::nullopt);
        session->set_client_ping(2, 50, 45);
        const auto table =
            registry->get_best_routes(libquorvel::AppID(1), FinalServerID(1), game_port, false, false, 2);
        QCOMPARE(table.size(), std::size_t(1));
        const auto& routes = table.at(default_interface);
        // Bridge 1: 10 + 2; bridge 2: 45 + 6.
        QCOMPARE(bridge_ids(routes), (std::vector<std::vector<std::int32_t>>{{1}, {2}}));
        QCOMPARE(routes[0].bridges[0], registry->find_bs(BridgeServerID(1)));
        QVERIFY(!routes[0].ipv6);
        QVERIFY(routes[1].ipv6);
        QVERIFY(!routes[0].ping && !routes[1].ping);

        // The community server leads to its app.
        const auto for_community = registry->get_best_routes(libquorvel::CommunityServerID(1),
                                                             FinalServerID(1), game_port, false, false, 1);
        QCOMPARE(bridge_ids(for_community.at(default_interface)),
                 (std::vector<std::vector<std::int32_t>>{{1}}));
        QVERIFY(errors().empty());
    }

    // The app's own question: for the community server it plays on, with its own route count and
    // preferences. App 99 is unknown to the service; its community server 1 belongs to app 1.
    void bestRoutesOfAnAppFollowItsChoiceAndCounts() {
        session->set_client_ping(1, 10, std::nullopt);
        session->set_client_ping(2, 50, 45);
        auto spec = apps_test::definition(99);
        spec.library_app = apps_test::library_app(*session->first_delivered_app(), false, true, false, false);
        spec.final_servers = apps_test::fs_ids({1});
        App::Services services;
        services.network_map = registry;
        quorvel::App app(spec, nullptr, std::nullopt, std::move(services));
        QVERIFY(app.set_routes_for_tcp_connections(1, 1));
        auto server = std::make_shared<quorvel::CommunityServer>();
        server->id = libquorvel::CommunityServerID(1);
        server->final_servers = apps_test::fs_ids({1});
        app.add_community_server(server, quorvel::AppRules{}, nullptr);

        QVERIFY(registry->get_best_routes_for_app(app, FinalServerID(1), game_port).empty());
        QCOMPARE(errors(),
                 std::vector<std::string>{"Cannot get best initial routes: Application #99 not found"});

        log->clear();
        QVERIFY(app.set_community_server(server->id));
        const auto table = registry->get_best_routes_for_app(app, FinalServerID(1), game_port);
        QCOMPARE(bridge_ids(table.at(default_interface)), (std::vector<std::vector<std::int32_t>>{{1}, {2}}));
        QVERIFY(app.set_routes_for_tcp_connections(1, 0));
        const auto fewer = registry->get_best_routes_for_app(app, FinalServerID(1), game_port);
        QCOMPARE(bridge_ids(fewer.at(default_interface)), (std::vector<std::vector<std::int32_t>>{{1}}));
        QVERIFY(errors().empty());
    }

    void aRouteThroughAnUnknownSecondBridgeIsDropped() {
        // A two-bridge route to final server 2 that beats both single routes (10 + 1 + 3 against
        // 10 + 7 and 50 + 3) is the library's only answer.
        session->set_client_ping(1, 10, std::nullopt);
        session->set_client_ping(2, 50, std::nullopt);
        session->host->api()->set_multibridge_routes(true);
        session->set_app_is_game(1, true);
        session->set_bridge_to_bridge_ping(1, 2, 1);
        const auto restore = qScopeGuard([&] {
            session->set_bridge_to_bridge_ping(1, 2, 4);
            session->set_app_is_game(1, false);
            session->host->api()->set_multibridge_routes(false);
        });

        const auto full =
            registry->get_best_routes(libquorvel::AppID(1), FinalServerID(2), game_port, false, false, 4);
        QCOMPARE(bridge_ids(full.at(default_interface)), (std::vector<std::vector<std::int32_t>>{{1, 2}}));
        QVERIFY(errors().empty());

        const auto partial = registry_on(session->host, {1});
        const auto table =
            partial->get_best_routes(libquorvel::AppID(1), FinalServerID(2), game_port, false, false, 4);
        QCOMPARE(table.size(), std::size_t(1));
        QVERIFY(table.at(default_interface).empty());
        QCOMPARE(errors(), std::vector<std::string>{"Bridge #2 not found"});
    }

    void aLibraryErrorGivesNoRoutes() {
        session->set_client_ping(1, 10, std::nullopt);
        const auto table =
            registry->get_best_routes(libquorvel::AppID(99), FinalServerID(1), game_port, false, false, 2);
        QVERIFY(table.empty());
        QCOMPARE(errors(),
                 std::vector<std::string>{"Cannot get best initial routes: Application #99 not found"});
    }

    void bestRoutePingOnlyForMeasuredContinents() {
        session->set_client_ping(1, 10, std::nullopt);
        session->set_client_ping(2, 50, 45);
        const auto table =
            registry->get_best_routes(libquorvel::AppID(1), FinalServerID(1), game_port, false, false, 2);
        QCOMPARE(
            registry->compute_route_ping(default_interface, table.at(default_interface)[1], FinalServerID(1)),
            OptionalPing(45 + 6));

        // No controller yet.
        QCOMPARE(registry->find_best_route_ping(table, FinalServerID(1)), OptionalPing());
        quorvel::NetworkMapController controller;
        controller.set_measured_continents(north_america);
        QCOMPARE(registry->find_best_route_ping(table, FinalServerID(1)), OptionalPing());
        controller.set_measured_continents(north_america | network_map_europe);
        QCOMPARE(registry->find_best_route_ping(table, FinalServerID(1)), OptionalPing(10 + 2));
        // A final server the registry does not know.
        QCOMPARE(registry->find_best_route_ping(table, FinalServerID(9)), OptionalPing());
    }

    void questionsOnTheIoThreadRunInline() {
        session->set_client_ping(1, 10, std::nullopt);
        OptionalPing answer;
        // Waiting for the I/O thread from the I/O thread would never end.
        QVERIFY(session->host->dispatch_and_wait([&] {
            answer = registry->compute_route_ping(default_interface, route_through({1}), FinalServerID(1));
        }));
        QCOMPARE(answer, OptionalPing(12));
    }

    void beforeTheLibrarysMapExistsEveryAnswerIsEmpty() {
        const auto host = apps_test::running_client_base();
        const auto unstarted = registry_on(host);
        QVERIFY(unstarted->get_best_routes(libquorvel::AppID(1), FinalServerID(1), game_port, false, false, 2)
                    .empty());
        QCOMPARE(unstarted->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(2)), OptionalPing());
        QCOMPARE(errors(), (std::vector<std::string>(2, "Pointer to the network map is undefined")));
        host->join();
    }

    void aStopEndsAWaitForABusyIoThread() {
        const auto host = apps_test::running_client_base();
        const auto waiting = registry_on(host);
        std::promise<void> held;
        std::promise<void> release;
        boost::asio::post(*host->io_context(), [&held, released = release.get_future().share()] {
            held.set_value();
            released.wait();
        });
        held.get_future().wait();

        auto asking = std::async(std::launch::async, [&] {
            return waiting->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(2));
        });
        auto joining = std::async(std::launch::async, [&] { host->join(); });
        // Answered while the I/O thread is still held; the question it left queued runs later.
        QCOMPARE(asking.get(), OptionalPing());
        release.set_value();
        joining.get();
    }

    void aStoppedClientBaseAnswersAtOnceWithNothing() {
        const auto host = apps_test::running_client_base();
        host->join();
        const auto stopped = registry_on(host);
        // Lookups still work; the library is not asked.
        QVERIFY(stopped->find_bs(BridgeServerID(1)));
        QVERIFY(stopped->get_best_routes(libquorvel::AppID(1), FinalServerID(1), game_port, false, false, 2)
                    .empty());
        QCOMPARE(stopped->find_best_ping_from_us_to_bs(default_interface, BridgeServerID(1)),
                 libquorvel::DualStackPing{});
        QCOMPARE(stopped->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(2)), OptionalPing());
        QCOMPARE(stopped->find_ping_from_bs_to_fs(BridgeServerID(1), FinalServerID(1)), OptionalPing());
        QCOMPARE(stopped->compute_route_ping(default_interface, route_through({1}), FinalServerID(1)),
                 OptionalPing());
        QVERIFY(errors().empty());
    }
};

QTEST_GUILESS_MAIN(NetworkMapTest)
#include "tst_network_map.moc"

// The application object's connection bookkeeping end to end: the routing library started on the
// web-API stand-in, the relay stand-in carrying the pools to its echo server, and the proxy of the
// application object running the flow-filter capture on the simulated driver. A game's connect is
// rewritten to the local relay server; its connection must appear in the list and in the
// connections model, its relay sockets in the socket map with RTT samples, and it must leave both
// once the echo server has ended it.
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../apps/app_support.h"
#include "../apps/relay_stand_in.h"
#include "../apps/service_session.h"
#include "app_fixture.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/app_rules.h"
#include "client/rules/proxy_rule.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "driver_support.h"
#include "failed_case_log.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/flow_driver.h"
#include "test_support.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <poll.h>
#include <string>

using quorvel::DivertDriver;
using quorvel::QuorvelApp;
using namespace std::chrono_literals;
namespace asio = boost::asio;

namespace {

constexpr std::uint32_t game_pid = 4242;

// Reads until `size` bytes or the end of the stream have come, within the bound.
std::string read_from(asio::ip::tcp::socket& socket, std::size_t size, std::chrono::seconds bound,
                      boost::system::error_code& end) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!end && received.size() < size && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{socket.native_handle(), POLLIN, 0};
        if (::poll(&readable, 1, 50) <= 0) {
            QCoreApplication::processEvents();
            continue;
        }
        std::array<char, 4096> chunk{};
        const std::size_t n = socket.read_some(asio::buffer(chunk), end);
        received.append(chunk.data(), n);
    }
    return received;
}

} // namespace

class ConnectionsEndToEndTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    void aGameConnectionComesAndGoes() {
        // The application object first: the stand-ins' processes want a Qt application.
        client_test::AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        const apps_test::RelayStandIn relay(QUORVEL_RELAY_PROGRAM);
        QVERIFY(relay.ready());
        apps_test::ServiceStandIn service(relay.service_options());
        const auto session = std::make_unique<apps_test::LibrarySession>(service);
        // Measured pings make the routes to final server 2 known without waiting for the probes.
        session->set_client_ping(1, 5, std::nullopt);
        session->set_client_ping(2, 3, std::nullopt);
        QuorvelApp& application = *fixture.app;
        application.setDriverDetection(client_test::driver_detection(false, true));
        fixture.storage->packet_redirection.method2.set(QStringLiteral("nfsdk"));
        application.init(fixture.storage);
        application.setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});

        quorvel::AppDefinition definition = apps_test::definition(1);
        definition.final_servers = apps_test::fs_ids({1, 2});
        quorvel::AppRules rules;
        auto proxify = std::make_shared<quorvel::ProxyRule>();
        proxify->type = quorvel::ProxyRule::Type::proxify;
        rules.rules = std::make_shared<quorvel::ProxyRules>(std::vector{proxify});
        rules.file_patterns.insert(u"game.exe");
        quorvel::App game(definition, nullptr, std::move(rules),
                          quorvel::App::Services{apps_test::network_map({{1, 4}, {2, 4}}), nullptr});
        QVERIFY(game.set_static_fs(libquorvel::FinalServerID(2)));
        QVERIFY(game.set_routes_for_tcp_connections(1, 0));
        game.enable();

        auto driver = std::make_shared<platform::SimFlowDriver>();
        driver->set_process_path(game_pid, u"/opt/games/game.exe");
        quorvel::TrafficShaper shaper;
        std::shared_ptr<quorvel::LocalServer> server;
        application.setProxyFactories(
            [&](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                quorvel::WinpkFilterThread::Environment environment;
                environment.client_base = session->host;
                environment.traffic_shaper = &shaper;
                environment.has_apps_registry = true;
                environment.apps = {&game};
                environment.show_error = [](const QString& title, const QString& text) {
                    qWarning("%s: %s", qPrintable(title), qPrintable(text));
                };
                environment.flow_driver = [driver]() -> std::shared_ptr<platform::FlowDriver> {
                    return driver;
                };
                return std::make_shared<quorvel::WinpkFilterThread>(static_cast<int>(mode), std::move(table),
                                                                    std::move(environment));
            },
            [&](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                server =
                    std::make_shared<quorvel::LocalServer>(mode, std::move(table), session->host, nullptr);
                return server;
            });
        quorvel::ConnectionsModel model(nullptr);
        QSignalSpy stopped(&application, &QuorvelApp::proxy_stopped);
        QVERIFY(application.startProxy());
        // The engine's threads use the game, the shaper and the session until the proxy has
        // stopped, so the guard waits for that however slow the machine is (the test's own time
        // limit ends a hang) and never returns early the way a failed QTRY would.
        const auto stop = qScopeGuard([&] {
            if (application.hasProxy()) {
                application.stopProxy();
                const auto has_stopped = [&] { return stopped.count() > 0; };
                if (!QTest::qWaitFor(has_stopped, 60000)) {
                    qWarning("the proxy takes over a minute to stop");
                    while (!QTest::qWaitFor(has_stopped, 60000)) {
                    }
                }
            }
            application.setProxyFactories({}, {});
        });

        // The game connects; the engine sends it to the local relay server.
        asio::io_context context;
        asio::ip::tcp::socket game_socket(context);
        game_socket.open(asio::ip::tcp::v4());
        game_socket.bind({asio::ip::address_v4::loopback(), 0});
        const auto outcome = driver->connect_tcp(
            game_pid,
            platform::flow_sockaddr(asio::ip::address_v4::loopback(), game_socket.local_endpoint().port()),
            platform::flow_sockaddr(asio::ip::make_address("45.10.20.30"), 443));
        QVERIFY(outcome.indicated && !outcome.blocked);
        boost::system::error_code refused;
        const std::uint16_t local_port = platform::flow_sockaddr_port(outcome.connection.remote_address);
        game_socket.connect({asio::ip::address_v4::loopback(), local_port}, refused);
        QVERIFY2(!refused, ("to port " + std::to_string(local_port) + ": " + refused.message()).c_str());
        const std::string sent(2000, 'q');
        asio::write(game_socket, asio::buffer(sent));
        boost::system::error_code end;
        QCOMPARE(read_from(game_socket, sent.size(), 60s, end), sent);

        QTRY_COMPARE_WITH_TIMEOUT(application.connections().size(), std::size_t{1}, 60000);
        const std::shared_ptr<quorvel::Connection> connection = application.connections().front();
        QCOMPARE(connection->app, &game);
        QCOMPARE(application.processConnectionCount(game_pid), 1);
        QCOMPARE(model.rowCount(), 1);
        const int pool = static_cast<int>(connection->id);
        QTRY_VERIFY_WITH_TIMEOUT(!application.bridgePoolSockets(pool).empty(), 60000);
        // The relays confirm what they carried: the sockets' round trips arrive as samples.
        for (int round = 0; round < 5; ++round) {
            asio::write(game_socket, asio::buffer(sent));
            QCOMPARE(read_from(game_socket, sent.size(), 60s, end), sent);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto& socket : application.bridgePoolSockets(pool)) {
                    if (socket->rtt_count > 0 && socket->last_rtt.has_value()) {
                        return true;
                    }
                }
                return false;
            }(),
            10000);

        // The game ends its side; the echo server ends its own, and the pool closes.
        game_socket.shutdown(asio::ip::tcp::socket::shutdown_send);
        read_from(game_socket, 1, 60s, end);
        QCOMPARE(end, asio::error::eof);
        game_socket.close();
        QTRY_VERIFY_WITH_TIMEOUT(application.connections().empty(), 60000);
        QVERIFY(connection->closed_at.has_value());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(application.processConnectionCount(game_pid), 0);
        QTRY_VERIFY_WITH_TIMEOUT(application.bridgePoolSockets(pool).empty(), 60000);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ConnectionsEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_connections_end_to_end.moc"

// The proxy facade over a scripted capture engine and a real local relay server whose I/O context
// the test thread runs, and the application object's redirection built on it.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/command_line_support.h"
#include "../app/driver_support.h"
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/ping/rtt_samples_generator.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "client/rules/proxy_rule.h"
#include "fake_capture_engine.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "scripted_relay_pool.h"
#include "tests/client/app/application_test_main.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

using proxy_test::FakeCaptureEngine;
using proxy_test::ScriptedPoolFactory;
using quorvel::CaptureEngine;
using quorvel::Connection;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::LogLevel;
using quorvel::ProtocolControlBlocks;
using quorvel::Proxy;
using quorvel::QuorvelApp;
using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// An engine that only does what its script says: it starts, refuses before it marks itself
// running (a port missing), or fails after it has (a driver that cannot be attached). Its stop
// reports `stopped` as the real engine does: in the caller when synchronous, else from a thread.
class ScriptedCaptureEngine final : public CaptureEngine {
public:
    enum class Script { starts, refuses, fails_running };

    explicit ScriptedCaptureEngine(Script script) : script(script) {}
    ~ScriptedCaptureEngine() override {
        for (auto& thread : stoppers) {
            thread.join();
        }
    }

    void set_local_tcp_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) override {
        tcp_v4 = ipv4_port;
        tcp_v6 = ipv6_port;
    }
    void set_local_udp_port(std::uint16_t port) override {
        udp = port;
        udp_set = true;
    }
    bool start() override {
        ++starts;
        if (script == Script::refuses) {
            emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
            return false;
        }
        running = true;
        if (script == Script::fails_running) {
            emit specific_error_occurred(quorvel::ProxyErrorCode::DriverNotLoaded);
            return false;
        }
        return true;
    }
    void stop(bool synchronous) override {
        stop_calls.push_back(synchronous);
        if (!running) {
            return;
        }
        running = false;
        if (synchronous) {
            emit stopped();
        } else {
            stoppers.emplace_back([this] { emit stopped(); });
        }
    }

    Script script;
    bool running = false;
    int starts = 0;
    std::vector<bool> stop_calls;
    std::uint16_t tcp_v4 = 0;
    std::uint16_t tcp_v6 = 0;
    std::uint16_t udp = 0;
    bool udp_set = false;
    std::vector<std::thread> stoppers;
};

void install_inert_handlers(LocalServer& server) {
    server.created_handler = [](const std::shared_ptr<Connection>&) {};
    server.close_initiated_handler = [](const std::shared_ptr<Connection>&) {};
    server.closed_handler = [](const std::shared_ptr<Connection>&) {};
    server.rejected_handler = [](const std::shared_ptr<Connection>&, const char*) {};
    server.high_rtt_handler = [] {};
}

bool contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::size_t count_of(const std::vector<std::string>& texts, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(part) != std::string::npos;
    }));
}

// Children of this process, running or not yet reaped.
int child_processes() {
    int children = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        std::string pid;
        while (list >> pid) {
            ++children;
        }
    }
    return children;
}

} // namespace

class ProxyTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<quorvel::ClientBase> base;
    std::shared_ptr<ScriptedCaptureEngine> engine;
    std::shared_ptr<ProtocolControlBlocks> table;
    std::shared_ptr<LocalServer> server;
    ScriptedCaptureEngine::Script script = ScriptedCaptureEngine::Script::starts;
    // Set on each server before its start.
    std::function<void(LocalServer&)> prepare_server;

    // Engines and servers as the proxy or the application makes them, kept here for the checks.
    QuorvelApp::CaptureEngineFactory engine_factory() {
        return [this](DivertDriver, std::shared_ptr<ProtocolControlBlocks> made) {
            table = std::move(made);
            engine = std::make_shared<ScriptedCaptureEngine>(script);
            return std::static_pointer_cast<CaptureEngine>(engine);
        };
    }
    QuorvelApp::LocalServerFactory server_factory() {
        return [this](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> made) {
            server = std::make_shared<LocalServer>(mode, std::move(made), base, nullptr);
            if (prepare_server) {
                prepare_server(*server);
            }
            return server;
        };
    }

    std::unique_ptr<Proxy> make_proxy() {
        auto proxy = std::make_unique<Proxy>(nullptr, engine_factory(), server_factory());
        connect(proxy.get(), &Proxy::local_server_is_about_to_start, this,
                [](const std::shared_ptr<LocalServer>& about) { install_inert_handlers(*about); });
        return proxy;
    }

    // Runs the server's context and this thread's events until `done` holds (false after 5 s).
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            base->io_context()->restart();
            base->io_context()->poll();
            QCoreApplication::processEvents();
            if (done()) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    // Whether the server still accepts on its IPv4 port, once its context has run.
    bool accepts(std::uint16_t port) {
        pump([] { return true; });
        asio::io_context context;
        tcp::socket socket(context);
        boost::system::error_code error;
        socket.connect({asio::ip::address_v4::loopback(), port}, error);
        return !error;
    }

    std::vector<std::string> debug_lines() const { return log->texts(LogLevel::debug); }

private slots:
    void initTestCase() {
        QuorvelApp::instance()->setDriverDetection(client_test::driver_detection(false, true));
    }

    void init() {
        log->clear();
        base = std::make_shared<quorvel::ClientBase>();
        script = ScriptedCaptureEngine::Script::starts;
        prepare_server = nullptr;
        engine.reset();
        server.reset();
        table.reset();
    }

    void cleanup() {
        if (base) {
            pump([] { return true; }, 100ms);
        }
        server.reset();
        engine.reset();
        base.reset();
    }

    void stopWithoutARunDoesNothing() {
        {
            auto proxy = make_proxy();
            proxy->stop();
            proxy->stop();
            QVERIFY(!contains(debug_lines(), "Proxy stop called"));
        }
        // The session's server cannot be built without the application's client base.
        Proxy proxy(nullptr, [this](DivertDriver, std::shared_ptr<ProtocolControlBlocks>) {
            engine = std::make_shared<ScriptedCaptureEngine>(script);
            return std::static_pointer_cast<CaptureEngine>(engine);
        });
        QVERIFY(!proxy.start(DivertDriver::flow_filter));
        QVERIFY(contains(log->texts(LogLevel::error),
                         "Cannot create local server: [Proxy] Client base is not available"));
        QCOMPARE(engine->starts, 0);
        const auto lines_before = log->lines().size();
        proxy.stop();
        proxy.stop();
        QCOMPARE(log->lines().size(), lines_before);
        QVERIFY(engine->stop_calls.empty());
    }

    void secondStopDoesNothing() {
        auto proxy = make_proxy();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QVERIFY(proxy->start(DivertDriver::flow_filter));
        proxy->stop();
        proxy->stop();
        QTRY_COMPARE(stopped.count(), 1);
        QCOMPARE(engine->stop_calls, std::vector<bool>{false});
        QCOMPARE(count_of(debug_lines(), "Proxy stop called (destruct=0)"), std::size_t{1});
        QVERIFY(!contains(debug_lines(), "destruct=1"));
    }

    void engineRefusal_data() {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("stopped_signals");
        QTest::addColumn<QString>("relayed_error");
        QTest::newRow("refuses before running")
            << int(ScriptedCaptureEngine::Script::refuses) << 0 << QStringLiteral("generic");
        QTest::newRow("fails while running")
            << int(ScriptedCaptureEngine::Script::fails_running) << 1 << QStringLiteral("specific");
    }

    void engineRefusal() {
        QFETCH(int, script);
        QFETCH(int, stopped_signals);
        QFETCH(QString, relayed_error);
        this->script = static_cast<ScriptedCaptureEngine::Script>(script);
        auto proxy = make_proxy();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QSignalSpy generic(proxy.get(), &Proxy::generic_error_occurred);
        QSignalSpy specific(proxy.get(), &Proxy::specific_error_occurred);

        QVERIFY(!proxy->start(DivertDriver::packet_filter));
        QCOMPARE(engine->stop_calls, std::vector<bool>{false});
        QVERIFY(!accepts(engine->tcp_v4));
        QTRY_COMPARE(stopped.count(), stopped_signals);
        QCoreApplication::processEvents();
        QCOMPARE(stopped.count(), stopped_signals);
        QCOMPARE(generic.count(), relayed_error == QLatin1String("generic") ? 1 : 0);
        QCOMPARE(specific.count(), relayed_error == QLatin1String("specific") ? 1 : 0);
    }

    void serverStartFailure_data() {
        QTest::addColumn<bool>("handlers");
        QTest::addColumn<QString>("reason");
        QTest::newRow("bind fails") << true << QStringLiteral("bind: Address already in use");
        QTest::newRow("no handlers") << false << QStringLiteral("Local server handlers are not set");
    }

    void serverStartFailure() {
        QFETCH(bool, handlers);
        QFETCH(QString, reason);
        if (handlers) {
            prepare_server = [](LocalServer& about) {
                about.bind_tcp_listener = [](tcp::acceptor&, const tcp::endpoint&,
                                             boost::system::error_code& error) {
                    error = asio::error::address_in_use;
                };
            };
        }
        std::unique_ptr<Proxy> proxy;
        if (handlers) {
            proxy = make_proxy();
        } else {
            proxy = std::make_unique<Proxy>(
                nullptr,
                [this](DivertDriver, std::shared_ptr<ProtocolControlBlocks>) {
                    engine = std::make_shared<ScriptedCaptureEngine>(script);
                    return std::static_pointer_cast<CaptureEngine>(engine);
                },
                [this](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> made) {
                    server = std::make_shared<LocalServer>(mode, std::move(made), base, nullptr);
                    return server;
                });
        }
        QSignalSpy engine_about(proxy.get(), &Proxy::winpkf_thread_is_about_to_start);

        QVERIFY(!proxy->start(DivertDriver::flow_filter));
        QVERIFY(contains(log->texts(LogLevel::error), "Cannot start local server: " + reason.toStdString()));
        QCOMPARE(engine->starts, 0);
        QCOMPARE(engine_about.count(), 0);
        QVERIFY(contains(debug_lines(), "Proxy stop called (destruct=0)"));
    }

    void destroyingARunningProxy() {
        auto proxy = make_proxy();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QVERIFY(proxy->start(DivertDriver::flow_filter));
        const std::uint16_t port = engine->tcp_v4;
        QVERIFY(accepts(port));
        proxy.reset();
        QCOMPARE(engine->stop_calls, std::vector<bool>{true});
        QVERIFY(!engine->running);
        QVERIFY(!accepts(port));
        QTest::qWait(20);
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(count_of(debug_lines(), "Proxy stop called (destruct=1)"), std::size_t{1});
        QVERIFY(!contains(debug_lines(), "destruct=0"));
    }

    void destroyingAStoppedProxy() {
        auto proxy = make_proxy();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QVERIFY(proxy->start(DivertDriver::flow_filter));
        proxy->stop();
        QTRY_COMPARE(stopped.count(), 1);
        proxy.reset();
        QCOMPARE(engine->stop_calls, std::vector<bool>{false});
        QVERIFY(!contains(debug_lines(), "destruct=1"));
    }

    void startOrder_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("udp_port");
        QTest::newRow("flow filter") << int(DivertDriver::flow_filter) << false;
        QTest::newRow("packet filter") << int(DivertDriver::packet_filter) << true;
    }

    void startOrder() {
        QFETCH(int, mode);
        QFETCH(bool, udp_port);
        auto proxy = make_proxy();
        std::vector<std::string> events;
        connect(proxy.get(), &Proxy::local_server_is_about_to_start, this,
                [&](const std::shared_ptr<LocalServer>& about) {
                    QCOMPARE(about, server);
                    // The server the library's callbacks reach is set by its start.
                    events.push_back(LocalServer::current() == about ? "server already started"
                                                                     : "server about to start");
                });
        connect(proxy.get(), &Proxy::winpkf_thread_is_about_to_start, this,
                [&](const std::shared_ptr<CaptureEngine>& about) {
                    QCOMPARE(about, std::static_pointer_cast<CaptureEngine>(engine));
                    QVERIFY(LocalServer::current() == server);
                    QVERIFY(engine->tcp_v4 != 0);
                    QVERIFY(engine->tcp_v6 != 0);
                    QVERIFY(engine->udp_set);
                    QCOMPARE(engine->udp != 0, udp_port);
                    QCOMPARE(engine->starts, 0);
                    events.emplace_back("engine about to start");
                });
        QVERIFY(proxy->start(static_cast<DivertDriver>(mode)));
        QCOMPARE(events, (std::vector<std::string>{"server about to start", "engine about to start"}));
        QCOMPARE(engine->starts, 1);
        QVERIFY(contains(log->texts(LogLevel::info), "has no effect on this platform"));
    }

    // The application object over the scripted engine, a registered game flow and relays that
    // echo what they are sent.
    void applicationRedirectsAConnection() {
        auto& application = *QuorvelApp::instance();
        ScriptedPoolFactory pools;
        pools.echo = true;
        const auto map = apps_test::network_map({{12, 4}});
        quorvel::AppDefinition definition = apps_test::definition(42);
        definition.final_servers = apps_test::fs_ids({12});
        auto game_app = std::make_unique<quorvel::App>(definition, nullptr, std::nullopt,
                                                       quorvel::App::Services{map, nullptr});
        QVERIFY(game_app->set_static_fs(libquorvel::FinalServerID(12)));
        prepare_server = [this, &pools](LocalServer& made) {
            made.create_relay_pool = [this, &pools](const libquorvel::CreateConnectionArgs&) {
                return pools.create(*base->io_context());
            };
        };
        application.setProxyFactories(engine_factory(), server_factory());
        QSignalSpy server_about(&application, &QuorvelApp::local_server_is_about_to_start);
        QSignalSpy started(&application, &QuorvelApp::proxy_started);
        QSignalSpy stopped(&application, &QuorvelApp::proxy_stopped);
        const int children_before = child_processes();

        QVERIFY(application.startProxy());
        QCOMPARE(server_about.count(), 1);
        QCOMPARE(started.count(), 1);
        QVERIFY(contains(log->texts(LogLevel::debug), "Proxy is now running"));
        QVERIFY(!contains(log->texts(LogLevel::info), "Adding firewall rule"));
        QCOMPARE(child_processes(), children_before);

        asio::io_context game_context;
        tcp::socket game(game_context);
        game.open(tcp::v4());
        game.bind({asio::ip::address_v4::loopback(), 0});
        auto rule = std::make_shared<quorvel::ProxyRule>();
        rule->type = quorvel::ProxyRule::Type::proxify;
        const auto flow =
            FakeCaptureEngine::flow(6, "127.0.0.1", game.local_endpoint().port(), "198.51.100.1", 443);
        table->register_tcp_flow(quorvel::TcpPcbKey{1, flow.local_port}, game_app.get(), flow,
                                 std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe"), rule);
        game.connect({asio::ip::address_v4::loopback(), engine->tcp_v4});

        QVERIFY(pump([&] { return application.connections().size() == 1; }));
        const std::shared_ptr<Connection> connection = application.connections().front();
        QCOMPARE(connection->app, game_app.get());
        QCOMPARE(game_app->active_connections(), 1u);
        QCOMPARE(application.processConnectionCount(4242), 1);

        // The relays echo; the game reads its own payload back.
        asio::write(game, asio::buffer(std::string("ping")));
        std::string echoed(4, '\0');
        game.non_blocking(true);
        std::size_t got = 0;
        QVERIFY(pump([&] {
            boost::system::error_code error;
            got += game.read_some(asio::buffer(echoed.data() + got, echoed.size() - got), error);
            return got == echoed.size();
        }));
        QCOMPARE(echoed, std::string("ping"));

        pools.pools.front()->close("test");
        QVERIFY(pump([&] { return application.connections().empty(); }));
        QCOMPARE(game_app->active_connections(), 0u);
        QVERIFY(connection->closed_at.has_value());

        // A second connection stays open until the redirection stops.
        tcp::socket second(game_context);
        second.open(tcp::v4());
        second.bind({asio::ip::address_v4::loopback(), 0});
        const auto second_flow =
            FakeCaptureEngine::flow(6, "127.0.0.1", second.local_endpoint().port(), "198.51.100.1", 443);
        table->register_tcp_flow(quorvel::TcpPcbKey{1, second_flow.local_port}, game_app.get(), second_flow,
                                 std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe"), rule);
        second.connect({asio::ip::address_v4::loopback(), engine->tcp_v4});
        QVERIFY(pump([&] { return application.connections().size() == 1; }));

        QCOMPARE(stopped.count(), 0);
        application.stopProxy();
        QCOMPARE(engine->stop_calls, std::vector<bool>{false});
        QVERIFY(pump([&] { return stopped.count() == 1; }));
        QVERIFY(application.connections().empty());
        QVERIFY(!application.hasProxy());
        application.setProxyFactories({}, {});
    }

    // The library's relay-socket reports become the application's socket records and signals.
    void applicationFollowsRelaySockets() {
        auto& application = *QuorvelApp::instance();
        application.setProxyFactories(engine_factory(), server_factory());
        QVERIFY(application.startProxy());
        std::vector<std::shared_ptr<quorvel::Socket>> created;
        std::vector<std::shared_ptr<quorvel::Socket>> closed;
        const auto on_created = QObject::connect(&application, &QuorvelApp::socket_created, &application,
                                                 [&](const auto& socket) { created.push_back(socket); });
        const auto on_closed = QObject::connect(&application, &QuorvelApp::socket_closed, &application,
                                                [&](const auto& socket) { closed.push_back(socket); });

        auto library_socket = std::make_shared<libquorvel::BridgePoolSocket>(
            base->io_context(), libquorvel::BridgePoolID(31), libquorvel::BridgeProtocol::udp,
            libquorvel::Route{}, nullptr);
        libquorvel::BridgePoolSocketStartupInfo info;
        info.socket = library_socket;
        info.protocol = 4;
        info.ip_version = 6;
        quorvel_callback_connection_socket_created(&info);
        QVERIFY(pump([&] { return created.size() == 1; }));
        QCOMPARE(created.front()->ip_version, std::uint8_t{6});
        QVERIFY(created.front()->rtt_series);
        QCOMPARE(application.bridgePoolSockets(31), created);
        QVERIFY(application.bridgePoolSockets(32).empty());

        quorvel_callback_connection_socket_rtt_measured(library_socket, 70000);
        QVERIFY(pump([&] { return created.front()->last_rtt.has_value(); }));
        QCOMPARE(*created.front()->last_rtt, std::uint16_t{65535});

        // Found by owner although the library has let the socket go by the time the GUI hears.
        quorvel_callback_connection_socket_closed(library_socket);
        info.socket.reset();
        library_socket.reset();
        QVERIFY(pump([&] { return closed.size() == 1; }));
        QCOMPARE(closed.front(), created.front());
        QVERIFY(closed.front()->closed);
        QVERIFY(!closed.front()->rtt_series);

        QObject::disconnect(on_created);
        QObject::disconnect(on_closed);
        QSignalSpy stopped(&application, &QuorvelApp::proxy_stopped);
        application.stopProxy();
        QVERIFY(pump([&] { return stopped.count() == 1; }));
        application.setProxyFactories({}, {});
    }
    // Runs last: an engine that refuses before it runs never reports `stopped`, so the proxy it
    // belonged to stays recorded and later starts are refused.
    void applicationReportsAProxyError() {
        auto& application = *QuorvelApp::instance();
        script = ScriptedCaptureEngine::Script::refuses;
        application.setProxyFactories(engine_factory(), server_factory());
        QSignalSpy started(&application, &QuorvelApp::proxy_started);
        QVERIFY(!application.startProxy());
        QCOMPARE(started.count(), 0);
        QVERIFY(
            contains(log->texts(LogLevel::error), "Proxy error - Port of local TCP server is not defined"));
        QVERIFY(!contains(log->texts(LogLevel::debug), "Proxy is now running"));
        QCOMPARE(engine->stop_calls, std::vector<bool>{false});
        QVERIFY(!accepts(engine->tcp_v4));
        QVERIFY(application.hasProxy());
        QVERIFY(!application.startProxy());
        QCOMPARE(engine->starts, 1);
        application.setProxyFactories({}, {});
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<ProxyTest>(argc, argv, {});
}

#include "tst_proxy.moc"

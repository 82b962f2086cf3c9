// The flow-filter engine's bookkeeping of relay connections: UDP relay connections kept for a
// game's next socket, the reactions to an app switched on or off, and the closing jobs on the
// routing library's I/O context (polled here by the test, so a close is seen only once its job
// ran), with the clock of the expiries in the test's hands.
#include "client/app/client_base.h"
#include "client/apps/connection.h"
#include "client/proxy/relay_pool.h"
#include "client/services/remote_config.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/schema/final_server.h"
#include "platform/connection_tables.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/processes.h"
#include "testing/socket_holder.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/inert_relay_pool.h"
#include "tests/client/proxy/pool_close_lines.h"
#include "tests/client/proxy/recording_traffic_shaper.h"

#include <QtTest>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::FlowSockaddr;
using platform::SimFlowDriver;
using platform::SocketRow;
using platform::Transport;
using quorvel::LogLevel;
using quorvel::ProtocolControlBlocks;
using quorvel::ProxyRule;
using quorvel::WinpkFilterThread;

namespace {

// A final server record as the service sends it: id 7 (field 1), country "DE" (field 4).
constexpr char final_server_bytes[] = "\x08\x07\x22\x02"
                                      "DE";

constexpr std::uint32_t game_pid = 100;
constexpr std::uint32_t rival_pid = 101;
constexpr std::uint32_t dropper_pid = 102;
constexpr std::uint32_t stranger_pid = 103;
const std::string timeout_reason = "Detached connection timeout";

FlowSockaddr endpoint(const std::string& address, std::uint16_t port) {
    return platform::flow_sockaddr(boost::asio::ip::make_address(address), port);
}

boost::asio::ip::address address_of(const char* text) {
    return boost::asio::ip::make_address(text);
}

std::size_t count_of(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

// A pool that remembers every close asked of it.
class RecordingPool final : public proxy_test::InertRelayPool {
public:
    using InertRelayPool::InertRelayPool;
    void close(std::string_view reason) override { reasons.emplace_back(reason); }
    std::vector<std::string> reasons;
};

struct Relay {
    std::shared_ptr<RecordingPool> pool;
    std::shared_ptr<quorvel::Connection> connection;
};

Relay relay(quorvel::App* app, const quorvel::ProxyConn& flow, std::uint32_t id) {
    auto pool = std::make_shared<RecordingPool>(id);
    libquorvel::CreateConnectionArgs args;
    args.target = app->id();
    args.protocol = libquorvel::connection_protocol_udp;
    auto connection =
        std::make_shared<quorvel::Connection>(args, pool, app, nullptr, false, false, std::nullopt);
    connection->conn = quorvel::ConnectionEndpoints(flow);
    return {pool, connection};
}

// The routing library's own pool, never set up: enough for its close.
std::shared_ptr<quorvel::RelayPool> library_pool(std::uint32_t id) {
    static const auto final_server = std::make_shared<libquorvel::FinalServer>(final_server_bytes, 6);
    const auto process = std::make_shared<libquorvel::ProcessInformation>(
        libquorvel::ProcessInformation{"game.exe", game_pid});
    const QUORVEL_HOST_ADDRESS destination{4, {1, 0, 0, 127}};
    return quorvel::make_relay_pool(std::make_shared<libquorvel::BridgePool>(
        nullptr, libquorvel::BridgePoolID(id), nullptr, nullptr, libquorvel::connection_protocol_udp,
        libquorvel::DesiredRoutes{2, 1, false, true}, final_server, destination, 3074, process));
}

SocketRow row(const char* local, std::uint16_t local_port, const char* remote, std::uint16_t remote_port) {
    SocketRow result;
    result.local_address = address_of(local);
    result.local_port = local_port;
    result.remote_address = address_of(remote);
    result.remote_port = remote_port;
    return result;
}

std::vector<std::uint16_t> ports_of(const std::vector<SocketRow>& rows) {
    std::vector<std::uint16_t> ports;
    for (const auto& closed : rows) {
        ports.push_back(closed.local_port);
    }
    std::sort(ports.begin(), ports.end());
    return ports;
}

} // namespace

class DetachedConnectionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        log = CapturedLog::install();
        using capture_test::make_app;
        using capture_test::port_rule;
        using capture_test::rule;
        // Port 80 passes; the rest is relayed.
        game = make_app(
            {.id = 1,
             .executables = {u"game.exe"},
             .rules = {port_rule(ProxyRule::Type::pass, {{80, 80, {}}}), rule(ProxyRule::Type::proxify)}});
        rival = make_app({.id = 2, .executables = {u"rival.exe"}, .rules = {rule(ProxyRule::Type::proxify)}});
        dropper =
            make_app({.id = 3, .executables = {u"dropper.exe"}, .rules = {rule(ProxyRule::Type::drop)}});
        config.setUdpBridgesReuse({{1, {30, {3074}}}, {2, {30, {3074}}}});
    }

    void init() {
        log->clear();
        now = 1000;
        game->enable();
    }

    void cleanup() {
        if (engine) {
            engine->stop(true);
        }
        engine.reset();
        driver.reset();
        base.reset();
        tables.reset();
        kept_alive.clear();
    }

    void aNewSocketWithinTheTimeoutTakesTheRelayConnectionOver() {
        start_engine();
        const auto first = relayed_socket(5000, 1);
        driver->close_udp_socket(first.socket);
        driver->wait_idle();
        QVERIFY(first.relay.connection->detached.load());
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "[Proxy] Connection detached (socket closed): " + quorvel::to_string(flow(5000))),
                 std::size_t(1));

        now += 10;
        const auto second = driver->create_udp_socket(game_pid, endpoint("192.0.2.10", 5001));
        send(second);
        QCOMPARE(count_of(log->texts(LogLevel::info),
                          "[Proxy] Reusing detached connection: 192.0.2.10 -> 45.10.1.1:3074"),
                 std::size_t(1));
        QCOMPARE(carrier(5001), first.relay.connection);
        QVERIFY(first.relay.connection->reattach_pending.load());
        QCOMPARE(first.relay.connection->conn.app_port, std::uint16_t(5001));
        run_jobs();
        QVERIFY(first.relay.pool->reasons.empty());
    }

    void aNewSocketAfterTheTimeoutSweepsTheRecordAndBuildsAnew() {
        start_engine();
        const auto first = relayed_socket(5000, 1);
        driver->close_udp_socket(first.socket);
        driver->wait_idle();

        now += 40;
        const auto second = driver->create_udp_socket(game_pid, endpoint("192.0.2.10", 5001));
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "[Proxy] Closing expired detached connection: 45.10.1.1:3074"),
                 std::size_t(1));
        QVERIFY(!has_flow(5000));
        // The close waits for the library's thread.
        QVERIFY(first.relay.pool->reasons.empty());
        run_jobs();
        QCOMPARE(first.relay.pool->reasons, std::vector<std::string>{timeout_reason});

        send(second);
        QVERIFY(has_flow(5001));
        QVERIFY(!carrier(5001));
        QCOMPARE(table->upstream_queue.size(), std::size_t(2));
        const auto infos = log->texts(LogLevel::info);
        QVERIFY(std::none_of(infos.begin(), infos.end(),
                             [](const std::string& text) { return text.starts_with("[Proxy] Reusing"); }));
    }

    void anotherAppsSocketDoesNotTakeTheRecord() {
        start_engine();
        const auto first = relayed_socket(5000, 1);
        driver->close_udp_socket(first.socket);
        driver->wait_idle();

        now += 5;
        const auto stranger = driver->create_udp_socket(rival_pid, endpoint("192.0.2.10", 6000));
        send(stranger);
        QVERIFY(!carrier(6000));
        // The record is still there for the game.
        const auto game_socket = driver->create_udp_socket(game_pid, endpoint("192.0.2.10", 5001));
        send(game_socket);
        QCOMPARE(carrier(5001), first.relay.connection);
    }

    void aFlowWithoutTimeoutClosesWithItsSocket() {
        start_engine();
        const auto first = relayed_socket(5000, 1, 3075);
        driver->close_udp_socket(first.socket);
        driver->wait_idle();
        QVERIFY(!first.relay.connection->detached.load());
        run_jobs();
        QCOMPARE(first.relay.pool->reasons, std::vector<std::string>{"app socket closed"});
    }

    void stopClosesEveryRecordExpiredOrNot() {
        start_engine();
        const auto old_flow = relayed_socket(5000, 1);
        driver->close_udp_socket(old_flow.socket);
        driver->wait_idle();
        now += 40;
        const auto fresh = relayed_socket(5001, 2, 3074, "45.10.1.2");
        driver->close_udp_socket(fresh.socket);
        driver->wait_idle();

        engine->stop(true);
        run_jobs();
        QCOMPARE(old_flow.relay.pool->reasons, std::vector<std::string>{timeout_reason});
        QCOMPARE(fresh.relay.pool->reasons, std::vector<std::string>{timeout_reason});
        QVERIFY(!has_flow(5000));
        QVERIFY(!has_flow(5001, "45.10.1.2"));
    }

    void aSecondDetachClosesTheReplacedConnection() {
        start_engine();
        const auto first = relayed_socket(5000, 1);
        const auto second = relayed_socket(5001, 2);
        driver->close_udp_socket(first.socket);
        driver->wait_idle();
        driver->close_udp_socket(second.socket);
        driver->wait_idle();
        run_jobs();
        QCOMPARE(first.relay.pool->reasons, std::vector<std::string>{timeout_reason});
        QVERIFY(second.relay.pool->reasons.empty());
        QVERIFY(!has_flow(5000));

        // The newer record is the one a new socket takes.
        const auto third = driver->create_udp_socket(game_pid, endpoint("192.0.2.10", 5002));
        send(third);
        QCOMPARE(carrier(5002), second.relay.connection);
    }

    void theLibrarysPoolsCloseWithTheirReasons() {
        const testing_support::LogCapture library_log("D");
        start_engine();
        const auto first = relayed_socket(5000, 1);
        const auto library = library_pool(41);
        {
            const std::lock_guard lock(table->udp_mutex);
            table->udp.at({5000, address_of("45.10.1.1")}).connection = library_connection(first, library);
        }
        const auto second = relayed_socket(5001, 2, 3075);
        const auto library_second = library_pool(42);
        {
            const std::lock_guard lock(table->udp_mutex);
            table->udp.at({5001, address_of("45.10.1.1")}).connection = library_connection(second, library_second);
        }
        driver->close_udp_socket(first.socket);
        driver->close_udp_socket(second.socket);
        driver->wait_idle();
        engine->stop(true);
        const auto closes = [&] { return proxy_test::pool_closes(library_log); };
        QVERIFY(closes().empty());
        run_jobs();
        QCOMPARE(closes(), (std::vector<std::string>{"[BridgePool #41] Close: Detached connection timeout",
                                                     "[BridgePool #42] Close: app socket closed"}));
    }

    void switchingAnAppOffClosesItsRelayAndResetsItsTcpByPortFamilyAndOwner() {
        start_engine();
        const auto live = relayed_socket(5000, 1);
        const auto kept = relayed_socket(5001, 2, 3074, "45.10.1.2");
        driver->close_udp_socket(kept.socket);
        const auto others = relayed_socket(6000, 3, 3074, "45.10.1.3", rival_pid);
        driver->wait_idle();

        const auto tcp_flow = capture_test::connection(6, "45.10.1.1", 443, 50000);
        table->register_tcp_flow({1, 50000}, game.get(), tcp_flow,
                                 std::make_shared<quorvel::ProxyConnOwner>(game_pid, u"game.exe"), nullptr,
                                 9);
        const auto own = platform::current_process_id();
        tables->add(Transport::tcp, row("192.0.2.10", 50000, "45.10.1.1", 443), game_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 50000, "45.10.1.9", 443), stranger_pid);
        tables->add(Transport::tcp, row("2a00:1::10", 50000, "2a00:2::1", 443), game_pid);
        tables->add(Transport::tcp, row("192.0.2.11", 50000, "45.10.1.1", 443), own);
        tables->add(Transport::tcp, row("192.0.2.10", 50001, "45.10.1.1", 443), game_pid);
        log->clear();

        game->disable();
        engine->on_app_status_changed(game.get());
        QCOMPARE(tables->closed().size(), std::size_t(1));
        QCOMPARE(tables->closed()[0].remote_address, address_of("45.10.1.1"));
        QCOMPARE(tables->closed()[0].local_port, std::uint16_t(50000));
        QVERIFY(tables->closed()[0].local_address.is_v4());
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "[proxy] Connection to close found #9: " + quorvel::to_string(tcp_flow)),
                 std::size_t(1));
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "Reset UDP socket #" + std::to_string(live.socket) + " info"),
                 std::size_t(1));

        run_jobs();
        QCOMPARE(live.relay.pool->reasons, std::vector<std::string>{"app was disabled"});
        QCOMPARE(kept.relay.pool->reasons, std::vector<std::string>{"app was disabled"});
        QVERIFY(others.relay.pool->reasons.empty());
        // The detached record went with its connection: the stop's sweep finds nothing more.
        engine->stop(true);
        run_jobs();
        QCOMPARE(kept.relay.pool->reasons, std::vector<std::string>{"app was disabled"});
    }

    void startAndSwitchOnResetOnlyWhatTheVerdictCaptures() {
        tables = std::make_shared<platform::FakeConnectionTables>();
        const auto own = platform::current_process_id();
        // The client's own connection, even with a game's name.
        tables->add(Transport::tcp, row("192.0.2.10", 40000, "45.10.1.1", 3074), own);
        tables->add(Transport::tcp, row("192.0.2.10", 40001, "45.10.1.1", 80), game_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40002, "45.10.1.1", 3074), game_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40004, "45.10.1.1", 3074), rival_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40005, "45.10.1.1", 3074), dropper_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40006, "45.10.1.1", 3074), stranger_pid);
        start_engine(own);
        QCOMPARE(ports_of(tables->closed()), (std::vector<std::uint16_t>{40002, 40004, 40005}));

        const auto before = tables->closed().size();
        // The reset connections were made anew.
        tables->add(Transport::tcp, row("192.0.2.10", 40002, "45.10.1.1", 3074), game_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40004, "45.10.1.1", 3074), rival_pid);
        tables->add(Transport::tcp, row("192.0.2.10", 40005, "45.10.1.1", 3074), dropper_pid);
        log->clear();
        engine->on_app_status_changed(game.get());
        auto after = tables->closed();
        after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before));
        QCOMPARE(ports_of(after), std::vector<std::uint16_t>{40002});
        const auto line = "Closing active connection: " +
                          quorvel::to_string(capture_test::connection(6, "45.10.1.1", 3074, 40002)) +
                          " - game.exe (pid 100) (verdict: proxify)";
        QCOMPARE(count_of(log->texts(LogLevel::debug), line), std::size_t(1));
    }

    // The reset of a switched-off app's connection on this machine's own tables: the game's
    // connection ends, another process's connection from the same port number stays.
    void theResetReachesOnlyTheGamesOwnSocket() {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor listener(io, {address_of("127.0.0.1"), 0});
        const auto server = "127.0.0.1:" + std::to_string(listener.local_endpoint().port());
        testing_support::SocketHolder game_process(QUORVEL_SOCKET_HOLDER_PROGRAM, {"--tcp", server});
        QVERIFY(game_process.wait_until_ready());
        auto game_peer = listener.accept();
        const auto port = game_process.sockets()[0].local_port;
        testing_support::SocketHolder other_process(QUORVEL_SOCKET_HOLDER_PROGRAM,
                                                    {"--tcp", server + "/127.0.0.2:" + std::to_string(port)});
        QVERIFY(other_process.wait_until_ready());
        auto other_peer = listener.accept();

        table = std::make_shared<ProtocolControlBlocks>();
        auto env = capture_test::environment({game.get()});
        env.traffic_shaper = &shaper;
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, table, std::move(env));
        table->register_tcp_flow(
            {1, port}, game.get(),
            capture_test::connection(6, "127.0.0.1", listener.local_endpoint().port(), port),
            std::make_shared<quorvel::ProxyConnOwner>(game_process.id(), u"game.exe"), nullptr, 1);
        game->disable();
        engine->on_app_status_changed(game.get());
        for (const auto& warning : log->texts(LogLevel::warning)) {
            if (warning.find("Operation not permitted") != std::string::npos ||
                warning.find("Operation not supported") != std::string::npos) {
                QSKIP_WITHOUT_CAPABILITY(
                    ("the kernel refuses to destroy sockets through sock_diag here: " + warning).c_str());
            }
        }
        const auto ended = game_process.next_line();
        QVERIFY(ended);
        QCOMPARE(*ended, "error " + std::to_string(port) + " ECONNABORTED");

        bool other_alive = false;
        const auto system = platform::system_connection_tables();
        const auto error =
            system->for_each(Transport::tcp, platform::IpFamily::v4, {}, [&](const SocketRow& found) {
                if (found.local_address == address_of("127.0.0.2") && found.local_port == port &&
                    system->owning_process(found) == other_process.id()) {
                    other_alive = true;
                }
                return true;
            });
        QVERIFY(!error);
        QVERIFY(other_alive);
    }

private:
    struct RelayedSocket {
        platform::EndpointId socket = 0;
        Relay relay;
    };

    quorvel::ProxyConn flow(std::uint16_t local_port, const char* remote = "45.10.1.1",
                            std::uint16_t remote_port = 3074) const {
        return capture_test::connection(17, remote, remote_port, local_port);
    }

    void send(platform::EndpointId socket, const char* remote = "45.10.1.1",
              std::uint16_t remote_port = 3074) {
        const std::vector<std::uint8_t> payload(8, 7);
        driver->send_datagram(socket, endpoint(remote, remote_port), payload);
        driver->wait_idle();
    }

    // A game socket whose flow the local server carries on a connection of its own, as it does
    // after the first datagram.
    RelayedSocket relayed_socket(std::uint16_t local_port, std::uint32_t pool_id,
                                 std::uint16_t remote_port = 3074, const char* remote = "45.10.1.1",
                                 std::uint32_t pid = game_pid) {
        RelayedSocket result;
        result.socket = driver->create_udp_socket(pid, endpoint("192.0.2.10", local_port));
        send(result.socket, remote, remote_port);
        quorvel::App* app = pid == game_pid ? game.get() : rival.get();
        result.relay = relay(app, flow(local_port, remote, remote_port), pool_id);
        const std::lock_guard lock(table->udp_mutex);
        table->udp.at({local_port, address_of(remote)}).connection = result.relay.connection;
        return result;
    }

    // The same flow on a connection over the library's pool; the test keeps it alive.
    std::shared_ptr<quorvel::Connection> library_connection(const RelayedSocket& flow_socket,
                                                            std::shared_ptr<quorvel::RelayPool> pool) {
        libquorvel::CreateConnectionArgs args;
        args.target = game->id();
        args.protocol = libquorvel::connection_protocol_udp;
        auto connection = std::make_shared<quorvel::Connection>(args, std::move(pool), game.get(), nullptr,
                                                                false, false, std::nullopt);
        connection->conn = flow_socket.relay.connection->conn;
        kept_alive.push_back(connection);
        return connection;
    }

    bool has_flow(std::uint16_t local_port, const char* remote = "45.10.1.1") {
        const std::lock_guard lock(table->udp_mutex);
        return table->udp.contains({local_port, address_of(remote)});
    }

    std::shared_ptr<quorvel::Connection> carrier(std::uint16_t local_port) {
        const std::lock_guard lock(table->udp_mutex);
        const auto found = table->udp.find({local_port, address_of("45.10.1.1")});
        return found == table->udp.end() ? nullptr : found->second.connection.lock();
    }

    void run_jobs() {
        base->io_context()->restart();
        base->io_context()->poll();
    }

    // `own_name_pid`: a process that the driver names as the game, besides the game itself.
    void start_engine(std::uint32_t own_name_pid = 0) {
        driver = std::make_shared<SimFlowDriver>();
        driver->set_process_path(game_pid, u"C:\\Games\\Game.exe");
        driver->set_process_path(rival_pid, u"C:\\Games\\Rival.exe");
        driver->set_process_path(dropper_pid, u"C:\\Games\\Dropper.exe");
        driver->set_process_path(stranger_pid, u"C:\\Tools\\other.exe");
        if (own_name_pid != 0) {
            driver->set_process_path(own_name_pid, u"C:\\Games\\Game.exe");
        }
        if (!tables) {
            tables = std::make_shared<platform::FakeConnectionTables>();
        }
        base = std::make_shared<quorvel::ClientBase>();
        table = std::make_shared<ProtocolControlBlocks>();
        auto env = capture_test::environment({game.get(), rival.get(), dropper.get()});
        env.traffic_shaper = &shaper;
        env.flow_driver = [flow_driver = driver] { return flow_driver; };
        env.client_base = base;
        env.connection_tables = tables;
        env.udp_bridges_reuse_timeout = [this](libquorvel::AppID app, std::uint16_t port,
                                               std::int32_t& seconds) {
            return config.udpBridgesReuseTimeout(app, port, seconds);
        };
        env.steady_clock = [this] {
            return std::chrono::steady_clock::time_point(std::chrono::seconds(now.load()));
        };
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, table, std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
    }

    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<quorvel::App> game;
    std::unique_ptr<quorvel::App> rival;
    std::unique_ptr<quorvel::App> dropper;
    quorvel::RemoteConfig config{[] { return std::nullopt; }};
    std::atomic<std::int64_t> now{1000};
    proxy_test::RecordingTrafficShaper shaper;
    std::shared_ptr<platform::FakeConnectionTables> tables;
    std::shared_ptr<SimFlowDriver> driver;
    std::shared_ptr<quorvel::ClientBase> base;
    std::shared_ptr<ProtocolControlBlocks> table;
    std::shared_ptr<WinpkFilterThread> engine;
    std::vector<std::shared_ptr<quorvel::Connection>> kept_alive;
};

QTEST_GUILESS_MAIN(DetachedConnectionsTest)
#include "tst_detached_connections.moc"

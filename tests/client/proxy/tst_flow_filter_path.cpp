/*
 * Runs the flow-filter capture engine against a simulated driver and checks what becomes of each
 * TCP connect and UDP datagram: redirected to the local server, refused, handed back, let go or
 * queued for the relay. A test builds the engine, mostly through start_engine(), then plays the
 * game by calling the driver's connect_tcp() and send_datagram(). Datagrams are handled
 * asynchronously, so wait_idle() has to come before a test reads the results. Those are read from
 * four places: the driver's journal, the shared connection table, the shaper's recorded calls and
 * the captured log.
 */
#include "client/apps/connection.h"
#include "client/apps/game_redirector_control.h"
#include "client/proxy/flow_filter_sockets.h"
#include "client/rules/parse_app_rules.h"
#include "client/services/remote_config.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/processes.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/inert_relay_pool.h"
#include "tests/client/proxy/recording_traffic_shaper.h"
#include "tests/client/shaper/proc_tree.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using client_test::CapturedLog;
using platform::FlowSockaddr;
using platform::SimFlowDriver;
using proxy_test::RecordingTrafficShaper;
using quorvel::LogLevel;
using quorvel::ProtocolControlBlocks;
using quorvel::ProxyRule;
using quorvel::WinpkFilterThread;

namespace {

// A pid means something only through the executable path the driver is given for it. The values
// 100 and 102 also stand as text in expected shaper calls and log lines ("bind ... 0 100", "(pid
// 102)"), so change them together.
constexpr std::uint32_t flow_filter_path_game_pid = 100;
constexpr std::uint32_t flow_filter_path_dropper_pid = 101;
constexpr std::uint32_t other_pid = 102;
constexpr std::uint32_t steam_pid = 103;
constexpr std::uint32_t rust_pid = 104;

// Takes IPv4, IPv6 and IPv4-mapped text; malformed text makes make_address throw, which ends the
// test.
FlowSockaddr flow_filter_path_endpoint(const std::string& address, std::uint16_t port) {
    return platform::flow_sockaddr(boost::asio::ip::make_address(address), port);
}

// The fill matters only where a test has to tell datagrams apart, as the burst test does by
// filling each with its number.
std::vector<std::uint8_t> bytes(std::size_t size, std::uint8_t fill = 7) {
    return std::vector<std::uint8_t>(size, fill);
}

// Matches whole texts, so "unbind 1 0" does not also count "unbind 11 0"; count_containing() is
// for lines whose remainder varies.
std::size_t flow_filter_path_count_of(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

std::size_t count_containing(const std::vector<std::string>& texts, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(part) != std::string::npos;
    }));
}

// A connection that can stand in a table entry without a local server having built it. The
// endpoints are set after construction, because the constructor's arguments do not carry them.
std::shared_ptr<quorvel::Connection> relay_connection(const quorvel::ProxyConn& flow) {
    libquorvel::CreateConnectionArgs args;
    args.target = libquorvel::AppID(1);
    args.protocol = libquorvel::connection_protocol_udp;
    auto connection = std::make_shared<quorvel::Connection>(
        args, std::make_shared<proxy_test::InertRelayPool>(1), nullptr, nullptr, false, false, std::nullopt);
    connection->conn = quorvel::ConnectionEndpoints(flow);
    return connection;
}

// Counts what the engine hands back to the driver, whether or not the socket still exists.
class CountingFlowDriver final : public platform::FlowDriver {
public:
    // The test keeps its own pointer to the same simulation: sockets are opened and the journal
    // read there, while the engine's calls come through this wrapper.
    explicit CountingFlowDriver(std::shared_ptr<SimFlowDriver> sim) : sim(std::move(sim)) {}

    // Atomic, because the driver's worker threads can hand datagrams back at the same time.
    std::atomic<std::uint64_t> post_sends{0};

    // The engine's handler goes straight to the simulation, so events reach the engine without
    // passing here; only calls from the engine to the driver are seen.
    platform::FlowStatus init(std::string_view name, platform::FlowEventHandler& handler) override {
        return sim->init(name, handler);
    }
    void free() override { sim->free(); }
    platform::FlowStatus set_rules(std::span<const platform::FlowRule> rules) override {
        return sim->set_rules(rules);
    }
    platform::FlowStatus set_ip_event_handler(platform::FlowIpEventHandler* handler) override {
        return sim->set_ip_event_handler(handler);
    }
    platform::FlowStatus udp_post_send(platform::EndpointId id, const FlowSockaddr& remote,
                                       std::span<const std::uint8_t> data,
                                       const platform::FlowUdpOptions& options) override {
        // Counted before the call and whatever status it returns, so a datagram handed back for a
        // socket closed in the meantime still enters the balance.
        post_sends.fetch_add(1);
        return sim->udp_post_send(id, remote, data, options);
    }
    platform::FlowStatus udp_post_receive(platform::EndpointId id, const FlowSockaddr& remote,
                                          std::span<const std::uint8_t> data,
                                          const platform::FlowUdpOptions& options) override {
        return sim->udp_post_receive(id, remote, data, options);
    }
    platform::FlowStatus udp_disable_filtering(platform::EndpointId id) override {
        return sim->udp_disable_filtering(id);
    }
    platform::FlowStatus udp_enable_filtering(platform::EndpointId id) override {
        return sim->udp_enable_filtering(id);
    }
    std::optional<std::u16string> process_name_from_kernel(std::uint32_t pid) override {
        return sim->process_name_from_kernel(pid);
    }
    std::string driver_version() const override { return sim->driver_version(); }
    std::uint32_t extensions_version() const override { return sim->extensions_version(); }
    platform::FlowServiceStatus service_status() const override { return sim->service_status(); }
    int start_service() override { return sim->start_service(); }
    platform::FlowControl* flow_control() override { return sim->flow_control(); }

private:
    std::shared_ptr<SimFlowDriver> sim;
};

// A CDN redirection that sends every IPv4 address to one place while started.
class FixedRedirector final : public quorvel::GameRedirectorControl {
public:
    void start(const std::shared_ptr<quorvel::DomainNameServer>&) override {}
    void stop() override {}
    // Constant, so the redirection holds without start() having been called.
    bool is_started() const override { return true; }
    std::optional<boost::asio::ip::address_v4> translate(const boost::asio::ip::address_v4&) const override {
        return boost::asio::ip::make_address_v4("10.0.0.1");
    }
};

} // namespace

// The two apps and the recording shaper live as long as the class, while the engine, driver and
// table are made anew for a test. A test that needs a special driver sets `driver` before
// start_engine(), which then keeps it.
class FlowFilterPathTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        log = CapturedLog::install();
        using capture_test::make_app;
        using capture_test::rule;
        // The rule names game.exe while start_engine() reports the path C:\Games\Game.exe, so the
        // tests using this app also need the match to ignore case.
        game = make_app({.id = 1,
                         .executables = {u"game.exe"},
                         .rules = {rule(ProxyRule::Type::proxify)},
                         .static_fs = 8});
        dropper =
            make_app({.id = 2, .executables = {u"dropper.exe"}, .rules = {rule(ProxyRule::Type::drop)}});
    }
    // Several tests compare the complete list of warnings, so lines left by the previous test
    // would fail them.
    void init() { log->clear(); }
    // Runs after each test and data row, also after a failed one. The engine is stopped and
    // released first, because its environment holds a plain pointer to the shaper and it still
    // uses the driver. Resetting the driver makes the next start_engine() create a new one with an
    // empty journal.
    void cleanup() {
        if (engine) {
            engine->stop(true);
        }
        engine.reset();
        real_shaper.reset();
        driver.reset();
    }

    // The engine itself, not a recording: a Block class's TCP connects fail and its datagrams are
    // dropped while the shaper is on, and pass while it is off.
    void theShapersBlockRuleHoldsOnlyWhileItIsOn() {
        // The shaper and the engine learn the same pid by different paths: the shaper finds
        // /opt/tools/other in this tree, which the rule below names, while the engine gets a
        // Windows path from the driver.
        shaper_test::ProcTree processes;
        processes.add(other_pid, 1, "/opt/tools/other");
        quorvel::TrafficShaperEnvironment shaper_environment;
        shaper_environment.processes = processes.table();
        real_shaper = std::make_unique<quorvel::TrafficShaper>(shaper_environment);
        QVERIFY(real_shaper->setEnabled(true));
        QVERIFY(real_shaper->setRule(QStringLiteral("/opt/tools/other"), {quorvel::ShapingPolicy::Block},
                                     QString()));
        driver = std::make_shared<SimFlowDriver>();
        driver->set_process_path(other_pid, u"C:\\Tools\\other.exe");
        table = std::make_shared<ProtocolControlBlocks>();
        auto env = capture_test::environment({game.get(), dropper.get()});
        env.traffic_shaper = real_shaper.get();
        // The lambda keeps its own reference to the simulated driver, and the engine obtains its
        // driver by calling it.
        env.flow_driver = [flow_driver = driver] {
            return std::shared_ptr<platform::FlowDriver>(flow_driver);
        };
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, table, std::move(env));
        // Set before the start, so that the first captured connect already has a port to be sent
        // to.
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        for (const bool on : {true, false}) {
            // setEnabled() returns the state that results, so the expected value is `on` itself
            // and not a success flag.
            QCOMPARE(real_shaper->setEnabled(on), on);
            // Each round has a local port of its own, so the second connect and datagram are new
            // flows and cannot inherit the verdict of the first.
            const auto port = static_cast<std::uint16_t>(on ? 50001 : 50002);
            const auto outcome = driver->connect_tcp(other_pid, flow_filter_path_endpoint("192.0.2.10", port),
                                                     flow_filter_path_endpoint("45.10.1.1", 443));
            QCOMPARE(outcome.blocked, on);
            const auto socket =
                driver->create_udp_socket(other_pid, flow_filter_path_endpoint("192.0.2.10", port));
            driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
            driver->wait_idle();
            const auto sent = kinds(socket);
            // With the shaper on, the datagram is dropped and the journal holds no post_send; with
            // it off, the same rule is still set but the datagram is posted once.
            QCOMPARE(std::count(sent.begin(), sent.end(), SimFlowDriver::EntryKind::post_send), on ? 0 : 1);
        }
    }

    // Each row gives one connect and its expected fate. The last two rows differ only in
    // block_policy, and with it in the verdict, so that difference can only come from the shaper's
    // rule.
    void tcpConnect_data() {
        QTest::addColumn<int>("pid");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("rewritten"); // empty: left as it was
        QTest::addColumn<int>("rewritten_port");
        QTest::addColumn<int>("entry_is_ipv4"); // -1: no entry
        QTest::addColumn<bool>("block_policy");
        // Read at run time, since the engine recognises its own process by the real pid of this
        // program.
        const int own = static_cast<int>(platform::current_process_id());
        QTest::newRow("own process") << own << "192.0.2.10"
                                     << "45.10.1.1" << false << "" << 0 << -1 << false;
        QTest::newRow("proxified IPv4") << int(flow_filter_path_game_pid) << "192.0.2.10"
                                        << "45.10.1.1" << false << "127.0.0.1" << 4000 << 1 << false;
        QTest::newRow("proxified IPv6") << int(flow_filter_path_game_pid) << "2001:db8::10"
                                        << "2a00:5::1" << false << "::1" << 4001 << 0 << false;
        // The socket's own address decides the family, not the destination: the target is IPv4
        // inside an IPv6 address, but the socket is IPv6, so it goes to ::1 port 4001 and its
        // entry is filed as IPv6.
        QTest::newRow("IPv4-mapped on IPv6 socket")
            << int(flow_filter_path_game_pid) << "2001:db8::10"
            << "::ffff:45.10.1.1" << false << "::1" << 4001 << 0 << false;
        QTest::newRow("dropped") << int(flow_filter_path_dropper_pid) << "192.0.2.10"
                                 << "45.10.1.1" << true << "" << 0 << -1 << false;
        QTest::newRow("shaper blocks") << int(other_pid) << "192.0.2.10"
                                       << "45.10.1.1" << true << "" << 0 << -1 << true;
        QTest::newRow("passed") << int(other_pid) << "192.0.2.10"
                                << "45.10.1.1" << false << "" << 0 << -1 << false;
    }

    void tcpConnect() {
        QFETCH(int, pid);
        QFETCH(QString, local);
        QFETCH(QString, remote);
        QFETCH(bool, blocked);
        QFETCH(QString, rewritten);
        QFETCH(int, rewritten_port);
        QFETCH(int, entry_is_ipv4);
        QFETCH(bool, block_policy);
        start_engine();
        shaper.setEnabled(true);
        // Has to follow start_engine(), which turns the shaper off and stores SecondaryPrio as its
        // rule.
        shaper.shaping_class->rule.store(
            {block_policy ? quorvel::ShapingPolicy::Block : quorvel::ShapingPolicy::SecondaryPrio});
        driver->set_process_path(platform::current_process_id(), u"/usr/bin/Quorvel.exe");
        // Drops what the start logged; the row for the own process expects no line at all from the
        // connect.
        log->clear();
        const auto requested = flow_filter_path_endpoint(remote.toStdString(), 443);
        const auto outcome =
            driver->connect_tcp(static_cast<std::uint32_t>(pid),
                                flow_filter_path_endpoint(local.toStdString(), 50000), requested);
        // The engine was asked about the connect in each row. An unchanged destination is
        // therefore its verdict and not a sign that the capture missed the connect.
        QVERIFY(outcome.indicated);
        QCOMPARE(outcome.blocked, blocked);
        if (rewritten.isEmpty()) {
            QVERIFY(outcome.connection.remote_address == requested);
        } else {
            auto expected = flow_filter_path_endpoint(rewritten.toStdString(),
                                                      static_cast<std::uint16_t>(rewritten_port));
            QVERIFY(outcome.connection.remote_address == expected);
        }
        if (entry_is_ipv4 < 0) {
            QVERIFY(table->tcp.empty());
        } else {
            // The key is the address family and the client's port, without the remote address, so
            // the destination can only be learned from the entry itself.
            const auto entry = table->find_tcp_flow({static_cast<std::uint8_t>(entry_is_ipv4), 50000});
            QVERIFY(entry.has_value());
            QCOMPARE(entry->app, game.get());
            QCOMPARE(entry->nf_connection_id, outcome.id);
            QCOMPARE(entry->conn.remote_address, boost::asio::ip::make_address(remote.toStdString()));
        }
        // Connects of the program itself pass without a log line or a question to the shaper. The
        // single "init" comes from the engine's start, since start_engine() clears the recorder
        // before it.
        if (pid == static_cast<int>(platform::current_process_id())) {
            QVERIFY(log->lines().empty());
            QVERIFY(shaper.calls() == std::vector<std::string>{"init"});
        }
    }

    void cdnRedirectSkipsTheVerdict() {
        quorvel::App::Services services;
        // Replaced by nothing, so that the test leaves the system's DNS cache alone.
        services.flush_dns_cache = [] {};
        services.make_game_redirector = [](const std::string&, const std::string&, const std::string&) {
            return std::shared_ptr<quorvel::GameRedirectorControl>(std::make_shared<FixedRedirector>());
        };
        quorvel::AppDefinition definition;
        definition.id = libquorvel::AppID(9);
        definition.name = QStringLiteral("Cdn");
        quorvel::App app(
            definition, nullptr,
            quorvel::parse_app_rules(9, "[cdn] redirect a.example to m.example;\n", nullptr, nullptr),
            std::move(services));
        // This makes the FixedRedirector through the service above; it has to happen before the
        // connect, which is when the redirection is asked.
        app.create_game_redirectors(nullptr);
        start_engine({game.get(), &app});
        // Both records are emptied after the start, so the zero counts below speak of the connect
        // alone.
        log->clear();
        shaper.clear();
        const auto outcome =
            driver->connect_tcp(flow_filter_path_game_pid, flow_filter_path_endpoint("192.0.2.10", 50000),
                                flow_filter_path_endpoint("45.10.1.1", 443));
        QVERIFY(outcome.connection.remote_address == flow_filter_path_endpoint("10.0.0.1", 443));
        QCOMPARE(decisions(), std::size_t(0));
        QVERIFY(shaper.calls().empty());
        QVERIFY(table->tcp.empty());
        // The app goes away with this test.
        engine->stop(true);
        engine.reset();
    }

    // The socket is opened before the engine attaches, so the engine never heard of its creation.
    // It hands the first datagram back, turns filtering off for that socket and warns once.
    void untrackedSocketIsPassedAndLeftAlone() {
        driver = std::make_shared<SimFlowDriver>();
        const auto early = driver->create_udp_socket(flow_filter_path_game_pid,
                                                     flow_filter_path_endpoint("192.0.2.10", 5000));
        start_engine();
        driver->send_datagram(early, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
        driver->wait_idle();
        // The order counts: the datagram in hand is posted before filtering is turned off, so it
        // is not lost when the engine lets go of the socket.
        QCOMPARE(kinds(early),
                 (std::vector<SimFlowDriver::EntryKind>{SimFlowDriver::EntryKind::post_send,
                                                        SimFlowDriver::EntryKind::filtering_disabled}));
        QVERIFY(!driver->filtering_enabled(early));
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"Untracked UDP connection #" + std::to_string(early) + " ignored"});
    }

    // Two rounds to two destinations make four datagrams but two verdicts and two table entries;
    // the second round reuses what the first decided. After a reset the same two destinations are
    // decided again, which brings the total to four.
    void eachDestinationDecidedOnceUntilReset() {
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        for (int round = 0; round < 2; ++round) {
            driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
            driver->send_datagram(socket, flow_filter_path_endpoint("45.10.2.2", 3074), bytes(10));
        }
        driver->wait_idle();
        QCOMPARE(decisions(), std::size_t(2));
        QCOMPARE(table->udp.size(), std::size_t(2));
        QCOMPARE(table->upstream_queue.size(), std::size_t(4));

        // Forgets the verdicts per destination but not the socket's owner, which is why the shaper
        // sees one bind over the whole test.
        engine->reset_udp_sockets();
        QVERIFY(flow_filter_path_count_of(shaper.calls(), "ignore " + std::to_string(socket) + " 0") == 1);
        QCOMPARE(flow_filter_path_count_of(log->texts(LogLevel::debug),
                                           "Reset UDP socket #" + std::to_string(socket)),
                 std::size_t(1));
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.2.2", 3074), bytes(10));
        driver->wait_idle();
        // The log is not cleared in between, so this is two verdicts from before the reset and two
        // from after it.
        QCOMPARE(decisions(), std::size_t(4));
        // The owner was resolved and bound once.
        QCOMPARE(flow_filter_path_count_of(shaper.calls(), "bind " + std::to_string(socket) + " 0 100"),
                 std::size_t(1));
    }

    // The limit is inclusive: 16384 bytes are queued, 16385 are discarded, counted and logged.
    void datagramSizeLimit() {
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(16384));
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(16385));
        driver->wait_idle();
        QCOMPARE(table->upstream_queue.size(), std::size_t(1));
        QCOMPARE(table->upstream_queue.front()->length, 16384);
        QCOMPARE(engine->discarded_udp_datagrams(), std::uint64_t(1));
        // Rebuilt from the same endpoints only to obtain the text with which the engine's warning
        // names the flow.
        const auto flow = quorvel::ProxyConn::fromUdpDatagram(
            2, flow_filter_path_endpoint("192.0.2.10", 5000), flow_filter_path_endpoint("45.10.1.1", 3074));
        QCOMPARE(
            log->texts(LogLevel::warning),
            std::vector<std::string>{quorvel::to_string(flow) + " - discarding datagram with size 16385"});
        // Nothing of a relayed flow goes to the network.
        QCOMPARE(kinds(socket), std::vector<SimFlowDriver::EntryKind>{});
    }

    // Nothing drains the queue here, so of 1027 datagrams 1024 stay and 3 are refused. The warning
    // comes once for the three, so that a full queue does not flood the log.
    void fullUpstreamQueueCountsRefusals() {
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        for (int i = 0; i < 1024 + 3; ++i) {
            driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(4));
        }
        driver->wait_idle();
        QCOMPARE(table->upstream_queue.size(), std::size_t(1024));
        QCOMPARE(engine->dropped_upstream_datagrams(), std::uint64_t(3));
        QCOMPARE(flow_filter_path_count_of(log->texts(LogLevel::warning),
                                           "[Proxy] Upstream queue full, dropping datagrams"),
                 std::size_t(1));
        // The total is checked only once the engine has stopped and been released. cleanup() then
        // finds a null engine and skips its stop.
        engine->stop(true);
        engine.reset();
        QCOMPARE(flow_filter_path_count_of(log->texts(LogLevel::warning),
                                           "[Proxy] Total dropped upstream datagrams: 3"),
                 std::size_t(1));
    }

    // An inbound datagram that arrives directly, for a flow the relay carries, must not reach the
    // game. Once the relay connection is closing, the same datagram is delivered.
    void directDatagramOfRelayedFlowIsDropped() {
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        const auto remote = flow_filter_path_endpoint("45.10.1.1", 3074);
        const auto flow =
            quorvel::ProxyConn::fromUdpDatagram(2, flow_filter_path_endpoint("192.0.2.10", 5000), remote);
        const auto relay = relay_connection(flow);
        // operator[] makes the entry by hand, keyed by the client's port and the remote address,
        // in place of the engine and local server that would otherwise fill it.
        table->udp[{5000, flow.remote_address}].connection = relay;

        driver->receive_datagram(socket, remote, bytes(8));
        driver->wait_idle();
        QCOMPARE(kinds(socket), std::vector<SimFlowDriver::EntryKind>{});
        QCOMPARE(log->texts(LogLevel::debug).back(),
                 "Drop inbound UDP datagram because belongs to direct connection: " +
                     quorvel::to_string(flow));

        // The entry and its connection stay where they are; this flag is the only thing that
        // changes between the dropped datagram and the delivered one.
        relay->closing.store(true);
        driver->receive_datagram(socket, remote, bytes(8));
        driver->wait_idle();
        QCOMPARE(kinds(socket),
                 std::vector<SimFlowDriver::EntryKind>{SimFlowDriver::EntryKind::post_receive});
    }

    void whitelistedGamesAreNeverShaped_data() {
        QTest::addColumn<int>("pid");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("steam.exe") << int(steam_pid) << false;
        QTest::newRow("RustClient.exe") << int(rust_pid) << false;
        QTest::newRow("other.exe") << int(other_pid) << true;
    }

    // The exemption concerns shaping alone: each row has the same journal of posted, let go and
    // sent. Only the shaper's record and the skip line in the log differ.
    void whitelistedGamesAreNeverShaped() {
        QFETCH(int, pid);
        QFETCH(bool, shaped);
        start_engine();
        const auto socket = driver->create_udp_socket(static_cast<std::uint32_t>(pid),
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
        // The first one's verdict lets the flow go before the second is sent.
        driver->wait_idle();
        driver->send_datagram(socket, flow_filter_path_endpoint("45.10.1.1", 3074), bytes(10));
        driver->wait_idle();
        const auto shapes = shaper.shaped();
        // At most one shaping call is expected for two datagrams, because the second goes out
        // through the driver without reaching the engine.
        QCOMPARE(std::count_if(shapes.begin(), shapes.end(), [](const auto& call) { return call.shape; }),
                 shaped ? 1 : 0);
        QCOMPARE(
            count_containing(log->texts(LogLevel::debug), "[TrafficShaper] skip whitelisted connection: "),
            std::size_t(shaped ? 0 : 1));
        QCOMPARE(kinds(socket), (std::vector<SimFlowDriver::EntryKind>{SimFlowDriver::EntryKind::post_send,
                                                                       SimFlowDriver::EntryKind::flow_let_go,
                                                                       SimFlowDriver::EntryKind::sent}));
    }

    // A flow that goes directly is let go at its first datagram, its next ones no longer reach
    // the engine; DNS, whose contents are read, and a relayed flow are never let go.
    void aDirectFlowIsLetGoAfterItsFirstDatagram_data() {
        QTest::addColumn<int>("pid");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("kinds"); // p: posted, l: let go, s: sent without the engine
        QTest::newRow("passed") << int(other_pid) << 3074 << "pls";
        QTest::newRow("DNS") << int(other_pid) << 53 << "pp";
        QTest::newRow("relayed") << int(flow_filter_path_game_pid) << 3074 << "";
    }
    // Without the wait between the two sends, the second datagram could reach the engine before
    // the flow is let go, and the letters would vary from run to run. An empty string for the
    // relayed row means that neither datagram went to the network from the socket.
    void aDirectFlowIsLetGoAfterItsFirstDatagram() {
        QFETCH(int, pid);
        QFETCH(int, port);
        QFETCH(QString, kinds);
        start_engine();
        const auto socket = driver->create_udp_socket(static_cast<std::uint32_t>(pid),
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        const auto remote = flow_filter_path_endpoint("45.10.1.1", static_cast<std::uint16_t>(port));
        driver->send_datagram(socket, remote, bytes(10));
        driver->wait_idle();
        driver->send_datagram(socket, remote, bytes(10));
        driver->wait_idle();
        // `this->` is needed because the fetched column `kinds` hides the method of the same name.
        QCOMPARE(letters(this->kinds(socket)), kinds);
    }

    // A Block rule set on a flow already let go reaches it: the flows are decided again.
    void aBlockRuleReachesAFlowAlreadyLetGo() {
        shaper_test::ProcTree processes;
        processes.add(other_pid, 1, "/opt/tools/other");
        quorvel::TrafficShaperEnvironment shaper_environment;
        shaper_environment.processes = processes.table();
        real_shaper = std::make_unique<quorvel::TrafficShaper>(shaper_environment);
        // Enabled but still without a rule, so the first datagram passes and its flow is let go,
        // which is the state the test needs.
        QVERIFY(real_shaper->setEnabled(true));
        driver = std::make_shared<SimFlowDriver>();
        driver->set_process_path(other_pid, u"C:\\Tools\\other.exe");
        table = std::make_shared<ProtocolControlBlocks>();
        auto env = capture_test::environment({game.get(), dropper.get()});
        env.traffic_shaper = real_shaper.get();
        env.flow_driver = [flow_driver = driver] {
            return std::shared_ptr<platform::FlowDriver>(flow_driver);
        };
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, table, std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        const auto socket =
            driver->create_udp_socket(other_pid, flow_filter_path_endpoint("192.0.2.10", 50003));
        const auto remote = flow_filter_path_endpoint("45.10.1.1", 3074);
        driver->send_datagram(socket, remote, bytes(10));
        driver->wait_idle();
        // Establishes that the flow really was let go; otherwise the drop below would prove
        // nothing about flows that had already left the engine.
        QCOMPARE(letters(kinds(socket)), QStringLiteral("pl"));
        // Setting the rule has to bring the flow back under the engine. Were it still let go, the
        // next datagram would add an "s" to the journal and make it "pls".
        QVERIFY(real_shaper->setRule(QStringLiteral("/opt/tools/other"), {quorvel::ShapingPolicy::Block},
                                     QString()));
        driver->send_datagram(socket, remote, bytes(10));
        driver->wait_idle();
        // Dropped by the engine: neither posted nor sent past it.
        QCOMPARE(letters(kinds(socket)), QStringLiteral("pl"));
        engine->stop(true);
        engine.reset();
    }

    // Source and destination are the same address and port. Such a datagram is posted back without
    // shaping, and the flow is not let go either, since the journal holds the one post_send and
    // nothing else.
    void datagramToItselfIsHandedBack() {
        start_engine();
        const auto self = flow_filter_path_endpoint("192.168.1.5", 5000);
        const auto socket = driver->create_udp_socket(other_pid, self);
        driver->send_datagram(socket, self, bytes(3));
        driver->wait_idle();
        QCOMPARE(kinds(socket), std::vector<SimFlowDriver::EntryKind>{SimFlowDriver::EntryKind::post_send});
        const auto flow = quorvel::ProxyConn::fromUdpDatagram(2, self, self);
        QCOMPARE(flow_filter_path_count_of(log->texts(LogLevel::debug),
                                           "Reinjecting local datagram: " + quorvel::to_string(flow) +
                                               " [other.exe (pid 102)]"),
                 std::size_t(1));
        QVERIFY(shaper.shaped().empty());
    }

    // While the local server builds the flow's connection the entry it reads stays untouched and
    // the burst waits in the upstream queue, in order and within its bound, for that connection.
    void datagramsWhileTheFlowsConnectionIsBuiltWait() {
        // The test takes the place of the local server: it creates the entry and holds the lock
        // that marks its connection as being built.
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        const auto remote = flow_filter_path_endpoint("45.10.1.1", 3074);
        const quorvel::UdpPcbKey key{5000, boost::asio::ip::make_address("45.10.1.1")};
        // The handle is taken before any datagram is sent, so the engine meets an entry that
        // exists but has no app yet.
        const auto being_built = table->udp[key].is_connection_being_created;
        constexpr std::size_t bound = ProtocolControlBlocks::max_queued_datagrams;
        being_built->lock();
        // Each datagram is filled with its own number, cut to a byte, so that the order can be
        // checked; the check below cuts its index in the same way.
        for (std::size_t i = 0; i < bound + 2; ++i) {
            driver->send_datagram(socket, remote, bytes(8, static_cast<std::uint8_t>(i)));
        }
        // Returns while this thread still holds the lock, so the engine must not wait for it: a
        // wait there would stall the driver's workers and hang the test.
        driver->wait_idle();
        // Released before the first check, because a failing QCOMPARE leaves the function at once
        // and would leave the lock held.
        being_built->unlock();
        // Only the two beyond the queue's bound are lost.
        QCOMPARE(engine->dropped_upstream_datagrams(), std::uint64_t(2));
        // The same two datagrams appear in both counters: a refusal by the full queue also counts
        // as a discard. Adding the two counters together would count them twice.
        QCOMPARE(engine->discarded_udp_datagrams(), std::uint64_t(2));
        QCOMPARE(table->upstream_queue.size(), bound);
        for (std::size_t i = 0; i < bound; ++i) {
            const auto& queued = *table->upstream_queue[i];
            QCOMPARE(queued.length, 8);
            QCOMPARE(static_cast<std::uint8_t>(queued.data[0]), static_cast<std::uint8_t>(i));
        }
        // A queued datagram carries its own flow: IP version, client port and remote address. For
        // IPv4 the address fills the first 16 bytes and the rest has to be zero.
        const auto& first = *table->upstream_queue.front();
        QCOMPARE(first.ip_version, std::uint8_t(4));
        QCOMPARE(first.app_port, std::uint16_t(5000));
        QVERIFY(std::equal(first.remote.begin(), first.remote.begin() + 16, remote.begin()));
        QVERIFY(std::all_of(first.remote.begin() + 16, first.remote.end(), [](auto b) { return b == 0; }));
        // Still null, which shows that the engine wrote nothing into the entry while the lock was
        // held.
        QVERIFY(table->udp[key].app == nullptr);
        // One warning per datagram, including the two that the queue then refused.
        QCOMPARE(count_containing(log->texts(LogLevel::warning),
                                  "already there is a connection with the same endpoints"),
                 bound + 2);

        // Once built, the next datagram describes the flow for the server.
        table->upstream_queue.clear();
        // The queue was emptied first, since at its bound it would refuse this datagram too. With
        // the lock free, the engine now fills in the entry's app.
        driver->send_datagram(socket, remote, bytes(8));
        driver->wait_idle();
        QCOMPARE(table->upstream_queue.size(), std::size_t(1));
        QCOMPARE(table->udp[key].app, game.get());
    }

    // No datagram is sent, so the unbinding has to follow from the close alone and not depend on
    // the socket ever having had a flow.
    void closedSocketUnbindsFromTheShaper() {
        start_engine();
        const auto socket = driver->create_udp_socket(flow_filter_path_game_pid,
                                                      flow_filter_path_endpoint("192.0.2.10", 5000));
        driver->close_udp_socket(socket);
        driver->wait_idle();
        QCOMPARE(flow_filter_path_count_of(shaper.calls(), "unbind " + std::to_string(socket) + " 0"),
                 std::size_t(1));
    }

    void dnsMessageTests_data() {
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("query");
        QTest::addColumn<bool>("response");
        // Builds a bare 12-byte DNS header. Byte 2 holds the response bit and the opcode, bytes 5
        // and 7 the low halves of the question and answer counts. For example 0x81 is a response
        // with recursion desired, and 0x08 is opcode 1.
        const auto header = [](char flags, char questions, char answers) {
            QByteArray data(12, '\0');
            data[2] = flags;
            data[5] = questions;
            data[7] = answers;
            return data;
        };
        QTest::newRow("query") << 53 << header(0x01, 1, 0) << true << false;
        QTest::newRow("response") << 53 << header(char(0x81), 1, 1) << false << true;
        QTest::newRow("other port") << 54 << header(0x01, 1, 0) << false << false;
        // Eleven bytes, one short of a full header: the length has to be checked before the fields
        // are read.
        QTest::newRow("short") << 53 << header(0x01, 1, 0).left(11) << false << false;
        QTest::newRow("opcode set") << 53 << header(0x08, 1, 0) << false << false;
        // A message without a question counts as neither kind, even with the response bit set and
        // an answer present.
        QTest::newRow("no question") << 53 << header(char(0x80), 0, 1) << false << false;
        QTest::newRow("query with answers") << 53 << header(0x00, 1, 1) << false << false;
    }

    // Both tests run on the same bytes, so each row also checks that a query is not taken for a
    // response or the other way round.
    void dnsMessageTests() {
        QFETCH(int, port);
        QFETCH(QByteArray, payload);
        QFETCH(bool, query);
        QFETCH(bool, response);
        // A view into `payload`, not a copy, so the array has to outlive it.
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(payload.constData()),
                                                 static_cast<std::size_t>(payload.size()));
        QCOMPARE(quorvel::is_dns_query(static_cast<std::uint16_t>(port), data), query);
        QCOMPARE(quorvel::is_dns_response(static_cast<std::uint16_t>(port), data), response);
    }

    void udpBridgesReuseTimeout() {
        // The fetch yields nothing, so the configuration is empty until the test stores a setting;
        // the first lookup therefore fails.
        quorvel::RemoteConfig config([] { return std::nullopt; });
        std::int32_t seconds = -1;
        QVERIFY(!config.udpBridgesReuseTimeout(libquorvel::AppID(1), 3074, seconds));
        // App 1 gets 30 seconds for ports 3074 and 3075. The lookups below miss once by port
        // (3076) and once by app (2), as both have to match.
        config.setUdpBridgesReuse({{1, {30, {3074, 3075}}}});
        QVERIFY(config.udpBridgesReuseTimeout(libquorvel::AppID(1), 3075, seconds));
        QCOMPARE(seconds, 30);
        QVERIFY(!config.udpBridgesReuseTimeout(libquorvel::AppID(1), 3076, seconds));
        QVERIFY(!config.udpBridgesReuseTimeout(libquorvel::AppID(2), 3074, seconds));
    }

    // Many driver threads at once: every datagram the sockets send ends somewhere that is counted.
    void concurrentSocketsLoseNothing() {
        // Made here and not in start_engine(), because the number of workers is set before the
        // engine attaches.
        driver = std::make_shared<SimFlowDriver>();
        driver->set_worker_threads(8);
        auto counting = std::make_shared<CountingFlowDriver>(driver);
        std::atomic<std::uint64_t> drained{0};
        // The engine gets the counting wrapper, while `driver` stays the simulation in which the
        // players open sockets. With only the game's app given, datagrams of other_pid go out
        // directly.
        start_engine({game.get()}, counting);
        // Plays the local server. Calls may overlap, so an attempt can come back empty, and only
        // datagrams actually taken are counted; `more` says whether to go on.
        table->on_upstream_datagram = [&] {
            bool more = true;
            while (more) {
                if (table->dequeue_upstream(more)) {
                    drained.fetch_add(1);
                }
            }
        };
        std::atomic<std::uint64_t> sent{0};
        std::vector<std::thread> players;
        for (int player = 0; player < 4; ++player) {
            players.emplace_back([&, player] {
                // Seeded with the player's number: each thread repeats its choices from run to
                // run, though the interleaving of the threads does not.
                std::mt19937 random(static_cast<unsigned>(player));
                std::vector<platform::EndpointId> open;
                for (int step = 0; step < 6000; ++step) {
                    // Of ten equal choices, 0 opens a socket, 1 closes one, 2 resets all sockets
                    // and the other seven send. A player without a socket opens one whatever the
                    // choice.
                    const auto choice = random() % 10;
                    if (open.empty() || choice == 0) {
                        const std::uint32_t pid = (random() % 2 == 0) ? flow_filter_path_game_pid : other_pid;
                        open.push_back(driver->create_udp_socket(
                            pid, flow_filter_path_endpoint("192.0.2.10", static_cast<std::uint16_t>(
                                                                             20000 + player * 4000 + step))));
                    } else if (choice == 1) {
                        const auto index = random() % open.size();
                        // Datagrams of this socket may still be on their way through the engine,
                        // which is the race the test wants; they have to be counted all the same.
                        driver->close_udp_socket(open[index]);
                        open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
                    } else if (choice == 2) {
                        engine->reset_udp_sockets();
                    } else {
                        const auto id = open[random() % open.size()];
                        // Three servers are few enough that sockets soon return to a destination
                        // already decided, so flows that were let go meet the resets made by other
                        // players.
                        const auto server = "45.10.1." + std::to_string(1 + random() % 3);
                        driver->send_datagram(id, flow_filter_path_endpoint(server, 3074),
                                              bytes(1 + random() % 64));
                        sent.fetch_add(1);
                    }
                }
            });
        }
        // First join, so that no new datagram comes, then wait_idle(), so that those under way
        // reach their end. In the other order the sums could be read while they still change.
        for (auto& player : players) {
            player.join();
        }
        driver->wait_idle();
        std::uint64_t direct = 0;
        // Counts datagrams the driver sent by itself after a flow was let go. Those handed back by
        // the engine are left out here, as `post_sends` has them already.
        for (const auto& entry : driver->journal()) {
            if (entry.kind == SimFlowDriver::EntryKind::sent) {
                ++direct;
            }
        }
        const auto queued = [&] {
            const std::lock_guard lock(table->upstream_mutex);
            return table->upstream_queue.size();
        }();
        // Each datagram sent must be in exactly one of five places: sent by the driver, handed
        // back, drained, still queued or discarded. Refusals by a full queue are already among the
        // discards, so dropped_upstream_datagrams() must not be added.
        QCOMPARE(direct + counting->post_sends.load() + drained.load() + queued +
                     engine->discarded_udp_datagrams(),
                 sent.load());
    }

private:
    // Starts an engine on a new table. No apps means the game and the dropper; no driver means the
    // engine uses `driver` itself. A `driver` already set is kept with its sockets, which the test
    // for untracked sockets depends on.
    void start_engine(std::vector<quorvel::App*> apps = {},
                      std::shared_ptr<platform::FlowDriver> flow_driver = nullptr) {
        if (apps.empty()) {
            apps = {game.get(), dropper.get()};
        }
        if (!driver) {
            driver = std::make_shared<SimFlowDriver>();
        }
        for (const auto& [pid, path] : std::vector<std::pair<std::uint32_t, std::u16string>>{
                 {flow_filter_path_game_pid, u"C:\\Games\\Game.exe"},
                 {flow_filter_path_dropper_pid, u"C:\\Games\\Dropper.exe"},
                 {other_pid, u"C:\\Tools\\other.exe"},
                 {steam_pid, u"C:\\Steam\\steam.exe"},
                 {rust_pid, u"C:\\Rust\\RustClient.exe"}}) {
            driver->set_process_path(pid, path);
        }
        // The recorder outlives the single test, so its calls, state and rule are put back here.
        // This comes before the engine's start, whose "init" call then is the first one recorded.
        shaper.clear();
        shaper.setEnabled(false);
        shaper.shaping_class->rule.store({quorvel::ShapingPolicy::SecondaryPrio});
        table = std::make_shared<ProtocolControlBlocks>();
        auto env = capture_test::environment(apps);
        env.traffic_shaper = &shaper;
        if (!flow_driver) {
            flow_driver = driver;
        }
        // The factory returns the wrapper where one was given, while the paths above always go to
        // `driver`; a wrapper therefore has to forward to that same simulation.
        env.flow_driver = [flow_driver] { return flow_driver; };
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, table, std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
    }

    // One socket's history in journal order. Entries are still being added while datagrams are
    // under way, so call wait_idle() first.
    std::vector<SimFlowDriver::EntryKind> kinds(platform::EndpointId id) const {
        std::vector<SimFlowDriver::EntryKind> result;
        for (const auto& entry : driver->journal()) {
            if (entry.id == id) {
                result.push_back(entry.kind);
            }
        }
        return result;
    }

    // The journal's kinds of one socket as letters: p posted, l let go, s sent without the engine.
    static QString letters(const std::vector<SimFlowDriver::EntryKind>& entries) {
        QString text;
        for (const auto kind : entries) {
            switch (kind) {
            case SimFlowDriver::EntryKind::post_send:
                text += u'p';
                break;
            case SimFlowDriver::EntryKind::flow_let_go:
                text += u'l';
                break;
            case SimFlowDriver::EntryKind::sent:
                text += u's';
                break;
            // Any other kind shows as "?", so an unexpected entry makes the comparison fail
            // instead of vanishing from the text.
            default:
                text += u'?';
                break;
            }
        }
        return text;
    }

    // Counts verdicts by the arrow in their info lines. The count runs from the last clearing of
    // the log, so within a test it accumulates.
    std::size_t decisions() const { return count_containing(log->texts(LogLevel::info), "] -> "); }

    std::shared_ptr<CapturedLog> log;
    std::unique_ptr<quorvel::App> game;
    std::unique_ptr<quorvel::App> dropper;
    RecordingTrafficShaper shaper;
    // Set only by the tests that need a Block rule to act through the real shaper; the others use
    // the recorder above.
    std::unique_ptr<quorvel::TrafficShaper> real_shaper;
    std::shared_ptr<SimFlowDriver> driver;
    // Shared with the engine and replaced at each start, so tests can still read it after the
    // engine has been released.
    std::shared_ptr<ProtocolControlBlocks> table;
    // Declared last and so destroyed first: its environment holds plain pointers to the apps and
    // the shaper above.
    std::shared_ptr<WinpkFilterThread> engine;
};

QTEST_GUILESS_MAIN(FlowFilterPathTest)
#include "tst_flow_filter_path.moc"

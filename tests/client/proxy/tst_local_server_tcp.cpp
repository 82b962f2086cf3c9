// The local relay server's TCP side: a game socket on loopback connects to the server as the
// capture engine would divert it, and a scripted relay pool stands for the library's. The test
// thread plays the I/O thread, running the context between its own blocking-free socket steps.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/missing_capability.h"
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/relay_connection_setup.h"
#include "client/rules/parse_app_rules.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/community_server.h"
#include "fake_capture_engine.h"
#include "scripted_relay_pool.h"
#include "testing/as_user.h"
#include "tests/sanitizer_build.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <variant>
#include <vector>

using proxy_test::FakeCaptureEngine;
using proxy_test::pump_until;
using proxy_test::ScriptedPoolFactory;
using proxy_test::ScriptedRelayPool;
using quorvel::App;
using quorvel::Connection;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::LogLevel;
using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

using Step = std::function<void(App&)>;
// Lets a test data table carry a Step column, as argumentsFollowTheApp_data does. Qt requires the
// declaration at global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(Step)

namespace {

// The same number appears as text in the expected log line for app #42 and as the expected target
// in argumentsFollowTheApp_data.
constexpr std::uint32_t app_id = 42;

// The expected texts are written before the kernel has picked the game's port, so they carry a
// placeholder that is filled in here. The 6 is the length of %PORT%; a text without the
// placeholder comes back unchanged.
std::string with_port(std::string text, std::uint16_t port) {
    const auto at = text.find("%PORT%");
    if (at != std::string::npos) {
        text.replace(at, 6, std::to_string(port));
    }
    return text;
}

// The lowest descriptor limit this process can live with right now: one above the highest open.
rlim_t open_descriptor_ceiling() {
    // The limit is exclusive: with 17 as the highest open descriptor the result is 18. The
    // directory listing holds a descriptor of its own while it is read, so the result may lie
    // above what stays open afterwards.
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    }
    return static_cast<rlim_t>(highest) + 1;
}

} // namespace

// A test prepares the app, the rule and the scripted pool factory, starts a server, connects a
// game socket and then pumps the server's context until the expected effect shows. Since one
// thread plays the game, the relays and the I/O thread, a socket call that waits for the server
// would wait for ever; sockets are therefore switched to non-blocking once they are connected.
class LocalServerTcpTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{12, 4}, {20, 8}, {30, 32}});
    std::shared_ptr<quorvel::ClientBase> base;
    std::shared_ptr<quorvel::ProtocolControlBlocks> table;
    quorvel::TrafficShaper shaper;
    std::unique_ptr<App> app;
    std::shared_ptr<quorvel::ProxyRule> rule;
    std::shared_ptr<LocalServer> server;
    quorvel::LocalServerPorts ports;
    // Game sockets belong to a context of their own that is never run: they use only direct calls,
    // so pumping the server's context drives nothing but the server.
    asio::io_context peer_context;

    // What the pool factory does next.
    ScriptedPoolFactory scripted;
    // Filled by the created handler. The shared pointers keep a record readable after the server
    // has forgotten the connection, which several tests rely on.
    std::vector<std::shared_ptr<Connection>> created;

    // Region 3 served by final server 20, community server 7 on final server 30.
    std::unique_ptr<App> make_app(bool with_regions, std::optional<quorvel::AppRules> rules = std::nullopt) {
        // Regions are optional because they change how the choice of a final server is passed on.
        // The community server is added in both cases but stays unused until a test selects it.
        quorvel::AppDefinition spec = apps_test::definition(app_id);
        spec.final_servers = apps_test::fs_ids({12, 20});
        if (with_regions) {
            quorvel::AppDefinition::RegionDefinition region;
            region.id = libquorvel::RegionID(3);
            region.name = QStringLiteral("Region 3");
            region.continent = 8;
            region.final_servers = apps_test::fs_ids({20});
            spec.regions = {region};
        }
        auto made = std::make_unique<App>(spec, nullptr, std::move(rules), App::Services{map, nullptr});
        auto community = std::make_shared<quorvel::CommunityServer>();
        community->id = libquorvel::CommunityServerID(7);
        community->name = "Server 7";
        community->final_servers = apps_test::fs_ids({30});
        made->add_community_server(community, quorvel::AppRules{}, nullptr);
        return made;
    }

    // The mode differs from test to test, so the server is started here and not in init().
    // Handlers and the pool hook are set before start(), which refuses to run with a handler
    // missing.
    void start_server(DivertDriver mode) {
        server = std::make_shared<LocalServer>(mode, table, base, &shaper);
        server->created_handler = [this](const std::shared_ptr<Connection>& c) { created.push_back(c); };
        server->close_initiated_handler = [](const std::shared_ptr<Connection>&) {};
        server->closed_handler = [](const std::shared_ptr<Connection>&) {};
        server->rejected_handler = [](const std::shared_ptr<Connection>&, const char*) {};
        server->high_rtt_handler = [] {};
        // Replaces the library's creation of pools. The arguments are ignored here; the tests of
        // the arguments call make_create_connection_args directly.
        server->create_relay_pool = [this](const libquorvel::CreateConnectionArgs&) {
            return scripted.create(*base->io_context());
        };
        ports = server->start();
    }

    // Runs the server's context on this thread until the condition holds (false after 5 s).
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        // The condition is evaluated between runs of the context and may do work of its own, such
        // as reading from the game's socket. With a short limit, a false result serves to show
        // that something does not happen.
        return pump_until(*base->io_context(), done, limit);
    }

    // A game socket bound on the given address, its flow registered as the capture engine does.
    tcp::socket game(const std::string& address, bool register_flow = true) {
        // Binding to port 0 fixes the port before the connection exists, so the flow can be
        // registered under it first. The server looks the flow up by that port when it accepts.
        tcp::socket socket(peer_context);
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(address), 0});
        if (register_flow) {
            const auto flow =
                FakeCaptureEngine::flow(6, "127.0.0.1", socket.local_endpoint().port(), "198.51.100.1", 443);
            table->register_tcp_flow(quorvel::TcpPcbKey{1, flow.local_port}, app.get(), flow,
                                     std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe"), rule);
        }
        return socket;
    }

    // Connects while the socket still blocks, which the kernel completes without the server, and
    // only then switches to non-blocking. Returns null if no connection is announced in time, so
    // callers check the result. The wait ends as soon as any record exists, so this is meant for
    // the first announced connection of a test.
    std::shared_ptr<Connection> connected(tcp::socket& socket) {
        socket.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        socket.non_blocking(true);
        if (!pump([this] { return !created.empty(); })) {
            return nullptr;
        }
        return created.back();
    }

    // An unchecked cast: every pool here comes from the scripted factory.
    ScriptedRelayPool& pool_of(const std::shared_ptr<Connection>& connection) {
        return static_cast<ScriptedRelayPool&>(*connection->bridge_pool);
    }

    // Throws std::bad_variant_access for a connection whose side is not TCP. The reference stays
    // good only as long as the record is alive.
    static quorvel::tcp_side& tcp_of(const std::shared_ptr<Connection>& connection) {
        return std::get<quorvel::tcp_side>(connection->side);
    }

    // Reads what has arrived into `into`; the error that ended the stream, if any.
    static boost::system::error_code read_available(tcp::socket& socket, std::string& into) {
        // The socket must be non-blocking: running dry is then reported as would_block, which ends
        // the loop as a success with no error. On a blocking socket the loop would halt the thread
        // that also has to run the server.
        char chunk[65536];
        while (true) {
            boost::system::error_code error;
            const std::size_t n = socket.read_some(asio::buffer(chunk), error);
            if (error == asio::error::would_block) {
                return {};
            }
            if (error) {
                return error;
            }
            into.append(chunk, n);
        }
    }

    // Reads until `length` bytes have come or the stream ends.
    std::string read_from(tcp::socket& socket, std::size_t length, boost::system::error_code* end = nullptr) {
        // Reading happens inside the pump's condition, so the server gets its turn to write
        // between two reads. The result can be longer than asked for, or shorter after an end or a
        // timeout. Tests that want to see the end of the stream ask for more bytes than will come.
        std::string received;
        boost::system::error_code error;
        pump([&] {
            error = read_available(socket, received);
            return error || received.size() >= length;
        });
        if (end) {
            *end = error;
        }
        return received;
    }

    // Blocking for the moment of the write, because the throwing write would otherwise fail with
    // would_block. Nothing reads on the server's side meanwhile, so the data must fit the kernel's
    // buffers; echoedBothWaysInOrder sends its megabyte in another way for that reason.
    static void write_all(tcp::socket& socket, const std::string& data) {
        socket.non_blocking(false);
        asio::write(socket, asio::buffer(data));
        socket.non_blocking(true);
    }

private slots:
    void init() {
        log->clear();
        base = std::make_shared<quorvel::ClientBase>();
        table = std::make_shared<quorvel::ProtocolControlBlocks>();
        // The usual app has no regions and a fixed final server, so that a connection gets past
        // the choice of a server unless a test spoils it.
        app = make_app(false);
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        rule = std::make_shared<quorvel::ProxyRule>();
        rule->type = quorvel::ProxyRule::Type::proxify;
        // The factory is a member shared by all tests; without this reset a refusal or an echo set
        // by one test would carry over into the next.
        scripted.kind = ScriptedPoolFactory::Kind::pool;
        scripted.start_result = 0;
        scripted.echo = false;
        scripted.pools.clear();
        created.clear();
    }

    void cleanup() {
        // Tests that only look at arguments or log rules never start a server.
        if (server) {
            server->stop();
            pump([] { return true; });
        }
        // The server, the records and the pools go before the base, since the pools were created
        // with the base's context.
        server.reset();
        created.clear();
        scripted.pools.clear();
        base.reset();
    }

    void failureTable_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("logged");
        // A missing entry and an entry that lacks its app, rule or owner are reported with the
        // same text, so four rows share it.
        const QString missing = QStringLiteral(
            "[Proxy] No app, rule, or owner found for local port %PORT% and remote address 127.0.0.1");
        QTest::newRow("no entry") << "entry" << missing;
        QTest::newRow("no app") << "app" << missing;
        QTest::newRow("no rule") << "rule" << missing;
        QTest::newRow("no owner") << "owner" << missing;
        QTest::newRow("static FS undefined") << "static fs"
                                             << "[Proxy] Static FS ID is undefined for app #42";
        QTest::newRow("library refuses")
            << "refuse"
            << "[Proxy] Cannot create TCP-connection: No final server fits the connection";
        QTest::newRow("result without pool") << "nothing"
                                             << "[Proxy] Result does not contain a bridge pool";
        QTest::newRow("pool start fails")
            << "start"
            << "[Proxy] Cannot start TCP-connection: Object or service has not been started";
    }

    // Spoils one link of the chain from the accepted socket to the started pool. Whatever the
    // link, the game must see its connection end without a byte, and exactly one error must be
    // logged.
    void failureTable() {
        QFETCH(QString, fault);
        QFETCH(QString, logged);
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1", fault != "entry");
        const std::uint16_t port = socket.local_endpoint().port();
        const quorvel::TcpPcbKey key{1, port};
        if (fault == "app" || fault == "rule" || fault == "owner") {
            // Copied before the key is registered again, so the new entry can take over the parts
            // that are not under test.
            auto entry = *table->find_tcp_flow(key);
            table->register_tcp_flow(key, fault == "app" ? nullptr : entry.app, entry.conn,
                                     fault == "owner" ? nullptr : entry.owner,
                                     fault == "rule" ? nullptr : entry.rule);
        } else if (fault == "static fs") {
            // The new app has no static server, unlike the one from init(). The entry still points
            // to the app just replaced, so it is registered again before the socket connects.
            app = make_app(false);
            table->register_tcp_flow(key, app.get(), table->find_tcp_flow(key)->conn,
                                     table->find_tcp_flow(key)->owner, rule);
        } else if (fault == "refuse") {
            scripted.kind = ScriptedPoolFactory::Kind::refuse;
        } else if (fault == "nothing") {
            scripted.kind = ScriptedPoolFactory::Kind::nothing;
        } else if (fault == "start") {
            scripted.start_result = libquorvel::not_started;
        }
        socket.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        socket.non_blocking(true);
        boost::system::error_code end;
        // No byte will come, so this returns when the stream ends. Whether that shows as an end of
        // file or as a reset depends on how the close meets the connection, and both count.
        const std::string received = read_from(socket, 1, &end);
        QVERIFY(received.empty());
        QVERIFY2(end == asio::error::eof || end == asio::error::connection_reset, end.message().c_str());
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{with_port(logged.toStdString(), port)});
        QVERIFY(created.empty());
        // The only fault that strikes once a pool exists and was started: the pool has to be
        // closed, the connection forgotten and the redirect entry removed. For the others, either
        // no pool was made or it was never started.
        if (fault == "start") {
            QCOMPARE(scripted.pools.size(), std::size_t(1));
            QCOMPARE(scripted.pools[0]->close_reasons, std::vector<std::string>{"Exception in Client"});
            QVERIFY(!server->find_connection(scripted.pools[0]->id()));
            QVERIFY(!table->find_tcp_flow(key));
        } else {
            QVERIFY(scripted.pools.empty() || scripted.pools[0]->starts == 0);
        }
    }

    // Running out of descriptors fails one accept; the listener takes the next connection.
    void failedAcceptIsRetried() {
#if QUORVEL_ADDRESS_SANITIZER
        // The sanitizers check memory through descriptors of their own, which this test takes
        // away; without them they report sound objects as broken.
        QSKIP_IN_THIS_BUILD("needs every descriptor, which the sanitizer runtime must keep");
#endif
        // The listener and the game's socket need descriptors of their own, so both are made
        // before the limit is lowered.
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &saved) == 0);
        rlimit tight = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without privileges.
        tight.rlim_cur = open_descriptor_ceiling();
        QVERIFY(setrlimit(RLIMIT_NOFILE, &tight) == 0);
        // Free numbers below the limit would still be handed out: fill them.
        std::vector<int> fillers;
        // Duplicates until the kernel refuses, which leaves no number for the accept to use.
        for (int filler = ::dup(0); filler >= 0; filler = ::dup(0)) {
            fillers.push_back(filler);
        }
        // The handshake completes in the kernel's backlog; only the accept needs a descriptor.
        boost::system::error_code error;
        socket.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port}, error);
        // Only remembered here and checked after the limit is restored: a QVERIFY that fails
        // returns at once and would leave the rest of the run without descriptors.
        const bool failed = pump([&] { return !log->texts(LogLevel::error).empty(); });
        for (const int filler : fillers) {
            ::close(filler);
        }
        QVERIFY(setrlimit(RLIMIT_NOFILE, &saved) == 0);
        QVERIFY(!error);
        QVERIFY(failed);
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Proxy] Cannot accept LS TCP-connection: Too many open files"});
        socket.non_blocking(true);
        // The game has not connected again. Its first handshake is still waiting in the backlog,
        // and the retried accept picks it up.
        QVERIFY(pump([this] { return !created.empty(); }));
    }

    // A connection that is gone before it is served fails alone; the next one is served.
    void socketFailureEndsOnlyItsConnection() {
        start_server(DivertDriver::flow_filter);
        tcp::socket gone = game("127.0.0.1");
        gone.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        // With a linger time of zero, close() sends a reset instead of an orderly end. The context
        // has not run yet, so the connection dies in the backlog and the server then accepts a
        // socket that no longer has a peer.
        gone.set_option(asio::socket_base::linger(true, 0));
        gone.close();
        QVERIFY(pump([&] { return !log->texts(LogLevel::error).empty(); }));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Proxy] Cannot serve LS's TCP-connection: remote_endpoint: "
                                          "Transport endpoint is not connected"});
        // The listener must have gone on accepting after the failure.
        tcp::socket next = game("127.0.0.1");
        QVERIFY(connected(next));
    }

    // A throw after the pool exists closes that pool and ends only this connection.
    void exceptionDuringSetUpClosesThePool() {
        start_server(DivertDriver::flow_filter);
        // Replaced after the start, so the server calls whatever handler is set at the moment of
        // the announcement. By then the pool exists, and the exception has to be caught in the
        // server without leaving that pool open.
        server->created_handler = [](const std::shared_ptr<Connection>&) {
            throw std::runtime_error("announcement failed");
        };
        tcp::socket socket = game("127.0.0.1");
        socket.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        socket.non_blocking(true);
        boost::system::error_code end;
        QVERIFY(read_from(socket, 1, &end).empty());
        QVERIFY(end == asio::error::eof || end == asio::error::connection_reset);
        // The text of the exception ends up in the log line, behind the same prefix as a failure
        // of the socket itself.
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Proxy] Cannot serve LS's TCP-connection: announcement failed"});
        QCOMPARE(scripted.pools.size(), std::size_t(1));
        QCOMPARE(scripted.pools[0]->close_reasons, std::vector<std::string>{"Exception in Client"});
        QVERIFY(!server->find_connection(scripted.pools[0]->id()));
    }

    // A peer from another address with a redirected port is not that flow. In flow-filter mode
    // every user can bind any loopback address at the game's port and reach the listener there.
    void peerOfAnotherAddressIsRefused_data() {
        QTest::addColumn<bool>("flow_filter");
        QTest::newRow("packet filter") << false;
        QTest::newRow("flow filter") << true;
    }

    void peerOfAnotherAddressIsRefused() {
        QFETCH(bool, flow_filter);
        start_server(flow_filter ? DivertDriver::flow_filter : DivertDriver::packet_filter);
        tcp::socket stranger = game("127.0.0.9");
        const std::uint16_t port = stranger.local_endpoint().port();
        stranger.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        stranger.non_blocking(true);
        boost::system::error_code end;
        QVERIFY(read_from(stranger, 1, &end).empty());
        QVERIFY(end == asio::error::eof || end == asio::error::connection_reset);
        QCOMPARE(
            log->texts(LogLevel::error),
            std::vector<std::string>{with_port(
                "[Proxy] Peer 127.0.0.9 does not match the redirected flow of local port %PORT%", port)});
        // The peer is checked before a pool is asked for, so a stranger costs no relay.
        QVERIFY(scripted.pools.empty());

        // A socket that does come from the address of its entry is still served afterwards.
        tcp::socket own = game("127.0.0.1");
        QVERIFY(connected(own));
    }

    // A game whose connection got no relay leaves its entry, and once its socket is gone, its
    // address and port are any user's to bind: another user's socket connecting from there is not
    // the game's flow.
    void aSocketOfAnotherUserIsRefused_data() {
        QTest::addColumn<bool>("flow_filter");
        QTest::newRow("packet filter") << false;
        QTest::newRow("flow filter") << true;
    }

    void aSocketOfAnotherUserIsRefused() {
        QFETCH(bool, flow_filter);
        constexpr uid_t nobody = 65534;
        tcp::socket stranger(peer_context);
        // Made first because everything else is pointless without it: creating a socket for
        // another user takes root, and the test is skipped where that is missing.
        if (const int made = testing_support::socket_of_user(nobody, AF_INET, SOCK_STREAM); made >= 0) {
            stranger.assign(tcp::v4(), made);
        } else {
            QSKIP_WITHOUT_CAPABILITY("root, to make a socket of another user");
        }
        start_server(flow_filter ? DivertDriver::flow_filter : DivertDriver::packet_filter);
        // Kept outside the block below, whose end closes the first socket and so gives up the port
        // that the stranger takes over.
        std::uint16_t port = 0;
        {
            // A refusal by the library leaves the redirect entry in the table, unlike a failed
            // start of the pool.
            scripted.kind = ScriptedPoolFactory::Kind::refuse;
            tcp::socket left = game("127.0.0.1");
            port = left.local_endpoint().port();
            left.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
            QVERIFY(pump([&] { return !log->texts(LogLevel::error).empty(); }));
        }
        // Makes sure the entry has survived. Without it the stranger would be turned away for want
        // of an entry, and the check of the owner would not be reached.
        QVERIFY(table->find_tcp_flow(quorvel::TcpPcbKey{1, port}));
        log->clear();
        // The factory would hand out a pool again, so the refusal that follows has to come from
        // the server. The log was cleared so that only this refusal is compared.
        scripted.kind = ScriptedPoolFactory::Kind::pool;

        // Must be set before the bind: the port was in use a moment ago, and traces of the closed
        // connection could otherwise make the kernel refuse it.
        stranger.set_option(tcp::acceptor::reuse_address(true));
        stranger.bind({asio::ip::address_v4::loopback(), port});
        stranger.connect({asio::ip::address_v4::loopback(), ports.tcp_ipv4_port});
        stranger.non_blocking(true);
        boost::system::error_code end;
        QVERIFY(read_from(stranger, 1, &end).empty());
        QVERIFY2(end == asio::error::eof || end == asio::error::connection_reset, end.message().c_str());
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{with_port(
                     "[Proxy] Peer 127.0.0.1 at local port %PORT% is not a socket of the user's", port)});
        QVERIFY(created.empty());
        QVERIFY(scripted.pools.empty());
    }

    void destinationOfTheArguments_data() {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("relayed");
        QTest::newRow("IPv4-mapped") << "::ffff:203.0.113.5" << 4 << "203.0.113.5";
        QTest::newRow("IPv4") << "198.51.100.7" << 4 << "198.51.100.7";
        QTest::newRow("IPv6") << "2001:db8::1" << 6 << "2001:db8::1";
        QTest::newRow("unspecified IPv6") << "::" << 4 << "0.0.0.0";
    }

    // Follows one destination from the redirected flow through relay_destination_address and
    // to_host_address into the library's arguments, along with the port and the process that
    // travel with it.
    void destinationOfTheArguments() {
        QFETCH(QString, remote);
        QFETCH(int, version);
        QFETCH(QString, relayed);
        // A colon marks an IPv6 remote, and the local address is chosen from the same family.
        const auto flow = FakeCaptureEngine::flow(6, remote.contains(':') ? "::1" : "127.0.0.1", 5000,
                                                  remote.toStdString(), 443);
        const auto address = quorvel::relay_destination_address(flow);
        QCOMPARE(QString::fromStdString(address.to_string()), relayed);
        const auto host = quorvel::to_host_address(address);
        QVERIFY(host);
        const auto args = quorvel::make_create_connection_args(*app, rule.get(), true, *host, 443,
                                                               quorvel::ProxyConnOwner(7, u"game.exe"));
        QVERIFY(args);
        QCOMPARE(int(args->destination.version), version);
        if (version == 4) {
            std::uint32_t value = 0;
            std::memcpy(&value, args->destination.address, 4);
            QCOMPARE(value, address.to_v4().to_uint());
        }
        QCOMPARE(args->port, std::uint16_t(443));
        QCOMPARE(args->process->name, std::string("game.exe"));
        QCOMPARE(args->process->pid, std::uint32_t(7));
        QCOMPARE(args->protocol, libquorvel::connection_protocol_tcp);
    }

    // The kind is the position of the alternative in fs_choice: 0 for no choice, 1 for a final
    // server, 2 for a region, 3 for a continent. The value is the number inside it, and the target
    // is the app's id or, for a community server, that server's id.
    void argumentsFollowTheApp_data() {
        QTest::addColumn<bool>("regions");
        QTest::addColumn<Step>("choose");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("community");
        // A QVERIFY inside a step returns only from the lambda. The failure is still recorded, but
        // the test function goes on.
        QTest::newRow("static") << false << Step([](App& a) {
            QVERIFY(a.set_static_fs(libquorvel::FinalServerID(20)));
        }) << 1 << 20 << 42 << false;
        QTest::newRow("region") << true
                                << Step([](App& a) { QVERIFY(a.set_region(libquorvel::RegionID(3))); }) << 2
                                << 3 << 42 << false;
        // Region 0 leaves the choice empty, just like continent 0 in the row for any server.
        QTest::newRow("default region")
            << true << Step([](App& a) { QVERIFY(a.set_region(libquorvel::RegionID(0))); }) << 0 << 0 << 42
            << false;
        QTest::newRow("continent") << false << Step([](App& a) { a.set_dynamic_fs_continent(4); }) << 3 << 4
                                   << 42 << false;
        QTest::newRow("any") << false << Step([](App& a) { a.set_dynamic_fs_continent(0); }) << 0 << 0 << 42
                             << false;
        // With regions defined, a community server is passed with an explicit region of value 0.
        // The same selection in an app without regions, in the next row, leaves the choice empty.
        QTest::newRow("community server with regions")
            << true << Step([](App& a) { QVERIFY(a.set_community_server(libquorvel::CommunityServerID(7))); })
            << 2 << 0 << 7 << true;
        QTest::newRow("community server without regions") << false << Step([](App& a) {
            QVERIFY(a.set_community_server(libquorvel::CommunityServerID(7)));
        }) << 0 << 0 << 7 << true;
    }

    void argumentsFollowTheApp() {
        QFETCH(bool, regions);
        QFETCH(Step, choose);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, target);
        QFETCH(bool, community);
        // An app of its own, so the static server that init() gave the shared one does not
        // influence the result.
        auto chosen = make_app(regions);
        choose(*chosen);
        const QUORVEL_HOST_ADDRESS destination{4, {1, 2, 3, 4}};
        const auto args = quorvel::make_create_connection_args(*chosen, rule.get(), true, destination, 443,
                                                               quorvel::ProxyConnOwner(7, u"game.exe"));
        QVERIFY(args);
        QCOMPARE(int(args->fs_choice.index()), kind);
        // Reduces each alternative to a number that fits one table column: nothing becomes 0, a
        // continent is cast from its enumeration, and the ids give their value.
        const int chosen_value = std::visit(
            [](const auto& choice) -> int {
                using T = std::decay_t<decltype(choice)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return 0;
                } else if constexpr (std::is_same_v<T, libquorvel::Continents>) {
                    return int(choice);
                } else {
                    return int(choice.value);
                }
            },
            args->fs_choice);
        QCOMPARE(chosen_value, value);
        // The target can be either kind of id, and the number alone would not tell them apart.
        QCOMPARE(std::holds_alternative<libquorvel::CommunityServerID>(args->target), community);
        QCOMPARE(int(std::visit([](const auto& id) { return id.value; }, args->target)), target);
    }

    void routesAndFlags() {
        // Four counts of which no pair repeats, so a mix-up between the TCP and UDP settings of
        // the app would show. The boolean argument of make_create_connection_args selects the
        // pair: true for TCP gives 1 and 2, false for UDP gives 3 and 1.
        QVERIFY(app->set_routes_for_tcp_connections(1, 2));
        QVERIFY(app->set_routes_for_udp_connections(3, 1));
        const QUORVEL_HOST_ADDRESS destination{4, {}};
        const quorvel::ProxyConnOwner owner(7, u"game.exe");
        auto tcp_args = quorvel::make_create_connection_args(*app, rule.get(), true, destination, 1, owner);
        auto udp_args = quorvel::make_create_connection_args(*app, rule.get(), false, destination, 1, owner);
        QCOMPARE((std::pair{int(tcp_args->tcp_routes), int(tcp_args->udp_routes)}), (std::pair{1, 2}));
        QCOMPARE((std::pair{int(udp_args->tcp_routes), int(udp_args->udp_routes)}), (std::pair{3, 1}));
        QCOMPARE(udp_args->protocol, libquorvel::connection_protocol_udp);
        QCOMPARE(int(tcp_args->route_preferences), 0);

        // A rule naming its own bridges wins over the app's counts.
        rule->bridges.protocols = quorvel::BridgeCounts::protocol_tcp;
        // The rule names only TCP bridges, so the pair 1 and 2 becomes 4 and 0: the UDP count is
        // not filled up from the app.
        rule->bridges.tcp = 4;
        app->set_prefer_local_bridges(true);
        tcp_args = quorvel::make_create_connection_args(*app, rule.get(), true, destination, 1, owner);
        QCOMPARE((std::pair{int(tcp_args->tcp_routes), int(tcp_args->udp_routes)}), (std::pair{4, 0}));
        QCOMPARE(int(tcp_args->route_preferences), 1);
        app->set_prefer_ipv6_routes(true);
        tcp_args = quorvel::make_create_connection_args(*app, rule.get(), true, destination, 1, owner);
        // The preferences are bits: 1 for local bridges, 2 for IPv6 routes, 3 for both. Switching
        // the first off again must leave the second alone, which gives 2.
        QCOMPARE(int(tcp_args->route_preferences), 3);
        app->set_prefer_local_bridges(false);
        tcp_args = quorvel::make_create_connection_args(*app, rule.get(), true, destination, 1, owner);
        QCOMPARE(int(tcp_args->route_preferences), 2);
    }

    void acceptedConnectionIsAnnouncedWithItsRecord() {
        // Set before the socket is registered and accepted; the entry shares this rule object, and
        // the record's launcher_rule follows from it.
        rule->attributes = quorvel::ProxyRule::attribute_launcher;
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        QCOMPARE(scripted.pools.size(), std::size_t(1));
        QCOMPARE(scripted.pools[0]->starts, 1);
        // The connection takes its id from the pool, which is what lets the library's callbacks
        // find the record.
        QCOMPARE(connection->id, scripted.pools[0]->id());
        QCOMPARE(server->find_connection(connection->id), connection);
        QVERIFY(connection->announced);
        QVERIFY(connection->launcher_rule);
        QVERIFY(!connection->remote_is_ipv6);
        QCOMPARE(connection->conn.app_port, socket.local_endpoint().port());
        QCOMPARE(connection->conn.remote_port, std::uint16_t(443));
        // The app's static server is 12, so this number is not simply the app's setting copied
        // over.
        QCOMPARE(connection->fs_id, std::uint32_t(1));
        QVERIFY(scripted.pools[0]->close_reasons.empty());
        // Both read buffers start small. They grow only on demand, as
        // upstreamBufferGrowsOnlyWhenFilled shows.
        QCOMPARE(tcp_of(connection).read_buffers[0]->size(), std::size_t(2048));
        QCOMPARE(tcp_of(connection).read_buffers[1]->size(), std::size_t(2048));
    }

    void upstreamBufferGrowsOnlyWhenFilled() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        // Reads the sizes anew at every call, since a buffer may be resized between the checks.
        const auto sizes = [&] {
            return std::pair{tcp_of(connection).read_buffers[0]->size(),
                             tcp_of(connection).read_buffers[1]->size()};
        };
        // One byte short of the 2048 the buffer holds, so this read must not make it grow.
        write_all(socket, std::string(2047, 'a'));
        QVERIFY(pump([&] { return pool.upstream.size() == 2047; }));
        QCOMPARE(sizes(), (std::pair<std::size_t, std::size_t>{2048, 2048}));
        // The first read used slot 0; the next one is slot 1's.
        write_all(socket, std::string(2048, 'b'));
        QVERIFY(pump([&] { return pool.upstream.size() == 4095; }));
        // The second read filled its 2048 bytes to the last one, so slot 1 has grown to 32768
        // while slot 0, which was never full, has kept its size.
        QCOMPARE(sizes(), (std::pair<std::size_t, std::size_t>{2048, 32768}));
        QCOMPARE(connection->upstream_bytes.load(), std::uint64_t(4095));
        QCOMPARE(pool.upstream, std::string(2047, 'a') + std::string(2048, 'b'));
    }

    void upstreamPausesAndResumes() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        // False means that the pool's upstream buffer takes no more for now, so the server should
        // stop reading from the game.
        server->on_upstream_buffer_state_changed(connection->id, false);
        // The receive already pending still completes; none follows it.
        write_all(socket, "first");
        QVERIFY(pump([&] { return pool.upstream == "first"; }));
        write_all(socket, "second");
        // The five bytes of the first text are all the pool may have. The second text stays in the
        // kernel's buffer, where nothing is lost and the game is slowed down in time.
        QVERIFY(!pump([&] { return pool.upstream.size() > 5; }, 200ms));
        // The resume has to start a new read by itself, since none is pending. The third text then
        // shows that reading goes on from there without another call.
        server->on_upstream_buffer_state_changed(connection->id, true);
        QVERIFY(pump([&] { return pool.upstream == "firstsecond"; }));
        write_all(socket, "third");
        QVERIFY(pump([&] { return pool.upstream == "firstsecondthird"; }));
    }

    void upstreamRefusalDropsTheBytes() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        // The pool now refuses every send with this result, whose text ends the expected log line.
        pool_of(connection).send_result = libquorvel::not_started;
        write_all(socket, "lost");
        QVERIFY(pump([&] { return !log->texts(LogLevel::error).empty(); }));
        QCOMPARE(
            log->texts(LogLevel::error),
            std::vector<std::string>{"[Connection #" + std::to_string(connection->id) +
                                     "] Cannot send upstream data: Object or service has not been started"});
        // Bytes count as upstream traffic only once the pool has accepted them.
        QCOMPARE(connection->upstream_bytes.load(), std::uint64_t(0));
    }

    void endOfReading_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("application FIN") << "fin";
        QTest::newRow("application reset") << "reset";
        QTest::newRow("cancelled") << "cancel";
    }

    // Reading from the game can end in three ways with different meanings for the relays: a FIN
    // and a reset are passed on as such, while a cancelled read closes the pool and forgets the
    // connection. None of them is logged as an error.
    void endOfReading() {
        QFETCH(QString, how);
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        if (how == "fin") {
            socket.shutdown(tcp::socket::shutdown_send);
            QVERIFY(pump([&] { return pool.fins == 1; }));
            QVERIFY(tcp_of(connection).app_fin);
            // A resume after the end of reading starts nothing.
            server->on_upstream_buffer_state_changed(connection->id, true);
            // Reading again after the end would report the same end once more and send a second
            // FIN.
            QVERIFY(!pump([&] { return pool.fins > 1; }, 100ms));
        } else if (how == "reset") {
            // A zero linger time turns the close into a reset, which must reach the pool as a
            // reset and not as a close by the server.
            socket.set_option(asio::socket_base::linger(true, 0));
            socket.close();
            QVERIFY(pump([&] { return pool.rsts == 1; }));
            QVERIFY(pool.close_reasons.empty());
        } else {
            // Ends the pending read from the server's own side, with the game's socket untouched.
            tcp_of(connection).socket->cancel();
            QVERIFY(pump([&] { return !pool.close_reasons.empty(); }));
            QCOMPARE(pool.close_reasons,
                     std::vector<std::string>{"Reading payload from app socket was cancelled"});
            QVERIFY(!server->find_connection(connection->id));
        }
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    void downstreamQueueSuspendsTheRelays() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        const std::string one(100000, '1'), two(3000, '2'), three(5, '3');
        server->on_payload_received(connection->id, one.data(), one.size());
        server->on_payload_received(connection->id, two.data(), two.size());
        server->on_payload_received(connection->id, three.data(), three.size());
        // The first payload finds nothing ahead of it and suspends nothing. The second and third
        // arrive while it is still being written, and each of them asks the relays to pause.
        QCOMPARE(pool.suspends, (std::vector<std::uint64_t>{2, 3}));
        // The payload is counted when it arrives, before the context has written it: 100000 + 3000
        // + 5 bytes.
        QCOMPARE(connection->downstream_bytes.load(), std::uint64_t(103005));
        QCOMPARE(read_from(socket, 103005), one + two + three);
        QVERIFY(pump([&] { return tcp_of(connection).downstream_queue.empty(); }));
        QCOMPARE(tcp_of(connection).downstream_queued_bytes, std::size_t(0));
        server->on_payload_received(connection->id, "again", 5);
        QCOMPARE(read_from(socket, 5), std::string("again"));
        // Once the queue has drained, a new payload goes out like the very first one and adds no
        // suspension.
        QCOMPARE(pool.suspends.size(), std::size_t(2));
    }

    // The game's FIN closes only its sending side; what the relays send still reaches it.
    void downstreamGoesOnAfterTheApplicationsFin() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        const std::string big(300000, 'x');
        // Handed over before the FIN, so the server is busy writing to the game when it learns
        // that the game has finished sending.
        server->on_payload_received(connection->id, big.data(), big.size());
        socket.shutdown(tcp::socket::shutdown_send);
        QVERIFY(pump([&] { return pool.fins == 1; }));
        // Comes after the FIN was passed on and must still be accepted and delivered behind the
        // large block.
        server->on_payload_received(connection->id, "tail", 4);
        QCOMPARE(read_from(socket, big.size() + 4), big + "tail");
    }

    void remoteFinShutsOnlyTheSendSide() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        server->on_payload_received(connection->id, "bye", 3);
        // Waits for the queue to empty first, so the relays' FIN meets a connection with nothing
        // left to write. The case with payload still queued is tested separately below.
        QVERIFY(pump([&] { return tcp_of(connection).downstream_queue.empty(); }));
        server->on_tcp_fin_received(connection->id);
        QVERIFY(tcp_of(connection).send_shutdown);
        boost::system::error_code end;
        // Asks for 100 bytes where only three will come, so that reading goes on to the end of the
        // stream.
        QCOMPARE(read_from(socket, 100, &end), std::string("bye"));
        QCOMPARE(end, asio::error::eof);
        // Only the direction towards the game was shut. What the game sends still has to reach the
        // relays.
        write_all(socket, "still talking");
        QVERIFY(pump([&] { return pool_of(connection).upstream == "still talking"; }));
    }

    // The relays' FIN may overtake payload still queued for the game: the game gets it all first.
    void remoteFinWaitsForQueuedPayload() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        const std::string big(3'000'000, 'b');
        // The context does not run between these calls, so the second payload and the FIN both
        // arrive while the first write is unfinished.
        server->on_payload_received(connection->id, big.data(), big.size());
        server->on_payload_received(connection->id, "end", 3);
        server->on_tcp_fin_received(connection->id);
        // The flag is set as soon as the FIN arrives, even with payload still queued. It records
        // that the relays have finished, not that the socket has already been shut.
        QVERIFY(tcp_of(connection).send_shutdown);
        boost::system::error_code end;
        QCOMPARE(read_from(socket, big.size() + 100, &end), big + "end");
        QCOMPARE(end, asio::error::eof);
        // The end of one direction is no reason to close the pool.
        QVERIFY(pool_of(connection).close_reasons.empty());
    }

    // The pool may close as soon as both ends have sent their FIN, before the game has read what
    // the relays sent last: the socket closes only once that has been written.
    void closeAfterTheRemoteFinWaitsForQueuedPayload() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        const std::string big(3'000'000, 'c');
        server->on_payload_received(connection->id, big.data(), big.size());
        server->on_payload_received(connection->id, "last", 4);
        server->on_tcp_fin_received(connection->id);
        // The close arrives with both payloads still unwritten. The server forgets the connection
        // at once, but the socket has to stay open until the rest is out.
        server->on_connection_closed(connection->id);
        QVERIFY(!server->find_connection(connection->id));
        boost::system::error_code end;
        QCOMPARE(read_from(socket, big.size() + 100, &end), big + "last");
        QCOMPARE(end, asio::error::eof);
        // The record is reached through the test's own pointer, since the server no longer knows
        // the id.
        QVERIFY(pump([&] { return !tcp_of(connection).socket->is_open(); }));
    }

    void downstreamQueueOverflowClosesThePool() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        // The first write is in flight until the context runs; everything else waits behind it.
        const std::string chunk(65536, 'q');
        // Relies on the limit being a whole multiple of the chunk size; the comparison with the
        // limit below would fail otherwise.
        const std::size_t fitting = LocalServer::max_downstream_queue_bytes / chunk.size();
        for (std::size_t i = 0; i < fitting; ++i) {
            server->on_payload_received(connection->id, chunk.data(), chunk.size());
        }
        QVERIFY(pool.close_reasons.empty());
        // The queue may be filled exactly to the limit, and the payload being written counts
        // towards it. Only the next chunk is too much.
        QCOMPARE(tcp_of(connection).downstream_queued_bytes, LocalServer::max_downstream_queue_bytes);
        server->on_payload_received(connection->id, chunk.data(), chunk.size());
        QCOMPARE(pool.close_reasons, std::vector<std::string>{"Downstream queue overflow"});
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Connection #" + std::to_string(connection->id) +
                                          "] Downstream queue overflow"});
        // Connection and socket are gone without the context having run: the overflow is dealt
        // with inside the call that caused it.
        QVERIFY(!server->find_connection(connection->id));
        QVERIFY(!tcp_of(connection).socket->is_open());
    }

    void writeErrorClosesTheSocket() {
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        auto& pool = pool_of(connection);
        // The game is gone for good: a reset makes the next write fail.
        socket.set_option(asio::socket_base::linger(true, 0));
        socket.close();
        // Waits until the server has noticed the reset. Reading has then ended, and the write that
        // follows is the only thing left to discover that the socket is dead.
        QVERIFY(pump([&] { return pool.rsts == 1; }));
        const std::string data(200000, 'w');
        server->on_payload_received(connection->id, data.data(), data.size());
        QVERIFY(pump([&] { return !tcp_of(connection).socket->is_open(); }));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors.size(), std::size_t(1));
        // Only the beginning is compared, because the rest is the system's text for the error and
        // may differ with the moment at which the write fails.
        QVERIFY(errors[0].starts_with("[BridgePool #" + std::to_string(connection->id) +
                                      "] Cannot write payload to app socket: "));
        // Reading has ended, so nothing else would close the pool.
        QCOMPARE(pool.close_reasons, std::vector<std::string>{"Cannot write payload to app socket"});
    }

    void echoedBothWaysInOrder() {
        // Set before the connection is made, so that the pool is created as an echoing one.
        scripted.echo = true;
        start_server(DivertDriver::flow_filter);
        tcp::socket socket = game("127.0.0.1");
        const auto connection = connected(socket);
        QVERIFY(connection);
        // The pool need not collect the megabyte that it sends back.
        pool_of(connection).keep_upstream = false;
        std::string sent;
        for (int i = 0; i < 1 << 20; ++i) {
            // The products stay below 2^28, well inside an int. The bytes begin 0, 16, 32, 49, so
            // neighbouring bytes differ and a change in the order shows.
            sent.push_back(static_cast<char>((i * 131) >> 3));
        }
        std::string received;
        std::size_t offset = 0;
        // Writes and reads take turns inside the condition. The echo fills the buffers of both
        // directions, so a thread that wrote everything first would wait for ever.
        QVERIFY(pump(
            [&] {
                if (offset < sent.size()) {
                    boost::system::error_code error;
                    // When the buffers are full, the write fails with would_block and returns 0,
                    // so the offset stays put and the same bytes are tried again on the next
                    // round.
                    offset +=
                        socket.write_some(asio::buffer(sent.data() + offset, sent.size() - offset), error);
                }
                read_available(socket, received);
                return received.size() >= sent.size();
            },
            20s));
        QVERIFY(received == sent);
        socket.shutdown(tcp::socket::shutdown_send);
        boost::system::error_code end;
        read_from(socket, 1, &end);
        // The game's own FIN travels through the pool and back, and ends the stream the game
        // reads.
        QCOMPARE(end, asio::error::eof);
    }

    // The first row meets every condition of the TCP rule. Each row without a match changes one
    // thing only, so a failure points to the condition that went wrong.
    void logConnectionDuration_data() {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("remote_port");
        QTest::addColumn<int>("local_port");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("logged");
        QTest::newRow("all match") << "198.51.100.1" << 6 << 27015 << 5500 << "gameclient.exe" << true;
        QTest::newRow("IPv6 remote") << "2001:db8::1" << 6 << 27015 << 5500 << "gameclient.exe" << false;
        QTest::newRow("UDP") << "198.51.100.1" << 17 << 27015 << 5500 << "gameclient.exe" << false;
        QTest::newRow("remote port excepted")
            << "198.51.100.1" << 6 << 27050 << 5500 << "gameclient.exe" << false;
        QTest::newRow("remote port outside")
            << "198.51.100.1" << 6 << 443 << 5500 << "gameclient.exe" << false;
        // The upper end of the range 27000-27100 belongs to it.
        QTest::newRow("remote port at the edge")
            << "198.51.100.1" << 6 << 27100 << 5500 << "gameclient.exe" << true;
        QTest::newRow("local port outside")
            << "198.51.100.1" << 6 << 27015 << 7000 << "gameclient.exe" << false;
        QTest::newRow("local port excepted")
            << "198.51.100.1" << 6 << 27015 << 5555 << "gameclient.exe" << false;
        QTest::newRow("other executable") << "198.51.100.1" << 6 << 27015 << 5500 << "launcher.exe" << false;
    }

    void logConnectionDuration() {
        QFETCH(QString, remote);
        QFETCH(int, protocol);
        QFETCH(int, remote_port);
        QFETCH(int, local_port);
        QFETCH(QString, image);
        QFETCH(bool, logged);
        // The UDP rule matches remote port 1 only, so it does not catch the UDP row with its port
        // 27015. The file name is a pattern: gameclient.exe fits game*.exe, launcher.exe does not.
        auto rules = quorvel::parse_app_rules(
            int(app_id),
            "pass { remote_port: 80; }\n"
            "logconnection tcp ipv4 { duration: 90m; remote_port: 27000-27100 except 27050; "
            "local_port: 5000-6000 except 5555; file: game*.exe; }\n"
            "logconnection udp { duration: 2h; remote_port: 1; }\n",
            nullptr, nullptr);
        // The rules go into a separate app; the one from init() stays without any and serves as
        // the counter-check at the end.
        const auto logging_app = make_app(false, std::move(rules));
        const auto flow = FakeCaptureEngine::flow(
            std::uint8_t(protocol), remote.contains(':') ? "::1" : "10.0.0.2", std::uint16_t(local_port),
            remote.toStdString(), std::uint16_t(remote_port));
        const auto duration =
            quorvel::find_log_connection_duration(*logging_app, flow, image.toStdU16String());
        QCOMPARE(duration.has_value(), logged);
        if (logged) {
            // 90 minutes are 5400 seconds, so the duration is counted in seconds.
            QCOMPARE(duration->count(), std::int64_t(5400));
        }
        // An app without logconnection rules logs nothing.
        QVERIFY(!quorvel::find_log_connection_duration(*app, flow, image.toStdU16String()));
    }
};

// No display is needed. The moc output has to be included after the class, which is defined in
// this source file.
QTEST_GUILESS_MAIN(LocalServerTcpTest)
#include "tst_local_server_tcp.moc"

// The local relay server's UDP flows: datagrams reach it as the capture engine delivers them
// (queued in the redirect table in flow-filter mode, from a game socket on loopback in
// packet-filter mode) and a scripted relay pool stands for the library's. The test thread plays
// the I/O thread; threads of its own play the engine's.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/steered_udp_socket.h"
#include "client/proxy/udp_reply_sink.h"
#include "client/rules/proxy_rule.h"
#include "client/shaper/traffic_shaper.h"
#include "fake_capture_engine.h"
#include "platform/datagram_batch.h"
#include "scripted_relay_pool.h"

#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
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

namespace {

// The "static FS undefined" row expects this number in its log line, "for app #42".
constexpr std::uint32_t local_server_udp_app_id = 42;
constexpr std::uint16_t local_server_udp_game_port = 7000;
constexpr std::uint16_t game_server_port = 27015;
// An address from a block reserved for documentation. The flows that use it exist only as table
// entries and queued datagrams, so nothing is sent to it; packet-filter flows use loopback
// instead.
const char* const destination = "198.51.100.1";

// Stands for the flow-filter driver's post-receive into the game's socket.
class RecordingSink final : public quorvel::UdpReplySink {
public:
    // The payload is copied, since the caller's buffer need only last for the call. The options
    // stay a bare pointer, so a test can check that the very same block was passed on, and must
    // keep that block alive itself.
    struct Reply {
        std::uint64_t endpoint_id;
        quorvel::SockaddrBytes remote;
        std::string data;
        const char* options;
    };
    void post_receive(std::uint64_t endpoint_id, const quorvel::SockaddrBytes& remote, const char* data,
                      std::size_t length, const char* options) override {
        // The length is passed explicitly, so a payload with zero bytes in it is kept whole.
        replies.push_back(Reply{endpoint_id, remote, std::string(data, length), options});
    }
    std::vector<Reply> replies;
};

// The server's UDP socket, found by its port: Linux reports ICMP errors to an unconnected socket
// only when asked, as Windows always does.
int udp_socket_with_port(std::uint16_t port) {
    // Each name in this directory is the number of an open descriptor of this process, so the scan
    // sees the server's socket because the server runs inside the test. It exists on Linux only.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in6 local{};
        socklen_t size = sizeof local;
        int type = 0;
        socklen_t type_size = sizeof type;
        // The checks run left to right: getsockname() fails for descriptors that are not sockets,
        // the family check precedes reading the IPv6 port, and the port is converted from network
        // order. SO_TYPE comes last, because a TCP socket may use the same port number as the UDP
        // one.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) == 0 &&
            local.sin6_family == AF_INET6 && ntohs(local.sin6_port) == port &&
            ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &type_size) == 0 && type == SOCK_DGRAM) {
            return fd;
        }
    }
    // Reached when no IPv6 datagram socket of this process is bound to the port.
    return -1;
}

} // namespace

// Fixture for the relay server's UDP path. Qt Test runs init() and cleanup() around each test
// function and each data row; start_server() is called by the tests themselves, since they choose
// the mode. A test registers a flow in the shared table, queues or sends datagrams, and then pumps
// the I/O context on its own thread, as the server makes progress only while that runs. Results
// are read from the scripted pools, the recorded connections, the reply sink and the captured log.
class LocalServerUdpTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // 12 and 20 are the final servers make_app() lists for the app, and init() selects 12 as its
    // static one.
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{12, 4}, {20, 8}});
    std::shared_ptr<quorvel::ClientBase> base;
    std::shared_ptr<quorvel::ProtocolControlBlocks> table;
    // The one helper object that init() does not replace. The server gets its bare address, so it
    // is declared before the server and outlives it.
    quorvel::TrafficShaper shaper;
    std::unique_ptr<App> app;
    std::shared_ptr<quorvel::ProxyRule> rule;
    // Stays empty until a test calls start_server(), which cleanup() has to allow for.
    std::shared_ptr<LocalServer> server;
    std::shared_ptr<RecordingSink> sink;
    quorvel::LocalServerPorts ports;

    ScriptedPoolFactory scripted;
    // Filled by created_handler in order of creation. These are owning references, so connections
    // listed here live on after the server drops them, until cleanup().
    std::vector<std::shared_ptr<Connection>> created;

    std::unique_ptr<App> make_app() {
        quorvel::AppDefinition spec = apps_test::definition(local_server_udp_app_id);
        spec.final_servers = apps_test::fs_ids({12, 20});
        return std::make_unique<App>(spec, nullptr, std::nullopt, App::Services{map, nullptr});
    }

    // All handlers, the sink and the pool factory are set before start(), so the first datagram
    // already finds them. Those a test does not look at get empty bodies.
    void start_server(DivertDriver mode) {
        server = std::make_shared<LocalServer>(mode, table, base, &shaper);
        server->created_handler = [this](const std::shared_ptr<Connection>& c) { created.push_back(c); };
        server->close_initiated_handler = [](const std::shared_ptr<Connection>&) {};
        server->closed_handler = [](const std::shared_ptr<Connection>&) {};
        server->rejected_handler = [](const std::shared_ptr<Connection>&, const char*) {};
        server->high_rtt_handler = [] {};
        server->udp_reply_sink = sink;
        // Called for each connection the server sets up, so a test may still change the scripted
        // kind or results after start_server(), as long as it does so before the datagram is
        // served.
        server->create_relay_pool = [this](const libquorvel::CreateConnectionArgs&) {
            return scripted.create(*base->io_context());
        };
        // Packet-filter tests send to ports.udp_port, which is known only after this call.
        ports = server->start();
    }

    // Runs the server's loop on the calling thread until the condition holds or the limit passes.
    // Tests wrap it in QVERIFY, so a condition that is not met in time fails them.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        return pump_until(*base->io_context(), done, limit);
    }

    // The condition is never true, so the loop runs for the full 50 ms. Used where a test must
    // show that something did not happen, or happened only once, and so has no event to wait for.
    void settle() {
        pump([] { return false; }, 50ms);
    }

    // 17 is the IP protocol number of UDP. Passing another port gives a flow with a key of its
    // own, as key_of() includes the local port.
    static quorvel::ProxyConn game_flow(std::uint16_t port = local_server_udp_game_port) {
        return FakeCaptureEngine::flow(17, "10.0.0.2", port, destination, game_server_port);
    }

    // The remote port is not part of what is given here. On loopback, where the remote address is
    // the same for all flows, the game's local port is what tells them apart.
    quorvel::UdpPcbKey key_of(const quorvel::ProxyConn& flow) {
        return {flow.local_port, flow.remote_address};
    }

    // As the flow-filter engine queues a game datagram.
    bool queue(const quorvel::ProxyConn& flow, const std::string& payload) {
        // A temporary engine is enough, as the datagram ends up in the table that the server
        // shares. The result is false when the datagram was not queued; the threaded test then
        // tries again.
        return FakeCaptureEngine(table).queue_datagram(flow, payload.data(), payload.size());
    }

    // Takes udp_mutex itself, because engine threads may change the map meanwhile. It must not be
    // called with that mutex already held.
    std::size_t udp_entries() {
        const std::lock_guard lock(table->udp_mutex);
        return table->udp.size();
    }

    ScriptedRelayPool& pool_of(const std::shared_ptr<Connection>& connection) {
        return static_cast<ScriptedRelayPool&>(*connection->bridge_pool);
    }

private slots:
    // Qt Test uses one fixture object for the whole run, so whatever a test may have changed is
    // put back here, the scripted pool's settings included.
    void init() {
        log->clear();
        base = std::make_shared<quorvel::ClientBase>();
        // The old table goes before the old app: its entries were given app.get(), which does not
        // keep the app alive.
        table = std::make_shared<quorvel::ProtocolControlBlocks>();
        sink = std::make_shared<RecordingSink>();
        app = make_app();
        // Without a selected server the app's datagrams end in the "Static FS ID is undefined"
        // error, which the failure table provokes on purpose.
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        app->enable();
        QVERIFY(app->is_enabled());
        rule = std::make_shared<quorvel::ProxyRule>();
        rule->type = quorvel::ProxyRule::Type::proxify;
        // These are the settings for success: a pool is made, and both its start and its sends
        // return 0. The failure rows each change one of them.
        scripted.kind = ScriptedPoolFactory::Kind::pool;
        scripted.start_result = 0;
        scripted.send_result = 0;
        scripted.echo = false;
        scripted.pools.clear();
        created.clear();
    }

    void cleanup() {
        // The steered-socket test starts no server, and a test may also fail before it does.
        if (server) {
            server->stop();
            pump([] { return true; });
        }
        // The server, the connections and the pools all use the I/O context reached through base,
        // so base is released last.
        server.reset();
        created.clear();
        scripted.pools.clear();
        base.reset();
    }

    void firstDatagramIsTheInitialPayload() {
        start_server(DivertDriver::flow_filter);
        FakeCaptureEngine engine(table);
        // Registration has to come before the first datagram; a datagram without an entry is
        // dropped with an error. The 5 is the endpoint id that the connection must show below.
        QVERIFY(engine.register_udp(game_flow(), 5, app.get(), rule));
        QVERIFY(queue(game_flow(), "hello"));
        QVERIFY(queue(game_flow(), "world!"));
        // Only the 6 bytes of "world!" count as upstream. "hello" is handed over when the pool is
        // created, so waiting for 11 bytes would time out.
        QVERIFY(pump([this] { return !scripted.pools.empty() && scripted.pools[0]->upstream_bytes == 6; }));
        QCOMPARE(created.size(), std::size_t(1));
        QCOMPARE(scripted.pools[0]->starts, 1);
        QCOMPARE(scripted.pools[0]->initial_payload, std::string("hello"));
        QCOMPARE(scripted.pools[0]->upstream, std::string("world!"));
        // The connection counts the same way as the pool: the initial payload is left out of its
        // upstream bytes.
        QCOMPARE(created[0]->upstream_bytes.load(), std::uint64_t(6));
        QCOMPARE(created[0]->protocol, libquorvel::connection_protocol_udp);
        QVERIFY(created[0]->announced);
        // std::get throws if the connection holds the other kind of side, so this also checks that
        // it was set up as UDP.
        const auto& side = std::get<quorvel::udp_side>(created[0]->side);
        QCOMPARE(side.nf_endpoint_id, std::uint64_t(5));
        QVERIFY(side.nf_remote ==
                FakeCaptureEngine::sockaddr(asio::ip::make_address(destination), game_server_port));
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // The first column is a keyword that failureTable() turns into one broken condition; the
    // others give the level and the exact text of the single line expected at that level.
    void failureTable_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("logged");
        const int error = static_cast<int>(LogLevel::error);
        const QString unmatched =
            QStringLiteral("[Proxy] No app or/and rule found to proxify an UDP connection");
        QTest::newRow("no entry") << "entry" << error << unmatched;
        QTest::newRow("no app") << "app" << error << unmatched;
        QTest::newRow("no rule") << "rule" << error << unmatched;
        QTest::newRow("no owner") << "owner" << error << unmatched;
        // The one row at debug level: a disabled app is an ordinary state, and failureTable() also
        // checks that no error is logged for it.
        QTest::newRow("app disabled")
            << "disabled" << static_cast<int>(LogLevel::debug) << "[Proxy] ignoring disabled app datagram";
        QTest::newRow("static FS undefined")
            << "static fs" << error << "[Proxy] Static FS ID is undefined for app #42";
        QTest::newRow("library refuses")
            << "refuse" << error
            << "[Proxy] Cannot create UDP-connection: No final server fits the connection";
        QTest::newRow("result without pool")
            << "nothing" << error << "[Proxy] Result does not contain a bridge pool";
        QTest::newRow("pool start fails")
            << "start" << error
            << "[Proxy] Cannot start UDP-connection: Object or service has not been started";
        // Connections are looked up by the id of their pool, so #100 is the id of this row's only
        // pool.
        QTest::newRow("send refused")
            << "send" << error
            << "[Connection #100] Cannot send upstream data: Object or service has not been started";
    }

    void failureTable() {
        QFETCH(QString, fault);
        QFETCH(int, level);
        QFETCH(QString, logged);
        start_server(DivertDriver::flow_filter);
        const auto flow = game_flow();
        // The entry is built by hand rather than through the engine's registration, so that
        // exactly one of app, rule and owner can be left out. The "entry" row registers nothing at
        // all.
        if (fault != "entry") {
            quorvel::UdpPcb description;
            description.app = fault == "app" ? nullptr : app.get();
            description.rule = fault == "rule" ? nullptr : rule;
            description.owner =
                fault == "owner" ? nullptr : std::make_shared<quorvel::ProxyConnOwner>(4242, u"game.exe");
            description.conn = flow;
            QVERIFY(table->register_udp_flow(key_of(flow), description));
        }
        // The faults that are not about the entry are set after the server has started but before
        // any datagram is queued, so the server meets them while serving the first one.
        if (fault == "disabled") {
            app->disable();
        } else if (fault == "static fs") {
            app->clear_route_selection();
        } else if (fault == "refuse") {
            scripted.kind = ScriptedPoolFactory::Kind::refuse;
        } else if (fault == "nothing") {
            scripted.kind = ScriptedPoolFactory::Kind::nothing;
        } else if (fault == "start") {
            scripted.start_result = libquorvel::not_started;
        } else if (fault == "send") {
            scripted.send_result = libquorvel::not_started;
        }
        // Drops what starting the server and changing the app may have logged, since the log is
        // compared as a whole below.
        log->clear();
        QVERIFY(queue(flow, "first"));
        // The first datagram travels as the pool's initial payload and not through a send, so only
        // a second one can be refused.
        if (fault == "send") {
            QVERIFY(queue(flow, "second"));
        }
        settle();
        // Comparing the whole list also fails the row if the line is logged twice or another one
        // joins it at that level.
        QCOMPARE(log->texts(static_cast<LogLevel>(level)), std::vector<std::string>{logged.toStdString()});
        if (level != static_cast<int>(LogLevel::error)) {
            QVERIFY(log->texts(LogLevel::error).empty());
        }
        // A refused send does not undo the connection. It stays created, and the 6 bytes of
        // "second" are not counted as sent.
        if (fault == "send") {
            QCOMPARE(created.size(), std::size_t(1));
            QCOMPARE(created[0]->upstream_bytes.load(), std::uint64_t(0));
            return;
        }
        QVERIFY(created.empty());
        // Here a pool already existed when the failure came, so more has to be undone: the pool is
        // closed with a reason, the connection can no longer be found, and the flow's entry is
        // removed.
        if (fault == "start") {
            QCOMPARE(scripted.pools.size(), std::size_t(1));
            QCOMPARE(scripted.pools[0]->close_reasons, std::vector<std::string>{"Exception in Client"});
            QVERIFY(!server->find_connection(scripted.pools[0]->id()));
            QCOMPARE(udp_entries(), std::size_t(0));
        } else {
            // These rows fail before a pool exists. An entry that was registered stays, so a later
            // datagram of the flow can still find it.
            QVERIFY(scripted.pools.empty());
            // Nothing looked up creates an entry.
            QCOMPARE(udp_entries(), std::size_t(fault == "entry" ? 0 : 1));
        }
    }

    // Spoofed datagrams of flows nobody registered are counted, not logged one by one.
    void unmatchedDatagramsAreLoggedOnceASecond() {
        start_server(DivertDriver::flow_filter);
        for (int i = 0; i < 50; ++i) {
            // Ports 8000 to 8049 give fifty different flows, so the single line expected below
            // covers all unmatched flows together, not one line per flow.
            QVERIFY(queue(game_flow(static_cast<std::uint16_t>(8000 + i)), "x"));
        }
        settle();
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Proxy] No app or/and rule found to proxify an UDP connection"});
        // Looking up an unknown flow must not insert it, or fifty such datagrams would leave fifty
        // entries.
        QCOMPARE(udp_entries(), std::size_t(0));
    }

    void detachedRepliesAreDroppedUntilReattached() {
        // The pool answers each upstream payload with the same bytes. The initial payload is not
        // echoed: "a" opens the connection, and the first reply is "b".
        scripted.echo = true;
        start_server(DivertDriver::flow_filter);
        FakeCaptureEngine engine(table);
        const auto flow = game_flow();
        QVERIFY(engine.register_udp(flow, 5, app.get(), rule));
        QVERIFY(queue(flow, "a"));
        QVERIFY(queue(flow, "b"));
        QVERIFY(pump([this] { return sink->replies.size() == 1; }));
        const auto connection = created.at(0);
        QCOMPARE(sink->replies[0].endpoint_id, std::uint64_t(5));
        QCOMPARE(sink->replies[0].data, std::string("b"));
        QVERIFY(sink->replies[0].remote ==
                FakeCaptureEngine::sockaddr(flow.remote_address, flow.remote_port));

        // The game's socket closes: the engine's thread marks the connection.
        std::thread([&] { connection->detached = true; }).join();
        // "c" still goes upstream and is echoed. It is the reply that gets dropped, as the
        // endpoint it would go to is gone.
        QVERIFY(queue(flow, "c"));
        const std::string ignored =
            "[Connection #" + std::to_string(connection->id) + "] Ignore downstream for detatched connection";
        // Waits for the log line, because a dropped reply leaves no other trace; only then does
        // the unchanged reply count prove anything.
        QVERIFY(pump([&] {
            return !log->texts(LogLevel::debug).empty() && log->texts(LogLevel::debug).back() == ignored;
        }));
        QCOMPARE(sink->replies.size(), std::size_t(1));

        // A new socket of the game takes the flow over.
        auto options = std::shared_ptr<char[]>(new char[9]{});
        std::thread([&] {
            {
                const std::lock_guard lock(table->udp_mutex);
                // The existing entry is changed in place, under the mutex that guards the map.
                // at() throws if the detached flow had lost its entry.
                auto& entry = table->udp.at(key_of(flow));
                entry.nf_endpoint_id = 9;
                entry.nf_udp_options = options;
            }
            // Set only after the entry holds the new endpoint and options. In the other order the
            // server could act on the flag and still read endpoint 5.
            connection->reattach_pending = true;
        }).join();
        // Reattachment happens as this datagram is served: its echo already goes to endpoint 9,
        // and both flags are cleared by then.
        QVERIFY(queue(flow, "d"));
        QVERIFY(pump([this] { return sink->replies.size() == 2; }));
        QVERIFY(!connection->detached && !connection->reattach_pending);
        QCOMPARE(sink->replies[1].endpoint_id, std::uint64_t(9));
        QCOMPARE(sink->replies[1].data, std::string("d"));
        // Compares addresses, not contents: the sink must get the very block that the entry holds.
        QCOMPARE(sink->replies[1].options, static_cast<const char*>(options.get()));
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(std::find(debug.begin(), debug.end(),
                          "[Connection #" + std::to_string(connection->id) + "] Reattach to endpoint: 9") !=
                debug.end());
        // The flow keeps its relay pool; a new game socket does not open a second one.
        QCOMPARE(scripted.pools.size(), std::size_t(1));
    }

    // Shows that the per-flow creation mutex is honoured: while an engine thread holds it, the
    // server must not create the connection, and the datagram must still arrive afterwards.
    void heldCreationMutexDelaysTheDatagram() {
        start_server(DivertDriver::flow_filter);
        FakeCaptureEngine engine(table);
        const auto flow = game_flow();
        QVERIFY(engine.register_udp(flow, 5, app.get(), rule));
        std::shared_ptr<std::mutex> creation;
        {
            const std::lock_guard lock(table->udp_mutex);
            // The shared pointer is copied under the table's mutex, and the creation mutex is
            // locked later without it, so the rest of the table stays usable meanwhile.
            creation = table->udp.at(key_of(flow)).is_connection_being_created;
        }
        std::atomic<bool> held{false};
        std::atomic<bool> released{false};
        std::thread engine_thread([&] {
            const std::lock_guard lock(*creation);
            held = true;
            std::this_thread::sleep_for(100ms);
            // Set while the creation mutex is still locked, as the guard lets go only at the end
            // of the lambda. A server that waited for the mutex therefore cannot create the
            // connection before this is true.
            released = true;
        });
        // The datagram is queued only once the other thread owns the mutex; otherwise the server
        // could create the connection first and the test would prove nothing.
        while (!held) {
            std::this_thread::yield();
        }
        QVERIFY(queue(flow, "first"));
        QVERIFY(pump([this] { return !created.empty(); }));
        // Fails if the connection appeared while the mutex was still held.
        QVERIFY(released);
        engine_thread.join();
        QCOMPARE(scripted.pools.size(), std::size_t(1));
        QCOMPARE(scripted.pools[0]->initial_payload, std::string("first"));
    }

    // Four engine threads register the flow and queue its datagrams while the server creates its
    // connection: one connection carries them all.
    void oneConnectionPerFlowUnderEngineThreads() {
        start_server(DivertDriver::flow_filter);
        const auto flow = game_flow();
        constexpr int per_thread = 200;
        std::vector<std::thread> threads;
        std::atomic<int> queued{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                FakeCaptureEngine engine(table);
                for (int i = 0; i < per_thread; ++i) {
                    // Repeated before each datagram, with an endpoint id from 1 to 4 that depends
                    // on the thread, so the entry is registered again and again while its
                    // connection is being created or used.
                    engine.register_udp(flow, static_cast<std::uint64_t>(t + 1), app.get(), rule);
                    // A refused datagram is offered again until it is taken, so the total below is
                    // exact. Room appears as the test thread pumps the loop.
                    while (!queue(flow, "p")) {
                        std::this_thread::yield();
                    }
                    ++queued;
                }
            });
        }
        const bool all = pump([&] {
            // Each payload is one byte, so bytes equal datagrams: 4 threads times 200 make 800.
            // One of them went as the initial payload, and its size is added to the upstream
            // bytes.
            return queued == 4 * per_thread && !scripted.pools.empty() &&
                   scripted.pools[0]->upstream_bytes + scripted.pools[0]->initial_payload.size() ==
                       4 * per_thread;
        });
        // Joined before the result is checked: a failing QVERIFY returns at once, and destroying a
        // thread that was not joined ends the program.
        for (auto& thread : threads) {
            thread.join();
        }
        QVERIFY(all);
        QCOMPARE(scripted.pools.size(), std::size_t(1));
        QCOMPARE(created.size(), std::size_t(1));
    }

    // Replies go to the sender of the flow's first datagram; an ICMP error about a reply to a
    // socket that is gone does not end reception; the entry goes with the pool.
    void packetFilterRepliesAndReceiveError() {
        scripted.echo = true;
        start_server(DivertDriver::packet_filter);
        const int server_fd = udp_socket_with_port(ports.udp_port);
        QVERIFY(server_fd >= 0);
        const int on = 1;
        // Without this option Linux would not report the port-unreachable error to the unconnected
        // socket, and the wait for the error line would time out.
        QCOMPARE(::setsockopt(server_fd, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof on), 0);

        asio::io_context game_context;
        const asio::ip::udp::endpoint server_endpoint(asio::ip::address_v6::loopback(), ports.udp_port);
        FakeCaptureEngine engine(table);
        // Binds a socket to a free loopback port and registers its flow before anything is sent.
        // The port is read while the socket is still here, before it is moved out to the caller.
        auto game = [&] {
            asio::ip::udp::socket socket(game_context,
                                         asio::ip::udp::endpoint(asio::ip::address_v6::loopback(), 0));
            const auto flow = quorvel::ProxyConn::fromEndpoints(
                17, socket.local_endpoint().port(), game_server_port, asio::ip::address_v6::loopback(),
                asio::ip::address_v6::loopback());
            engine.register_udp(flow, 0, app.get(), rule);
            return std::pair{std::move(socket), flow};
        };
        auto [first, first_flow] = game();
        first.send_to(asio::buffer(std::string("ping")), server_endpoint);
        QVERIFY(pump([this] { return created.size() == 1; }));
        // "ping" was the initial payload and draws no echo, so a second datagram is needed to get
        // a reply.
        first.send_to(asio::buffer(std::string("pong?")), server_endpoint);
        // A blocking read would stop the thread that has to run the server. The condition below
        // polls instead, and takes "would block" as not yet.
        first.non_blocking(true);
        std::string received(64, '\0');
        asio::ip::udp::endpoint from;
        std::size_t got = 0;
        QVERIFY(pump([&, &socket = first] {
            boost::system::error_code error;
            got = socket.receive_from(asio::buffer(received), from, 0, error);
            return !error;
        }));
        QCOMPARE(received.substr(0, got), std::string("pong?"));
        QCOMPARE(from.port(), ports.udp_port);

        // The game's socket goes; the next reply draws an ICMP port-unreachable.
        first.close();
        scripted.pools[0]->echo_inline = false;
        // Plays the library handing over a late reply. Nothing listens on the game's port any
        // more, so the kernel answers the server's send with an error that its next receive
        // reports as "Connection refused".
        server->on_payload_received(scripted.pools[0]->id(), "late", 4);
        QVERIFY(pump([this] { return !log->texts(LogLevel::error).empty(); }));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Proxy] Cannot receive UDP-packet via LS: Connection refused"});

        // A new flow after the error shows that the server went on receiving; had it stopped, no
        // second connection would appear.
        auto [second, second_flow] = game();
        second.send_to(asio::buffer(std::string("again")), server_endpoint);
        QVERIFY(pump([this] { return created.size() == 2; }));
        QCOMPARE(scripted.pools[1]->initial_payload, std::string("again"));

        // The effect is checked with no pumping in between: closing the pool removes its
        // connection and entry within the call. The table is locked only afterwards, as the close
        // has to change it.
        scripted.pools[0]->close("idle");
        QVERIFY(!server->find_connection(scripted.pools[0]->id()));
        const std::lock_guard lock(table->udp_mutex);
        QVERIFY(!table->udp.contains(key_of(first_flow)));
        QVERIFY(table->udp.contains(key_of(second_flow)));
    }

    // Replies the socket has not sent yet are bounded; the drops are counted in one line.
    void pendingRepliesAreBounded() {
        start_server(DivertDriver::packet_filter);
        asio::io_context game_context;
        asio::ip::udp::socket game(game_context,
                                   asio::ip::udp::endpoint(asio::ip::address_v6::loopback(), 0));
        const auto flow = quorvel::ProxyConn::fromEndpoints(
            17, game.local_endpoint().port(), game_server_port, asio::ip::address_v6::loopback(),
            asio::ip::address_v6::loopback());
        FakeCaptureEngine(table).register_udp(flow, 0, app.get(), rule);
        game.send_to(asio::buffer(std::string("hello")), {asio::ip::address_v6::loopback(), ports.udp_port});
        QVERIFY(pump([this] { return created.size() == 1; }));
        const std::uint32_t id = scripted.pools[0]->id();
        const std::string dropped = "[Proxy] Too many UDP replies waiting to be sent, 1 dropped";
        auto drop_lines = [&] {
            const auto debug = log->texts(LogLevel::debug);
            return static_cast<int>(std::count(debug.begin(), debug.end(), dropped));
        };
        // No turn of the I/O loop in between: none of the sends has completed.
        for (std::size_t i = 0; i < LocalServer::max_pending_udp_replies; ++i) {
            server->on_payload_received(id, "r", 1);
        }
        QCOMPARE(drop_lines(), 0);
        // Five replies over the limit give a single line saying "1 dropped": the first drop is
        // logged at once, and the other four add no line of their own here.
        for (int i = 0; i < 5; ++i) {
            server->on_payload_received(id, "r", 1);
        }
        QCOMPARE(drop_lines(), 1);
        // Bytes are counted as they come from the pool, before the limit applies, so the five
        // dropped replies are included.
        QCOMPARE(created[0]->downstream_bytes.load(),
                 std::uint64_t(LocalServer::max_pending_udp_replies + 5));
        // Lets the pending sends complete; the one-byte read below then shows that accepted
        // replies do reach the game.
        settle();
        game.non_blocking(true);
        std::array<char, 16> buffer{};
        boost::system::error_code error;
        QVERIFY(game.receive(asio::buffer(buffer), 0, error) == 1 && !error);
    }

    // A burst longer than one read and than one turn of the I/O thread reaches the pool whole
    // and in order, in both modes, up to the largest datagram the server reads; a game's lone
    // datagram, its usual tick, leaves as it is served, held for nothing.
    void burstsArriveWholeAndInOrder_data() {
        QTest::addColumn<bool>("flow_filter");
        QTest::newRow("packet filter") << false;
        QTest::newRow("flow filter") << true;
    }
    void burstsArriveWholeAndInOrder() {
        QFETCH(bool, flow_filter);
        start_server(flow_filter ? DivertDriver::flow_filter : DivertDriver::packet_filter);
        asio::io_context game_context;
        asio::ip::udp::socket game(game_context,
                                   asio::ip::udp::endpoint(asio::ip::address_v6::loopback(), 0));
        // 4 MiB. In packet-filter mode the whole burst is sent before the loop runs again, so it
        // has to wait in the server socket's receive buffer. Linux allows SO_RCVBUFFORCE only to
        // privileged processes, and the result is not checked; otherwise the buffer keeps its
        // size.
        const int room = 4 << 20;
        ::setsockopt(udp_socket_with_port(ports.udp_port), SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof room);
        const auto flow = flow_filter ? game_flow()
                                      : quorvel::ProxyConn::fromEndpoints(17, game.local_endpoint().port(),
                                                                          game_server_port,
                                                                          asio::ip::address_v6::loopback(),
                                                                          asio::ip::address_v6::loopback());
        FakeCaptureEngine(table).register_udp(flow, 5, app.get(), rule);
        const asio::ip::udp::endpoint server_endpoint(asio::ip::address_v6::loopback(), ports.udp_port);
        // Hides the mode from the rest of the test: one way goes through the redirect table, the
        // other through a real socket. A failed check in here returns only from the lambda, though
        // Qt still records the failure.
        const auto send = [&](const std::string& payload) {
            if (flow_filter) {
                QVERIFY(queue(flow, payload));
            } else {
                QCOMPARE(game.send_to(asio::buffer(payload), server_endpoint), payload.size());
            }
        };
        send("first");
        QVERIFY(pump([this] { return created.size() == 1; }));
        // The counters run on over the pool's life, so the test compares differences from this
        // point.
        const std::size_t before_ticks = scripted.pools[0]->sent_unheld;
        std::string expected = scripted.pools[0]->upstream;
        for (const std::string payload : {"tick 1", "tick 2", "tick 3"}) {
            send(payload);
            expected += payload;
            // Pumping after each tick makes it arrive alone. Queued together, the three could be
            // served in one turn and be held like a burst.
            QVERIFY(pump([&] { return scripted.pools[0]->upstream.size() >= expected.size(); }));
        }
        QCOMPARE(scripted.pools[0]->sent_unheld - before_ticks, std::size_t(3));
        QCOMPARE(scripted.pools[0]->holds, 0);

        const std::size_t before_burst = scripted.pools[0]->sent_unheld;
        // The numbers make each payload distinct, so a lost, repeated or swapped datagram changes
        // the joined text.
        for (int i = 0; i < 300; ++i) {
            const std::string payload = "datagram " + std::to_string(i) + ";";
            expected += payload;
            send(payload);
        }
        // The letters repeat every 26 bytes, so a cut or shifted piece shows in the comparison.
        // The datagram after it shows that reading goes on past the largest size.
        std::string largest(16384, '\0');
        for (std::size_t i = 0; i < largest.size(); ++i) {
            largest[i] = char('a' + i % 26);
        }
        expected += largest;
        send(largest);
        send("last");
        expected += "last";
        // Waits for at least the expected size rather than for equality, so surplus bytes end the
        // wait and fail the exact comparison that follows.
        QVERIFY(pump([&] { return scripted.pools[0]->upstream.size() >= expected.size(); }, 20s));
        QCOMPARE(scripted.pools[0]->upstream.size(), expected.size());
        QVERIFY(scripted.pools[0]->upstream == expected);
        // Each read's datagrams left the pool together at the end of their turn, not one by one;
        // on the server's own socket the datagram that ended its wait leaves as it is served.
        const std::size_t burst_unheld = scripted.pools[0]->sent_unheld - before_burst;
        QVERIFY2(burst_unheld <= (flow_filter ? 0U : 1U), qPrintable(QString::number(burst_unheld)));
        // Each hold on the pool must have been released, or its last datagrams would stay behind.
        QCOMPARE(scripted.pools[0]->holds_open, 0);
        // The burst is 300 numbered datagrams, the largest one and "last", 302 in all. Fewer holds
        // than that means datagrams shared them.
        QVERIFY2(scripted.pools[0]->holds < 302, qPrintable(QString::number(scripted.pools[0]->holds)));
        QCOMPARE(created.size(), std::size_t(1));
    }

    // A steered flow's answers of one size go to the game in one joined send only once the game
    // has been heard on the socket, as a relay route's runs (before that, a netfilter queue on
    // the way may drop some of a run).
    void steeredAnswersJoinOnlyOnceTheGameWasHeard() {
        asio::io_context context;
        asio::ip::udp::socket game(context, asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0));
        // Has the game's socket report joined arrivals together with the size of their pieces,
        // which the segment values below rely on.
        QCOMPARE(platform::take_joined_arrivals(game.native_handle()), 0);
        const auto steered =
            quorvel::SteeredUdpSocket::open(context, game.local_endpoint(), quorvel::UdpPcbKey{}, {});
        QVERIFY(steered != nullptr);
        std::vector<std::uint8_t> room(4 * 2048);
        std::vector<platform::BatchDatagram> batch;
        // Four slots of 2048 bytes, one per possible arrival. The batch only points into the room
        // vector, which must therefore keep its size and outlive it.
        for (std::size_t i = 0; i < 4; ++i) {
            batch.push_back({std::span(room).subspan(i * 2048, 2048)});
        }
        // The arrivals four answers of one size make at the game: one each, or one joined.
        const auto arrivals_of_answers = [&] {
            for (int i = 0; i < 4; ++i) {
                (void)steered->queue_for_game("abcd", 4);
            }
            steered->send_queued();
            const platform::BatchOutcome read = platform::receive_datagrams(game.native_handle(), batch);
            std::vector<std::size_t> segments;
            for (std::size_t i = 0; i < read.count; ++i) {
                segments.push_back(batch[i].segment);
            }
            return segments;
        };

        // Four separate arrivals; a segment of 0 marks one that was not joined.
        QCOMPARE(arrivals_of_answers(), (std::vector<std::size_t>{0, 0, 0, 0}));

        game.send_to(asio::buffer(std::string("tick")), {asio::ip::address_v4::loopback(), steered->port()});
        // The steered socket has to read the tick, not just be sent it: this receive is how it
        // learns that the game was heard.
        QCOMPARE(steered->receive(batch).count, std::size_t(1));

        const auto joined = arrivals_of_answers();
        // The same four answers now make one arrival of 16 bytes, and the segment size of 4 tells
        // the reader where to split it.
        QCOMPARE(joined.size(), std::size_t(1));
        QCOMPARE(joined.front(), std::size_t(4));
    }
};

// Supplies main() with a core application and no GUI, so the test runs without a display. The
// include after it is needed because a Q_OBJECT class defined in a source file gets its generated
// code that way.
QTEST_GUILESS_MAIN(LocalServerUdpTest)
#include "tst_local_server_udp.moc"

// The local relay server without relays: its sockets in both capture modes, its stop, and what
// it makes of the routing library's connection callbacks, driven through a fake relay pool. The
// test thread plays the I/O thread except where a producer test runs the context on a thread.
#include "../app/test_support.h"
#include "client/app/client_base.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/shaper/traffic_shaper.h"
#include "fake_capture_engine.h"
#include "fake_relay_pool.h"
#include "testing/process_descriptors.h"

#include <QtTest>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

using proxy_test::FakeCaptureEngine;
using proxy_test::FakeRelayPool;
using quorvel::Connection;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::LogLevel;
using quorvel::ProtocolControlBlocks;
using namespace std::chrono_literals;
namespace asio = boost::asio;

namespace {

// Connection ids and reasons in the order the server reported them. Only the id is kept, never the
// connection, so these notes do not prolong a connection's life.
struct Notes {
    std::vector<std::uint32_t> created, close_initiated, closed;
    std::vector<std::pair<std::uint32_t, std::string>> rejected;
    int high_rtt = 0;
};

// Sets the five handlers that start() insists on. They hold the notes by reference, so the notes
// must outlive every callback the server can still make; the test class keeps them as a member and
// runs the posted jobs before a test ends.
void install(LocalServer& server, Notes& notes) {
    server.created_handler = [&notes](const std::shared_ptr<Connection>& c) {
        notes.created.push_back(c->id);
    };
    server.close_initiated_handler = [&notes](const std::shared_ptr<Connection>& c) {
        notes.close_initiated.push_back(c->id);
    };
    server.closed_handler = [&notes](const std::shared_ptr<Connection>& c) { notes.closed.push_back(c->id); };
    // The reason is copied into a std::string here, so the comparison later does not depend on how
    // long the caller's text lives.
    server.rejected_handler = [&notes](const std::shared_ptr<Connection>& c, const char* reason) {
        notes.rejected.emplace_back(c->id, reason);
    };
    server.high_rtt_handler = [&notes] { ++notes.high_rtt; };
}

// Builds a record by hand, without a socket or a routing decision. The id goes to the fake pool
// and the record's own id follows from it, which is how find_connection and the callbacks address
// it later. The record counts as announced; a test of the other case clears the flag before adding
// it.
std::shared_ptr<Connection> make_connection(std::uint32_t id, int protocol, const quorvel::ProxyConn& flow) {
    libquorvel::CreateConnectionArgs args;
    args.target = libquorvel::AppID(1);
    args.protocol = protocol;
    auto connection = std::make_shared<Connection>(args, std::make_shared<FakeRelayPool>(id), nullptr,
                                                   nullptr, false, false, std::nullopt);
    connection->conn = quorvel::ConnectionEndpoints(flow);
    // Only a UDP record needs its side replaced: a TCP record keeps the one it was constructed
    // with, which closedTcpConnectionShutsItsSocket reads as tcp_side.
    if (protocol == libquorvel::connection_protocol_udp) {
        connection->side = quorvel::udp_side{};
    }
    connection->announced = true;
    return connection;
}

// The cast is unchecked, so this is only for connections from make_connection, whose pool is a
// FakeRelayPool.
FakeRelayPool& pool_of(const std::shared_ptr<Connection>& connection) {
    return static_cast<FakeRelayPool&>(*connection->bridge_pool);
}

// A blocking connect that needs nothing from the server's context: the kernel completes the
// handshake for a listening socket before anyone accepts. The result converts to true on failure,
// hence the negated checks in the tests.
boost::system::error_code try_connect(const std::string& address, std::uint16_t port) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    boost::system::error_code error;
    socket.connect({asio::ip::make_address(address), port}, error);
    return error;
}

// A datagram to a port nobody receives on comes back as a refusal on the next send.
boost::system::error_code second_send_to(const std::string& address, std::uint16_t port) {
    asio::io_context context;
    asio::ip::udp::socket socket(context);
    const asio::ip::udp::endpoint target(asio::ip::make_address(address), port);
    // The socket has to be connected, because Linux reports the refusal of an earlier datagram
    // only to a connected UDP socket.
    socket.connect(target);
    boost::system::error_code error;
    socket.send(asio::buffer("ping", 4), 0, error);
    // Leaves time for the refusal to come back. The second send then overwrites the first one's
    // error, so the returned value speaks of the first datagram's fate.
    std::this_thread::sleep_for(100ms);
    socket.send(asio::buffer("ping", 4), 0, error);
    return error;
}

} // namespace

// Each test gets a new client base and table from init(), while the log, the shaper and the notes
// are shared by all tests and have to be reset there. The server receives the shaper's address and
// handlers that refer to the notes; both are members, so they outlive any server made in a test.
class LocalServerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<quorvel::ClientBase> base;
    std::shared_ptr<ProtocolControlBlocks> table;
    quorvel::TrafficShaper shaper;
    Notes notes;

    // The handlers go in before start(), which throws while one of them is unset. The ports are
    // handed out only to the tests that ask for them.
    std::shared_ptr<LocalServer> started(DivertDriver mode, quorvel::LocalServerPorts* ports = nullptr) {
        auto server = std::make_shared<LocalServer>(mode, table, base, &shaper);
        install(*server, notes);
        const auto opened = server->start();
        if (ports) {
            *ports = opened;
        }
        return server;
    }

    // Lets the posted jobs run on this thread, as the I/O thread would.
    void run_posted() {
        // A context that has run out of work counts as stopped, and poll() would then return
        // without running anything; restart() clears that state. poll() runs what is ready and
        // does not wait for more.
        base->io_context()->restart();
        base->io_context()->poll();
    }

    // Stopping leaves jobs on the context, so they are run here while the notes and the table of
    // this test still exist.
    void finish(const std::shared_ptr<LocalServer>& server) {
        server->stop();
        run_posted();
    }

private slots:
    void init() {
        log->clear();
        base = std::make_shared<quorvel::ClientBase>();
        table = std::make_shared<ProtocolControlBlocks>();
        shaper.setEnabled(false);
        shaper.setOnlyOnSlow(false);
        notes = {};
    }

    void cleanup() { base.reset(); }

    void constructionNeedsAClientBase() {
        // init() has already made a client base, so this also shows that an omitted argument is
        // not filled in from the existing one. An explicit null below fails the same way.
        QCOMPARE(client_test::thrown_text([&] { LocalServer server(DivertDriver::flow_filter, table); }),
                 std::string("[Proxy] Client base is not available"));
        QCOMPARE(client_test::thrown_text(
                     [&] { LocalServer server(DivertDriver::flow_filter, table, nullptr, nullptr); }),
                 std::string("[Proxy] Client base is not available"));
    }

    // Takes away one handler per round, so each of the five is shown to be required on its own.
    // Packet-filter mode is used because it opens a UDP socket on top of the two TCP listeners.
    void startRefusesAnUnsetHandlerBeforeAnySocket() {
        for (int unset = 0; unset < 5; ++unset) {
            auto server = std::make_shared<LocalServer>(DivertDriver::packet_filter, table, base, &shaper);
            install(*server, notes);
            switch (unset) {
            case 0:
                server->created_handler = nullptr;
                break;
            case 1:
                server->close_initiated_handler = nullptr;
                break;
            case 2:
                server->closed_handler = nullptr;
                break;
            case 3:
                server->rejected_handler = nullptr;
                break;
            default:
                server->high_rtt_handler = nullptr;
                break;
            }
            // Counted after construction and just before start(), so that an equal count
            // afterwards speaks of start() alone.
            const std::size_t before = testing_support::open_descriptors();
            QCOMPARE(client_test::thrown_text([&] { server->start(); }),
                     std::string("Local server handlers are not set"));
            QCOMPARE(testing_support::open_descriptors(), before);
            // A refused start must not leave the server registered as the current one either.
            QVERIFY(LocalServer::current() != server);
        }
    }

    void flowFilterListensOnLoopbackOnly() {
        quorvel::LocalServerPorts ports;
        const auto server = started(DivertDriver::flow_filter, &ports);
        // Port 0 stands for no UDP socket: in this mode datagrams come through the table's queue,
        // which is why the table's callback must be set once the server has started.
        QCOMPARE(ports.udp_port, std::uint16_t(0));
        QVERIFY(ports.tcp_ipv4_port != 0 && ports.tcp_ipv6_port != 0);
        QVERIFY(!try_connect("127.0.0.1", ports.tcp_ipv4_port));
        QCOMPARE(try_connect("127.0.0.2", ports.tcp_ipv4_port), asio::error::connection_refused);
        QVERIFY(!try_connect("::1", ports.tcp_ipv6_port));
        QVERIFY(static_cast<bool>(table->on_upstream_datagram));
        QCOMPARE(LocalServer::current(), server);
        finish(server);
    }

    void packetFilterListensEverywhereWithADualStackUdpSocket() {
        quorvel::LocalServerPorts ports;
        const auto server = started(DivertDriver::packet_filter, &ports);
        QVERIFY(ports.udp_port != 0);
        QVERIFY(!try_connect("127.0.0.2", ports.tcp_ipv4_port));
        // An IPv4 address reaches the IPv6 listener as well, so that listener is dual-stack. The
        // two datagram checks below show the same of the UDP socket: one port answers for both
        // families.
        QVERIFY(!try_connect("127.0.0.2", ports.tcp_ipv6_port));
        QVERIFY(!second_send_to("127.0.0.1", ports.udp_port));
        QVERIFY(!second_send_to("::1", ports.udp_port));
        finish(server);
        // The probe itself: a closed port refuses.
        QCOMPARE(second_send_to("127.0.0.1", ports.udp_port), asio::error::connection_refused);
    }

    // Three states of a connection meet one stop. Connections 1 and 2 are open, so they get a
    // close notice and their pools are closed with a reason; connection 3 is already closing and
    // announced as such, so it gets neither. All three get the final closed notice, even
    // connection 2, which was never announced.
    void stopClosesEveryConnectionOnce() {
        const auto server = started(DivertDriver::flow_filter);
        const auto flow = FakeCaptureEngine::flow(17, "10.0.0.2", 7000, "198.51.100.1", 27015);
        const auto announced = make_connection(1, libquorvel::connection_protocol_udp, flow);
        const auto never_announced = make_connection(2, libquorvel::connection_protocol_udp, flow);
        never_announced->announced = false;
        const auto already_closing = make_connection(3, libquorvel::connection_protocol_udp, flow);
        already_closing->closing = true;
        already_closing->close_announced = true;
        for (const auto& connection : {announced, never_announced, already_closing}) {
            server->add_connection(connection);
        }
        server->stop();
        // The second stop comes before the posted jobs of the first have run, the third after
        // them; neither may add a notice.
        server->stop();
        run_posted();
        // Sorted because the order in which the server goes through its connections is not part of
        // what is tested.
        std::sort(notes.close_initiated.begin(), notes.close_initiated.end());
        std::sort(notes.closed.begin(), notes.closed.end());
        QCOMPARE(notes.close_initiated, (std::vector<std::uint32_t>{1, 2}));
        QCOMPARE(notes.closed, (std::vector<std::uint32_t>{1, 2, 3}));
        QCOMPARE(pool_of(announced).close_reasons, std::vector<std::string>{"Local server stopped"});
        QCOMPARE(pool_of(never_announced).close_reasons, std::vector<std::string>{"Local server stopped"});
        QVERIFY(pool_of(already_closing).close_reasons.empty());
        QVERIFY(!server->find_connection(1));
        server->stop();
        run_posted();
        QCOMPARE(notes.closed.size(), std::size_t(3));
    }

    // A close may be reported several times for one connection, through the pool and through the
    // callbacks, and must still count once. The context is not run before the notes are compared,
    // so the notices have to come within the calls themselves.
    void closedPoolGivesOneNoticeEachAndForgetsItsEntries() {
        const auto server = started(DivertDriver::flow_filter);
        FakeCaptureEngine engine(table);
        const auto tcp_flow = FakeCaptureEngine::flow(6, "127.0.0.1", 5000, "198.51.100.1", 443);
        // The same local port as the IPv4 flow, but over IPv6. The two have separate keys, {1,
        // 5000} and {0, 5000}, so closing the first must leave the second in the table.
        const auto other_tcp = FakeCaptureEngine::flow(6, "::1", 5000, "2001:db8::1", 443);
        const auto udp_flow = FakeCaptureEngine::flow(17, "10.0.0.2", 7000, "198.51.100.1", 27015);
        engine.register_tcp(tcp_flow);
        engine.register_tcp(other_tcp);
        engine.register_udp(udp_flow);
        const auto tcp = make_connection(10, libquorvel::connection_protocol_tcp, tcp_flow);
        const auto udp = make_connection(11, libquorvel::connection_protocol_udp, udp_flow);
        const auto silent = make_connection(12, libquorvel::connection_protocol_udp, udp_flow);
        silent->announced = false;
        for (const auto& connection : {tcp, udp, silent}) {
            server->add_connection(connection);
        }

        pool_of(tcp).close("first");
        pool_of(tcp).close("second");
        // Connection 10 has by now been closed twice through its pool; these direct callbacks
        // repeat the news a third time.
        server->on_connection_close_initiated(10);
        server->on_connection_closed(10);
        pool_of(udp).close("gone");
        pool_of(silent).close("never started");
        QCOMPARE(notes.close_initiated, (std::vector<std::uint32_t>{10, 11, 12}));
        // Connection 12 was never announced, so its close is initiated but no closed notice
        // follows.
        QCOMPARE(notes.closed, (std::vector<std::uint32_t>{10, 11}));
        QVERIFY(tcp->closing && udp->closing && silent->closing);
        QVERIFY(!table->find_tcp_flow(quorvel::TcpPcbKey{1, 5000}));
        QVERIFY(table->find_tcp_flow(quorvel::TcpPcbKey{0, 5000}));
        QVERIFY(table->udp.empty());
        finish(server);
        // Nothing was left for the stop to close, so the count stays at two.
        QCOMPARE(notes.closed.size(), std::size_t(2));
    }

    void closedTcpConnectionShutsItsSocket_data() {
        QTest::addColumn<bool>("send_shutdown");
        QTest::newRow("remote FIN forwarded") << true;
        QTest::newRow("plain close") << false;
    }

    void closedTcpConnectionShutsItsSocket() {
        QFETCH(bool, send_shutdown);
        const auto server = started(DivertDriver::flow_filter);
        asio::ip::tcp::acceptor acceptor(*base->io_context(), {asio::ip::address_v4::loopback(), 0});
        asio::io_context peer_context;
        asio::ip::tcp::socket peer(peer_context);
        // The connect returns before accept() is called, since the kernel queues the finished
        // handshake. That lets one thread play both ends.
        peer.connect(acceptor.local_endpoint());
        auto accepted = boost::make_local_shared<asio::ip::tcp::socket>(acceptor.accept());
        // Brings the socket into the state the record claims: with send_shutdown set, the sending
        // side has already been shut when the close arrives.
        if (send_shutdown) {
            accepted->shutdown(asio::ip::tcp::socket::shutdown_send);
        }
        const auto connection =
            make_connection(20, libquorvel::connection_protocol_tcp,
                            FakeCaptureEngine::flow(6, "127.0.0.1", 5001, "198.51.100.1", 443));
        auto& side = std::get<quorvel::tcp_side>(connection->side);
        side.socket = accepted;
        side.send_shutdown = send_shutdown;
        server->add_connection(connection);
        pool_of(connection).close("done");
        QVERIFY(!accepted->is_open());
        char byte = 0;
        boost::system::error_code error;
        // The peer must see an orderly end of the stream in both rows, not a reset. In the plain
        // row the close itself has to produce it.
        asio::read(peer, asio::buffer(&byte, 1), error);
        QCOMPARE(error, asio::error::eof);
        finish(server);
    }

    void pingsFeedTheStatisticsAndTheSpikeTest() {
        const auto server = started(DivertDriver::flow_filter);
        const auto flow = FakeCaptureEngine::flow(17, "10.0.0.2", 7000, "198.51.100.1", 27015);
        const auto connection = make_connection(30, libquorvel::connection_protocol_udp, flow);
        server->add_connection(connection);
        // With the shaper off the 900 ms outlier enters the statistics, but no spike detector is
        // created and nothing is reported.
        for (const int rtt : {40, 41, 40, 42, 40, 900}) {
            server->on_connection_ping_measured(30, rtt);
        }
        QCOMPARE(connection->ping_stats().max, 900);
        QCOMPARE(notes.high_rtt, 0);
        QVERIFY(!connection->spike_detector);

        shaper.setEnabled(true);
        shaper.setOnlyOnSlow(true);
        // The same kind of series with the shaper enabled for slow connections only: five values
        // around 40 and then 950 give exactly one report and one warning.
        for (const int rtt : {40, 41, 40, 42, 40, 950}) {
            server->on_connection_ping_measured(30, rtt);
        }
        QCOMPARE(notes.high_rtt, 1);
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"[BridgePool #30] Detected high RTT: 950 ms."});

        const auto before = connection->ping_stats();
        server->on_connection_rejected(30, "No route to the final server");
        QCOMPARE(notes.rejected,
                 (std::vector<std::pair<std::uint32_t, std::string>>{{30, "No route to the final server"}}));
        // From here on the connection counts as closing, and late measurements or rejections must
        // change nothing. A ping of 5000 would otherwise show up as the new maximum.
        connection->closing = true;
        server->on_connection_ping_measured(30, 5000);
        server->on_connection_rejected(30, "late");
        QCOMPARE(connection->ping_stats(), before);
        QCOMPARE(notes.high_rtt, 1);
        QCOMPARE(notes.rejected.size(), std::size_t(1));
        finish(server);
    }

    void queuedDatagramsAreAllDrainedWhileFourThreadsProduce() {
        const auto server = started(DivertDriver::flow_filter);
        auto context = base->io_context();
        // Keeps run() from returning while the queue happens to be empty between two datagrams.
        auto guard = asio::make_work_guard(*context);
        std::thread io([context] { context->run(); });
        FakeCaptureEngine engine(table);
        std::vector<std::thread> producers;
        for (int t = 0; t < 4; ++t) {
            producers.emplace_back([&engine, t] {
                for (int k = 0; k < 250; ++k) {
                    engine.send_datagram(static_cast<std::uint16_t>(t), 64);
                }
            });
        }
        // Every producer has finished before the queue is looked at, so an empty queue means that
        // all 1000 datagrams were taken and not that none has been queued yet.
        for (auto& producer : producers) {
            producer.join();
        }
        bool empty = false;
        for (int wait = 0; wait < 500 && !empty; ++wait) {
            {
                // The context's thread takes from the same queue, hence the lock. It is released
                // before the sleep so that the draining can go on; the whole wait is bounded at
                // 500 times 10 ms, five seconds.
                const std::lock_guard lock(table->upstream_mutex);
                empty = table->upstream_queue.empty();
            }
            std::this_thread::sleep_for(10ms);
        }
        // The stop comes while the context still runs, then the guard goes so that run() can
        // return. The check waits until after the join: QVERIFY returns on failure, and destroying
        // a joinable thread would end the process.
        server->stop();
        guard.reset();
        io.join();
        QVERIFY(empty);
    }
};

// The tests need no display. The moc output is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(LocalServerTest)
#include "tst_local_server.moc"

// The packet-filter capture on real sockets: this program moves itself, before any thread starts,
// into a network namespace of its own whose route is the stack side of a TUN pair; the peer side
// holds the echo destination and the DNS stub. The capture engine and the local relay server run
// here under the proxy facade, with a library session on the web-API stand-in and the relay
// stand-in (which reaches the destination from 10.77.0.3, through the capture, as a process no app
// names). The stand-in game's traffic must come to the echo server from the relay; the same
// program under another name must reach it directly.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../apps/app_support.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/udp_reply_sink.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/app_rules.h"
#include "client/rules/proxy_rule.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/capture_backends.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/proxy/capture_fixture.h"
#include "tests/client/proxy/relayed_test_game.h"

#include <QProcess>
#include <QtEndian>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

using client_test::local_port;
using client_test::run_game;
using quorvel::DivertDriver;
using testing_support::CaptureNetwork;
using namespace std::chrono_literals;

namespace {

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

const platform::TunPairConfig devices{"qvs0", "qvw0"};
using testing_support::capture_relay_ipv4;
using testing_support::capture_relay_ipv6;

// Where the flow-filter local server hands the game's UDP replies: kept for the test.
class ReplyQueue final : public quorvel::UdpReplySink {
public:
    void post_receive(std::uint64_t, const quorvel::SockaddrBytes&, const char* data, std::size_t length,
                      const char*) override {
        const std::lock_guard lock(mutex);
        replies.emplace_back(data, length);
    }
    [[nodiscard]] std::vector<std::string> taken() {
        const std::lock_guard lock(mutex);
        return replies;
    }

private:
    std::mutex mutex;
    std::vector<std::string> replies;
};

} // namespace

class CaptureEndToEndTest : public QObject, client_test::CaptureStandIns {
    Q_OBJECT

    std::shared_ptr<platform::TunPairPacketDriver> driver;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> game;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<quorvel::ProtocolControlBlocks> redirect_table;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    std::unique_ptr<quorvel::DnsOverride> dns_override;
    std::unique_ptr<quorvel::Proxy> proxy;

    quorvel::WinpkFilterThread::Environment engine_environment() {
        return client_test::capture_engine_environment(session->host, shaper, {game.get()});
    }

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(namespace_refusal.c_str());
        }
        driver = std::make_shared<platform::TunPairPacketDriver>(devices);
        QVERIFY2(driver->is_driver_loaded(), driver->open_error().c_str());
        if (const auto failure =
                start_stand_ins(CaptureNetwork::build(devices.stack_device, devices.wire_device),
                                QUORVEL_RELAY_PROGRAM, devices.stack_device);
            !failure.empty()) {
            QFAIL(failure.c_str());
        }

        game = proxy_test::relayed_test_game(map);
        QVERIFY(game != nullptr);

        // The override sends every DNS query to the stub's second address.
        dns_override = std::make_unique<quorvel::DnsOverride>(quorvel::DnsOverride::Sources{
            [] { return std::optional<QString>(QString::fromUtf8(testing_support::capture_dns_second)); },
            nullptr});
        QVERIFY(dns_override->enabled());
        proxy = client_test::capture_proxy(
            this,
            [this](std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                redirect_table = table;
                auto environment = engine_environment();
                environment.dns_override = dns_override.get();
                environment.packet_driver = [shared = driver]() -> std::shared_ptr<platform::PacketDriver> {
                    return shared;
                };
                engine = std::make_shared<quorvel::WinpkFilterThread>(
                    quorvel::WinpkFilterThread::mode_packet_filter, table, std::move(environment));
                return engine;
            },
            session->host);
        QVERIFY(proxy->start(DivertDriver::packet_filter));
        QTRY_VERIFY_WITH_TIMEOUT(engine->is_running(), 20000);
        // The local server's own segments must never reach the network as they are.
        const auto watching = network->watch_tcp_source_ports(qFromBigEndian(engine->tcp_server_port_v4()),
                                                              qFromBigEndian(engine->tcp_server_port_v6()));
        QVERIFY2(watching.empty(), watching.c_str());
    }

    // Waits until the redirect table holds nothing of the game's connection from `output`.
    bool entry_goes_away(const QString& output, bool ipv6) {
        const std::uint16_t port = local_port(output);
        if (port == 0) {
            return false;
        }
        const quorvel::TcpPcbKey key{std::uint8_t(ipv6 ? 0 : 1), port};
        return QTest::qWaitFor(
            [&] {
                const std::lock_guard lock(redirect_table->tcp_lock);
                return !redirect_table->tcp.contains(key);
            },
            20000);
    }

    void cleanup() { finish_case(); }

    void cleanupTestCase() {
        if (proxy) {
            proxy->stop_for_destruction();
        }
        proxy.reset();
        dns_override.reset();
        engine.reset();
        stop_stand_ins();
        driver.reset();
    }

    void gameTrafficGoesThroughTheRelay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("seen");
        for (const char* protocol : {"tcp", "udp"}) {
            for (const bool ipv6 : {false, true}) {
                const QString address =
                    ipv6 ? testing_support::capture_echo_ipv6 : testing_support::capture_echo_ipv4;
                QTest::addRow("game %s %s", protocol, ipv6 ? "IPv6" : "IPv4")
                    << QStringLiteral(QV_TEST_GAME_PROGRAM) << protocol << address
                    << QString(ipv6 ? capture_relay_ipv6 : capture_relay_ipv4);
                QTest::addRow("other %s %s", protocol, ipv6 ? "IPv6" : "IPv4")
                    << QStringLiteral(QV_OTHER_PROGRAM) << protocol << address
                    << QString(ipv6 ? testing_support::capture_client_ipv6
                                    : testing_support::capture_client_ipv4);
            }
        }
    }

    void gameTrafficGoesThroughTheRelay() {
        QFETCH(QString, program);
        QFETCH(QString, protocol);
        QFETCH(QString, address);
        QFETCH(QString, seen);
        QStringList arguments{protocol, address, QString::number(testing_support::capture_echo_port),
                              QStringLiteral("1000")};
        if (protocol == QStringLiteral("udp")) {
            arguments << QStringLiteral("5");
        }
        const auto run = run_game(program.toUtf8().constData(), arguments);
        QVERIFY2(run.exit_code == 0, qPrintable(run.output));
        const auto arrivals = contacts(protocol.toUtf8().constData());
        QVERIFY(!arrivals.empty());
        for (const auto& contact : arrivals) {
            QCOMPARE(QString::fromStdString(contact.peer.to_string()), seen);
            QCOMPARE(QString::fromStdString(contact.local), address);
        }
        if (protocol == QStringLiteral("tcp")) {
            // Once the game's connection has closed, nothing of it stays in the redirect table.
            QVERIFY(entry_goes_away(run.output, address.contains(u':')));
        }
    }

    // Long relayed connections, closed by either side: every byte arrives, then the FIN, whoever
    // closes first; nothing of the connection stays in the redirect table and none of the local
    // server's segments leaves without its rewrite.
    void relayedTcpConnectionEndsCleanly_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qulonglong>("upload");
        const auto echo = QString::number(testing_support::capture_echo_port);
        const auto transfer = QString::number(testing_support::capture_transfer_port);
        for (const bool ipv6 : {false, true}) {
            const QString address =
                ipv6 ? testing_support::capture_echo_ipv6 : testing_support::capture_echo_ipv4;
            const char* family = ipv6 ? "IPv6" : "IPv4";
            QTest::addRow("4 MB both ways, the game closes first, %s", family)
                << address
                << QStringList{QStringLiteral("tcp-stream"), address, echo, QStringLiteral("4000000")}
                << QStringLiteral("tcp") << QString() << 0ULL;
            const auto answer_row = [&](const char* name, const char* mode, qulonglong upload,
                                        qulonglong answer) {
                QTest::addRow("%s, %s", name, family)
                    << address << QStringList{QStringLiteral("tcp-answer"),
                                              address,
                                              transfer,
                                              QString::fromUtf8(mode),
                                              QString::number(upload),
                                              QString::number(answer)}
                    << QStringLiteral("transfer") << QString::fromUtf8(mode) << upload;
            };
            answer_row("the game half-closes, then the answer", "after-fin", 1000000, 3000000);
            answer_row("the game half-closes while the server sends", "while-sending", 200000, 4000000);
            answer_row("the server closes first", "server-first", 200000, 2000000);
        }
    }

    void relayedTcpConnectionEndsCleanly() {
        QFETCH(QString, address);
        QFETCH(QStringList, arguments);
        QFETCH(QString, service);
        QFETCH(QString, mode);
        QFETCH(qulonglong, upload);
        const bool ipv6 = address.contains(u':');
        const std::uint64_t leaked_before = network->watched_tcp_segments();
        const auto run = run_game(QV_TEST_GAME_PROGRAM, arguments);
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        const auto arrivals = contacts(service.toUtf8().constData());
        QCOMPARE(arrivals.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(arrivals.front().peer.to_string()),
                 QString::fromUtf8(ipv6 ? capture_relay_ipv6 : capture_relay_ipv4));
        if (!mode.isEmpty()) {
            // The service saw the whole upload and then the game's FIN.
            QTRY_COMPARE_WITH_TIMEOUT(network->transfers().size(), std::size_t(1), 20000);
            const auto transfer = network->transfers().front();
            QCOMPARE(QString::fromStdString(transfer.mode), mode);
            QCOMPARE(qulonglong(transfer.received), upload);
            QCOMPARE(QString::fromStdString(transfer.end), QStringLiteral("eof"));
        }
        QVERIFY(entry_goes_away(run.output, ipv6));
        QCOMPARE(network->watched_tcp_segments(), leaked_before);
    }

    // Full-size datagrams sent at once on a connected socket come back whole, each from the
    // address and port the game sent it to.
    void udpBurstOnAConnectedSocket_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("size");
        QTest::newRow("IPv4") << QString::fromUtf8(testing_support::capture_echo_ipv4) << 1500 - 20 - 8;
        QTest::newRow("IPv6") << QString::fromUtf8(testing_support::capture_echo_ipv6) << 1500 - 40 - 8;
    }

    void udpBurstOnAConnectedSocket() {
        QFETCH(QString, address);
        QFETCH(int, size);
        constexpr int burst = 64;
        const auto run = run_game(QV_TEST_GAME_PROGRAM, {QStringLiteral("udp-burst"), address,
                                                         QString::number(testing_support::capture_echo_port),
                                                         QString::number(size), QString::number(burst)});
        QVERIFY2(run.exit_code == 0 && run.output.contains(QStringLiteral("replies %1\n").arg(burst)),
                 qPrintable(run.output));
        const auto arrivals = contacts("udp");
        QCOMPARE(int(arrivals.size()), burst);
        for (const auto& contact : arrivals) {
            QCOMPARE(QString::fromStdString(contact.peer.to_string()),
                     QString::fromUtf8(address.contains(u':') ? capture_relay_ipv6 : capture_relay_ipv4));
        }
    }

    // With the DNS override on, a query to the first stub address is answered by the override
    // address, and the answer still comes from the address the program asked.
    void dnsOverrideAnswersInTheNameOfTheAskedServer() {
        const auto run =
            run_game(QV_OTHER_PROGRAM, {QStringLiteral("dns"), testing_support::capture_dns_first,
                                        QStringLiteral("match.example")});
        QVERIFY2(run.exit_code == 0, qPrintable(run.output));
        QVERIFY2(run.output.contains(
                     QStringLiteral("answer %1 from %2")
                         .arg(testing_support::capture_dns_second, testing_support::capture_dns_first)),
                 qPrintable(run.output));
        const auto asked = contacts("dns");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked.front().local, std::string(testing_support::capture_dns_second));
        QCOMPARE(asked.front().peer.to_string(), std::string(testing_support::capture_client_ipv4));
    }

    // A datagram larger than the MTU leaves the game in fragments (DF clear), is relayed whole and
    // its echo comes back whole.
    void fragmentedDatagramArrivesIntact() {
        const auto run =
            run_game(QV_TEST_GAME_PROGRAM, {QStringLiteral("udp"), testing_support::capture_echo_ipv4,
                                            QString::number(testing_support::capture_echo_port),
                                            QStringLiteral("3000"), QStringLiteral("3")});
        QVERIFY2(run.exit_code == 0, qPrintable(run.output));
        const auto arrivals = contacts("udp");
        QCOMPARE(arrivals.size(), std::size_t(3));
        QCOMPARE(arrivals.front().peer.to_string(), std::string(capture_relay_ipv4));
    }

    // While the game's flow is relayed, the destination cannot reach the game's port directly.
    void strayDatagramToARelayedFlowIsDropped() {
        QProcess game_process;
        game_process.start(QStringLiteral(QV_TEST_GAME_PROGRAM),
                           {QStringLiteral("udp-linger"), testing_support::capture_echo_ipv4,
                            QString::number(testing_support::capture_echo_port), QStringLiteral("2")});
        QString output;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (output += QString::fromUtf8(game_process.readAllStandardOutput()), local_port(output) != 0),
            qPrintable(QStringLiteral("the game said: ") + output), 20000);
        const boost::asio::ip::udp::endpoint game_endpoint(
            boost::asio::ip::make_address(testing_support::capture_client_ipv4), local_port(output));
        for (int i = 0; i < 3; ++i) {
            network->send_from_echo(game_endpoint, std::vector<std::uint8_t>(50, std::uint8_t(i)));
        }
        QVERIFY2(game_process.waitForFinished(20000), qPrintable(QStringLiteral("the game said: ") + output));
        output += QString::fromUtf8(game_process.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral("ok")) && !output.contains(QStringLiteral("stray")),
                 qPrintable(output));
        QCOMPARE(contacts("udp").front().peer.to_string(), std::string(capture_relay_ipv4));
    }

    // A connection the game opened while its app was off is reset once the app is on, and the
    // game's new connection is relayed. Last: it switches the app off and on.
    void directConnectionIsResetWhenTheAppIsSwitchedOn() {
        game->disable();
        engine->on_app_status_changed(game.get());
        QProcess game_process;
        game_process.start(QStringLiteral(QV_TEST_GAME_PROGRAM),
                           {QStringLiteral("tcp-hold"), testing_support::capture_echo_ipv4,
                            QString::number(testing_support::capture_echo_port), QStringLiteral("20")});
        QString output;
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(game_process.readAllStandardOutput()),
                                  output.contains(QStringLiteral("connected"))),
                                 20000);
        game->enable();
        engine->on_app_status_changed(game.get());
        QVERIFY(game_process.waitForFinished(30000));
        output += QString::fromUtf8(game_process.readAllStandardOutput());
        QVERIFY2(game_process.exitCode() == 0 && output.contains(QStringLiteral("reset")) &&
                     output.contains(QStringLiteral("reconnected")),
                 qPrintable(output));
        const auto arrivals = contacts("tcp");
        QCOMPARE(arrivals.size(), std::size_t(2));
        QCOMPARE(arrivals[0].peer.to_string(), std::string(testing_support::capture_client_ipv4));
        QCOMPARE(arrivals[1].peer.to_string(), std::string(capture_relay_ipv4));
    }

    // Flow-filter mode, with the driver simulated in process: the engine rewrites the game's
    // connect to the local server, whose relay reaches the echo destination; the game's UDP goes
    // up through the upstream queue. Last: it ends the packet-filter run.
    void flowFilterModeRelaysThroughTheStandIn() {
        proxy->stop_for_destruction();
        proxy.reset();
        engine.reset();
        auto flow_driver = std::make_shared<platform::SimFlowDriver>();
        constexpr std::uint32_t game_pid = 4242;
        flow_driver->set_process_path(game_pid, u"/opt/games/qv_test_game");
        auto replies = std::make_shared<ReplyQueue>();
        std::shared_ptr<quorvel::ProtocolControlBlocks> flow_table;
        quorvel::Proxy flow_proxy(
            nullptr,
            [&](DivertDriver, std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                flow_table = table;
                auto environment = engine_environment();
                environment.flow_driver = [flow_driver]() -> std::shared_ptr<platform::FlowDriver> {
                    return flow_driver;
                };
                return std::make_shared<quorvel::WinpkFilterThread>(
                    quorvel::WinpkFilterThread::mode_flow_filter, table, std::move(environment));
            },
            [&](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                auto server = std::make_shared<quorvel::LocalServer>(mode, table, session->host, nullptr);
                server->udp_reply_sink = replies;
                return server;
            });
        connect(&flow_proxy, &quorvel::Proxy::local_server_is_about_to_start, this,
                &client_test::install_quiet_handlers);
        QVERIFY(flow_proxy.start(DivertDriver::flow_filter));
        const auto stop = qScopeGuard([&flow_proxy] { flow_proxy.stop_for_destruction(); });

        const auto echo_v4 = boost::asio::ip::make_address(testing_support::capture_echo_ipv4);
        const auto client_v4 = boost::asio::ip::make_address(testing_support::capture_client_ipv4);
        boost::asio::io_context context;
        boost::asio::ip::tcp::socket game_socket(context);
        game_socket.open(boost::asio::ip::tcp::v4());
        // At the address the connect names, as a game's socket is: the server relays a peer only
        // from the flow's own end.
        game_socket.bind({client_v4, 0});
        const std::uint16_t game_port = game_socket.local_endpoint().port();
        const auto outcome =
            flow_driver->connect_tcp(game_pid, platform::flow_sockaddr(client_v4, game_port),
                                     platform::flow_sockaddr(echo_v4, testing_support::capture_echo_port));
        QVERIFY(outcome.indicated && !outcome.blocked);
        const auto rewritten = outcome.connection.remote_address;
        QCOMPARE(platform::flow_sockaddr_family(rewritten), std::uint16_t(AF_INET));
        const auto ip = platform::flow_sockaddr_ip(rewritten);
        boost::asio::ip::address_v4::bytes_type loopback{};
        std::copy(ip.begin(), ip.end(), loopback.begin());
        QCOMPARE(boost::asio::ip::address_v4(loopback), boost::asio::ip::address_v4::loopback());
        game_socket.connect({boost::asio::ip::address_v4(loopback), platform::flow_sockaddr_port(rewritten)});
        const std::string sent(1000, 'q');
        boost::asio::write(game_socket, boost::asio::buffer(sent));
        // Read with a deadline: a relay that never answers must fail the test, not hang it.
        std::string echoed;
        game_socket.non_blocking(true);
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (echoed.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
            pollfd readable{game_socket.native_handle(), POLLIN, 0};
            if (::poll(&readable, 1, 100) <= 0) {
                continue;
            }
            std::array<char, 4096> chunk{};
            boost::system::error_code error;
            const std::size_t n = game_socket.read_some(boost::asio::buffer(chunk), error);
            if (error) {
                break;
            }
            echoed.append(chunk.data(), n);
        }
        QCOMPARE(echoed, sent);

        const auto datagram_socket =
            flow_driver->create_udp_socket(game_pid, platform::flow_sockaddr(client_v4, 5000));
        const std::vector<std::uint8_t> datagram(200, 0x5A);
        flow_driver->send_datagram(
            datagram_socket, platform::flow_sockaddr(echo_v4, testing_support::capture_echo_port), datagram);
        QTRY_COMPARE_WITH_TIMEOUT(replies->taken().size(), std::size_t(1), 20000);
        QCOMPARE(replies->taken().front(), std::string(datagram.begin(), datagram.end()));

        QCOMPARE(contacts("tcp").size(), std::size_t(1));
        QCOMPARE(contacts("tcp").front().peer.to_string(), std::string(capture_relay_ipv4));
        QCOMPARE(contacts("udp").size(), std::size_t(1));
        QCOMPARE(contacts("udp").front().peer.to_string(), std::string(capture_relay_ipv4));
        game_socket.close();
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program and every child it starts live there.
    namespace_refusal = testing_support::enter_capture_namespace();
    QCoreApplication application(argc, argv);
    CaptureEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_capture_end_to_end.moc"

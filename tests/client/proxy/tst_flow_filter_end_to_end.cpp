// The flow-filter capture on real sockets, with the backend the program opens on this machine
// (netfilter's user-space queue and NAT): this program moves itself, before any thread starts,
// into a network namespace of its own, joined by a veth pair to a peer namespace that holds the
// echo destination. The capture engine and the local relay server run here under the proxy
// facade, with a library session on the web-API stand-in and the relay stand-in (which reaches
// the destination from 10.77.0.3, as a process no app names). The stand-in game's connects are
// held and steered to the local relay server, and its datagrams posted back by the engine: the
// destination sees the relay, the game its destination. The same program under another name
// belongs to an app that blocks everything.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../apps/app_support.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/app_rules.h"
#include "client/rules/proxy_rule.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/flow_driver.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/proxy/capture_fixture.h"

#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using client_test::nft_ruleset;
using client_test::peer_seen;
using client_test::run_game;
using quorvel::DivertDriver;
using testing_support::capture_client_ipv4;
using testing_support::capture_client_ipv6;
using testing_support::capture_relay_ipv4;
using testing_support::capture_relay_ipv6;
using testing_support::CaptureNetwork;

namespace {

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

constexpr const char* stack_device = "qfs0";
constexpr const char* wire_device = "qfw0";

QString echo_address(bool ipv6) {
    return QString::fromUtf8(ipv6 ? testing_support::capture_echo_ipv6 : testing_support::capture_echo_ipv4);
}

// How many packets this namespace's netfilter queues have been handed so far, all queues together.
std::uint64_t queued_so_far() {
    std::ifstream listing("/proc/net/netfilter/nfnetlink_queue");
    std::uint64_t total = 0;
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream fields(line);
        // The eighth field is the last packet id the queue gave out.
        std::uint64_t field = 0;
        int read = 0;
        while (read < 8 && fields >> field) {
            ++read;
        }
        if (read == 8) {
            total += field;
        }
    }
    return total;
}

std::shared_ptr<quorvel::ProxyRules> rules_of(quorvel::ProxyRule::Type type) {
    auto rule = std::make_shared<quorvel::ProxyRule>();
    rule->type = type;
    return std::make_shared<quorvel::ProxyRules>(std::vector<std::shared_ptr<quorvel::ProxyRule>>{rule});
}

} // namespace

class FlowFilterEndToEndTest : public QObject, client_test::CaptureStandIns {
    Q_OBJECT

    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> game;
    // Names the game's copy under another name and drops all it does.
    std::unique_ptr<quorvel::App> blocker;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    std::unique_ptr<quorvel::Proxy> proxy;
    // The namespace's nf_tables ruleset before the capture started.
    QString ruleset_before;
    // The relayed UDP connections the local relay server made, as the Connections page gets them.
    std::mutex made_mutex;
    std::vector<std::shared_ptr<quorvel::Connection>> udp_connections;

    quorvel::WinpkFilterThread::Environment engine_environment() {
        auto environment =
            client_test::capture_engine_environment(session->host, shaper, {game.get(), blocker.get()});
        // The program's own choice of backend, as it makes it outside tests.
        environment.flow_driver = quorvel::open_default_flow_driver;
        return environment;
    }

    std::unique_ptr<quorvel::App> make_app(std::uint32_t id, const char16_t* file,
                                           quorvel::ProxyRule::Type type) {
        quorvel::AppDefinition definition = apps_test::definition(id);
        definition.final_servers = apps_test::fs_ids({1, 2});
        quorvel::AppRules rules;
        rules.rules = rules_of(type);
        rules.file_patterns.insert(file);
        return std::make_unique<quorvel::App>(definition, nullptr, std::move(rules),
                                              quorvel::App::Services{map, nullptr});
    }

    // Switches an app and tells the running engine, as the program does.
    void switch_app(quorvel::App& app, bool on) {
        on ? app.enable() : app.disable();
        engine->on_app_status_changed(&app);
    }

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(namespace_refusal.c_str());
        }
        if (const auto refusal = platform::capture_helper_refusal(); !refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(refusal.c_str());
        }
        if (const auto failure = start_stand_ins(CaptureNetwork::build_on_veth(stack_device, wire_device),
                                                 QUORVEL_RELAY_PROGRAM, stack_device);
            !failure.empty()) {
            QFAIL(failure.c_str());
        }

        game = make_app(1, u"qv_test_game", quorvel::ProxyRule::Type::proxify);
        QVERIFY(game->set_static_fs(libquorvel::FinalServerID(2)));
        QVERIFY(game->set_routes_for_tcp_connections(1, 0));
        QVERIFY(game->set_routes_for_udp_connections(0, 1));
        game->enable();
        blocker = make_app(2, u"qv_other", quorvel::ProxyRule::Type::drop);
        QVERIFY(blocker->set_static_fs(libquorvel::FinalServerID(2)));
        blocker->enable();
        QVERIFY(blocker->is_enabled());

        ruleset_before = nft_ruleset();
        proxy = client_test::capture_proxy(
            this,
            [this](std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                engine = std::make_shared<quorvel::WinpkFilterThread>(
                    quorvel::WinpkFilterThread::mode_flow_filter, table, engine_environment());
                return engine;
            },
            session->host);
        // After the quiet handlers: the server announces each connection it made here.
        connect(proxy.get(), &quorvel::Proxy::local_server_is_about_to_start, this,
                [this](const std::shared_ptr<quorvel::LocalServer>& server) {
                    server->created_handler = [this](const std::shared_ptr<quorvel::Connection>& made) {
                        if (std::holds_alternative<quorvel::udp_side>(made->side)) {
                            const std::lock_guard lock(made_mutex);
                            udp_connections.push_back(made);
                        }
                    };
                });
        QVERIFY(proxy->start(DivertDriver::flow_filter));
        QTRY_VERIFY_WITH_TIMEOUT(engine->is_running(), 20000);
        QVERIFY(nft_ruleset().contains(QString::fromUtf8(platform::flow_driver_name)));
    }

    void cleanup() { finish_case(); }

    void cleanupTestCase() {
        if (proxy) {
            proxy->stop_for_destruction();
        }
        proxy.reset();
        engine.reset();
        stop_stand_ins();
    }

    // Whole streams both ways through the held and steered connect, closed by either side: every
    // byte arrives, then the FIN. The destination sees the relay; the game's socket reports the
    // destination as its peer.
    void heldConnectsAreRelayedWhole_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qulonglong>("upload");
        const auto echo = QString::number(testing_support::capture_echo_port);
        const auto transfer = QString::number(testing_support::capture_transfer_port);
        for (const bool ipv6 : {false, true}) {
            const QString address = echo_address(ipv6);
            const char* family = ipv6 ? "IPv6" : "IPv4";
            QTest::addRow("3 MB both ways, the game closes first, %s", family)
                << ipv6 << QStringList{QStringLiteral("tcp-stream"), address, echo, QStringLiteral("3000000")}
                << QString() << 0ULL;
            const auto answer_row = [&](const char* name, const char* mode, qulonglong upload,
                                        qulonglong answer) {
                QTest::addRow("%s, %s", name, family) << ipv6 << QStringList{QStringLiteral("tcp-answer"),
                                                                             address,
                                                                             transfer,
                                                                             QString::fromUtf8(mode),
                                                                             QString::number(upload),
                                                                             QString::number(answer)}
                                                      << QString::fromUtf8(mode) << upload;
            };
            answer_row("the game half-closes, then the answer", "after-fin", 1000000, 3000000);
            answer_row("the game half-closes while the server sends", "while-sending", 200000, 3000000);
            answer_row("the server closes first", "server-first", 200000, 2000000);
        }
    }

    void heldConnectsAreRelayedWhole() {
        QFETCH(bool, ipv6);
        QFETCH(QStringList, arguments);
        QFETCH(QString, mode);
        QFETCH(qulonglong, upload);
        const auto run = run_game(QV_TEST_GAME_PROGRAM, arguments);
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        QCOMPARE(peer_seen(run.output), echo_address(ipv6) + u' ' + arguments[2]);
        const auto arrivals = contacts(mode.isEmpty() ? "tcp" : "transfer");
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
    }

    // The game's datagrams, taken from its socket and posted back by the engine, and their echoes,
    // taken from the network and posted into the game's socket: every 1,400-byte datagram arrives
    // whole and once, the destination sees each from the relay, and the game gets each echo from
    // the address and port it sent to (its connected socket would drop any other; the unconnected
    // one checks). The burst leaves at once, after one echo has made the flow's relayed connection.
    void datagramsAreRelayedWhole_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("arrivals");
        for (const bool ipv6 : {false, true}) {
            const char* family = ipv6 ? "IPv6" : "IPv4";
            const QStringList target{echo_address(ipv6), QString::number(testing_support::capture_echo_port),
                                     QStringLiteral("1400")};
            QTest::addRow("a burst at once on a connected socket, %s", family)
                << ipv6
                << QStringList{QStringLiteral("udp-burst")} + target +
                       QStringList{QStringLiteral("64"), QStringLiteral("after-echo")}
                << 65;
            QTest::addRow("one by one on an unconnected socket, %s", family)
                << ipv6 << QStringList{QStringLiteral("udp")} + target + QStringList{QStringLiteral("8")}
                << 8;
        }
    }

    void datagramsAreRelayedWhole() {
        QFETCH(bool, ipv6);
        QFETCH(QStringList, arguments);
        QFETCH(int, arrivals);
        const auto run = run_game(QV_TEST_GAME_PROGRAM, arguments);
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        const auto seen = contacts("udp");
        QCOMPARE(int(seen.size()), arrivals);
        for (const auto& contact : seen) {
            QCOMPARE(QString::fromStdString(contact.peer.to_string()),
                     QString::fromUtf8(ipv6 ? capture_relay_ipv6 : capture_relay_ipv4));
            QCOMPARE(QString::fromStdString(contact.local), echo_address(ipv6));
        }
    }

    // A relayed game's flow crosses to the program at its first datagrams only: the kernel steers
    // the others to the local relay server and its answers back, and the connection the
    // Connections page shows counts every one of them both ways.
    void aRelayedGamesDatagramsGoByTheKernelAndAreCounted_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::newRow("IPv4") << false;
        QTest::newRow("IPv6") << true;
    }

    void aRelayedGamesDatagramsGoByTheKernelAndAreCounted() {
        QFETCH(bool, ipv6);
        constexpr int count = 64;
        constexpr int size = 1000;
        {
            const std::lock_guard lock(made_mutex);
            udp_connections.clear();
        }
        const std::uint64_t queued_before = queued_so_far();
        const auto run = run_game(QV_TEST_GAME_PROGRAM, {QStringLiteral("udp"), echo_address(ipv6),
                                                         QString::number(testing_support::capture_echo_port),
                                                         QString::number(size), QString::number(count)});
        const std::uint64_t queued = queued_so_far() - queued_before;
        QVERIFY2(run.exit_code == 0 && run.output.endsWith(QStringLiteral("ok\n")), qPrintable(run.output));
        QCOMPARE(int(contacts("udp").size()), count);
        // The first datagram crosses, and at most a few more before the steer holds; not one
        // per datagram or answer.
        QVERIFY2(queued < count / 4, qPrintable(QStringLiteral("%1 packets queued").arg(queued)));
        std::shared_ptr<quorvel::Connection> made;
        {
            const std::lock_guard lock(made_mutex);
            QCOMPARE(udp_connections.size(), std::size_t(1));
            made = udp_connections.front();
        }
        // The first datagram rides in the connection's set-up and is not counted as sent.
        QTRY_COMPARE_WITH_TIMEOUT(made->upstream_bytes.load(), std::uint64_t((count - 1) * size), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(made->downstream_bytes.load(), std::uint64_t(count * size), 5000);
    }

    // A burst that leaves before the flow's relayed connection stands: the datagrams that come
    // while the local relay server makes it must wait for it, as the packet filter's do, not be lost.
    void aBurstBeforeTheRelayedConnectionArrivesWhole() {
        const auto run = run_game(QV_TEST_GAME_PROGRAM, {QStringLiteral("udp-burst"), echo_address(false),
                                                         QString::number(testing_support::capture_echo_port),
                                                         QStringLiteral("1400"), QStringLiteral("64")});
        QVERIFY2(run.exit_code == 0 && run.output.contains(QStringLiteral("replies 64\n")),
                 qPrintable(run.output));
        QCOMPARE(contacts("udp").size(), std::size_t(64));
    }

    // The app that drops its flows refuses its process's connects; nothing reaches the
    // destination.
    void blockedConnectsFail_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::newRow("IPv4") << false;
        QTest::newRow("IPv6") << true;
    }

    void blockedConnectsFail() {
        QFETCH(bool, ipv6);
        const auto run = run_game(QV_OTHER_PROGRAM, {QStringLiteral("tcp"), echo_address(ipv6),
                                                     QString::number(testing_support::capture_echo_port),
                                                     QStringLiteral("1000")});
        QVERIFY2(run.exit_code == 1 &&
                     run.output.contains(QStringLiteral("failed: connect: Connection refused")),
                 qPrintable(run.output));
        QVERIFY(contacts("tcp").empty());
    }

    // Switched off, the game's app lets its connects go directly, and switched on again it
    // steers them once more.
    void anAppSwitchedOffGoesDirect() {
        const QStringList arguments{QStringLiteral("tcp"), echo_address(false),
                                    QString::number(testing_support::capture_echo_port),
                                    QStringLiteral("1000")};
        switch_app(*game, false);
        const auto direct = run_game(QV_TEST_GAME_PROGRAM, arguments);
        switch_app(*game, true);
        QVERIFY2(direct.exit_code == 0, qPrintable(direct.output));
        const auto relayed = run_game(QV_TEST_GAME_PROGRAM, arguments);
        QVERIFY2(relayed.exit_code == 0, qPrintable(relayed.output));
        const auto arrivals = contacts("tcp");
        QCOMPARE(arrivals.size(), std::size_t(2));
        QCOMPARE(arrivals[0].peer.to_string(), std::string(capture_client_ipv4));
        QCOMPARE(arrivals[1].peer.to_string(), std::string(capture_relay_ipv4));
    }

    // Last: the capture's stop frees the backend, which leaves the namespace's ruleset as it
    // found it, and the game reaches its destination directly.
    void stoppingLeavesNothingBehind() {
        proxy->stop_for_destruction();
        proxy.reset();
        engine.reset();
        QCOMPARE(nft_ruleset(), ruleset_before);
        const auto run = run_game(QV_TEST_GAME_PROGRAM, {QStringLiteral("tcp"), echo_address(true),
                                                         QString::number(testing_support::capture_echo_port),
                                                         QStringLiteral("1000")});
        QVERIFY2(run.exit_code == 0, qPrintable(run.output));
        QCOMPARE(contacts("tcp").size(), std::size_t(1));
        QCOMPARE(contacts("tcp").front().peer.to_string(), std::string(capture_client_ipv6));
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program and every child it starts live there.
    namespace_refusal = testing_support::enter_own_network_namespace();
    // The capture helper's service, as root starts it by hand, in the namespace it serves.
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    FlowFilterEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flow_filter_end_to_end.moc"

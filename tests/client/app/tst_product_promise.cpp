// What the program is for, measured: a game on a slow, lossy direct path gets a lower round trip
// and no loss through the program, on the bridge the library chose from its own pings. The program
// lives, before any thread starts, in a network namespace of its own around a TUN pair (see
// tst_proxy_end_to_end); beyond the pair, delay lines in user space make the direct path to the
// far echo 40 ms each way with 1 % loss each way, the path to bridge 1 60 ms each way and the one
// to bridge 2 20 ms each way, until the two bridges' delays are swapped. Every comparison is with
// what was measured: the game's own report against the lines' counts and configured delays.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/library_log.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/game_page_controller.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "testing/capture_network.h"
#include "testing/delay_network.h"
#include "tests/client/app/captured_program.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/program_login.h"
#include "tests/client/apps/service_session.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <memory>
#include <string>

using quorvel::AppStatus;
using quorvel::QuorvelApp;
using testing_support::capture_stack_device;
using testing_support::capture_wire_device;
using testing_support::DelayNetwork;
using namespace std::chrono_literals;

namespace {

constexpr int wait_ms = 120'000;
constexpr auto direct_delay = testing_support::promise_direct_delay;
constexpr auto slow_bridge_delay = testing_support::promise_slow_bridge_delay;
constexpr auto fast_bridge_delay = testing_support::promise_fast_bridge_delay;

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

// The game's report of one probe run.
struct Probe {
    int sent = 0;
    int lost = 0;
    double p50 = 0;
    double p95 = 0;
    QString failure;
};

Probe probe(const char* protocol, int count, int rate) {
    QProcess game;
    game.start(QStringLiteral(QV_TEST_GAME_PROGRAM), {QStringLiteral("probe"), QString::fromLatin1(protocol),
                                                      QString::fromLatin1(testing_support::far_echo_ipv4),
                                                      QString::number(testing_support::far_echo_port),
                                                      QString::number(count), QString::number(rate)});
    Probe result;
    if (!game.waitForFinished(wait_ms)) {
        game.kill();
        game.waitForFinished();
        result.failure = QStringLiteral("the probe did not end");
        return result;
    }
    const QByteArray output = game.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(output.trimmed().split('\n').last()).object();
    if (game.exitCode() != 0 || report.isEmpty()) {
        result.failure = QString::fromUtf8(output + game.readAllStandardError());
        return result;
    }
    result.sent = report.value(QStringLiteral("sent")).toInt();
    result.lost = report.value(QStringLiteral("lost")).toInt();
    result.p50 = report.value(QStringLiteral("p50")).toDouble();
    result.p95 = report.value(QStringLiteral("p95")).toDouble();
    return result;
}

double milliseconds(std::chrono::milliseconds delay) {
    return static_cast<double>(delay.count());
}

} // namespace

class ProductPromiseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<testing_support::CaptureNetwork> edge;
    std::unique_ptr<DelayNetwork> network;

public:
    explicit ProductPromiseTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // The lowest IPv4 ping the library stored for each bridge, 0 for none yet.
    std::array<int, 2> stored_pings() {
        std::array<int, 2> pings{};
        (void)app().clientBase()->dispatch_and_wait([&] {
            const auto map = app().clientBase()->api()->get_nullable_network_map();
            if (map == nullptr) {
                return;
            }
            for (std::size_t i = 0; i < pings.size(); ++i) {
                const auto bridge =
                    map->bridges.find(libquorvel::BridgeServerID(static_cast<std::int32_t>(i + 1)));
                if (bridge == map->bridges.end()) {
                    continue;
                }
                for (const auto& [interface_id, ping] : bridge->second->pings) {
                    if (ping.ipv4 && (pings[i] == 0 || static_cast<int>(*ping.ipv4) < pings[i])) {
                        pings[i] = static_cast<int>(*ping.ipv4);
                    }
                }
            }
        });
        return pings;
    }

    // Where the far echo's contacts of one protocol came from.
    QSet<QString> far_contacts_from(const char* protocol) const {
        QSet<QString> seen;
        for (const auto& contact : network->far_contacts()) {
            if (contact.service == protocol) {
                seen.insert(QString::fromStdString(contact.peer.to_string()));
            }
        }
        return seen;
    }

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(namespace_refusal.c_str());
        }
        // A failure's log shows the library's choices too.
        quorvel::install_library_log_handlers();
    }

    void cleanup() { client_test::show_log_problems_if_failed(*log, 60, 200); }

    void theGameIsFasterThroughTheProgram() {
        // The bridges are pinged all along, so the choice follows the lines.
        client_test::start_on_capture_path(dir, *service, edge, [](quorvel::DiskStorage& storage) {
            storage.routes.realtime_optimization.set(true);
        });
        if (QTest::currentTestFailed()) {
            return;
        }
        auto delays = DelayNetwork::build(*edge, capture_wire_device, QUORVEL_RELAY_PROGRAM);
        if (auto* failure = std::get_if<std::string>(&delays)) {
            QFAIL(failure->c_str());
        }
        network = std::move(std::get<std::unique_ptr<DelayNetwork>>(delays));
        network->configure_promise_lines();

        client_test::ProgramLogin login;
        QVERIFY(login.start(*service));
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, wait_ms);
        QSignalSpy proxy_started(&app(), &QuorvelApp::proxy_started);
        QVERIFY(app().startProxy());
        QCOMPARE(proxy_started.count(), 1);
        QCOMPARE(proxy_started.front().front().value<quorvel::DivertDriver>(),
                 quorvel::DivertDriver::packet_filter);

        // 1. Direct: every loss the game counts is one the direct line made.
        const auto direct_before = network->counters(DelayNetwork::Line::direct);
        const Probe direct = probe("udp", 500, 50);
        QVERIFY2(direct.failure.isEmpty(), qPrintable(direct.failure));
        const auto direct_after = network->counters(DelayNetwork::Line::direct);
        QCOMPARE(direct.sent, 500);
        QCOMPARE(static_cast<std::uint64_t>(direct.lost), direct_after.dropped - direct_before.dropped);
        QVERIFY2(direct.lost > 0, "1 % loss each way lost nothing in 500 echoes");
        QVERIFY2(direct.p50 >= 2 * milliseconds(direct_delay), qPrintable(QString::number(direct.p50)));
        const Probe direct_tcp = probe("tcp", 100, 50);
        QVERIFY2(direct_tcp.failure.isEmpty(), qPrintable(direct_tcp.failure));
        QVERIFY2(direct_tcp.p50 >= 2 * milliseconds(direct_delay),
                 qPrintable(QString::number(direct_tcp.p50)));
        const QSet<QString> from_game{QString::fromLatin1(testing_support::capture_client_ipv4)};
        QCOMPARE(far_contacts_from("udp"), from_game);
        QCOMPARE(far_contacts_from("tcp"), from_game);
        // Until the direct connection is closed on the far side, its retransmissions may cross the
        // direct line.
        QTRY_COMPARE_WITH_TIMEOUT(network->far_tcp_connections(), std::size_t{0}, wait_ms);

        // 2. The game switched on as its page does, once the library has pinged both bridges.
        quorvel::GamePageController page;
        page.setAppId(1);
        // Seen once on a loaded machine: the page took no app 1. Which apps the registry held
        // and the program's state then say more than the log's last lines, which the capture's
        // frames fill.
        QVERIFY2(page.appId() == 1,
                 qPrintable(QStringLiteral("the page took no app 1; the registry holds %1 apps, status %2")
                                .arg(app().appsRegistry() != nullptr
                                         ? static_cast<int>(app().appsRegistry()->apps().size())
                                         : -1)
                                .arg(static_cast<int>(app().status()))));
        page.setAutomaticFs(false);
        page.setSelectedStaticFs(2);
        QCOMPARE(page.fsName(), QStringLiteral("Amsterdam 1"));
        QVERIFY(page.applyRoutes());
        QVERIFY(page.appEnabled());
        std::array<int, 2> pings{};
        QTRY_VERIFY2_WITH_TIMEOUT((pings = stored_pings())[0] > 0 && pings[1] > 0 && pings[1] < pings[0],
                                  qPrintable(QStringLiteral("%1 %2").arg(pings[0]).arg(pings[1])), wait_ms);
        // Each stored ping is at least its line's round trip.
        QVERIFY(pings[0] >= 2 * slow_bridge_delay.count() && pings[1] >= 2 * fast_bridge_delay.count());

        network->clear_far_contacts();
        const auto relayed_before = network->counters(DelayNetwork::Line::direct);
        const Probe relayed = probe("udp", 500, 50);
        QVERIFY2(relayed.failure.isEmpty(), qPrintable(relayed.failure));
        const Probe relayed_tcp = probe("tcp", 100, 50);
        QVERIFY2(relayed_tcp.failure.isEmpty(), qPrintable(relayed_tcp.failure));
        const auto relayed_after = network->counters(DelayNetwork::Line::direct);
        QCOMPARE(relayed.sent, 500);
        QCOMPARE(relayed.lost, 0);
        QCOMPARE(relayed_after.carried + relayed_after.dropped,
                 relayed_before.carried + relayed_before.dropped);
        const QSet<QString> from_second_bridge{QString::fromLatin1(testing_support::delay_bridge_ipv4[1])};
        QCOMPARE(far_contacts_from("udp"), from_second_bridge);
        QCOMPARE(far_contacts_from("tcp"), from_second_bridge);
        // The promise: through the fast bridge the round trip is what its line costs, below the
        // direct line's.
        QVERIFY2(relayed.p50 >= 2 * milliseconds(fast_bridge_delay),
                 qPrintable(QString::number(relayed.p50)));
        QVERIFY2(relayed.p50 < direct.p50,
                 qPrintable(QStringLiteral("%1 vs %2").arg(relayed.p50).arg(direct.p50)));
        QVERIFY2(relayed_tcp.p50 < direct_tcp.p50,
                 qPrintable(QStringLiteral("%1 vs %2").arg(relayed_tcp.p50).arg(direct_tcp.p50)));
        qInfo("UDP p50 %.1f ms direct, %.1f ms relayed; TCP p50 %.1f ms direct, %.1f ms relayed", direct.p50,
              relayed.p50, direct_tcp.p50, relayed_tcp.p50);

        // 3. The bridges' delays swapped: the choice follows the new pings, not the map's order.
        network->configure(DelayNetwork::Line::first_bridge,
                           testing_support::line_settings(fast_bridge_delay));
        network->configure(DelayNetwork::Line::second_bridge,
                           testing_support::line_settings(slow_bridge_delay));
        QTRY_VERIFY2_WITH_TIMEOUT((pings = stored_pings())[0] < pings[1],
                                  qPrintable(QStringLiteral("%1 %2").arg(pings[0]).arg(pings[1])), wait_ms);
        // The stored pings and the library's choice for a new connection need not turn in the same
        // moment: new connections come until one takes the new fastest bridge, none of them losing
        // anything on the way.
        const QSet<QString> from_first_bridge{QString::fromLatin1(testing_support::delay_bridge_ipv4[0])};
        QDeadlineTimer switched(wait_ms);
        QSet<QString> contacts;
        do {
            network->clear_far_contacts();
            const Probe swapped = probe("udp", 100, 50);
            QVERIFY2(swapped.failure.isEmpty(), qPrintable(swapped.failure));
            QCOMPARE(swapped.lost, 0);
            contacts = far_contacts_from("udp");
        } while (contacts != from_first_bridge && !switched.hasExpired());
        QCOMPARE(contacts, from_first_bridge);

        app().stopProxy(false);
        QTRY_VERIFY_WITH_TIMEOUT(!app().hasProxy(), wait_ms);
        login.logout();
    }

    void cleanupTestCase() {
        network.reset();
        edge.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    // The stand-in game's own rule, with the route counts of the service's rules: one TCP route for
    // a TCP connection, one UDP route for a UDP one (the app is no game, so its page leaves them as
    // they are).
    QStringList arguments{
        QStringLiteral("--app-rules"),
        QStringLiteral("default { tcp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }\n"
                       "proxify { file: qv_test_game; }")};
    for (std::size_t i = 0; i < testing_support::delay_bridge_ipv4.size(); ++i) {
        arguments << QStringLiteral("--bridge-address")
                  << QStringLiteral("%1=%2").arg(i + 1).arg(
                         QString::fromLatin1(testing_support::delay_bridge_ipv4[i]));
    }
    return client_test::exec_in_capture_namespace<ProductPromiseTest>(argc, argv, namespace_refusal,
                                                                      arguments, {"--skip-update"});
}

#include "tst_product_promise.moc"

// The proxy switch of the running program on its real capture path: this program moves itself,
// before any thread starts, into a network namespace of its own whose route is the stack side of
// the TUN pair that the data directory's configuration names; the peer side holds the echo
// destination. After a login on the web-API stand-in (whose app names the stand-in game), the
// relay stand-in reaches the destination from 10.77.0.3 through the capture. While the proxy runs
// the game's traffic must come to the echo server from the relay, and a game connection that
// lasts past the report delay is reported to the event service (the same stand-in) at that time
// and at its end; once the proxy stopped, the traffic comes from the game's own address again.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/storage/apps_registry.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "testing/capture_network.h"
#include "testing/requested_relay.h"
#include "tests/client/app/captured_program.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/program_login.h"
#include "tests/client/apps/service_session.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

constexpr int proxy_end_to_end_wait_ms = 60'000;
using testing_support::capture_relay_ipv4;
using testing_support::capture_stack_device;

// Why this program could not make its namespace; empty once it lives in one.
std::string proxy_end_to_end_namespace_refusal;

// The address the echo server saw the game's last run come from, or what went wrong.
QString game_seen_from(testing_support::CaptureNetwork& network, const char* protocol) {
    network.clear_contacts();
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{protocol, testing_support::capture_echo_ipv4,
                          QString::number(testing_support::capture_echo_port), QStringLiteral("200")};
    if (std::strcmp(protocol, "udp") == 0) {
        arguments << QStringLiteral("1");
    }
    game.start(QStringLiteral(QV_TEST_GAME_PROGRAM), arguments);
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished();
        return QStringLiteral("no end within 30 s");
    }
    const QString output = QString::fromUtf8(game.readAll());
    if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0) {
        return QStringLiteral("game failed: ") + output;
    }
    QString seen;
    for (const auto& contact : network.contacts()) {
        if (contact.service == protocol) {
            seen = QString::fromStdString(contact.peer.to_string());
        }
    }
    return seen.isEmpty() ? QStringLiteral("no contact") : seen;
}

} // namespace

class ProxyEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir dir;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit ProxyEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // The bodies of the connection reports the stand-in printed so far, of one kind.
    QList<QJsonObject> connection_reports(bool end) {
        QList<QJsonObject> bodies;
        static const QRegularExpression report_line(QStringLiteral("^event \\S*AppConnReport (.*)$"));
        for (const QString& line : service->printed_lines()) {
            const auto match = report_line.match(line);
            const QJsonObject body = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
            if (match.hasMatch() && body.value(QStringLiteral("is_conn_end")).toBool() == end) {
                bodies.append(body);
            }
        }
        return bodies;
    }

    QList<QJsonObject> reports_of(const QString& connection, bool end) {
        QList<QJsonObject> bodies = connection_reports(end);
        bodies.removeIf([&](const QJsonObject& body) {
            return body.value(QStringLiteral("connection_id")).toString() != connection;
        });
        return bodies;
    }

    // The id of the connection the program holds for a game's port, or empty.
    QString connection_of(std::uint16_t game_port) {
        for (const auto& connection : app().connections()) {
            if (connection->conn.app_port == game_port) {
                return connection->uuid;
            }
        }
        return {};
    }

    // The port a game's socket is bound to, once the game has said it; 0 until then.
    static std::uint16_t local_port_of(QProcess& game, QString& output) {
        output += QString::fromUtf8(game.readAllStandardOutput());
        for (const auto& line : output.split(u'\n')) {
            if (const auto words = line.split(u' '); words.size() == 3 && words[0] == u"local") {
                return static_cast<std::uint16_t>(words[2].toUInt());
            }
        }
        return 0;
    }

    bool logged(const std::string& part) const {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.second.find(part) != std::string::npos; });
    }

private slots:
    void initTestCase() {
        if (!proxy_end_to_end_namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(proxy_end_to_end_namespace_refusal.c_str());
        }
    }

    void cleanup() { client_test::show_log_if_failed(*log, 80); }

    void theProxySwitchSendsTheGameThroughTheRelay() {
        std::unique_ptr<testing_support::CaptureNetwork> network;
        client_test::start_on_capture_path(dir, *service, network);
        if (QTest::currentTestFailed()) {
            return;
        }
        const auto relay = testing_support::start_requested_relay(
            testing_support::capture_relay(QUORVEL_RELAY_PROGRAM, capture_stack_device, false));
        if (const auto* failure = std::get_if<std::string>(&relay)) {
            QFAIL(failure->c_str());
        }

        client_test::ProgramLogin login;
        QVERIFY(login.start(*service));
        QTRY_COMPARE_WITH_TIMEOUT(app().status(), AppStatus::running, proxy_end_to_end_wait_ms);
        QCOMPARE(game_seen_from(*network, "tcp"), QString::fromUtf8(testing_support::capture_client_ipv4));

        // The session measured nothing, no app being on: this computer's pings to the bridges
        // are set as a measurement would have found them.
        QVERIFY(app().clientBase()->dispatch_and_wait([&] {
            auto& map = *app().clientBase()->api()->get_nullable_network_map();
            for (const std::int32_t bridge : {1, 2}) {
                map.bridges.at(libquorvel::BridgeServerID(bridge))->pings[libquorvel::NetworkInterfaceID(0)] =
                    libquorvel::DualStackPing{libquorvel::Ping(5), libquorvel::Ping(5)};
            }
        }));
        quorvel::App* game = app().appsRegistry()->apps().at(1);
        QVERIFY(game->set_static_fs(libquorvel::FinalServerID(2)));
        QVERIFY(game->set_routes_for_tcp_connections(1, 0));
        QVERIFY(game->set_routes_for_udp_connections(0, 1));
        game->enable();

        QSignalSpy proxy_started(&app(), &QuorvelApp::proxy_started);
        QSignalSpy proxy_stopped(&app(), &QuorvelApp::proxy_stopped);
        QVERIFY(app().startProxy());
        QCOMPARE(proxy_started.count(), 1);
        QCOMPARE(proxy_started.front().front().value<quorvel::DivertDriver>(),
                 quorvel::DivertDriver::packet_filter);
        // The engine switches the adapter to capturing on its own thread after the start returned.
        QTRY_VERIFY_WITH_TIMEOUT(logged("[Proxy] Enter: capture thread"), proxy_end_to_end_wait_ms);
        QString seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = game_seen_from(*network, "udp")) ==
                                      QString::fromUtf8(capture_relay_ipv4),
                                  qPrintable(seen), proxy_end_to_end_wait_ms);
        QCOMPARE(game_seen_from(*network, "tcp"), QString::fromUtf8(capture_relay_ipv4));

        // A game connection that outlives the report delay ("debug-report": 10 s) is reported once
        // it has lasted that long, and again when the proxy's stop ends it.
        // The earlier games' connections are reported too, and end when their reuse time is over,
        // which a slow run reaches; one of them may even be made after the held game starts:
        // only the held game's own connection, found by its port, is looked at.
        QProcess held_game;
        held_game.start(QStringLiteral(QV_TEST_GAME_PROGRAM),
                        {QStringLiteral("udp-send"), testing_support::capture_echo_ipv4,
                         QString::number(testing_support::capture_echo_port), QStringLiteral("64"),
                         QStringLiteral("150"), QStringLiteral("10")});
        QVERIFY(held_game.waitForStarted());
        QString held_output;
        std::uint16_t held_port = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((held_port = local_port_of(held_game, held_output)) != 0,
                                  qPrintable(held_output), proxy_end_to_end_wait_ms);
        QString held;
        QTRY_VERIFY_WITH_TIMEOUT(!(held = connection_of(held_port)).isEmpty(), proxy_end_to_end_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!reports_of(held, false).isEmpty(), proxy_end_to_end_wait_ms);
        QCOMPARE(reports_of(held, false).front().value(QStringLiteral("fs_id")).toInt(), 2);
        QVERIFY(held_game.waitForFinished(proxy_end_to_end_wait_ms));
        QVERIFY(reports_of(held, true).isEmpty());

        app().stopProxy(false);
        QTRY_COMPARE_WITH_TIMEOUT(proxy_stopped.count(), 1, proxy_end_to_end_wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!reports_of(held, true).isEmpty(), proxy_end_to_end_wait_ms);
        QVERIFY(reports_of(held, true).front().value(QStringLiteral("conn_lifetime_seconds")).toInt() >= 10);
        QVERIFY(!app().hasProxy());
        for (const char* protocol : {"tcp", "udp"}) {
            QCOMPARE(game_seen_from(*network, protocol),
                     QString::fromUtf8(testing_support::capture_client_ipv4));
        }
        login.logout();
    }

    void cleanupTestCase() { service.reset(); }
};

int main(int argc, char** argv) {
    return client_test::exec_in_capture_namespace<ProxyEndToEndTest>(
        argc, argv, proxy_end_to_end_namespace_refusal,
        {QStringLiteral("--app-rules"), QStringLiteral("proxify { file: qv_test_game; }"),
         QStringLiteral("--print-events")},
        {"--skip-update", "--debug-report"});
}

#include "tst_proxy_end_to_end.moc"

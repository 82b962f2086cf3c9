/*
 * Drives the application object through its life: options and settings first, then init, start, a
 * status change, logout and the restart that follows. The cases follow one path: build a fixture,
 * put settings and replacement hooks in place, connect signal spies, call init and wait for the
 * start signal in the event loop. The case that changes network devices has its body in a free
 * function, which runs in a private network namespace and reports its result as a string. Log
 * messages are collected by the test object and outlive a single case, so checks on the log
 * compare counts before and after.
 */
#include "app_fixture.h"
#include "client/app/client_base.h"
#include "client/app/controller_context.h"
#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/app/webservice_notifications.h"
#include "client/services/alerts_receiver.h"
#include "client/shaper/socket_shaping.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "command_line_support.h"
#include "driver_support.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/webservice/server_events.h"
#include "platform/command_runner.h"
#include "test_support.h"
#include "testing/capture_helper_service.h"
#include "testing/multi_internet_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "virtual_clock.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <net/if.h>
#include <unistd.h>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

using client_test::AppFixture;

namespace {

// The same text is looked for in the exception's message, so the path has to reach init unchanged.
constexpr const char* fixture_missing_ca_file = "/nonexistent/quorvel-test/ca.pem";

// One end of the veth pair made in the private namespace. The setup, the stored interface setting
// and the tc query all take the name from here, because they have to speak of the same device.
constexpr const char* session_shaped_device = "qva0";

// What tc lists of the device's qdiscs, or why it could not.
std::string session_qdiscs() {
    // The call is bounded to five seconds, so a tc that hangs ends as a failure. The cause then
    // becomes part of the returned text and shows up in the message of the check that asked.
    const auto outcome = platform::run_program(
        {"/usr/sbin/tc", "qdisc", "show", "dev", session_shaped_device}, std::chrono::seconds(5));
    return outcome.ok() ? outcome.output : "failed: " + outcome.failure;
}

// The shaper is recognised by its htb queueing discipline: the word anywhere in the listing counts
// as shaped, whatever its handle or rate.
bool session_device_shaped() {
    return session_qdiscs().find("htb") != std::string::npos;
}

// A shaper that is on, with the interface of a namespace of the test's own to shape: it limits
// nothing before a login, limits once the session runs, and its limits, ifb device included, are
// gone as soon as the user logs out.
std::string shaping_follows_the_logged_in_session() {
    // The prefix "skip: " is a contract with shapingFollowsTheLoggedInSession, which turns such a
    // result into a skipped case. An empty string means success and other text is a failure.
    if (::access("/usr/sbin/tc", X_OK) != 0) {
        return "skip: the tc tool is not installed";
    }
    if (auto failure = testing_support::add_private_network_veth_pair(session_shaped_device, "qva1");
        !failure.empty()) {
        return failure;
    }
    // A veth end has a carrier only while its peer is up too, so both are raised.
    if (auto failure = testing_support::run_ip_steps(
            {{"link", "set", "dev", session_shaped_device, "up"}, {"link", "set", "dev", "qva1", "up"}});
        !failure.empty()) {
        return failure;
    }
    AppFixture fixture({"--skip-update"});
    if (!fixture.opened) {
        return "the settings did not open";
    }
    // Both settings are stored before init, so the shaper is on with a device to shape from the
    // first session, and the check before the login tests the missing login rather than a missing
    // setting.
    fixture.storage->traffic_shaper.is_enabled.set(true);
    fixture.storage->traffic_shaper.tc_interfaces.set(QString::fromLatin1(session_shaped_device));
    fixture.app->setDriverDetection(client_test::driver_detection(false, true));
    // A spy records nothing emitted before it was built, so both are connected ahead of init.
    QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
    QSignalSpy restarted(fixture.app.get(), &QuorvelApp::restarted);
    fixture.app->init(fixture.storage);
    if (!started.wait(5000)) {
        return "the session did not start";
    }
    if (session_device_shaped()) {
        return "shaped before a login: " + session_qdiscs();
    }
    // Setting the status stands in for a login; no service is asked. The device is examined
    // straight after the call, without running the event loop, so the limits have to be in place
    // when setStatus returns.
    fixture.app->setStatus(AppStatus::running);
    if (!session_device_shaped()) {
        return "the running session is not shaped: " + session_qdiscs() +
               fixture.app->trafficShaper()->backendNote().toStdString();
    }
    // The shaper's ifb device carries the index of the device it serves: index 3 gives "qvifb3".
    // The name is worked out here, while the session is still shaped, to look for it after the
    // logout.
    const auto ifb = "qvifb" + std::to_string(::if_nametoindex(session_shaped_device));
    fixture.app->logout(false);
    // No events are processed between the logout and this query: the qdiscs have to be gone when
    // logout returns, not when the next session comes up.
    if (session_device_shaped()) {
        return "still shaped once the logout began: " + session_qdiscs();
    }
    // The signal may already have been emitted inside logout. Since wait reports new emissions
    // only, waiting without looking at the recorded ones first would run into the timeout.
    if (restarted.empty() && !restarted.wait(10000)) {
        return "no new session after the logout";
    }
    // if_nametoindex gives 0 for a name that no interface has, so any other value means that the
    // ifb device was left behind.
    if (session_device_shaped() || ::if_nametoindex(ifb.c_str()) != 0) {
        return "shaped after the logout: " + session_qdiscs();
    }
    return {};
}

} // namespace

// Cases run in one process with one captured log, installed when the test object is built.
// Messages of earlier cases are therefore still in it when a later case counts its own.
class QuorvelAppTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void skipUpdateStartsAtOnceWithoutAStatusChange() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy checks(&app, &QuorvelApp::checkUpdates);
        QSignalSpy started(&app, &QuorvelApp::started);
        QSignalSpy statuses(&app, &QuorvelApp::statusChanged);
        QSignalSpy shaper(&app, &QuorvelApp::trafficShaperLoaded);
        app.init(fixture.storage);
        QVERIFY(!app.api()); // nothing before the first start
        QVERIFY(started.wait(5000));
        // With --skip-update the update check is not even announced;
        // failedCheckStartsAfterTheCheck sees two such signals without that option.
        QCOMPARE(checks.size(), 0);
        QCOMPARE(statuses.size(), 0); // the status was "started" already
        QCOMPARE(shaper.size(), 1);
        QVERIFY(app.api());
        QCOMPARE(app.status(), AppStatus::started);

        // A second init is refused with an exception, and the running session survives it: the
        // logout below still works on it.
        QCOMPARE(client_test::thrown_text([&] { app.init(fixture.storage); }), "App already initialized");

        // After a logout the same start is a restart, and the status comes back to "started".
        QSignalSpy restarted(&app, &QuorvelApp::restarted);
        // The old session is held across the logout, both to show that a different one took its
        // place and to call it once it has been stopped.
        const auto previous = app.clientBase();
        app.logout(false);
        // Checked without a wait: in this case the new session is there when logout returns. The
        // count of started stays at 1 because later starts are announced by restarted instead.
        QCOMPARE(restarted.size(), 1);
        QCOMPARE(started.size(), 1);
        QVERIFY(app.clientBase() && app.clientBase() != previous);
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.last().first().value<AppStatus>(), AppStatus::started);
        // The old session was stopped: it refuses work.
        QVERIFY(!previous->dispatch_and_wait([] {}));
    }

    void sessionStartHandsTheUserChoicesToTheLibrary() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        fixture.storage->routes.upper_ping_protocols.set(QStringLiteral("tcp_udp"));
        fixture.storage->routes.lower_ping_protocols.set(QStringLiteral("ipv4"));
        // The protocol choices and the three callbacks belong to the process, not to a session.
        // They are reset here so that values left by an earlier case cannot make the checks below
        // pass.
        libquorvel::UpperPingProtocols::m_user_protocols = libquorvel::UpperPingProtocols::automatic;
        libquorvel::LowerPingProtocols::m_user_protocols = libquorvel::LowerPingProtocols::automatic;
        quorvel_webservice_on_password_expired = nullptr;
        quorvel_webservice_on_authentication_expired = nullptr;
        quorvel_webservice_on_alert_received = nullptr;

        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(5000));
        // The stored texts are translated into the library's own values: "tcp_udp" becomes
        // tcp_and_udp and "ipv4" becomes ipv4_only.
        QCOMPARE(libquorvel::UpperPingProtocols::m_user_protocols.load(),
                 libquorvel::UpperPingProtocols::tcp_and_udp);
        QCOMPARE(libquorvel::LowerPingProtocols::m_user_protocols.load(),
                 libquorvel::LowerPingProtocols::ipv4_only);
        QVERIFY(quorvel_webservice_on_password_expired == &quorvel::on_password_expired);
        QVERIFY(quorvel_webservice_on_authentication_expired == &quorvel::on_authentication_expired);
        QVERIFY(quorvel_webservice_on_alert_received == &quorvel::AlertsReceiver::on_alert_received);

        // The library's notification reaches the GUI thread's reaction.
        QSignalSpy restarted(fixture.app.get(), &QuorvelApp::restarted);
        QSignalSpy expired(fixture.app.get(), &QuorvelApp::passwordExpired);
        // Called through the library's pointer, as the library would do it. The reaction comes
        // through the event loop, which the wait below runs.
        quorvel_webservice_on_password_expired();
        QVERIFY(expired.wait(5000));
        QCOMPARE(restarted.size(), 1);
    }

    void statsRequestFailureKeepsTheTextAndIsNotRepeated() {
        AppFixture fixture({"--skip-update"});
        // A loopback port that refuses connections.
        std::uint16_t port = 0;
        {
            // Listening without a port number lets the system pick a free one. The server closes
            // at the end of the block, and the port then refuses connections.
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
        }
        fixture.app->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), port}});
        // The request retries for 30 s of the test's own clock, which moves while nothing is sent.
        client_test::VirtualClock clock;
        // Replaced before the request is made, so that its pauses and its limit run on the virtual
        // clock and thirty seconds of retries take little real time.
        fixture.app->setWebServiceTimers(clock.factory());
        QSignalSpy changed(fixture.app.get(), &QuorvelApp::quorvelStatsJsonChanged);
        // Counts the messages instead of looking for one, since the log may hold the same text
        // from before this request.
        const auto failures = [this] {
            int count = 0;
            for (const auto& text : log->texts(quorvel::LogLevel::error)) {
                count += text.starts_with("Cannot get quorvel stats: ") ? 1 : 0;
            }
            return count;
        };
        const int before = failures();
        fixture.app->requestStats();
        while (failures() == before) {
            // Each refused attempt starts a pause beside the request's limit.
            QTRY_VERIFY_WITH_TIMEOUT(failures() > before || clock.running() == 2, 10000);
            if (failures() == before) {
                QVERIFY(clock.advance());
            }
        }
        QCOMPARE(failures(), before + 1);
        // The clock stands at exactly 30000 ms, so it was the time limit that ended the request
        // and not a number of attempts.
        QCOMPARE(clock.now(), std::chrono::milliseconds(30000));
        QCOMPARE(log->texts(quorvel::LogLevel::error).back(),
                 std::string("Cannot get quorvel stats: Max retry time exceeded, request aborted"));
        // A second call after the failure adds neither an error nor a running timer: the request
        // is not started again.
        fixture.app->requestStats();
        fixture.settle();
        QCOMPARE(failures(), before + 1);
        QCOMPARE(clock.running(), 0);
        // The clock was declared after the fixture and is destroyed before it, so its timers are
        // taken out of the application first.
        fixture.app->setWebServiceTimers({});
        QCOMPARE(changed.size(), 0);
        QVERIFY(fixture.app->quorvelStatsJson().isEmpty());
    }

    // Where nothing can be shaped, a shaper that is on says why, from the start and at each switch
    // on, and says nothing while it is off.
    void theShaperSaysWhyItHasNoEffect() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        fixture.storage->traffic_shaper.is_enabled.set(true);
        fixture.storage->traffic_shaper.tc_interfaces.set(QStringLiteral("lo"));
        // The flow-filter driver, which lets the shaper switch.
        fixture.app->setDriverDetection(client_test::driver_detection(false, true));
        // A machine without a default route: the host's own interfaces are never shaped here.
        fixture.app->setSocketShapingFactory([](quorvel::TrafficShaper& engine) {
            quorvel::SocketShapingEnvironment environment;
            environment.default_route_devices = [] { return std::vector<std::string>{}; };
            return std::make_unique<quorvel::SocketShaping>(engine, std::move(environment));
        });
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(5000));
        quorvel::TrafficShaper& shaper = *fixture.app->trafficShaper();
        // Logged out, the shaper tries nothing.
        QCOMPARE(shaper.backendNote(), QString());
        // The change to running makes the shaper try its device. The loopback device is turned
        // down, which leaves a note and no flow control.
        fixture.app->setStatus(AppStatus::running);
        const QString refusal =
            QStringLiteral("Traffic shaping has no effect: lo: the loopback device is never shaped");
        QCOMPARE(shaper.backendNote(), refusal);
        QCOMPARE(shaper.currentFlowControl(), nullptr);

        shaper.setEnabled(false);
        QVERIFY(!shaper.isEnabled());
        QCOMPARE(shaper.backendNote(), QString());
        // With no interface named, the shaper falls back to the devices of the default route. The
        // factory above answers with none, so the reason changes from the loopback text to this
        // one.
        fixture.storage->traffic_shaper.tc_interfaces.set(QString());
        // Switching on reports success although nothing can be shaped; the note alone tells that
        // it has no effect.
        QVERIFY(shaper.setEnabled(true));
        QVERIFY2(shaper.backendNote().endsWith(u"no network interface carries a default route"),
                 qPrintable(shaper.backendNote()));
    }

    void shapingFollowsTheLoggedInSession() {
        // The result has two levels: no value means that the namespace could not be made, while a
        // value is the text returned by the function that ran in it.
        const auto failure = testing_support::run_in_private_network(client_test::current_test(),
                                                                     shaping_follows_the_logged_in_session);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        // The six characters of "skip: " are cut off, so "skip: the tc tool is not installed" is
        // reported as "the tc tool is not installed".
        if (failure->starts_with("skip: ")) {
            QSKIP_WITHOUT_CAPABILITY(failure->substr(6).c_str());
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }

    // With several connections in use, the game page's diagram takes its routes from the row of
    // the connection list the page chose: the controllers find that list in the application.
    void theControllersFindTheGamePagesConnectionList() {
        AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QSignalSpy started(fixture.app.get(), &QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(5000));
        // The context is asked for without naming an application, so this also shows that the
        // lookup is connected once a session has started. Row 0 stands for all connections, and
        // here there is no row 1.
        const auto context = quorvel::application_context();
        QVERIFY(context.network_interface_row);
        QCOMPARE(context.network_interface_row(0).kind, quorvel::NetworkInterfaceRow::Kind::all);
        QCOMPARE(context.network_interface_row(1).kind, quorvel::NetworkInterfaceRow::Kind::no_row);
    }

    void failedCheckStartsAfterTheCheck() {
        // The check's only endpoint refuses: no update, and the session starts all the same.
        std::uint16_t port = 0;
        {
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            port = server.serverPort();
        }
        AppFixture fixture({"--ws", "127.0.0.1:" + std::to_string(port)});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy checks(&app, &QuorvelApp::checkUpdates);
        QSignalSpy started(&app, &QuorvelApp::started);
        app.init(fixture.storage);
        // The wait is longer than in the cases with --skip-update, because the check has to fail
        // before the session starts.
        QVERIFY(started.wait(30000));
        QCOMPARE(checks.size(), 2);
        // The two signals differ in their argument: the first carries false, the second true.
        QCOMPARE(checks[0][0].toBool(), false);
        QCOMPARE(checks[1][0].toBool(), true);
        QVERIFY(app.clientBase());
    }

    void unreadableCaFileStopsTheInitWithItsName() {
        AppFixture fixture({"--skip-update", "--ws-ca-file", fixture_missing_ca_file});
        QVERIFY(fixture.opened);
        // The message is searched for the path, not compared as a whole, so its other wording may
        // change freely.
        try {
            fixture.app->init(fixture.storage);
            QFAIL("init took a CA file that does not exist");
        } catch (const std::runtime_error& error) {
            QVERIFY2(std::string(error.what()).find(fixture_missing_ca_file) != std::string::npos,
                     error.what());
        }
        // The failed init leaves no storage behind in the application.
        QCOMPARE(fixture.app->diskStorage(), nullptr);
    }

    // Needs no init: the endpoints can be set and read on an application that was never started.
    // The first entry of the list is the one in use, and a new list replaces the old one entirely,
    // so "b.example" moves to the front once "a.example" is gone.
    void webServiceEndpoints() {
        AppFixture fixture({});
        QuorvelApp& app = *fixture.app;
        app.setWebServiceEndpoints({{"a.example", 443}, {"b.example", 8443}});
        QCOMPARE(app.webServiceEndpoint(), "https://a.example:443");
        QCOMPARE(app.webServiceHostPort(), std::make_pair(QString("a.example"), std::uint16_t(443)));
        app.setWebServiceEndpoints({{"b.example", 8443}});
        QCOMPARE(app.webServiceHostPort(), std::make_pair(QString("b.example"), std::uint16_t(8443)));
    }

    void libraryVersionAsShown_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("trailing zero cut") << "1.2.3.0"
                                           << "1.2.3";
        QTest::newRow("full version kept") << "1.2.3.4"
                                           << "1.2.3.4";
        QTest::newRow("too short to cut") << "1.0"
                                          << "1.0";
        QTest::newRow("empty") << ""
                               << "";
    }
    void libraryVersionAsShown() {
        QFETCH(QString, file);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(quorvel::shown_library_version(file.toStdString())), shown);
    }
};

// The platform is chosen through the environment before any case runs, so no display is needed.
// The helper is a named object, which keeps it serving until qExec has returned.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The shaper's cases reach the capture helper, which serves the namespace this runs in.
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QuorvelAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quorvel_app.moc"

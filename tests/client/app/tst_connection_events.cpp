// The application object's bookkeeping of redirected connections and relay sockets, the reports
// and the daily "connection_started" event, and its reaction to an app's switch and to the apps
// registry's warnings. The relay server's hooks are called as the I/O thread would; timers and
// the wall clock are the test's.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_fixture.h"
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/apps_model.h"
#include "client/models/recent_apps.h"
#include "client/ping/rtt_samples_generator.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/proxy_rule.h"
#include "client/services/mixpanel_client.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "driver_support.h"
#include "failed_case_log.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/sim_flow_driver.h"
#include "test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using quorvel::Connection;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::LogLevel;
using quorvel::QuorvelApp;
using namespace std::chrono_literals;

namespace {

// The log shared by the whole run: initTestCase installs it before the first case, and the
// counting helpers below use it without a null check. The Harness constructor clears it as its
// last step, so a count covers only what was logged after the set-up.
std::shared_ptr<client_test::CapturedLog> captured;

// Compares the whole message at one level, so the expected text must match to the last character.
// Use count_containing for a fragment or when the level does not matter.
std::size_t count_of(LogLevel level, const std::string& text) {
    const auto texts = captured->texts(level);
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

// Searches the text of the captured lines at whatever level they were logged. A count of zero
// therefore says the fragment appears nowhere since the last clear.
std::size_t count_containing(const std::string& part) {
    const auto lines = captured->lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.second.find(part) != std::string::npos;
    }));
}

// The props of the analytics events of that name the session's client holds; its batch timer
// waits on a clock that never moves.
std::vector<QJsonObject> tracked(const QuorvelApp& app, const std::string& event) {
    // Reading leaves the events in the queue, so a later call returns the earlier ones too, in
    // queue order: connectionStartedOncePerDay gets one event from its first call and two from its
    // second.
    std::vector<QJsonObject> found;
    for (const auto& queued : app.analyticsClient()->queuedEvents()) {
        if (queued.toObject().value("name").toString() == QString::fromStdString(event)) {
            found.push_back(queued.toObject().value("props").toObject());
        }
    }
    return found;
}

// Runs and stops when told.
class IdleEngine final : public quorvel::CaptureEngine {
public:
    void set_local_tcp_ports(std::uint16_t, std::uint16_t) override {}
    void set_local_udp_port(std::uint16_t) override {}
    bool start() override { return true; }
    // The signal goes through the event loop instead of being emitted inside the call, so
    // stopped() arrives after stop has returned. That is why the cases wait for proxy_stopped with
    // QTRY_COMPARE rather than checking it right after stopProxy.
    void stop(bool) override {
        QMetaObject::invokeMethod(
            this, [this] { emit stopped(); }, Qt::QueuedConnection);
    }
};

// One initialised application object whose proxy runs over an idle engine and a relay server no
// I/O thread drives: the case calls the server's hooks itself. The timers the bookkeeping starts
// wait in `scheduled` until the case runs them.
struct Harness {
    // Analytics timers, driver detection and the redirection method are in place before init. The
    // clock and the proxy factories follow, before a case calls startProxy. Cases that need other
    // factories or another method set them again after construction and before they start the
    // proxy.
    explicit Harness(const std::vector<std::string>& words = {"--skip-update"})
        : fixture(words)
        , app(*fixture.app) {
        app.setAnalyticsSettings(
            [this](quorvel::AnalyticsSettings& settings) { settings.timers = analytics_clock.factory(); });
        app.setDriverDetection(client_test::driver_detection(true, true));
        fixture.storage->packet_redirection.method2.set(QStringLiteral("winpkf"));
        app.init(fixture.storage);
        app.setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});
        // The clock reads the member at each call, so a case moves time by changing `now`. Moving
        // it does not fire a timer: delays and jobs are only recorded, and run_timers is what runs
        // them.
        app.setConnectionClock({[this] { return now; },
                                [this](std::chrono::milliseconds delay, std::function<void()> job) {
                                    scheduled.emplace_back(delay, std::move(job));
                                }});
        app.setProxyFactories(
            [](DivertDriver, std::shared_ptr<quorvel::ProtocolControlBlocks>) {
                return std::static_pointer_cast<quorvel::CaptureEngine>(std::make_shared<IdleEngine>());
            },
            [this](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                // Each server is kept, not just the newest, so that the destructor can stop them
                // all. A factory installed by a case has to append here as well, or server() will
                // not find its server.
                servers.push_back(std::make_shared<LocalServer>(mode, std::move(table), base, nullptr));
                return servers.back();
            });
        // ErrorInterface is reached through a shared instance, while the list belongs to one
        // harness. With `receiver` as the context object, Qt drops the connection when the harness
        // goes, and a later case's notice cannot call into a dead one.
        QObject::connect(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayNotification,
                         &receiver,
                         [this](const QString& title, const QString& message, const QString& severity) {
                             notifications.append(QStringList{title, message, severity});
                         });
        captured->clear();
    }

    // The servers are stopped first, then the work that leaves on the io_context is run here,
    // since no thread does it. A stopped context ignores poll until restart is called, and poll
    // runs only what is ready, without blocking.
    ~Harness() {
        for (const auto& server : servers) {
            server->stop();
        }
        base->io_context()->restart();
        base->io_context()->poll();
        client_test::show_log_if_failed(*captured, 40);
    }

    // Needs a started proxy: the vector is empty until the server factory has run, and back() on
    // an empty vector is undefined.
    LocalServer& server() { return *servers.back(); }

    // Runs, once, the timers started so far with that delay.
    int run_timers(std::chrono::milliseconds delay) {
        // The due jobs are moved out before the first of them runs. A job may start a timer of its
        // own, which appends to `scheduled` and would invalidate the iterator of a loop still
        // walking it. Such a new timer waits for the next call, even with the same delay.
        std::vector<std::function<void()>> due;
        for (auto it = scheduled.begin(); it != scheduled.end();) {
            // The delay must match exactly; this is not a clock that runs everything up to a time.
            // Asking for 30 seconds compares as 30000 ms and leaves a pending 1000 ms timer where
            // it is.
            if (it->first == delay) {
                due.push_back(std::move(it->second));
                it = scheduled.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& job : due) {
            job();
        }
        return static_cast<int>(due.size());
    }

    // The library's close as the server reports it, and the second after it.
    void close(const std::shared_ptr<Connection>& connection) {
        // The order matters: settle lets the application handle the report and start its
        // one-second timer, and only then can run_timers find it. All pending one-second timers
        // run, not just the one of this connection.
        server().closed_handler(connection);
        fixture.settle();
        run_timers(1000ms);
    }

    // Before the application, whose analytics client keeps its timers.
    client_test::VirtualClock analytics_clock;
    client_test::AppFixture fixture;
    // A reference into the fixture, bound in the constructor's initialiser list. The fixture must
    // stay declared above it, because members are initialised in declaration order.
    QuorvelApp& app;
    QObject receiver;
    // Declared before `servers`, so it is destroyed after them: the servers are built on this
    // object.
    std::shared_ptr<quorvel::ClientBase> base = std::make_shared<quorvel::ClientBase>();
    std::vector<std::shared_ptr<LocalServer>> servers;
    // A fixed start, in seconds since the epoch. The stored times 1799990000 in
    // storedTimesSkipWhatIsNotValid are chosen against it: they lie 10000 seconds earlier, a
    // little under three hours, and so within the day.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'800'000'000s);
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> scheduled;
    // One entry for each notice, as title, message and severity in that order.
    QList<QStringList> notifications;
};

std::unique_ptr<quorvel::App> game_app(std::uint32_t id = 42, const QString& name = {}) {
    auto definition = apps_test::definition(id);
    if (!name.isEmpty()) {
        definition.name = name;
    }
    // The only final server offered is also the one chosen below. The choice has to come before
    // enable(), since an app without one refuses to be switched on, as switchingAnAppOn shows. An
    // empty name keeps the definition's own, which is "Game 42" for id 42.
    definition.final_servers = apps_test::fs_ids({12});
    auto made =
        std::make_unique<quorvel::App>(definition, nullptr, std::nullopt,
                                       quorvel::App::Services{apps_test::network_map({{12, 4}}), nullptr});
    made->set_static_fs(libquorvel::FinalServerID(12));
    made->enable();
    return made;
}

std::shared_ptr<Connection>
connection_of(quorvel::App* app, std::uint32_t pool_id, std::uint32_t process_id,
              std::optional<std::chrono::seconds> report_lifetime = std::nullopt) {
    // The pool id is also the number the connection goes by: pool 5 is logged as "Connection #5"
    // and pool 3 as "Closed connection 3". Without an app the target falls back to id 1, which is
    // enough for a rejected connection.
    libquorvel::CreateConnectionArgs args;
    args.target = libquorvel::AppID(app != nullptr ? app->id().value : 1);
    args.protocol = libquorvel::connection_protocol_tcp;
    args.tcp_routes = 1;
    return std::make_shared<Connection>(
        args, std::make_shared<proxy_test::InertRelayPool>(pool_id, quorvel::RelayPool::Uuid{}, 12), app,
        std::make_shared<quorvel::ProxyConnOwner>(process_id, u"game.exe"), false, false, report_lifetime);
}

// A library relay socket of the pool, never connected.
std::shared_ptr<libquorvel::BridgePoolSocket> relay_socket(const quorvel::ClientBase& base,
                                                           std::uint32_t pool) {
    // The pool number is what ties a socket to a connection: the reports case expects a socket of
    // pool 5 in the end report of connection 5, and one of pool 6 left out.
    return std::make_shared<libquorvel::BridgePoolSocket>(base.io_context(), libquorvel::BridgePoolID(pool),
                                                          libquorvel::BridgeProtocol::udp,
                                                          libquorvel::Route{}, nullptr);
}

// One call of the report sink. Holding the sockets by shared pointer keeps them alive, so the case
// can compare them by identity after the hooks have run.
struct Report {
    std::uint32_t connection = 0;
    bool is_end = false;
    std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>> sockets;
};

} // namespace

class ConnectionEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { captured = client_test::CapturedLog::install(); }

    // Two connections of one process share a count. The "first" signal belongs to the step from 0
    // to 1 and the "last" signal to the step from 1 to 0, while created and closed are emitted for
    // each connection.
    void processCountsFollowTheConnections() {
        Harness harness;
        harness.fixture.storage->general.display_notifications.set(true);
        QVERIFY(harness.app.startProxy());
        auto app = game_app();
        QSignalSpy first(&harness.app, &QuorvelApp::first_app_connection_created);
        QSignalSpy last(&harness.app, &QuorvelApp::last_app_connection_closed);
        QSignalSpy created(&harness.app, &QuorvelApp::connection_created);
        QSignalSpy closed(&harness.app, &QuorvelApp::connection_closed);
        const auto one = connection_of(app.get(), 1, 4242);
        const auto two = connection_of(app.get(), 2, 4242);
        harness.server().created_handler(one);
        harness.server().created_handler(two);
        harness.fixture.settle();
        QCOMPARE(harness.app.connections(), (std::vector{one, two}));
        QCOMPARE(created.count(), 2);
        QCOMPARE(first.count(), 1);
        QCOMPARE(harness.app.processConnectionCount(4242), 2);
        QCOMPARE(harness.app.totalConnections(), std::int64_t{2});
        QCOMPARE(app->active_connections(), 2u);
        // One notice for two connections: it comes with the first connection of the process, not
        // with each. The title is empty and the message carries the app's name and the process id.
        QCOMPARE(harness.notifications,
                 (QList<QStringList>{{QString(), QStringLiteral("Running: Game 42 (4242)"), "info"}}));
        QVERIFY(harness.app.recentApps()->enabledApps().contains(app.get()));

        // The library's close leaves the list only a second later.
        harness.server().closed_handler(one);
        harness.fixture.settle();
        QCOMPARE(harness.app.connections().size(), std::size_t{2});
        // The return value shows that exactly one one-second timer was pending, the one the close
        // of `one` started. Until it runs, the connection is still listed.
        QCOMPARE(harness.run_timers(1000ms), 1);
        QCOMPARE(harness.app.connections(), std::vector{two});
        QVERIFY(one->closed_at.has_value());
        // The process still holds `two`, so its count went from 2 to 1 and the last-connection
        // signal has to wait.
        QCOMPARE(last.count(), 0);
        harness.close(two);
        QCOMPARE(last.count(), 1);
        QCOMPARE(last.front().front().value<std::uint32_t>(), 4242u);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(harness.app.processConnectionCount(4242), 0);
        QCOMPARE(app->active_connections(), 0u);

        // A close reported after the stop has emptied the list changes nothing more.
        const auto three = connection_of(app.get(), 3, 4242);
        harness.server().created_handler(three);
        harness.fixture.settle();
        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);
        harness.app.stopProxy();
        QTRY_COMPARE(stopped.count(), 1);
        // The stop itself closes what is still listed: connection three has already been counted
        // out here, before the library reports its close.
        QCOMPARE(last.count(), 2);
        QCOMPARE(first.count(), 2);
        harness.close(three);
        // The late close finds no entry and ends in a warning. If it were counted again, `last`
        // and `closed` would rise and the process count would fall below zero.
        QCOMPARE(count_of(LogLevel::warning, "[Connections] Closed connection 3 not found"), std::size_t{1});
        QCOMPARE(last.count(), 2);
        QCOMPARE(closed.count(), 3);
        QCOMPARE(harness.app.processConnectionCount(4242), 0);
    }

    // The service names the apps: a name that holds markers of its own stays as it is.
    void runningNoticeShowsTheNameAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Game 42");
        // This catches filling the text with two QString::arg calls in a row. The first would
        // insert the name, and the second would then put the process id into the name's own %2 as
        // well, giving "Game 4242 Deluxe (4242)".
        QTest::newRow("second marker") << QStringLiteral("Game %2 Deluxe");
        // With chained arg calls the process id would go to the lowest marker left, the %1 inside
        // the name, giving "4242 vs %2 (%2)".
        QTest::newRow("both markers") << QStringLiteral("%1 vs %2");
    }
    void runningNoticeShowsTheNameAsItIs() {
        QFETCH(QString, name);
        Harness harness;
        harness.fixture.storage->general.display_notifications.set(true);
        QVERIFY(harness.app.startProxy());
        auto app = game_app(42, name);
        harness.server().created_handler(connection_of(app.get(), 1, 4242));
        harness.fixture.settle();
        // The expected text is joined with plus signs, so no marker in the name is touched on this
        // side of the comparison.
        QCOMPARE(harness.notifications,
                 (QList<QStringList>{{QString(), "Running: " + name + " (4242)", "info"}}));
    }

    void reports_data() {
        QTest::addColumn<bool>("debug_report");
        QTest::addColumn<bool>("event_service");
        QTest::addColumn<int>("lifetime"); // 0: none of the rule's
        QTest::addColumn<int>("expected_lifetime");
        QTest::addColumn<bool>("closes_early");
        // With no flag, no lifetime of the rule and a sink present, the wait is 60 seconds. The
        // connection is closing by the time the timer runs, so neither a start nor an end report
        // is sent.
        QTest::newRow("closes before its lifetime") << false << true << 0 << 60 << true;
        QTest::newRow("the rule's lifetime") << false << true << 30 << 30 << false;
        // The flag's 10 seconds replace the rule's 30, though the connection carries its own
        // lifetime.
        QTest::newRow("debug-report wins over the rule") << true << true << 30 << 10 << false;
        // A missing sink also brings the wait down to 10 seconds, here without the flag.
        QTest::newRow("no event service") << true << false << 0 << 10 << false;
    }

    void reports() {
        QFETCH(bool, debug_report);
        QFETCH(bool, event_service);
        QFETCH(int, lifetime);
        QFETCH(int, expected_lifetime);
        QFETCH(bool, closes_early);
        std::vector<std::string> words{"--skip-update"};
        if (debug_report) {
            words.emplace_back("--debug-report");
        }
        Harness harness(words);
        std::vector<Report> reports;
        if (event_service) {
            // Leaving the sink unset is how a row plays the missing event service; nothing else
            // differs.
            harness.app.setConnectionReportSink(
                [&](const auto& connection, bool is_end, const auto& sockets) {
                    reports.push_back({connection->id, is_end, sockets});
                });
        }
        QVERIFY(harness.app.startProxy());
        auto app = game_app();
        // Zero in the table becomes an empty optional, so the application picks its own lifetime.
        // Passing zero seconds on would mean something else: a lifetime that has already passed.
        const auto connection = connection_of(
            app.get(), 5, 77, lifetime > 0 ? std::optional(std::chrono::seconds(lifetime)) : std::nullopt);
        harness.server().created_handler(connection);
        harness.fixture.settle();
        QCOMPARE(count_of(LogLevel::debug, "[Connection #5] Required lifetime to send report is " +
                                               std::to_string(expected_lifetime) + " seconds"),
                 std::size_t{1});

        // Two relay sockets of the pool, one of them closed before the connection is.
        auto live = relay_socket(*harness.base, 5);
        auto gone = relay_socket(*harness.base, 5);
        auto other_pool = relay_socket(*harness.base, 6);
        // Of the three, only `live` may show up in the end report: `gone` is closed before it, and
        // `other_pool` belongs to pool 6 while the connection is in pool 5.
        for (const auto& socket : {live, gone, other_pool}) {
            libquorvel::BridgePoolSocketStartupInfo info;
            info.socket = socket;
            harness.server().socket_created_handler(info);
        }
        harness.server().socket_closed_handler(gone);
        harness.fixture.settle();

        if (closes_early) {
            // Set after the timer was started and before it runs, so the check has to be made when
            // the timer fires.
            connection->closing = true;
        }
        // Finding one timer under this delay shows that the lifetime written to the log is also
        // the one that was scheduled.
        QCOMPARE(harness.run_timers(std::chrono::seconds(expected_lifetime)), 1);
        // The flag means that a start report went out, not that the timer ran: without an event
        // service the timer fires and the flag stays false.
        QCOMPARE(connection->start_reported, event_service && !closes_early);
        harness.server().close_initiated_handler(connection);
        harness.fixture.settle();

        if (!event_service) {
            QCOMPARE(count_of(LogLevel::error,
                              "Cannot send connection start report because event sender does not exist"),
                     std::size_t{1});
            // The end report is tied to start_reported. The failed start left that false, so
            // closing stays silent and only the start's error is in the log.
            QCOMPARE(count_containing("Cannot send connection end report"), std::size_t{0});
            // As the end report would find it with an event service: the start report was not sent.
            connection->start_reported = true;
            // With the flag forced on, the same hook gets as far as looking for the sink and logs
            // the end report's own error.
            harness.server().close_initiated_handler(connection);
            harness.fixture.settle();
            QCOMPARE(count_of(LogLevel::error,
                              "Cannot send connection end report because event sender does not exist"),
                     std::size_t{1});
            return;
        }
        if (closes_early) {
            // No start report means no end report either, although the close was announced above.
            QVERIFY(reports.empty());
            return;
        }
        QCOMPARE(reports.size(), std::size_t{2});
        QCOMPARE(reports[0].is_end, false);
        // `live` was already open when the start report went out, yet the list is empty: the
        // sockets go with the end report only.
        QVERIFY(reports[0].sockets.empty());
        QCOMPARE(reports[1].is_end, true);
        QCOMPARE(reports[1].sockets,
                 (std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>>{live}));
    }

    void rejections_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("notified");
        // This exact tag stands for an offline final server: it ends in a log warning and the user
        // sees nothing. Other reasons are shown to the user word for word.
        QTest::newRow("final server offline") << "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}" << false;
        QTest::newRow("refused") << "Refused" << true;
        // The comparison with the tag is case-sensitive, so the same letters in lower case count
        // as an ordinary reason and are shown.
        QTest::newRow("the tag in lower case is a reason")
            << "{dea74309-7a32-4eaa-b3cb-1fc1883c0c30}" << true;
    }

    void rejections() {
        QFETCH(QString, reason);
        QFETCH(bool, notified);
        Harness harness;
        QVERIFY(harness.app.startProxy());
        // The hook takes a bare character pointer. The named string keeps those characters valid
        // until the case ends, past the settle below.
        const std::string text = reason.toStdString();
        harness.server().rejected_handler(connection_of(nullptr, 9, 1), text.c_str());
        harness.fixture.settle();
        QCOMPARE(count_of(LogLevel::warning, "BS notified that used FS is offline"),
                 std::size_t{notified ? 0u : 1u});
        if (notified) {
            QCOMPARE(harness.notifications, (QList<QStringList>{{"Connected rejected", reason, "error"}}));
        } else {
            QVERIFY(harness.notifications.isEmpty());
        }
    }

    void connectionStartedOncePerDay() {
        QByteArray stored;
        {
            // The inner scope ends the first application before the second is built. Only the text
            // copied into `stored` passes from one to the other, as it would between two runs.
            Harness harness;
            harness.app.onLoggedIn(QStringLiteral("session"));
            auto app = game_app(42);
            harness.app.connectAppSignals(app.get());
            // The clock moves an hour after each session, so the latest session began at `now`
            // minus one hour. The stored time checked at the end of this scope relies on that.
            const auto sessions = [&](int count, std::uint32_t community_server) {
                for (int i = 0; i < count; ++i) {
                    QVERIFY(app->start_session(libquorvel::CommunityServerID(community_server)));
                    app->stop_session();
                    harness.now += 1h;
                }
            };
            // Sessions at 0, 1 and 2 hours give a single event, and the clock is left at 3 hours.
            sessions(3, 0);
            const auto first = tracked(harness.app, "connection_started");
            QCOMPARE(first.size(), std::size_t{1});
            QCOMPARE(first[0].value("app_id").toString(), QStringLiteral("42"));
            QCOMPARE(first[0].value("app_name").toString(), QStringLiteral("Game 42"));
            QVERIFY(first[0].contains("app_category"));
            // Community server 0 means none, so the property is left out instead of being sent as
            // "0".
            QVERIFY(!first[0].contains("community_server_id"));
            QCOMPARE(count_of(LogLevel::debug, "Send connection_started event for app #42 - Game 42"),
                     std::size_t{1});
            // From 3 hours to exactly 24 after the event that was sent. A second event is
            // expected, so a full day is enough and need not be exceeded.
            harness.now += 21h;
            sessions(1, 9);
            const auto both = tracked(harness.app, "connection_started");
            QCOMPARE(both.size(), std::size_t{2});
            QCOMPARE(both[1].value("community_server_id").toString(), QStringLiteral("9"));
            stored = harness.fixture.storage->state.last_connection_started_events.get().toString().toUtf8();
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>((harness.now - 1h).time_since_epoch())
                    .count();
            // The new time replaces the app's old one, so there is still one pair. It holds the
            // start plus 86400 seconds: [[42,1800086400]].
            QCOMPARE(stored, QStringLiteral("[[42,%1]]").arg(seconds).toUtf8());
        }
        // Another run reads the time back: within the day nothing is sent.
        Harness harness;
        harness.app.onLoggedIn(QStringLiteral("session"));
        // A new harness begins at the same fixed start, so 25 hours on is 1800090000, one hour
        // after the stored time.
        harness.now += 25h;
        harness.fixture.storage->state.last_connection_started_events.set(QString::fromUtf8(stored));
        // The stored text is set after the login, so it has to be loaded explicitly before the
        // session starts.
        harness.app.loadConnectionStartedEvents();
        auto app = game_app(42);
        harness.app.connectAppSignals(app.get());
        QVERIFY(app->start_session(libquorvel::CommunityServerID(0)));
        QVERIFY(tracked(harness.app, "connection_started").empty());
    }

    void storedTimesSkipWhatIsNotValid_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("remembered"); // app ids sent within the day
        QTest::newRow("not JSON") << "[[1," << QList<int>{};
        QTest::newRow("not an array") << "{\"1\": 5}" << QList<int>{};
        // An app id or a time of zero or below drops that pair alone; the valid pair for app 4 at
        // the end is still read.
        QTest::newRow("non-positive pairs")
            << "[[0,1799990000],[1,0],[2,-5],[-3,1799990000],[4,1799990000]]" << QList<int>{4};
        // A number, a string and a one-element array are skipped one by one, and the pair after
        // them still counts.
        QTest::newRow("elements that are not pairs") << "[5,\"x\",[6],[7,1799990000]]" << QList<int>{7};
        // If the second pair won, app 8 would have been sent last at second 1, long before the
        // day, and a new event would go out.
        QTest::newRow("the first pair of an app wins") << "[[8,1799990000],[8,1]]" << QList<int>{8};
        // The id is 2 to the power of 32 plus 42. Cut to 32 bits it would become 42 and silence
        // that app, which is why 42 is among the ids tried below.
        QTest::newRow("an id beyond 32 bits") << "[[4294967338,1799990000]]" << QList<int>{};
        // The largest signed 64-bit number. It fits as a count of seconds, but overflows when
        // converted to the finer ticks of the system clock.
        QTest::newRow("seconds beyond the clock") << "[[9,9223372036854775807]]" << QList<int>{};
    }

    void storedTimesSkipWhatIsNotValid() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, remembered);
        Harness harness;
        harness.app.onLoggedIn(QStringLiteral("session"));
        harness.fixture.storage->state.last_connection_started_events.set(stored);
        harness.app.loadConnectionStartedEvents();
        for (const int id : {4, 7, 8, 42}) {
            auto app = game_app(static_cast<std::uint32_t>(id));
            harness.app.connectAppSignals(app.get());
            QVERIFY(app->start_session(libquorvel::CommunityServerID(0)));
            const auto started = tracked(harness.app, "connection_started");
            // The queue still holds the events of the apps tried earlier in the loop, so the count
            // has to be narrowed to this id.
            const auto sent = static_cast<std::size_t>(
                std::count_if(started.begin(), started.end(), [id](const auto& props) {
                    return props.value("app_id").toString() == QString::number(id);
                }));
            QCOMPARE(sent, std::size_t{remembered.contains(id) ? 0u : 1u});
        }
    }

    void relaySockets() {
        Harness harness;
        QVERIFY(harness.app.startProxy());
        std::vector<std::shared_ptr<quorvel::Socket>> created;
        std::vector<std::shared_ptr<quorvel::Socket>> closed;
        QObject::connect(&harness.app, &QuorvelApp::socket_created, &harness.receiver,
                         [&](const auto& socket) { created.push_back(socket); });
        QObject::connect(&harness.app, &QuorvelApp::socket_closed, &harness.receiver,
                         [&](const auto& socket) { closed.push_back(socket); });
        auto socket = relay_socket(*harness.base, 31);
        libquorvel::BridgePoolSocketStartupInfo info;
        info.socket = socket;
        harness.server().socket_created_handler(info);
        harness.fixture.settle();
        QCOMPARE(created.size(), std::size_t{1});
        QCOMPARE(harness.app.bridgePoolSockets(31), created);
        // Holding the application's record here lets the case look at it after the socket has left
        // the pool's list.
        const auto record = created.front();

        // Round-trip times are kept in 16 bits and capped: 70000 counts as 65535 in the maximum
        // and in the sum. Plain truncation would have made it 4464.
        for (const libquorvel::Ping ping : {50u, 20u, 70000u, 65535u}) {
            harness.server().socket_rtt_handler(socket, ping);
        }
        harness.fixture.settle();
        QCOMPARE(record->last_rtt, std::optional<std::uint16_t>(65535));
        QCOMPARE(record->rtt_min, 20);
        QCOMPARE(record->rtt_max, 65535);
        QCOMPARE(record->rtt_count, std::uint64_t{4});
        QCOMPARE(record->rtt_total, std::uint64_t{50 + 20 + 65535 + 65535});
        // A long session's sum goes past 32 bits without wrapping.
        record->rtt_total = 0xFFFFFF00u;
        harness.server().socket_rtt_handler(socket, 1000);
        harness.fixture.settle();
        // 4294967040 plus 1000 is 4294968040; in 32 bits it would have wrapped to 744. The cast on
        // the left keeps the expected sum in 64 bits too.
        QCOMPARE(record->rtt_total, std::uint64_t{0xFFFFFF00u} + 1000);

        // Closed, then deleted: one signal. Reports about a socket not held change nothing.
        harness.server().socket_closed_handler(socket);
        harness.server().socket_deleted_handler(socket.get());
        harness.server().socket_rtt_handler(socket, 5);
        harness.fixture.settle();
        QCOMPARE(closed, created);
        QVERIFY(record->closed);
        QVERIFY(!record->rtt_series);
        // Five are the four of the loop and the 1000 above. The 5 ms report came after the close
        // and was not added.
        QCOMPARE(record->rtt_count, std::uint64_t{5});
        QVERIFY(harness.app.bridgePoolSockets(31).empty());

        // A socket the library drops without a close report leaves with its deletion.
        auto dropped = relay_socket(*harness.base, 32);
        info.socket = dropped;
        harness.server().socket_created_handler(info);
        // `info` still shares ownership of the socket. Unless it lets go, the reset of `dropped`
        // below would not destroy anything and no deletion would follow.
        info.socket.reset();
        harness.fixture.settle();
        // Taken while the socket still exists, and used afterwards only as a value to compare,
        // never to reach the object.
        const void* address = dropped.get();
        // Giving up the last reference is what brings the deletion report here, with no hook
        // called by hand. It also shows that the application does not keep the library's socket
        // alive.
        dropped.reset();
        harness.fixture.settle();
        QCOMPARE(closed.size(), std::size_t{2});
        QCOMPARE(closed.back()->address, address);
    }

    // The switch of an app while the flow-filter engine runs on the simulated driver.
    void switchingAnAppOn() {
        Harness harness;
        // Replaces the method the harness chose; it has to be set before startProxy.
        harness.fixture.storage->packet_redirection.method2.set(QStringLiteral("nfsdk"));
        auto tables = std::make_shared<platform::FakeConnectionTables>();
        constexpr std::uint32_t game_pid = 100;
        quorvel::TrafficShaper shaper;
        auto game = capture_test::make_app({.id = 1,
                                            .executables = {u"game.exe"},
                                            .rules = {capture_test::rule(quorvel::ProxyRule::Type::proxify)},
                                            .enabled = false});
        auto no_choice = capture_test::make_app({.id = 2, .executables = {u"other.exe"}, .enabled = false});
        // Takes away the final-server choice, which is what makes the later enable() refuse.
        no_choice->reset_settings();
        harness.app.setProxyFactories(
            [&](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                auto environment = capture_test::environment({game.get(), no_choice.get()});
                environment.traffic_shaper = &shaper;
                environment.connection_tables = tables;
                // The simulated driver gives process 100 a path ending in game.exe, the executable
                // named by the first app, so the table row added below belongs to that app.
                environment.flow_driver = [] {
                    auto driver = std::make_shared<platform::SimFlowDriver>();
                    driver->set_process_path(game_pid, u"C:\\Games\\game.exe");
                    return driver;
                };
                return std::make_shared<quorvel::WinpkFilterThread>(static_cast<int>(mode), std::move(table),
                                                                    std::move(environment));
            },
            [&](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                // Appending to the harness's list keeps server() working and lets the destructor
                // stop this server.
                harness.servers.push_back(
                    std::make_shared<LocalServer>(mode, std::move(table), harness.base, nullptr));
                return harness.servers.back();
            });
        QVERIFY(harness.app.startProxy());
        for (auto* app : {game.get(), no_choice.get()}) {
            harness.app.connectAppSignals(app);
            harness.app.recentApps()->add(app);
        }
        QVERIFY(harness.app.recentApps()->disabledApps().contains(game.get()));
        platform::SocketRow row;
        row.local_address = boost::asio::ip::make_address("192.0.2.10");
        row.local_port = 40002;
        row.remote_address = boost::asio::ip::make_address("45.10.1.1");
        row.remote_port = 3074;
        // A connection the game opened before its app is switched on. The switch is expected to
        // close it through the same fake table, which the case shares with the engine.
        tables->add(platform::Transport::tcp, row, game_pid);
        QSignalSpy recent(harness.app.recentApps(), &quorvel::RecentApps::changed);
        captured->clear();

        game->enable();
        // The second call changes nothing: the recent list, the closed connections and the status
        // line below are each counted once.
        game->enable();
        QCOMPARE(harness.app.recentApps()->enabledApps(), QList<quorvel::App*>{game.get()});
        QCOMPARE(recent.count(), 1);
        QCOMPARE(tables->closed().size(), std::size_t{1});
        QCOMPARE(tables->closed().front().local_port, std::uint16_t{40002});
        QCOMPARE(count_containing("[proxy] APP status changed: App 1, enabled=1"), std::size_t{1});

        // Without a final-server choice the app stays off and nothing follows.
        no_choice->enable();
        QCOMPARE(count_containing("[App #2] Will not be enabled because FS is undefined"), std::size_t{1});
        QCOMPARE(recent.count(), 1);
        QCOMPARE(count_containing("APP status changed: App 2"), std::size_t{0});

        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);
        // The engine has pointers to the shaper and the apps, locals declared after the harness
        // and so destroyed before it. The proxy has to be stopped while they still exist.
        harness.app.stopProxy();
        QTRY_COMPARE(stopped.count(), 1);
    }

    // The apps model's row follows a switch; the registry's warnings reach the views.
    void theRegistrysAppsAndWarnings() {
        Harness harness;
        auto* errors = quorvel::ErrorInterface::instance();
        QSignalSpy removed(errors, &quorvel::ErrorInterface::displayFsRemoved);
        QSignalSpy asia(errors, &quorvel::ErrorInterface::displayAsiaAutomaticFSDialog);
        QSignalSpy community(errors, &quorvel::ErrorInterface::displayCustomServerRemoved);

        // The session start's registry, loaded with stored choices: two apps left on automatic
        // Asia, and one whose stored final server the service no longer offers.
        QSignalSpy loaded(&harness.app, &QuorvelApp::appsLoaded);
        harness.app.setRemoteConfigSource([](quorvel::RemoteConfig&) {});
        {
            // The table must exist before the writer saves into it. The inner scope releases the
            // query and its connection as soon as that is done.
            auto connection = harness.fixture.storage->connection();
            QSqlQuery query(connection.database());
            QVERIFY(query.exec(
                QStringLiteral("CREATE TABLE apps (id INTEGER, property_name TEXT, property_value TEXT)")));
        }
        // A second registry, used only to write the stored choices. The application's own registry
        // reads them when the session starts.
        quorvel::AppsRegistry writer(nullptr, harness.fixture.storage, nullptr);
        for (const std::uint32_t id : {1u, 3u}) {
            writer.save_app_property(libquorvel::AppID(id), "automatic_fs", true);
            writer.save_app_property(libquorvel::AppID(id), "automatic_fs_continent", QStringLiteral("AS"));
        }
        writer.save_app_property(libquorvel::AppID(2), "enabled", true);
        writer.save_app_property(libquorvel::AppID(2), "automatic_fs", false);
        // App 2 is set to a fixed server whose alias is not among those offered below, where only
        // "fs7" exists. Its name and country are stored too, and the warning has to take them from
        // here.
        writer.save_app_property(libquorvel::AppID(2), "fs_alias", QStringLiteral("gone1"));
        writer.save_app_property(libquorvel::AppID(2), "fs_name", QStringLiteral("Gone 1"));
        writer.save_app_property(libquorvel::AppID(2), "fs_country", QStringLiteral("NL"));
        auto data = QSharedPointer<quorvel::InitialData>::create();
        quorvel::InitialData::FinalServerEntry server;
        server.id = 7;
        server.name = QStringLiteral("FS 7");
        server.alias = "fs7";
        server.country_code = "DE";
        server.continent = 4;
        data->final_servers.append(server);
        for (const std::uint32_t id : {1u, 2u, 3u}) {
            auto definition = apps_test::definition(id);
            definition.final_servers = {libquorvel::FinalServerID(7)};
            data->apps.append(definition);
        }
        harness.app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(harness.app.startNetworkMap(data));
        // The apps are loaded some time after startNetworkMap returns, so the checks below wait
        // for the signal.
        QTRY_COMPARE(loaded.count(), 1);

        QCOMPARE(count_of(LogLevel::info,
                          "Detected at least one app configured in automatic FS mode with Asia continent"),
                 std::size_t{1});
        // Apps 1 and 3 are both on automatic Asia, but there is one log line and one dialog for
        // the whole load, not one for each app.
        QCOMPARE(asia.count(), 1);
        QCOMPARE(count_of(LogLevel::info, "Region 'Gone 1' removed for app #2"), std::size_t{1});
        QCOMPARE(removed.count(), 1);
        // The arguments checked are the app id at position 0, the stored server name at 3 and the
        // stored country at 4.
        QCOMPARE(removed.front().at(0).toInt(), 2);
        QCOMPARE(removed.front().at(3).toString(), QStringLiteral("Gone 1"));
        QCOMPARE(removed.front().at(4).toString(), QStringLiteral("NL"));
        QCOMPARE(community.count(), 0);

        // The registry's apps are wired: a switch reaches the model's row.
        quorvel::App* app = harness.app.appsRegistry()->find_app(3);
        QVERIFY(app != nullptr);
        quorvel::AppsModel* model = harness.app.appsModel();
        QSignalSpy rows(model, &QAbstractItemModel::dataChanged);
        harness.app.recentApps()->add(app);
        QVERIFY(harness.app.recentApps()->disabledApps().contains(app));
        app->enable();
        QCOMPARE(rows.count(), 1);
        // The first argument of dataChanged is the top-left index of the changed range, here the
        // row of app 3.
        const QModelIndex changed = rows.front().front().toModelIndex();
        QCOMPARE(model->data(changed, quorvel::AppsModel::Enabled).toBool(), true);
        QVERIFY(harness.app.recentApps()->enabledApps().contains(app));
        app->enable();
        // Enabling an app that is already on sends the model no second change.
        QCOMPARE(rows.count(), 1);
    }
};

int main(int argc, char** argv) {
    // Qt reads this variable when its GUI application object is created, so it is set before
    // anything else. The offscreen platform lets the cases run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ConnectionEventsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_connection_events.moc"

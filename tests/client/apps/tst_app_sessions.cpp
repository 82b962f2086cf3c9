/*
 * Tests how an App turns opened and closed connections into play sessions. The first connection
 * starts a segment, the last close pauses it, and a new connection within the pause resumes the
 * same session; otherwise it ends. Time comes from a clock the test moves by hand, while the end
 * of a pause arrives through the event loop. Ping statistics are folded into a record while a
 * segment runs, and that record goes to the save hook when the session stops.
 */
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/app.h"
#include "client/apps/rtt_statistics.h"
#include "tests/client/app/test_support.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using apps_test::definition;
using quorvel::App;
using quorvel::LastSessionRecord;
using quorvel::LogLevel;
using quorvel::PingStats;
using namespace std::chrono_literals;

namespace {

// Id 0 stands for a connection without a community server.
const libquorvel::CommunityServerID no_cs(0);

// An app whose clock only moves when the test moves it, and whose finished sessions are kept.
struct SessionFixture {
    // Read by the clock hook; adding to it is how a test lets time pass.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    // Filled by the save hook, one record for each stored session.
    std::vector<LastSessionRecord> saved;
    // Declared last so that it is destroyed first, while the clock and the list its hooks refer to
    // still exist.
    std::unique_ptr<App> app;

    // The hooks capture this, so a fixture must stay where it was built and not be copied or
    // moved. The default pause of 20 s is far longer than a test runs, so a paused session does
    // not end by itself.
    explicit SessionFixture(std::chrono::milliseconds pause = 20s, bool switched_on = true) {
        App::Services services;
        services.clock = [this] { return now; };
        services.save_last_session = [this](const LastSessionRecord& record) { saved.push_back(record); };
        services.session_pause = pause;
        app = std::make_unique<App>(definition(42), nullptr, std::nullopt, std::move(services));
        if (switched_on) {
            switch_on();
        }
    }

    void switch_on() {
        // The choice comes first because enable() refuses an app whose final server is undefined.
        app->set_dynamic_fs_continent(4);
        app->enable();
    }
};

// All four are plain integers, so a swapped order compiles: minimum, average, maximum, jitter.
PingStats stats(std::int32_t min, std::int32_t average, std::int32_t max, std::int32_t jitter) {
    PingStats result;
    result.min = min;
    result.average = average;
    result.max = max;
    result.jitter = jitter;
    return result;
}

} // namespace

class AppSessionsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Keeps the debug lines that begin with the session prefix, in the order logged. Other debug
    // lines, such as the one about active connections, would upset the exact comparisons.
    std::vector<std::string> session_lines() const {
        std::vector<std::string> lines;
        for (const auto& text : log->texts(LogLevel::debug)) {
            if (text.rfind("[App session]", 0) == 0) {
                lines.push_back(text);
            }
        }
        return lines;
    }

private slots:
    // Runs once before the tests, so that the spies can store the app's own argument types in a
    // QVariant.
    void initTestCase() { quorvel::register_app_metatypes(); }
    void init() { log->clear(); }

    void resumesWithinThePause() {
        SessionFixture fixture;
        App& app = *fixture.app;
        QSignalSpy started(&app, &App::session_started);
        QSignalSpy stopped(&app, &App::session_stopped);

        app.on_connection_opened(no_cs);
        fixture.now += 4s;
        app.on_connection_closed();
        // While paused the counted seconds stay readable, but no segment runs, so there is no
        // start time.
        QCOMPARE(app.session_duration(), 4);
        QVERIFY(!app.session_start_time());
        fixture.now += 10s;
        // Comes 10 s into a pause of 20 s, and through another community server; the session is
        // resumed all the same.
        app.on_connection_opened(libquorvel::CommunityServerID(7));
        fixture.now += 3s;

        // A resume emits session_started again with the start of the new segment. Listeners cannot
        // take each emission for a new session.
        QCOMPARE(started.count(), 2);
        QCOMPARE(started.at(1).at(0).value<std::chrono::steady_clock::time_point>(),
                 *app.session_start_time());
        QCOMPARE(started.at(1).at(1).value<libquorvel::CommunityServerID>(),
                 libquorvel::CommunityServerID(7));
        QCOMPARE(stopped.count(), 0);
        // The paused 10 s do not count.
        QCOMPARE(app.session_duration(), 7);
        QCOMPARE(session_lines(), (std::vector<std::string>{"[App session] start: Game 42 (#42)",
                                                            "[App session] pause: Game 42 (#42)",
                                                            "[App session] resume: Game 42 (#42)"}));
    }

    void endsWhenThePauseLasts() {
        // A pause of 1 ms lets the end arrive quickly in real time.
        SessionFixture fixture(1ms);
        App& app = *fixture.app;
        QSignalSpy stopped(&app, &App::session_stopped);

        app.on_connection_opened(no_cs);
        // Without statistics there would be no record to save; see
        // stopWithoutStatisticsStoresNothing.
        app.update_last_session(stats(30, 40, 50, 5), nullptr);
        // 7.9 s are cut to 7, not rounded to 8. The 20 s added after the close do not count
        // either.
        fixture.now += 7s + 900ms;
        app.on_connection_closed();
        fixture.now += 20s;
        // Spins the event loop until the pause runs out. The wait after it, ten times the pause,
        // would reveal a second stop.
        QTRY_COMPARE(stopped.count(), 1);
        QTest::qWait(10);
        QCOMPARE(stopped.count(), 1);

        QCOMPARE(fixture.saved.size(), std::size_t(1));
        const auto& record = fixture.saved.front();
        QCOMPARE(record.app_id, libquorvel::AppID(42));
        QCOMPARE(record.duration, 7);
        QCOMPARE(record.min_ping, 30);
        QCOMPARE(record.max_ping, 50);
        // Stopping clears the record and the duration, so nothing leaks into the next session.
        QVERIFY(!app.last_session());
        QCOMPARE(app.session_duration(), 0);
        QCOMPARE(session_lines().back(), std::string("[App session] stop: Game 42 (#42) - duration: 7 sec"));
        // The next connection starts a new session from nothing.
        app.on_connection_opened(no_cs);
        QCOMPARE(session_lines().back(), std::string("[App session] start: Game 42 (#42)"));
        QCOMPARE(app.session_duration(), 0);
    }

    void segmentsCountWholeSeconds() {
        SessionFixture fixture;
        App& app = *fixture.app;
        app.on_connection_opened(no_cs);
        fixture.now += 2900ms;
        app.on_connection_closed();
        QCOMPARE(app.session_duration(), 2);
        app.on_connection_opened(no_cs);
        fixture.now += 2900ms;
        // Each segment is cut to whole seconds on its own: 2.9 s twice gives 2 + 2 = 4, although
        // 5.8 s have passed.
        QCOMPARE(app.session_duration(), 4);
    }

    void onlyTheFirstAndLastConnectionsCount() {
        SessionFixture fixture;
        App& app = *fixture.app;
        QSignalSpy started(&app, &App::session_started);
        app.on_connection_closed(); // without an open: ignored
        // The count is unsigned, so a close without an open must not take it below 0, where it
        // would wrap.
        QCOMPARE(app.active_connections(), 0u);
        app.on_connection_opened(no_cs);
        app.on_connection_opened(no_cs);
        app.on_connection_closed();
        // One of the two connections is still open, so the segment goes on.
        QVERIFY(app.session_start_time());
        app.on_connection_closed();
        QVERIFY(!app.session_start_time());
        QCOMPARE(started.count(), 1);
        QCOMPARE(log->texts(LogLevel::debug).back(), std::string("App 42: no more active connections"));
    }

    void switchingOffStopsAtOnce() {
        SessionFixture fixture;
        App& app = *fixture.app;
        QSignalSpy stopped(&app, &App::session_stopped);
        app.on_connection_opened(no_cs);
        app.update_last_session(stats(20, 25, 30, 2), nullptr);
        fixture.now += 5s;
        // Disabling ends the session directly, without the pause that follows a last close.
        app.disable();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(fixture.saved.size(), std::size_t(1));
        QCOMPARE(fixture.saved.front().duration, 5);
        // Connections stay counted; a stop is not a close.
        QCOMPARE(app.active_connections(), 1u);
    }

    void stopWithoutStatisticsStoresNothing() {
        SessionFixture fixture;
        App& app = *fixture.app;
        app.on_connection_opened(no_cs);
        fixture.now += 5s;
        app.stop_session();
        QVERIFY(fixture.saved.empty());
        // The logged duration is 0 as well, although the clock moved by 5 s.
        QCOMPARE(session_lines().back(), std::string("[App session] stop: Game 42 (#42) - duration: 0 sec"));
    }

    void noSessionWhileOffOrWithoutChoice() {
        SessionFixture fixture(20s, false);
        App& app = *fixture.app;
        // Neither a choice nor the switch is in place; the steps below add them one by one.
        QVERIFY(!app.start_session(no_cs));
        app.set_dynamic_fs_continent(4);
        QVERIFY(!app.start_session(no_cs)); // still off
        app.enable();
        QVERIFY(app.start_session(no_cs));
        QVERIFY(!app.start_session(no_cs)); // a segment runs
    }

    // A connection opened while the app was off must not keep the session from starting later.
    void connectionOpenedWhileOffDoesNotBlockTheSession() {
        SessionFixture fixture(20s, false);
        App& app = *fixture.app;
        QSignalSpy started(&app, &App::session_started);
        app.on_connection_opened(no_cs);
        QCOMPARE(started.count(), 0);
        fixture.switch_on();
        // The count goes from 1 to 2 here. The start therefore has to depend on whether a segment
        // runs, not on this being the first connection.
        app.on_connection_opened(no_cs);
        QCOMPARE(started.count(), 1);
        QCOMPARE(app.active_connections(), 2u);
        // A third connection joins the running segment.
        app.on_connection_opened(no_cs);
        QCOMPARE(started.count(), 1);
    }

    void foldsStatistics() {
        SessionFixture fixture;
        App& app = *fixture.app;
        app.update_last_session(stats(35, 40, 60, 3), nullptr); // no segment yet
        QVERIFY(!app.last_session());
        app.on_connection_opened(no_cs);
        app.update_last_session(stats(10, 10, 0, 1), nullptr); // no maximum: nothing
        QVERIFY(!app.last_session());

        app.update_last_session(stats(35, 40, 60, 3), nullptr);
        QCOMPARE(app.last_session()->min_ping, 35);
        // A minimum of 0 is taken over, but the next value replaces it although it is larger: the
        // minimum goes 35, 0, 20.
        app.update_last_session(stats(0, 50, 80, 5), nullptr);
        QCOMPARE(app.last_session()->min_ping, 0);
        app.update_last_session(stats(20, 30, 40, 7), nullptr);
        QCOMPARE(app.last_session()->min_ping, 20);

        const auto& record = *app.last_session();
        QCOMPARE(record.max_ping, 80);
        // The two calls ignored above are not counted. The sums are 40 + 50 + 30 = 120 and, for
        // jitter, 3 + 5 + 7 = 15.
        QCOMPARE(record.average_ping.count, std::uint64_t(3));
        QCOMPARE(record.average_ping.sum, 120);
        QCOMPARE(record.jitter.count, std::uint64_t(3));
        QCOMPARE(record.jitter.sum, 15);
        QVERIFY(record.connection_id.isEmpty());
    }

    void destroyingTheAppEndsNothing() {
        SessionFixture fixture;
        fixture.app->on_connection_opened(no_cs);
        fixture.app->update_last_session(stats(1, 2, 3, 4), nullptr);
        QSignalSpy stopped(fixture.app.get(), &App::session_stopped);
        // A segment is running and has statistics, so a stop would both signal and save.
        // Destruction does neither.
        fixture.app.reset();
        QCOMPARE(stopped.count(), 0);
        QVERIFY(fixture.saved.empty());
    }
};

// The event loop of a QCoreApplication is enough for the pause to run out.
QTEST_GUILESS_MAIN(AppSessionsTest)
#include "tst_app_sessions.moc"

/*
 * Drives the scanner, which runs the chosen diagnostics one after another and stores a report of
 * them. One test scans with the real diagnostics against local services; the rest use scripted
 * ones that end when told to, with a clock moved by hand. The Scan fixture supplies the scanner's
 * environment and notes what was made, what started and which signals came, so a test sets the
 * order by calling pass(), fail() or stop() and then compares. Tests of the stored history reopen
 * the database after the scanner is gone and read it with a new one.
 */
#include "client/diagnostics/diagnostic_test.h"
#include "client/diagnostics/dns_test.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/login/account.h"
#include "client/storage/disk_storage.h"
#include "testing/dns_responder.h"
#include "tests/client/app/test_support.h"
#include "tests/client/diagnostics/icmp_private_network.h"
#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"
#include "tests/client/storage/storage_test_support.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DiagnosticTest;
using quorvel::ScannerController;
using Test = ScannerController::Test;
using State = quorvel::Speedtest::State;

namespace {

std::shared_ptr<client_test::CapturedLog> scanner_controller_captured_log;

// Whatever is not an array is printed as an object, so a missing or scalar value comes out as {}.
// That is how the entry of a failed test appears in the transcript.
std::string compact(const QJsonValue& value) {
    const QJsonDocument document =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// Runs until the scanner's test ends it: passes with a result of its own, fails with an error.
class ScriptedTest : public DiagnosticTest {
public:
    // Returns whatever pass() stored; before that it is an empty object.
    struct Outcome final : Result {
        QJsonObject json;
        [[nodiscard]] QJsonObject toJson() const override { return json; }
    };

    explicit ScriptedTest(QObject* parent) : DiagnosticTest(parent) {}

    bool started = false;
    // Has to be set before the test starts, because calling an empty std::function throws. The
    // factory in Scan sets it as soon as the test is made.
    std::function<void()> onStarted;
    Outcome outcome;

    // The JSON is stored before stop(), since ending the test is what makes the scanner read the
    // result. The other way round the entry would be empty.
    void pass(QJsonObject json) {
        outcome.json = std::move(json);
        stop();
    }
    // Only raises the error. It does not call stop() itself, so these tests also cover how an
    // error leads to the end of a test.
    void fail(const QString& text) { emit errorOccurred(text); }

protected:
    void onStart() override {
        started = true;
        onStarted();
    }
    // Points into this object, so the result lives no longer than the test does. Anyone who needs
    // it later has to copy its JSON.
    Result* result() override { return &outcome; }
};

// A speed test that moves through the states the scanner's test gives it.
class ScriptedSpeedtest : public quorvel::Speedtest {
public:
    explicit ScriptedSpeedtest(QObject* parent) : Speedtest(true, true, true, parent) {}

    bool started = false;
    Speedtest::Result outcome;

    // Lets the scanner's test choose the state sequence from outside, with no network work behind
    // it.
    void step(State state) { setState(state); }
    Result* result() override { return &outcome; }

protected:
    void onStart() override { started = true; }
    // Nothing was begun in onStart(), so there is nothing to cancel; stop() still goes through the
    // base class.
    void onStop() override {}
};

// A scanner on a settings database of its own, with scripted tests and clock.
struct Scan {
    // The callbacks below capture this, so a Scan must stay where it was built and outlive the
    // scanner that uses its environment. The tests declare it before the scanner for that reason.
    Scan() {
        environment.history = &store->internet_diagnostic.scanner_result;
        // The account and the time are read through callbacks, so changing the fields later is
        // enough for a scanner that already exists to see the new values.
        environment.account = [this] { return account; };
        environment.now = [this] { return clock; };
        // Gives a factory for one kind. Being made and being started are recorded separately,
        // because the scanner makes its tests well before it runs most of them.
        const auto scripted = [this](Test kind) {
            return [this, kind](QObject* parent) -> DiagnosticTest* {
                auto* test = new ScriptedTest(parent);
                test->onStarted = [this, kind] { started.push_back(kind); };
                made.push_back({kind, test});
                return test;
            };
        };
        // Designated initialisers must follow the order in which the members are declared, so a
        // new kind has to be put in its declared place.
        environment.tests = {
            .dns = scripted(Test::Dns),
            .ping = scripted(Test::Ping),
            .speedtest = [this](QObject* parent) -> quorvel::Speedtest* {
                // Kept under its own type as well, because test() below casts to ScriptedTest and
                // returns null for a speed test.
                speedtest = new ScriptedSpeedtest(parent);
                made.push_back({Test::Speedtest, speedtest});
                return speedtest;
            },
            .mtr = scripted(Test::Mtr),
        };
    }

    // The scripted test of a kind made last.
    ScriptedTest* test(Test kind) {
        // Searches from the back because a second scan adds another test of the same kind. The
        // result is null if none was made, or if the latest has been deleted and its QPointer
        // cleared.
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            if (it->first == kind) {
                return dynamic_cast<ScriptedTest*>(it->second.data());
            }
        }
        return nullptr;
    }

    // Every signal of the scanner, in order, as "<signal> <arguments>".
    std::vector<std::string> transcript;
    // Call it before start(), or the first signals are missed. All three signals go into one list,
    // so their order relative to each other can be checked as well as their contents.
    void record(ScannerController& scanner) {
        QObject::connect(&scanner, &ScannerController::testDone, [this](Test test, const QJsonObject& entry) {
            // Only the result is written here; durations are checked separately, through
            // durations().
            transcript.push_back("testDone " + ScannerController::testName(test).toStdString() + " " +
                                 compact(entry.value(QStringLiteral("result"))));
        });
        QObject::connect(&scanner, &ScannerController::finished, [this](const QJsonObject& report) {
            // The whole report is kept beside the short line, for tests that look at its members.
            reports.push_back(report);
            transcript.push_back("finished " +
                                 report.value(QStringLiteral("error")).toString().toStdString());
        });
        QObject::connect(&scanner, &ScannerController::errorOccurred, [this](Test test, const QString& text) {
            transcript.push_back("errorOccurred " + ScannerController::testName(test).toStdString() + " " +
                                 text.toStdString());
        });
    }

    // As the next run of the program opens it.
    void reopen() {
        // Reopening replaces what the history pointer led to, so the pointer has to be taken
        // again. Scanners made earlier must be gone by then, which the callers ensure with an
        // inner block.
        store.reopen();
        environment.history = &store->internet_diagnostic.scanner_result;
    }

    storage_test::OpenStore store;
    std::shared_ptr<const quorvel::Account> account;
    // The starting point is arbitrary: durations are differences between two readings, so the
    // tests only add to it.
    std::chrono::steady_clock::time_point clock{};
    // QPointer turns null when the scanner deletes a test, which lets a test wait for the deletion
    // and keeps test() from returning a dangling pointer.
    std::vector<std::pair<Test, QPointer<DiagnosticTest>>> made;
    // The scripted tests other than the speed test, as they started.
    std::vector<Test> started;
    // A plain pointer to the speed test made last. It is not cleared when that test is deleted, so
    // use it only while the scan's tests still exist or after another has been made.
    ScriptedSpeedtest* speedtest = nullptr;
    std::vector<QJsonObject> reports;
    ScannerController::Environment environment;
};

// A missing duration reads as -1, so it can't pass for a test that took no time. Order follows the
// report's entries.
std::vector<int> durations(const QJsonObject& report) {
    std::vector<int> result;
    for (const auto& entry : report.value(QStringLiteral("tests")).toArray()) {
        result.push_back(entry.toObject().value(QStringLiteral("duration")).toInt(-1));
    }
    return result;
}

} // namespace

class ScannerControllerTest : public QObject {
    Q_OBJECT

private slots:
    void realScanInAPrivateNetwork() {
        client_test::run_with_icmp_in_private_network([]() -> std::string {
            // Declared before the scan so that it keeps answering for the whole run, as does the
            // speed test service below.
            testing_support::DnsResponder dns(testing_support::DnsResponder::loopback_addresses(1, 2));
            client_test::HttpsDouble::trustTestCa();
            speedtest_test::Service speed({testing_support::SpeedtestService::TestServer{}});
            Scan scan;
            QJsonObject report;
            {
                // The lambdas use this constant without capturing it, which works because it is
                // constexpr and passed by value. At 1500 ms the ping test has about half a second
                // of cycles, as it sends none in its last second.
                constexpr int duration_ms = 1500;
                scan.environment.tests.dns = [](QObject* parent) -> DiagnosticTest* {
                    quorvel::DnsTest::Server service;
                    service.description = QStringLiteral("Local");
                    service.primary = QHostAddress(QStringLiteral("127.0.0.2"));
                    return new quorvel::DnsTest(
                        QStringLiteral("www.wikipedia.org"), duration_ms, {service},
                        [] {
                            return quorvel::SystemDnsServers{
                                std::pair{QStringLiteral("127.0.0.1"), QString()}};
                        },
                        parent);
                };
                scan.environment.tests.ping = [](QObject* parent) -> DiagnosticTest* {
                    return new quorvel::PingTest(QStringLiteral("127.0.0.1"), duration_ms, parent);
                };
                // Both directions and the latency under load, at a quarter of the real lengths.
                scan.environment.tests.speedtest = [&speed](QObject* parent) {
                    auto* test = new quorvel::Speedtest(true, true, true, parent);
                    test->setEndpoints(speed.endpoints());
                    test->setPhaseScale(0.25);
                    return test;
                };
                scan.environment.tests.mtr = [](QObject* parent) -> DiagnosticTest* {
                    return new quorvel::Mtr(QStringLiteral("127.0.0.1"), duration_ms, parent);
                };
                scan.environment.now = [] { return std::chrono::steady_clock::now(); };
                // Built after the factories and the time source were replaced, so that it works
                // with the real ones.
                ScannerController scanner(scan.environment);
                QSignalSpy finished(&scanner, &ScannerController::finished);
                if (!scanner.start(true, true, true, true)) {
                    return "not started";
                }
                // A generous limit, as four real tests run in a row. A failed scan ends the wait
                // too, and its error is noticed below.
                if (!QTest::qWaitFor([&] { return finished.count() == 1; }, 180000)) {
                    return "no report";
                }
                // Copied out of the spy, because both it and the scanner go at the end of this
                // block, before the database is reopened.
                report = finished.at(0).at(0).toJsonObject();
            }
            std::string failures;
            const QJsonArray entries = report.value(QStringLiteral("tests")).toArray();
            std::string names;
            // The names are joined in report order, each followed by a space, so a single
            // comparison finds a missing, extra or misplaced test.
            for (const auto& entry : entries) {
                const QJsonObject e = entry.toObject();
                names += e.value(QStringLiteral("test")).toString().toStdString() + " ";
                if (e.value(QStringLiteral("result")).toObject().isEmpty()) {
                    failures += "no result: " + compact(e) + "\n";
                }
            }
            if (names != "dns ping speedtest mtr " ||
                !report.value(QStringLiteral("error")).toString().isEmpty()) {
                failures += "report: " + compact(report) + "\n";
            }
            // One answered query to one system server is enough. If the report is short, at()
            // beyond the end gives an undefined value that reads as an empty object, so the
            // outcome is a failure text and not a crash.
            bool systemAnswered = false;
            for (const auto& server : entries.at(0)
                                          .toObject()
                                          .value(QStringLiteral("result"))
                                          .toObject()
                                          .value(QStringLiteral("servers"))
                                          .toArray()) {
                systemAnswered =
                    systemAnswered || (server.toObject().value(QStringLiteral("isSystemDns")).toBool() &&
                                       server.toObject().value(QStringLiteral("queriesSuccess")).toInt() > 0);
            }
            if (!systemAnswered) {
                failures += "the system's DNS server did not answer\n";
            }
            const QJsonObject speedtest = entries.at(2).toObject().value(QStringLiteral("result")).toObject();
            // A missing number reads as 0, so the comparison catches an absent speed as well as a
            // zero one.
            if (!(speedtest.value(QStringLiteral("downloadSpeed")).toDouble() > 0) ||
                !(speedtest.value(QStringLiteral("uploadSpeed")).toDouble() > 0) ||
                speedtest.value(QStringLiteral("downloadSamples")).toArray().isEmpty() ||
                speedtest.value(QStringLiteral("uploadSamples")).toArray().isEmpty() ||
                !speedtest.contains(QStringLiteral("bufferbloat"))) {
                failures += "speed test: " + compact(speedtest) + "\n";
            }
            // The last hop must be the target itself, which shows that the trace reached it and
            // did not just run out of time.
            const QJsonArray hops = entries.at(3)
                                        .toObject()
                                        .value(QStringLiteral("result"))
                                        .toObject()
                                        .value(QStringLiteral("hops"))
                                        .toArray();
            if (hops.isEmpty() ||
                hops.last().toObject().value(QStringLiteral("ip")).toString() != "127.0.0.1") {
                failures += "route: " + compact(hops) + "\n";
            }
            // A second scanner, as the next run of the program has, reads the report back.
            scan.reopen();
            const QJsonArray history = ScannerController(scan.environment).getHistory();
            // Compares the whole object, so a member that lost its value or changed type on the
            // way through the database would be noticed.
            if (history.size() != 1 || history.at(0).toObject() != report) {
                failures += "history: " + compact(history) + "\n";
            }
            return failures;
        });
    }

    // The log is shared by the whole process. It is installed once and emptied before each test
    // function, so comparisons of the full list see only that function's messages.
    void initTestCase() { scanner_controller_captured_log = client_test::CapturedLog::install(); }
    void init() { scanner_controller_captured_log->clear(); }

    // Each test's entry as it ends, its duration counted from the end of the one before, the
    // speed test's states forwarded when they change, and the report once the last has ended.
    void runsTheChosenTestsInOrder() {
        Scan scan;
        ScannerController scanner(scan.environment);
        scan.record(scanner);
        QSignalSpy current(&scanner, &ScannerController::currentTestChanged);
        QSignalSpy states(&scanner, &ScannerController::speedtestStateChanged);
        QVERIFY(scanner.start(true, true, true, true));
        QCOMPARE(scanner_controller_captured_log->texts(quorvel::LogLevel::debug),
                 std::vector<std::string>{"[Scanner] Start"});
        // Ping exists already but has not begun: start() makes all the chosen tests up front and
        // then runs them one at a time.
        QVERIFY(!scan.test(Test::Ping)->started);

        scan.clock += 100ms;
        scan.test(Test::Dns)->pass({{"servers", 2}});
        // Ending one test starts the next within the same call, so no event loop turn is needed
        // between these steps.
        QVERIFY(scan.test(Test::Ping)->started);
        scan.clock += 250ms;
        scan.test(Test::Ping)->pass({{"icmp", 1}});
        QVERIFY(scan.speedtest->started);
        for (const State state : {State::FetchConfig, State::FetchServers, State::DownloadTest}) {
            scan.speedtest->step(state);
        }
        scan.clock += 1000ms;
        // Ends the speed test with its result and starts the route trace at once. The 50 ms added
        // next therefore count for the trace, not for the speed test.
        scan.speedtest->stop();
        scan.clock += 50ms;
        QVERIFY(scan.test(Test::Mtr)->started);
        scan.test(Test::Mtr)->pass({{"hops", QJsonArray()}});

        // The last line ends in a space because the error text after it is empty, which is how a
        // complete scan is reported.
        QCOMPARE(scan.transcript, (std::vector<std::string>{
                                      R"(testDone dns {"servers":2})",
                                      R"(testDone ping {"icmp":1})",
                                      "testDone speedtest " + compact(scan.speedtest->outcome.toJson()),
                                      R"(testDone mtr {"hops":[]})",
                                      "finished ",
                                  }));
        QCOMPARE(durations(scan.reports.at(0)), (std::vector<int>{100, 250, 1000, 50}));
        // The total matches the sum of the parts, 100 + 250 + 1000 + 50, so no time is lost or
        // counted twice between tests.
        QCOMPARE(scan.reports.at(0).value(QStringLiteral("duration")).toInt(), 1400);
        std::vector<Test> kinds;
        for (const auto& arguments : current) {
            kinds.push_back(arguments.at(0).value<Test>());
        }
        // NoTest comes last, which tells listeners that nothing is running any more.
        QCOMPARE(kinds, (std::vector<Test>{Test::Dns, Test::Ping, Test::Speedtest, Test::Mtr, Test::NoTest}));
        std::vector<int> forwarded;
        for (const auto& arguments : states) {
            forwarded.push_back(arguments.at(0).toInt());
        }
        // The first three values are the steps made above; the fourth, 9, is the state that stop()
        // leaves behind, and speedtestState() still gives it after the scan.
        QCOMPARE(forwarded, (std::vector<int>{1, 2, 6, 9}));
        QCOMPARE(scanner.speedtestState(), 9);
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        // The tests go on the next turn, the one still running too.
        QTRY_VERIFY(std::all_of(scan.made.begin(), scan.made.end(),
                                [](const auto& made) { return made.second.isNull(); }));

        // The next speed test's first state is news again.
        states.clear();
        QVERIFY(scanner.start(false, false, true, false));
        // The pointer now leads to the speed test made by the second start(), not to the deleted
        // one. The spy was cleared before, so the count covers this scan alone.
        scan.speedtest->step(State::FetchConfig);
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), 1);
    }

    // A failing test: its entry, the report with its error, then the error, and nothing after it
    // runs; the next scan's report has no error.
    void failingTestEndsTheScan() {
        Scan scan;
        ScannerController scanner(scan.environment);
        scan.record(scanner);
        QVERIFY(scanner.start(true, true, false, true));
        const QString text = QStringLiteral("DNS resolution is not working, check your DNS configuration");
        scan.test(Test::Dns)->fail(text);
        // Waited for rather than read at once, because the end of a failed scan may need a turn of
        // the event loop.
        QTRY_COMPARE(scan.reports.size(), std::size_t{1});
        QCOMPARE(scan.transcript, (std::vector<std::string>{
                                      "testDone dns {}",
                                      "finished " + text.toStdString(),
                                      "errorOccurred dns " + text.toStdString(),
                                  }));
        // Ping and the route trace were chosen too, so their absence here shows that the failure
        // kept them from starting.
        QCOMPARE(scan.started, std::vector<Test>{Test::Dns});
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        // The failed test still has an entry, with an empty result. Its duration is 0 because the
        // clock was not moved.
        QCOMPARE(compact(scan.reports.at(0).value(QStringLiteral("tests"))),
                 std::string(R"([{"duration":0,"result":{},"test":"dns"}])"));

        QVERIFY(scanner.start(true, false, false, false));
        scan.test(Test::Dns)->pass({{"servers", 1}});
        QCOMPARE(scan.reports.size(), std::size_t{2});
        QCOMPARE(scan.reports.at(1).value(QStringLiteral("error")).toString(), QString());
        // Both scans are in the history, so a scan that ended in an error is stored like any
        // other.
        QCOMPARE(scanner.getHistory().size(), 2);
    }

    // The user's stop: a report of the tests that ended, the running one left out and silent.
    void stopDuringTheSecondTest() {
        Scan scan;
        ScannerController scanner(scan.environment);
        scan.record(scanner);
        QVERIFY(scanner.start(true, true, false, true));
        scan.test(Test::Dns)->pass({{"servers", 1}});
        // Taken before the stop, since the test is needed afterwards to show that its end goes
        // unheard.
        ScriptedTest* ping = scan.test(Test::Ping);
        QVERIFY(ping->started);
        scanner.stop();
        QCOMPARE(scanner_controller_captured_log->texts(quorvel::LogLevel::debug),
                 (std::vector<std::string>{"[Scanner] Start", "[Scanner] Stopped"}));
        // stop() hands over the report before it returns; nothing has to be waited for.
        QCOMPARE(scan.reports.size(), std::size_t{1});
        QCOMPARE(scan.reports.at(0).value(QStringLiteral("tests")).toArray().size(), 1);
        QCOMPARE(scanner.getHistory().size(), 1);
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        // Until it goes, the stopped test's end reaches nobody.
        ping->pass({});
        // Still the two lines from before, the DNS test's entry and the report. No event loop has
        // turned since stop(), so the ping test was still there to be ended.
        QCOMPARE(scan.transcript.size(), std::size_t{2});
        QCOMPARE(scan.started, (std::vector<Test>{Test::Dns, Test::Ping}));

        scan.transcript.clear();
        // With no scan running, a second stop emits nothing and adds nothing to the history.
        scanner.stop();
        QVERIFY(scan.transcript.empty());
        QCOMPARE(scanner.getHistory().size(), 1);
    }

    void refusedStarts() {
        Scan scan;
        ScannerController scanner(scan.environment);
        QSignalSpy current(&scanner, &ScannerController::currentTestChanged);
        // A start with nothing chosen is refused before the current test changes, so listeners see
        // no scan begin and end.
        QVERIFY(!scanner.start(false, false, false, false));
        QCOMPARE(current.count(), 0);
        QVERIFY(scanner.start(false, true, false, false));
        // The refused start must leave the running scan alone: ping stays current, and the count
        // of one below shows that no DNS test was made.
        QVERIFY(!scanner.start(true, false, false, false));
        QCOMPARE(scanner_controller_captured_log->texts(quorvel::LogLevel::error),
                 (std::vector<std::string>{"[Scanner] No tests specified", "[Scanner] Already running"}));
        QCOMPARE(scanner.currentTest(), Test::Ping);
        QCOMPARE(scan.made.size(), std::size_t{1});
    }

    // The report's members and their types, with the account's location or the stand-in texts.
    void reportFormat_data() {
        QTest::addColumn<bool>("withAccount");
        QTest::newRow("account") << true;
        QTest::newRow("no account") << false;
    }
    void reportFormat() {
        QFETCH(bool, withAccount);
        Scan scan;
        if (withAccount) {
            auto account = std::make_shared<quorvel::Account>();
            account->isp = QStringLiteral("Fibre Co");
            account->ip = QStringLiteral("203.0.113.7");
            account->city = QStringLiteral("Lyon");
            account->country = QStringLiteral("France");
            account->country_code = QStringLiteral("FR");
            scan.account = account;
        }
        ScannerController scanner(scan.environment);
        scan.record(scanner);
        // Whole seconds read on either side of the scan. The report's timestamp comes from the
        // real clock, not the scripted one, so it can only be checked against a range.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(scanner.start(false, true, false, false));
        scan.clock += 1234ms;
        scan.test(Test::Ping)->pass({{"icmp", 3}});
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        const QJsonObject report = scan.reports.at(0);

        // An undefined expected value means that just the type is compared, which the timestamp
        // needs because its value differs from run to run.
        struct Member {
            const char* key;
            QJsonValue::Type type;
            QJsonValue expected;
        };
        const std::vector<Member> members{
            {"timestamp", QJsonValue::Double, QJsonValue(QJsonValue::Undefined)},
            {"duration", QJsonValue::Double, 1234},
            {"isp", QJsonValue::String, withAccount ? "Fibre Co" : "Test ISP"},
            {"ip", QJsonValue::String, withAccount ? "203.0.113.7" : "1.2.3.4"},
            {"city", QJsonValue::String, withAccount ? "Lyon" : "Test city"},
            {"country", QJsonValue::String, withAccount ? "France" : "Test country"},
            {"tests", QJsonValue::Array,
             QJsonArray{
                 QJsonObject{{"test", "ping"}, {"result", QJsonObject{{"icmp", 3}}}, {"duration", 1234}}}},
            {"error", QJsonValue::String, ""},
        };
        // Equal counts rule out extra members, and the loop rules out missing ones, as an absent
        // key gives an undefined value whose type matches none of those listed.
        QCOMPARE(report.size(), static_cast<qsizetype>(members.size()));
        for (const Member& member : members) {
            const QJsonValue value = report.value(QLatin1String(member.key));
            QVERIFY2(value.type() == member.type, member.key);
            QVERIFY2(member.expected.isUndefined() || value == member.expected, member.key);
        }
        const double timestamp = report.value(QStringLiteral("timestamp")).toDouble();
        QVERIFY(timestamp >= static_cast<double>(before) && timestamp <= static_cast<double>(after));
        // The timestamp is a JSON double, so a fraction would be possible; it has to be whole
        // seconds.
        QCOMPARE(timestamp, std::floor(timestamp));
    }

    // The last 20 reports, oldest first, in the settings database.
    void historyKeepsTheLastTwenty() {
        Scan scan;
        {
            ScannerController scanner(scan.environment);
            // Scan number i lasts i ms, so each report can be recognised by its duration. The 21st
            // pushes out the first, the one of 0 ms.
            for (int i = 0; i < 21; ++i) {
                QVERIFY(scanner.start(false, false, false, true));
                scan.clock += std::chrono::milliseconds(i);
                scan.test(Test::Mtr)->pass({});
            }
            QCOMPARE(scanner.getHistory().size(), 20);
        }
        // The inner block has ended the scanner by now, so the list below can only come from the
        // database and not from memory.
        scan.reopen();
        const QJsonArray history = ScannerController(scan.environment).getHistory();
        std::vector<int> kept;
        for (const auto& report : history) {
            kept.push_back(report.toObject().value(QStringLiteral("duration")).toInt());
        }
        std::vector<int> expected(20);
        // Fills in 1 to 20, the durations of the reports that remain, oldest first.
        std::iota(expected.begin(), expected.end(), 1);
        QCOMPARE(kept, expected);
    }

    // A stored text that is not an array reads as empty, and the next scan replaces it.
    void invalidHistory_data() {
        // Covers three ways to be invalid: JSON of the wrong kind, text that can't be parsed, and
        // a bare number.
        QTest::addColumn<QString>("stored");
        QTest::newRow("object") << QStringLiteral(R"({"tests":[]})");
        QTest::newRow("not json") << QStringLiteral("[{\"broken\"");
        QTest::newRow("number") << QStringLiteral("20");
    }
    void invalidHistory() {
        QFETCH(QString, stored);
        Scan scan;
        // Stored before the scanner is built, so it is found in place like data left by an earlier
        // run.
        scan.store->internet_diagnostic.scanner_result.set(stored);
        ScannerController scanner(scan.environment);
        QCOMPARE(scanner.getHistory(), QJsonArray());
        QCOMPARE(scanner_controller_captured_log->texts(quorvel::LogLevel::warning),
                 std::vector<std::string>{"[Scanner] Invalid history data"});
        QVERIFY(scanner.start(true, false, false, false));
        scan.test(Test::Dns)->pass({});
        // Just the new report: nothing of the invalid text is carried over, and it does not keep
        // the new one from being stored.
        QCOMPARE(scanner.getHistory().size(), 1);
    }
};

QTEST_GUILESS_MAIN(ScannerControllerTest)
#include "tst_scanner_controller.moc"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/event_service.h"
#include "client/services/user_ping_report.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/event_service_support.h"
#include "tests/client/services/https_double.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using quorvel::LogLevel;
using quorvel::QuorvelApp;
using quorvel::UserPingReport;

namespace {

constexpr int user_ping_report_wait_ms = 20'000;
// The name under which the recorder lists these reports.
constexpr const char* method = "UserPingsReport";

// One sample as the library hands it over: bridge, protocol flag, IP version, ping.
using Ping = std::tuple<int, int, int, int>;

// The items of a body in a fixed order, each as "bridge/protocol: version:ping ...".
QStringList items_text(const QJsonArray& items) {
    // The items are sorted as text, so their order in the body does not matter, but the pings
    // within an item keep theirs. A missing number reads as 0.
    QStringList texts;
    for (const auto& value : items) {
        const QJsonObject item = value.toObject();
        QStringList pings;
        for (const auto& ping : item.value("pings2").toArray()) {
            pings.append(QStringLiteral("%1:%2")
                             .arg(ping.toObject().value("ip_version").toInt())
                             .arg(ping.toObject().value("ping").toInt()));
        }
        texts.append(QStringLiteral("%1/%2: %3")
                         .arg(item.value("bridge_id").toInt())
                         .arg(item.value("protocol").toInt())
                         .arg(pings.join(' ')));
    }
    texts.sort();
    return texts;
}

// Keeps the array's order, so comparing the result also checks the order in which the protocols
// are listed.
QList<int> numbers(const QJsonArray& array) {
    QList<int> values;
    for (const auto& value : array) {
        values.append(value.toInt());
    }
    return values;
}

} // namespace

// Reports of route-ping runs, sent through the logged-in session's event service to the
// stand-in that the command line names.
class UserPingReportTest : public QObject {
    Q_OBJECT

    client_test::EventServiceStandIn& service;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;

public:
    explicit UserPingReportTest(client_test::EventServiceStandIn& stand_in) : service(stand_in) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // Logs in once; the cases after the first one run inside that session.
    bool loggedIn() { return client_test::log_in_once(service, dir, 7); }

    // Finalises the report and returns the body that reached the service, once `finished` came.
    QJsonObject sent(UserPingReport& report) {
        // Earlier cases' reports are still in the recorder, so the count is taken before sending
        // and a new one is awaited by growth, not by a fixed number.
        const auto before = service.recorder.events_of(method).size();
        QSignalSpy finished(&report, &UserPingReport::finished);
        report.finalize_and_send(QuorvelApp::eventService());
        if (!finished.wait(user_ping_report_wait_ms) ||
            !QTest::qWaitFor([&] { return service.recorder.events_of(method).size() > before; },
                             user_ping_report_wait_ms)) {
            return {};
        }
        // The newest entry is this report only if no other one arrived in between, so a case must
        // wait for its own report before it ends.
        return client_test::json_object(service.recorder.events_of(method).back().body);
    }

private slots:
    void initTestCase() { client_test::HttpsDouble::trustTestCa(); }
    void init() { log->clear(); }

    // Declared first: it needs the time before the login.
    void withoutEventServiceNothingIsSentButItFinishes() {
        QVERIFY(QuorvelApp::eventService() == nullptr);
        UserPingReport report(nullptr);
        report.addPing(1, 1, 4, 10);
        QSignalSpy finished(&report, &UserPingReport::finished);
        // A null service is allowed: the report still finishes, through the event loop, where the
        // wait can see it, and nothing is sent.
        report.finalize_and_send(nullptr);
        QVERIFY(finished.wait(user_ping_report_wait_ms));
        QVERIFY(service.recorder.events_of(method).empty());
    }

    void samplesAreGroupedByBridgeAndProtocol_data() {
        QTest::addColumn<QList<Ping>>("pings");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("protocols");
        QList<Ping> fifteen;
        QStringList three_items;
        for (int bridge = 1; bridge <= 3; ++bridge) {
            QStringList pings;
            for (int i = 0; i < 5; ++i) {
                // Gives the samples distinct values: bridge 2 gets 20 to 24 and is expected as
                // "2/1: 4:20 4:21 4:22 4:23 4:24", so a sample put under the wrong bridge would
                // show.
                fifteen.append({bridge, 1, 4, bridge * 10 + i});
                pings.append(QStringLiteral("4:%1").arg(bridge * 10 + i));
            }
            three_items.append(QStringLiteral("%1/1: %2").arg(bridge).arg(pings.join(' ')));
        }
        QTest::newRow("three bridges, five samples each") << fifteen << three_items << QList<int>{1};
        // The flags given to addPing are single bits, while the report numbers the protocols in
        // sequence: 1, 2 and 4 become 1, 2 and 3. Samples of one bridge that differ in protocol go
        // into separate items.
        QTest::newRow("ICMP and TCP of one bridge")
            << QList<Ping>{{9, 2, 4, 30}, {9, 1, 4, 20}, {9, 2, 4, 31}}
            << QStringList{"9/1: 4:20", "9/2: 4:30 4:31"} << QList<int>{1, 2};
        // The IP version does not split an item; each ping carries its own, and the pings stay in
        // the order they were added, here 6, 4, 6.
        QTest::newRow("IPv4 and IPv6 in one item") << QList<Ping>{{5, 4, 6, 11}, {5, 4, 4, 10}, {5, 4, 6, 12}}
                                                   << QStringList{"5/3: 6:11 4:10 6:12"} << QList<int>{3};
        // The samples are added with flags 4, 2, 1, yet the protocols are expected as 1, 2, 3, so
        // the list does not follow the order of adding.
        QTest::newRow("all three protocols, UDP first")
            << QList<Ping>{{2, 4, 4, 3}, {2, 2, 4, 2}, {2, 1, 4, 1}}
            << QStringList{"2/1: 4:1", "2/2: 4:2", "2/3: 4:3"} << QList<int>{1, 2, 3};
        // A sample with the unknown flag 8 is kept in an item under protocol 0, but that 0 does
        // not appear in the list of protocols.
        QTest::newRow("unknown protocol flag")
            << QList<Ping>{{4, 8, 4, 7}} << QStringList{"4/0: 4:7"} << QList<int>{};
    }

    void samplesAreGroupedByBridgeAndProtocol() {
        QFETCH(QList<Ping>, pings);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, protocols);
        // Every row calls this, but only the first call logs in; later ones reuse the session.
        QVERIFY(loggedIn());
        UserPingReport report(nullptr);
        // A report without samples cannot be finalised; the first sample changes that.
        QVERIFY(!report.canFinalize());
        for (const auto& [bridge, protocol, version, ping] : pings) {
            report.addPing(bridge, protocol, static_cast<std::uint8_t>(version), ping);
        }
        QVERIFY(report.canFinalize());
        // Fields that the caller puts into json before sending travel in the body beside the
        // report's own.
        report.json.insert(QStringLiteral("threads"), 30);
        const auto before = service.recorder.events_of(method).size();
        const QJsonObject body = sent(report);
        // The helper only waits for growth; this checks that one call sent exactly one report.
        QCOMPARE(service.recorder.events_of(method).size(), before + 1);
        QCOMPARE(items_text(body.value("items").toArray()), items);
        QCOMPARE(numbers(body.value("protocols").toArray()), protocols);
        QCOMPARE(body.value("session").toObject(), QuorvelApp::eventService()->session());
        QCOMPARE(body.value("session").toObject().value("user_id").toInt(), 7);
        QCOMPARE(body.value("threads").toInt(), 30);
        // No start_time was set here, and then the field is left out of the body altogether, not
        // sent as 0.
        QVERIFY(!body.contains("elapsed_seconds"));
        // The shape of a random UUID: the third group starts with the version digit 4 and the
        // fourth with 8, 9, a or b. The object is static, so the pattern is shared by all the
        // rows.
        static const QRegularExpression uuid4(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QVERIFY(uuid4.match(body.value("networkmap_id").toString()).hasMatch());
        // Only the beginning is compared, because the measured time that follows differs from run
        // to run.
        QVERIFY(any_of_debug("[UserPingReport] Time to finalize: "));
    }

    void elapsedSecondsCountFromTheStart() {
        QVERIFY(loggedIn());
        UserPingReport report(nullptr);
        report.addPing(1, 1, 4, 10);
        const auto before = std::chrono::steady_clock::now();
        // Moving the start into the past gives a known lower limit without waiting. The upper
        // limit is measured after the report came in: if sending took 2.3 seconds, 90 to 92 is
        // accepted.
        report.start_time = before - std::chrono::seconds(90);
        const QJsonObject body = sent(report);
        const auto after = std::chrono::steady_clock::now();
        const auto most =
            std::chrono::duration_cast<std::chrono::seconds>(after - *report.start_time).count();
        QVERIFY(body.value("elapsed_seconds").toInteger() >= 90);
        QVERIFY(body.value("elapsed_seconds").toInteger() <= most);
    }

    // Finalising once: later samples and a second call change nothing of what was sent.
    void finalisingHappensOnce() {
        QVERIFY(loggedIn());
        UserPingReport report(nullptr);
        report.addPing(1, 1, 4, 10);
        const auto before = service.recorder.events_of(method).size();
        QSignalSpy finished(&report, &UserPingReport::finished);
        report.finalize_and_send(QuorvelApp::eventService());
        // Comes between the two calls to show that finalising closes the report at once, even
        // before the finished signal.
        report.addPing(2, 1, 4, 20);
        // False although the report holds a sample, because it has been finalised.
        QVERIFY(!report.canFinalize());
        report.finalize_and_send(QuorvelApp::eventService());
        // Compares all the error lines of the case, so the second call must log exactly this one
        // and nothing else may go wrong.
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[UserPingReport] Finalization has been already initiated"});
        QVERIFY(finished.wait(user_ping_report_wait_ms));
        QTRY_COMPARE_WITH_TIMEOUT(service.recorder.events_of(method).size(), before + 1,
                                  user_ping_report_wait_ms);
        const QJsonObject body = client_test::json_object(service.recorder.events_of(method).back().body);
        QCOMPARE(items_text(body.value("items").toArray()), QStringList{"1/1: 4:10"});
        // The late sample is left out of the report object as well, not just out of the body that
        // was sent.
        QCOMPARE(report.samples().size(), std::size_t(1));
        QCOMPARE(finished.size(), 1);
    }

    void eachReportHasItsOwnId() {
        QVERIFY(loggedIn());
        UserPingReport first(nullptr);
        UserPingReport second(nullptr);
        // Both get the same sample, so a difference between the ids cannot come from the data.
        first.addPing(1, 1, 4, 10);
        second.addPing(1, 1, 4, 10);
        const QString one = sent(first).value("networkmap_id").toString();
        const QString two = sent(second).value("networkmap_id").toString();
        // A failed send gives an empty text, which would pass as different from the other id if it
        // were not ruled out first.
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        QVERIFY(one != two);
    }

private:
    // Declared under private and not among the slots, so Qt Test does not run it as a case.
    bool any_of_debug(const std::string& prefix) const {
        const auto texts = log->texts(LogLevel::debug);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix.
        return std::any_of(texts.begin(), texts.end(),
                           [&prefix](const std::string& text) { return text.rfind(prefix, 0) == 0; });
    }
};

int main(int argc, char** argv) {
    // Exists before the application starts, since the command line needs its address, and is the
    // same object that the test class reads its reports from.
    client_test::EventServiceStandIn service;
    return client_test::exec_in_application<UserPingReportTest>(
        argc, argv, {"--skip-update", "--eventservice", service.address()}, service);
}

#include "tst_user_ping_report.moc"

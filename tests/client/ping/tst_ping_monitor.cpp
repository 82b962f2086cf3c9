/*
 * Takes the ping monitor through target detection, pinging and report upload, with scripted
 * pingers, a scripted gateway search and short timings. Harness builds the monitor and keeps a
 * handle on each pinger and search it asks for; a test emits their signals by hand and reads the
 * outcome from the monitor, the captured log and the requests that a local HTTPS service received.
 * The application object, its account and endpoints and the log are shared, and are set up and
 * reset around each test. A test sets timings before it makes the monitor, and holds its
 * connections itself, as the monitor does not keep them alive.
 */
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/ping/gateway_finder.h"
#include "client/ping/ping_monitor.h"
#include "client/ping/ping_statistics.h"
#include "client/ping/pinger.h"
#include "testing/private_network.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/ping/ping_monitor_service.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using ping_test::PingMonitorService;
using quorvel::DetectionAttempt;
using quorvel::PingMonitor;
using quorvel::PingStatistics;
using quorvel::QuorvelApp;
using Answer = PingMonitorService::Answer;
using PingMonitorRequest = PingMonitorService::Request;

namespace {

// Records the pings it is asked for; the test decides their outcomes, or lets it answer at once.
class ScriptedPinger : public quorvel::Pinger {
public:
    ScriptedPinger(std::optional<int> instant_, QObject* parent) : Pinger(parent), instant(instant_) {}

    // Records first and emits last, as a directly connected slot runs inside this call. The
    // time-out is only noted: without an instant value the ping stays open until the test emits an
    // outcome.
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        calls.emplace_back(address, timeout);
        if (alsoTo != nullptr) {
            alsoTo->emplace_back(address, timeout);
        }
        if (instant) {
            emit success(*instant);
        }
    }

    using Calls = std::vector<std::pair<QHostAddress, std::chrono::milliseconds>>;

    std::optional<int> instant;
    Calls calls;
    // A record that outlives the pinger.
    Calls* alsoTo = nullptr;
};

// One pinger as the monitor asked for it. The QPointer turns null once the pinger is deleted,
// while the entry stays, so the list remains a full record in order of creation.
struct MadePinger {
    int protocol;
    std::uint16_t port;
    bool forAttempt;
    QPointer<ScriptedPinger> pinger;
};

// The game server every connection of these cases talks to, given IPv4-mapped as the capture
// engine may record it.
const char* const game_server = "192.0.2.10";

// The mapped address must reach the lookup's query and the echo as the plain IPv4 address in
// game_server. The caller owns the connection, and letting go of it ends the measuring.
std::shared_ptr<quorvel::Connection> game_connection(std::uint32_t id) {
    auto connection = apps_test::connection(apps_test::udp_args(), id);
    connection->conn.remote_address = boost::asio::ip::make_address("::ffff:192.0.2.10");
    return connection;
}

// Puts the parts into the JSON text unescaped, so a case can also build wrong values. The port
// member is raw text with its own leading comma: ,"port":443 after the protocol TCP ends the body
// in "protocol":"TCP","port":443}}].
QByteArray target(const char* address, const char* protocol, const char* port_member = "") {
    return QByteArray(R"([{"datacenter":{"ipfix":")") + address + R"(","protocol":")" + protocol + "\"" +
           port_member + "}}]";
}

// Counts the target lookups the detection attempts sent: an attempt that ends first aborts its
// lookup, which on a busy machine may not have reached the service by then.
struct LookupCounter : QObject {
    int sent = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast knows a child only when its constructor has finished, so a reply counts when it
        // is handed to the attempt as a complete object. Timers and pingers among the children
        // fail the cast.
        if (event->type() == QEvent::ChildAdded &&
            qobject_cast<QNetworkReply*>(static_cast<QChildEvent*>(event)->child()) != nullptr) {
            ++sent;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Plays the pingers and the gateway search; timings are short.
struct Harness {
    LookupCounter lookups;
    std::vector<MadePinger> made;
    std::vector<QPointer<quorvel::GatewayFinder>> searches;
    // How the ICMP echo of each detection attempt ends: nothing, or at once with this RTT.
    std::optional<int> attemptEcho;
    // The echoes of all detection attempts.
    ScriptedPinger::Calls echoes;
    // The ping period of an hour keeps the periodic tick out of a test, so that pings and reports
    // follow only from what the test emits; a test about ticks shortens it. make copies the
    // struct, so changes have to come before it.
    PingMonitor::Timings timings{.connectionDelay = 10ms,
                                 .attemptTimeout = 1500ms,
                                 .attemptGap = 50ms,
                                 .pingPeriod = 1h,
                                 .pingTimeout = 500ms,
                                 .gatewayRetry = 50ms,
                                 .reportRetry = 100ms};
    // Declared last and so destroyed first: its pingers hold a plain pointer to echoes, and its
    // factories use the harness.
    std::unique_ptr<PingMonitor> monitor;

    // Building the monitor already makes the gateway's pinger and starts the first search. With
    // empty addresses the monitor uses the service endpoints of the application.
    PingMonitor& make(QUrl lookup = {}, QUrl report = {}) {
        PingMonitor::Dependencies dependencies;
        dependencies.makePinger = [this](int protocol, std::uint16_t port, QObject* parent) {
            // The parent tells whose pinger this is: an attempt owns the one for its echo, and the
            // rest belong to the gateway or a direct path. An attempt has to make its pinger
            // before it takes its lookup reply as a child, or the filter comes too late to count
            // it.
            const bool for_attempt = qobject_cast<DetectionAttempt*>(parent) != nullptr;
            if (for_attempt) {
                parent->installEventFilter(&lookups);
            }
            auto* pinger = new ScriptedPinger(for_attempt ? attemptEcho : std::nullopt, parent);
            pinger->alsoTo = for_attempt ? &echoes : nullptr;
            made.push_back({protocol, port, for_attempt, pinger});
            return pinger;
        };
        dependencies.findGateway = [this](quorvel::GatewayFinder& finder) { searches.emplace_back(&finder); };
        dependencies.timings = timings;
        dependencies.lookupUrl = std::move(lookup);
        dependencies.reportUrl = std::move(report);
        monitor = std::make_unique<PingMonitor>(std::move(dependencies), nullptr);
        return *monitor;
    }

    [[nodiscard]] ScriptedPinger& gatewayPinger() const { return *made.at(0).pinger; }

    [[nodiscard]] int attemptPingers() const {
        return int(std::count_if(made.begin(), made.end(), [](const MadePinger& m) { return m.forAttempt; }));
    }

    // The pinger of the direct path, made when monitoring started.
    [[nodiscard]] ScriptedPinger* directPinger() const {
        // Goes from the newest entry back and leaves out the oldest, std::prev(rend()), which is
        // the gateway's. For gateway, attempt, direct it returns the third; for gateway and
        // attempt alone it returns null.
        for (auto found = made.rbegin(); found != made.rend(); ++found) {
            if (!found->forAttempt && found != std::prev(made.rend())) {
                return found->pinger;
            }
        }
        return nullptr;
    }
};

std::shared_ptr<quorvel::Account> account_with_token(const QString& token) {
    auto account = std::make_shared<quorvel::Account>();
    account->token = token;
    return account;
}

// A report body less its leading timestamp member, which follows the clock.
QByteArray without_timestamp(const QByteArray& body) {
    // The timestamp has to be the first member: {"timestamp":5,"a":1} becomes {"a":1}. Without a
    // comma indexOf gives -1, the whole body follows a second brace, and the comparison fails.
    return "{" + body.mid(body.indexOf(',') + 1);
}

} // namespace

class PingMonitorTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    static QuorvelApp& app() { return *QuorvelApp::instance(); }

    // Counts lines, not occurrences, at any level. init clears the log before each test and each
    // data row, so the numbers start from zero.
    [[nodiscard]] int logged(const std::string& part) const {
        int count = 0;
        for (const auto& [level, text] : log->lines()) {
            count += text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Lines that contain `part` and end with `end`.
    [[nodiscard]] int loggedEnding(const std::string& part, const std::string& end) const {
        int count = 0;
        for (const auto& [level, text] : log->lines()) {
            // The size test comes first: with a text shorter than end the unsigned difference
            // would wrap, and compare would throw for a position past the end.
            const bool ends =
                text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
            count += text.find(part) != std::string::npos && ends ? 1 : 0;
        }
        return count;
    }

    static void useService(const PingMonitorService& service) {
        app().setWebServiceEndpoints({{QStringLiteral("localhost"), service.port()}});
    }

    // A monitor that measures `connection` with ICMP to the target the lookup names.
    static void startMonitoring(Harness& harness, const std::shared_ptr<quorvel::Connection>& connection) {
        harness.make().onConnectionCreated(connection);
        // A target exists only once a detection attempt has succeeded, so this waits for the
        // decision itself. The minute is an upper limit for slow machines; the wait ends as soon
        // as the target is there.
        QTRY_VERIFY_WITH_TIMEOUT(harness.monitor->monitoredTarget(int(connection->id)) != nullptr, 60000);
    }

private slots:
    void initTestCase() { client_test::HttpsDouble::trustTestCa(); }

    // A detection needs an account, so each test starts with one. The log is cleared after that,
    // which leaves out whatever setting the account logged.
    void init() {
        app().setAccount(account_with_token(QStringLiteral("tok-1")));
        log->clear();
    }

    // Runs after a failed test as well, so neither account nor endpoints leak into the next one.
    void cleanup() {
        client_test::show_log_if_failed(*log, 40);
        app().setAccount(nullptr);
        app().setWebServiceEndpoints({});
    }

    void withoutTheSwitchNothingIsMade() {
        PingMonitorService service([](const PingMonitorRequest&) { return Answer{200, "[]"}; });
        useService(service);
        app().onLoggedIn(QStringLiteral("session"));
        QVERIFY(app().pingMonitor() == nullptr);
        QVERIFY(app().findChildren<PingMonitor*>().isEmpty());
        QTest::qWait(200);
        QVERIFY(service.requests("ping-monitor").isEmpty());
        QCOMPARE(logged("[PingMonitor"), 0);
    }

    void withTheSwitchTheFirstLoginMakesTheMonitor() {
        // The real gateway search starts at once: a private network keeps it off the host's.
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), []() -> std::string {
                const auto switched = client_test::command_line({"--enable-ping-monitoring"});
                // Nothing has to listen on port 1, as only the addresses built from it are
                // compared.
                app().setWebServiceEndpoints({{QStringLiteral("localhost"), 1}});
                app().onLoggedIn(QStringLiteral("session-1"));
                PingMonitor* monitor = app().pingMonitor();
                if (monitor == nullptr || monitor->parent() != &app()) {
                    return "no monitor made at login";
                }
                std::string result;
                if (monitor->lookupUrl() != QUrl("https://localhost:1/v1/client/ping-monitor/ipfix") ||
                    monitor->reportUrl() != QUrl("https://localhost:1/v1/client/ping-monitor/report")) {
                    result += "addresses " + monitor->lookupUrl().toString().toStdString() + " " +
                              monitor->reportUrl().toString().toStdString() + "\n";
                }
                app().onLoggedIn(QStringLiteral("session-2"));
                // The pointer alone would not show a second monitor beside the first, so the
                // children are counted too.
                if (app().pingMonitor() != monitor || app().findChildren<PingMonitor*>().size() != 1) {
                    result += "a later login made another monitor\n";
                }
                return result;
            });
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }

    void withoutAnAccountNothingIsLookedUp() {
        app().setAccount(nullptr);
        PingMonitorService service([](const PingMonitorRequest&) { return Answer{200, "[]"}; });
        useService(service);
        Harness harness;
        // An attempt started in spite of the missing account would find its echo answered at once
        // and leave a pinger behind in made.
        harness.attemptEcho = 5;
        const auto connection = game_connection(3);
        harness.make().onConnectionCreated(connection);
        QTest::qWait(300);
        QVERIFY(service.requests("ping-monitor").isEmpty());
        QCOMPARE(harness.made.size(), std::size_t(1)); // the gateway's pinger only
        QVERIFY(harness.monitor->findChildren<DetectionAttempt*>().isEmpty());
        QCOMPARE(logged("Detecting ping method"), 0);
    }

    // Each row pairs a lookup answer with the target that must come of it. Where the answer is
    // usable the echo stays silent, so the lookup alone decides; where it is not, the echo answers
    // and the target must be the game server with ICMP, protocol 1 and port 0. The last column is
    // a log text that must occur once. Protocols are IP protocol numbers: 6 is TCP and 17 is UDP.
    void lookupAnswersDecideTheMethod_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("echoAnswers");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("line");

        QTest::newRow("icmp target") << target("198.51.100.7", "ICMP") << 200 << false << "198.51.100.7" << 1
                                     << 0 << "Start monitoring";
        QTest::newRow("tcp target") << target("198.51.100.7", "TCP", R"(,"port":443)") << 200 << false
                                    << "198.51.100.7" << 6 << 443 << "Start monitoring";
        // 70000 - 65536 = 4464, which is what 16 bits keep.
        QTest::newRow("udp port keeps its low 16 bits")
            << target("198.51.100.7", "UDP", R"(,"port":70000)") << 200 << false << "198.51.100.7" << 17
            << 4464 << "Start monitoring";
        // TCP and UDP need a port, so 0 and a missing one are refused alike; the ICMP row above
        // gets by without.
        QTest::newRow("tcp with port 0, echo answered")
            << target("198.51.100.7", "TCP", R"(,"port":0)") << 200 << true << game_server << 1 << 0
            << "Invalid ipfix IP/port";
        QTest::newRow("tcp without port, echo answered") << target("198.51.100.7", "TCP") << 200 << true
                                                         << game_server << 1 << 0 << "Invalid ipfix IP/port";
        QTest::newRow("port as text, echo answered")
            << target("198.51.100.7", "UDP", R"(,"port":"443")") << 200 << true << game_server << 1 << 0
            << "Invalid ipfix IP/port";
        // A valid JSON number that fits no integer type. It has to be refused before a conversion,
        // which is undefined for a double out of range.
        QTest::newRow("port beyond any integer, echo answered")
            << target("198.51.100.7", "UDP", R"(,"port":1e300)") << 200 << true << game_server << 1 << 0
            << "Invalid ipfix IP/port";
        QTest::newRow("not JSON at all")
            << QByteArray("<html>") << 200 << true << game_server << 1 << 0 << "Invalid ipfix JSON";
        QTest::newRow("lower-case protocol, echo answered")
            << target("198.51.100.7", "tcp", R"(,"port":443)") << 200 << true << game_server << 1 << 0
            << "Invalid ipfix protocol: tcp";
        QTest::newRow("bad address, echo answered")
            << target("nope", "ICMP") << 200 << true << game_server << 1 << 0 << "Invalid ipfix IP/port";
        QTest::newRow("not an array") << QByteArray(R"({"datacenter":{}})") << 200 << true << game_server << 1
                                      << 0 << "Invalid ipfix JSON";
        QTest::newRow("empty array") << QByteArray("[]") << 200 << true << game_server << 1 << 0
                                     << "No ipfix in reply";
        QTest::newRow("no datacenter")
            << QByteArray(R"([{"x":1}])") << 200 << true << game_server << 1 << 0 << "Invalid ipfix reply";
        // The status decides before the body is judged, so the line names 500 and not bad JSON.
        QTest::newRow("service error")
            << QByteArray("{}") << 500 << true << game_server << 1 << 0 << "Getting ipfix failed[500]";
    }

    void lookupAnswersDecideTheMethod() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, echoAnswers);
        QFETCH(QString, address);
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(QString, line);
        PingMonitorService service([&](const PingMonitorRequest&) { return Answer{status, body}; });
        useService(service);
        Harness harness;
        if (echoAnswers) {
            harness.attemptEcho = 9;
        }
        // Far beyond the test framework's limit, so that a decision the wait sees can only have
        // come from the answers, however long a loaded machine makes them.
        harness.timings.attemptTimeout = 1h;
        const auto connection = game_connection(4);
        startMonitoring(harness, connection);

        const auto* chosen = harness.monitor->monitoredTarget(4);
        QCOMPARE(chosen->address, QHostAddress(address));
        QCOMPARE(chosen->protocol, protocol);
        QCOMPARE(int(chosen->port), port);
        QCOMPARE(harness.made.back().protocol, protocol);
        QCOMPARE(int(harness.made.back().port), port);
        QCOMPARE(logged(line.toStdString()), 1);
        QCOMPARE(logged("Using fallback ICMP method"), echoAnswers ? 1 : 0);

        const auto lookups = service.requests("ipfix");
        QCOMPARE(lookups.size(), 1);
        const PingMonitorRequest& lookup = lookups.first().request;
        QCOMPARE(lookup.method, QByteArray("GET"));
        QCOMPARE(lookup.path, QByteArray("/v1/client/ping-monitor/ipfix?ip=192.0.2.10"));
        QCOMPARE(lookup.headers.value("authorization"), QByteArray("Bearer tok-1"));
        QCOMPARE(lookup.headers.value("accept"), QByteArray("application/json"));
        // The echo went to the game server with the attempt's time-out.
        QCOMPARE(harness.echoes.size(), std::size_t(1));
        QCOMPARE(harness.echoes.at(0).first, QHostAddress(game_server));
        QCOMPARE(harness.echoes.at(0).second, harness.timings.attemptTimeout);
    }

    // The service never answers and the echo succeeds at once, yet the attempt must hold out for
    // the lookup until its timer ends. At 1500 ms the check allows 1425 ms at the earliest.
    void silentLookupFallsBackAtTheAttemptTimer() {
        PingMonitorService service([](const PingMonitorRequest&) { return std::nullopt; });
        useService(service);
        Harness harness;
        harness.attemptEcho = 9;
        const auto connection = game_connection(5);
        QElapsedTimer clock;
        clock.start();
        startMonitoring(harness, connection);
        // Coarse timers may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= harness.timings.attemptTimeout.count() * 95 / 100);
        QCOMPARE(harness.monitor->monitoredTarget(5)->protocol, 1);
        QCOMPARE(harness.monitor->monitoredTarget(5)->address, QHostAddress(game_server));
        QCOMPARE(logged("Using fallback ICMP method"), 1);
        QCOMPARE(service.requests("ipfix").size(), 1);
    }

    void neitherAnswersGivesUpOnceAfterThreeAttempts() {
        PingMonitorService service([](const PingMonitorRequest&) { return std::nullopt; });
        useService(service);
        Harness harness;
        harness.timings.attemptTimeout = 300ms;
        const auto connection = game_connection(6);
        QElapsedTimer clock;
        clock.start();
        harness.make().onConnectionCreated(connection);
        QTRY_COMPARE_WITH_TIMEOUT(logged("No ping method available"), 1, 5000);
        // The delay, three time-outs and the two gaps between them make 10 + 900 + 100 = 1010 ms,
        // of which the check demands 959.
        const auto& t = harness.timings;
        // Coarse timers may fire up to 5 % early.
        QVERIFY(clock.elapsed() >=
                (t.connectionDelay + 3 * t.attemptTimeout + 2 * t.attemptGap).count() * 95 / 100);
        // 600 ms are enough for a fourth attempt, 50 ms of gap and 300 ms of time-out, to run out
        // and log the line again.
        QTest::qWait(int(2 * t.attemptTimeout.count()));
        QCOMPARE(logged("No ping method available"), 1);
        for (const char* attempt : {"attempt 0", "attempt 1", "attempt 2"}) {
            QCOMPARE(logged(std::string("Detecting ping method - ") + attempt), 1);
        }
        QCOMPARE(harness.lookups.sent, 3);
        QVERIFY(service.requests("ipfix").size() <= 3);
        QCOMPARE(harness.attemptPingers(), 3);
        QVERIFY(harness.monitor->monitoredTarget(6) == nullptr);
    }

    void lateEchoAfterTheAttemptEndedStartsNothing() {
        PingMonitorService service([](const PingMonitorRequest&) { return Answer{200, "[]"}; });
        useService(service);
        Harness harness;
        const auto connection = game_connection(7);
        harness.make().onConnectionCreated(connection);
        QTRY_COMPARE(logged("No ipfix in reply"), 1);
        const auto attempts = harness.monitor->findChildren<DetectionAttempt*>();
        QCOMPARE(attempts.size(), 1);
        DetectionAttempt* first = attempts.first();
        // The lookup is done and named no target, so an echo is all that could still make this
        // attempt start monitoring.
        QVERIFY(first->lookupWithoutTarget);
        // The echo answers right after the attempt timer has ended the attempt, before the
        // attempt is deleted.
        QPointer<quorvel::Pinger> echo = first->icmpPinger;
        bool answered = false;
        // Slots run in the order they were connected, so the attempt's own handler has already
        // ended it when this one emits. With echo as the context the lambda cannot run on a
        // deleted pinger; answered would then stay false and the test fail.
        QObject::connect(first->timer, &QTimer::timeout, echo, [&] {
            emit echo->success(11);
            answered = true;
        });
        QTRY_VERIFY(answered);
        QTRY_COMPARE(logged("Detecting ping method - attempt 1"), 1);
        QVERIFY(harness.monitor->monitoredTarget(7) == nullptr);
        QCOMPARE(logged("Using fallback ICMP method"), 0);
        QCOMPARE(logged("Start monitoring"), 0);
    }

    // Each row gives the samples in order, -1 for a lost ping, and the values expected after the
    // last one. Average and jitter are whole numbers cut off below the point and cover the entire
    // run, not just the recent samples. jitterTerms counts the differences between neighbours that
    // entered the jitter.
    void statistics_data() {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("jitter");
        QTest::addColumn<int>("jitterTerms");
        QTest::addColumn<bool>("loss");
        QTest::addColumn<bool>("spiked");
        QTest::addColumn<QList<int>>("recent");

        // (10 + 0 + 20) / 3 = 10. The step from 10 to 0 gives the single term 10; the step from 0
        // to 20 is left out because its earlier value is 0.
        QTest::newRow("0 ms counts, adds no jitter after it")
            << QList<int>{10, 0, 20} << 10 << 10 << 1 << false << false << QList<int>{10, 0, 20};
        QTest::newRow("gateway always at 0 ms")
            << QList<int>{0, 0, 0, 0} << 0 << 0 << 0 << false << false << QList<int>{0, 0, 0, 0};
        // The loss takes no part in the average, (10 + 30) / 2 = 20, and 30 is not compared with
        // 10 across it.
        QTest::newRow("a loss breaks the jitter chain")
            << QList<int>{10, -1, 30} << 20 << 0 << 0 << true << false << QList<int>{10, 30};
        QTest::newRow("two values are never a spike")
            << QList<int>{10, 500} << 255 << 490 << 1 << false << false << QList<int>{10, 500};
        // The average is 100 / 6, cut to 16, and the jitter (0 + 0 + 40 + 40 + 0) / 5 = 16. After
        // the spike the recent samples stay as they are, so the two last tens are missing there.
        QTest::newRow("first spike sets spiked for good") << QList<int>{10, 10, 10, 50, 10, 10} << 16 << 16
                                                          << 5 << false << true << QList<int>{10, 10, 10, 50};
        // Taken over the four earlier values, with mean 15 and population sigma 5, the limit is 15
        // + 3 * 5 + 3 = 33. The last sample reaches it but does not exceed it.
        QTest::newRow("within 3 sigma + 3 is no spike") << QList<int>{10, 20, 10, 20, 33} << 18 << 10 << 4
                                                        << false << false << QList<int>{10, 20, 10, 20, 33};
        QTest::newRow("ring keeps the last ten")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 6 << 1 << 10 << false << false
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // Three samples near the 32-bit limit: their sum needs 64 bits.
        QTest::newRow("long runs do not overflow")
            << QList<int>{2'000'000'000, 2'000'000'000, 2'000'000'000} << 2'000'000'000 << 0 << 2 << false
            << false << QList<int>{2'000'000'000, 2'000'000'000, 2'000'000'000};
    }

    void statistics() {
        QFETCH(QList<int>, samples);
        QFETCH(int, average);
        QFETCH(int, jitter);
        QFETCH(int, jitterTerms);
        QFETCH(bool, loss);
        QFETCH(bool, spiked);
        QFETCH(QList<int>, recent);
        PingStatistics statistics;
        // With no samples both must give 0 and not divide by their zero counts.
        QCOMPARE(statistics.average(), 0);
        QCOMPARE(statistics.jitter(), 0);
        for (const int sample : samples) {
            statistics.add(sample);
        }
        QCOMPARE(statistics.average(), average);
        QCOMPARE(statistics.jitter(), jitter);
        QCOMPARE(statistics.jitterCount, std::uint64_t(jitterTerms));
        QCOMPARE(statistics.packetLoss, loss);
        QCOMPARE(statistics.spiked, spiked);
        QCOMPARE(QList<int>(statistics.recentSamples.begin(), statistics.recentSamples.end()), recent);
        QCOMPARE(statistics.lastSample, samples.last());
    }

    void reportsCarryTheThreePaths() {
        PingMonitorService service([](const PingMonitorRequest& request) {
            return request.path.contains("ipfix") ? Answer{200, target("198.51.100.7", "ICMP")}
                                                  : Answer{200, {}};
        });
        useService(service);
        Harness harness;
        const auto connection = game_connection(8);
        startMonitoring(harness, connection);
        ScriptedPinger* direct = harness.directPinger();
        QVERIFY(direct != nullptr);
        QCOMPARE(direct->calls.size(), std::size_t(1));
        QCOMPARE(direct->calls.at(0).first, QHostAddress("198.51.100.7"));
        QCOMPARE(direct->calls.at(0).second, harness.timings.pingTimeout);

        // The gateway answers in 0 ms: counted, not reported.
        emit harness.searches.at(0)->found(QStringLiteral("192.168.1.1"));
        // No wait is needed, as the first ping goes out inside the emission of found.
        QCOMPARE(harness.gatewayPinger().calls.at(0).first, QHostAddress("192.168.1.1"));
        emit harness.gatewayPinger().success(0);

        // One result at a time, so that the reports arrive in order.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        // Each result of the direct path, a failure too, brings one report.
        emit direct->failed(QAbstractSocket::SocketTimeoutError);
        QTRY_COMPARE(service.requests("report").size(), 1);
        connection->add_rtt_sample(30);
        emit direct->success(0);
        QTRY_COMPARE(service.requests("report").size(), 2);
        emit direct->success(20);
        QTRY_COMPARE(service.requests("report").size(), 3);
        QTRY_COMPARE(logged("Report upload success"), 3);

        const auto reports = service.requests("report");
        const QByteArray first = reports.at(0).request.body;
        QCOMPARE(reports.at(0).request.method, QByteArray("POST"));
        QCOMPARE(reports.at(0).request.headers.value("content-type"), QByteArray("application/json"));
        const qint64 stamp = QJsonDocument::fromJson(first).object().value("timestamp").toInteger();
        QVERIFY(stamp >= before - 1 && stamp <= QDateTime::currentSecsSinceEpoch());
        // The loss leaves no direct_rtt. The connection has no round-trip sample yet, so the proxy
        // path counts as lost too.
        QCOMPARE(
            without_timestamp(first),
            QByteArray(R"({"direct_packet_loss":true,"direct_jitter":0,"direct_avg":0,"direct_spiked":false,)"
                       R"("proxy_packet_loss":true,"proxy_jitter":0,"proxy_avg":0,"proxy_spiked":false,)"
                       R"("gateway_packet_loss":false,"gateway_jitter":0,"gateway_spiked":false})"));
        // A direct result of 0 ms is left out as direct_rtt, like the gateway's. The proxy now has
        // its sample of 30, but its packet loss stays true from the first report.
        QCOMPARE(
            without_timestamp(reports.at(1).request.body),
            QByteArray(R"({"direct_packet_loss":true,"direct_jitter":0,"direct_avg":0,"direct_spiked":false,)"
                       R"("proxy_rtt":30,"proxy_packet_loss":true,"proxy_jitter":0,"proxy_avg":30,)"
                       R"("proxy_spiked":false,"gateway_packet_loss":false,"gateway_jitter":0,)"
                       R"("gateway_spiked":false})"));
        // direct_avg is (0 + 20) / 2 = 10: the 0 ms counts there, while the loss does not.
        // direct_jitter stays 0, because a step that begins at 0 adds no term.
        QCOMPARE(
            without_timestamp(reports.at(2).request.body),
            QByteArray(R"({"direct_rtt":20,"direct_packet_loss":true,"direct_jitter":0,"direct_avg":10,)"
                       R"("direct_spiked":false,"proxy_rtt":30,"proxy_packet_loss":true,"proxy_jitter":0,)"
                       R"("proxy_avg":30,"proxy_spiked":false,"gateway_packet_loss":false,)"
                       R"("gateway_jitter":0,"gateway_spiked":false})"));
    }

    // 201 and 204 mean success in HTTP, yet they must be treated like the 500: an upload counts as
    // done with 200.
    void failedUploadsAreTriedThreeTimes_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("201") << 201;
        QTest::newRow("204") << 204;
        QTest::newRow("500") << 500;
    }

    void failedUploadsAreTriedThreeTimes() {
        QFETCH(int, status);
        PingMonitorService service([status](const PingMonitorRequest& request) {
            return request.path.contains("ipfix") ? Answer{200, target("198.51.100.7", "ICMP")}
                                                  : Answer{status, {}};
        });
        useService(service);
        Harness harness;
        const auto connection = game_connection(9);
        startMonitoring(harness, connection);
        emit harness.directPinger()->success(15);
        QTRY_COMPARE(logged("Abort report upload"), 1);
        QTest::qWait(int(2 * harness.timings.reportRetry.count()));
        QCOMPARE(logged("Abort report upload"), 1);

        const auto reports = service.requests("report");
        QCOMPARE(reports.size(), 3);
        // A retry sends the same bytes again, timestamp included, and comes no sooner than the
        // retry pause of 100 ms after the one before.
        for (qsizetype k = 1; k < reports.size(); ++k) {
            QCOMPARE(reports.at(k).request.body, reports.at(0).request.body);
            QVERIFY(reports.at(k).at_ms - reports.at(k - 1).at_ms >= harness.timings.reportRetry.count());
        }
        QCOMPARE(logged("Report upload failed[" + std::to_string(status) + "]"), 3);
        for (const char* attempt : {" - attempt 0", " - attempt 1", " - attempt 2"}) {
            QCOMPARE(loggedEnding("Report upload failed", attempt), 1);
        }
        QCOMPARE(logged("Report upload success"), 0);
    }

    // The server exists to catch a connection attempt: the monitor must not even open one to a
    // plain HTTP address.
    void plainHttpAddressesAreRefused() {
        QTcpServer plain;
        QVERIFY(plain.listen(QHostAddress::LocalHost, 0));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(plain.serverPort());
        Harness harness;
        harness.attemptEcho = 9;
        const auto connection = game_connection(10);
        harness.make(QUrl(base + "/ipfix"), QUrl(base + "/report")).onConnectionCreated(connection);
        // Without a lookup the echo alone decides.
        QTRY_VERIFY(harness.monitor->monitoredTarget(10) != nullptr);
        QCOMPARE(logged("Using fallback ICMP method"), 1);
        emit harness.directPinger()->success(15);
        // A connection becomes pending only while the event loop runs, so the check needs this
        // wait.
        QTest::qWait(200);
        QVERIFY(!plain.hasPendingConnections());
        QCOMPARE(logged("Target lookups are off: not an HTTPS address"), 1);
        QCOMPARE(logged("Reports are off: not an HTTPS address"), 1);
        QCOMPARE(logged("Report upload"), 0);
    }

    void closedOrGoneConnectionsStopBeingMeasured() {
        PingMonitorService service([](const PingMonitorRequest& request) {
            return request.path.contains("ipfix") ? Answer{200, target("198.51.100.7", "ICMP")}
                                                  : Answer{200, {}};
        });
        useService(service);
        Harness harness;
        // A released connection is noticed at a tick, and the default period of an hour would not
        // bring one within the test.
        harness.timings.pingPeriod = 50ms;
        // Held until the end, so its target can vanish only through the reported close.
        auto closed = game_connection(11);
        auto gone = game_connection(12);
        harness.make();
        harness.monitor->onConnectionCreated(closed);
        harness.monitor->onConnectionCreated(gone);
        QTRY_VERIFY(harness.monitor->monitoredTarget(11) != nullptr);
        QTRY_VERIFY(harness.monitor->monitoredTarget(12) != nullptr);

        harness.monitor->onConnectionClosed(closed);
        QVERIFY(harness.monitor->monitoredTarget(11) == nullptr);
        QCOMPARE(logged("[PingMonitor #11] Connection closed, stop monitoring"), 1);
        // Another close of the same connection is ignored.
        harness.monitor->onConnectionClosed(closed);
        QCOMPARE(logged("Connection closed, stop monitoring"), 1);

        // Nothing keeps a released connection: the next tick drops it.
        gone.reset();
        QTRY_VERIFY(harness.monitor->monitoredTarget(12) == nullptr);
        // The closing line belongs to a reported close; a connection that merely went away is
        // dropped without it.
        QCOMPARE(logged("[PingMonitor #12] Connection closed"), 0);
    }

    void gatewayIsSearchedAgain() {
        Harness harness;
        harness.make();
        QCOMPARE(harness.searches.size(), std::size_t(1));
        // A failed first search is retried after a pause.
        emit harness.searches.at(0)->failed(QStringLiteral("no route"));
        QTRY_COMPARE(harness.searches.size(), std::size_t(2));
        emit harness.searches.at(1)->found(QStringLiteral("192.168.1.1"));
        ScriptedPinger& pinger = harness.gatewayPinger();
        QCOMPARE(pinger.calls.size(), std::size_t(1));
        for (int k = 0; k < 4; ++k) {
            emit pinger.failed(QAbstractSocket::SocketTimeoutError);
        }
        // The success resets the count: eight failures in total, but not five in a row, start no
        // search.
        emit pinger.success(7);
        for (int k = 0; k < 4; ++k) {
            emit pinger.failed(QAbstractSocket::SocketTimeoutError);
        }
        QCOMPARE(harness.searches.size(), std::size_t(2));
        // The fifth failure in a row starts the search within the emission, so the next check
        // needs no wait.
        emit pinger.failed(QAbstractSocket::SocketTimeoutError);
        QCOMPARE(harness.searches.size(), std::size_t(3));
        QCOMPARE(logged("The gateway is not repling to pings"), 1);
        // Failures during the search are not counted, and a failed search with a gateway known
        // keeps pinging the old one without retrying.
        for (int k = 0; k < 6; ++k) {
            emit pinger.failed(QAbstractSocket::SocketTimeoutError);
        }
        QCOMPARE(harness.searches.size(), std::size_t(3));
        emit harness.searches.at(2)->failed(QStringLiteral("no route"));
        // Three retry pauses, 150 ms, in which a repeated search would show.
        QTest::qWait(int(3 * harness.timings.gatewayRetry.count()));
        QCOMPARE(harness.searches.size(), std::size_t(3));
        QCOMPARE(harness.monitor->gateway(), QHostAddress("192.168.1.1"));
        QVERIFY(harness.monitor->gatewayStatistics().packetLoss);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<PingMonitorTest>(argc, argv, {});
}

#include "tst_ping_monitor.moc"

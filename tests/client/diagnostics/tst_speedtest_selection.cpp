/*
 * Drives Speedtest against local test servers and checks which server it picks, how it retries,
 * and how it ends when a document or a probe fails. Most tests set the endpoints, a virtual
 * clock's timer factory and the signal spies before the run starts, since start() at once begins
 * to use them. The run loop then alternates between letting real network traffic finish and moving
 * virtual time to the next pause, so retries cost no real waiting. Results are read from signals,
 * from the result object, from the log and from what the servers counted. The last tests leave
 * Speedtest out and check the test servers themselves and the parsing of endpoints from the remote
 * configuration.
 */
#include "client/diagnostics/speedtest.h"
#include "client/services/remote_config_answer.h"
#include "testing/io_thread.h"
#include "testing/speedtest_service.h"
#include "testing/webapi_server.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using quorvel::Speedtest;
using quorvel::SpeedtestEndpoints;
using speedtest_test::Service;
using testing_support::Reply;
using testing_support::SpeedtestService;

namespace {

using namespace std::chrono_literals;

// Real time, not virtual time, and a bound for one wait rather than for a whole run: a run with
// several rounds of requests gets the full minute for each round.
constexpr int speedtest_selection_wait_ms = 60000;

// A server `degrees` of longitude from the client: the list's order is also the distance order.
SpeedtestService::TestServer speedtest_selection_server(const char* name, std::chrono::milliseconds latency,
                                                        double degrees, unsigned probe_status = 200) {
    // Latitude stays 0.0, so longitude alone separates the servers. With a probe status other than
    // 200, such as 503, the server does answer, but the tests expect the run to treat it as one
    // that never did.
    return {.name = name, .latency = latency, .probe_status = probe_status, .lat = 0.0, .lon = degrees};
}

// Reduces servers to their names in the given order, so that one QCOMPARE checks both which
// servers are present and how they are sorted.
QStringList names(const std::vector<quorvel::SpeedtestServer>& servers) {
    QStringList out;
    for (const auto& candidate : servers) {
        out.append(candidate.name);
    }
    return out;
}

// Runs the test to its end with the retry pauses on `clock`: lets the network answer while a
// request is in flight, else moves the clock to the next pause's end.
bool run_until_done(Speedtest& test, client_test::VirtualClock& clock) {
    // Shared by reference between the counter below and the wait condition, and refreshed before
    // each decision to wait or to move the clock.
    int in_flight = 0;
    // Relies on the run keeping its network manager among its child objects; the pointer is used
    // without a check here and in settle_network.
    auto* network = test.findChild<QNetworkAccessManager*>();
    const auto watch = [&in_flight, network] {
        // Replies are children of their manager until they are deleted, so finished ones can still
        // be in this list and have to be filtered out by isFinished().
        const auto replies = network->findChildren<QNetworkReply*>();
        in_flight = static_cast<int>(std::count_if(
            replies.begin(), replies.end(), [](const QNetworkReply* reply) { return !reply->isFinished(); }));
    };
    // What a run that never ended was waiting for, for the failure's report.
    const auto report_wait = [network, &clock](const char* waiting) {
        qInfo("the run stood still %s; virtual timers running: %d", waiting, clock.running());
        for (const QNetworkReply* reply : network->findChildren<QNetworkReply*>()) {
            qInfo("  reply %s: %s, %lld bytes unread", qPrintable(reply->url().path()),
                  reply->isFinished() ? "finished" : "in flight",
                  static_cast<long long>(reply->bytesAvailable()));
        }
    };
    // Requests and timers begin here, so endpoints, timer factory and spies must already be in
    // place when this function is called.
    test.start();
    while (!test.isDone()) {
        watch();
        // Each round first waits for the network to fall quiet. Moving the clock while a reply is
        // on its way could end a pause or a time limit before an answer that has nearly arrived.
        if (!QTest::qWaitFor(
                [&] {
                    // Counted anew at each check, because handling one answer may start further
                    // requests while the wait is still going on.
                    watch();
                    return test.isDone() || in_flight == 0;
                },
                speedtest_selection_wait_ms)) {
            report_wait("with requests in flight");
            return false;
        }
        // Reached with nothing in flight. A clock that cannot advance has no timer to move, so the
        // run can come to its end only through events still to be delivered; it gets one more real
        // wait for that before it counts as stuck.
        if (!test.isDone() && !clock.advance()) {
            if (!QTest::qWaitFor([&test] { return test.isDone(); }, speedtest_selection_wait_ms)) {
                report_wait("with no request in flight and no timer to move");
                return false;
            }
        }
    }
    return true;
}

// The probes a pass cut off and the connections the run kept end while the run still exists:
// its network manager destroyed at once, with connections just cut, once left OpenSSL's objects
// of a handshake unfreed at exit on a loaded machine.
void settle_network(Speedtest& test) {
    auto* network = test.findChild<QNetworkAccessManager*>();
    client_test::finish_network_requests(*network);
    // Follows the end of the requests, so that the connections being dropped are the idle ones
    // kept for reuse and no reply loses its connection midway.
    network->clearConnectionCache();
}

// Runs the test to its end and lets the network settle.
bool run_to_end(Speedtest& test, client_test::VirtualClock& clock) {
    // The outcome is held back rather than returned at once, so the network is settled after a run
    // that got stuck as well.
    const bool ended = run_until_done(test, clock);
    settle_network(test);
    return ended;
}

// A run against the stand-in's documents on a virtual clock, and the errors it reports.
struct DocumentsRun {
    // Endpoints and timer factory are set here, before run() can start the test; otherwise the
    // retry pauses would not follow the virtual clock.
    explicit DocumentsRun(const Service& service) {
        test.setEndpoints(service.endpoints());
        test.setTimerFactory(clock.factory());
    }
    bool run() { return run_to_end(test, clock); }
    // An empty string means that no error was reported, which lets data rows state an expected
    // success as QString(). Later errors are not looked at.
    [[nodiscard]] QString firstError() const {
        return errors.isEmpty() ? QString() : errors.at(0).at(0).toString();
    }

    // Member order matters: the clock is built before the run and destroyed after it, so it
    // outlives the object that was given its timer factory.
    client_test::VirtualClock clock;
    // With all three flags false the run goes from choosing a server straight to Done, as the
    // state path checked in theFastestServerIsChosen shows.
    Speedtest test{false, false, false};
    // Needs a constructed test to connect to, so it has to stay below it; it is also destroyed
    // first.
    QSignalSpy errors{&test, &Speedtest::errorOccurred};
};

} // namespace

// One captured log serves all tests of the class. It is emptied before each test and each data
// row, so the counts from logged() belong to the row being run.
class SpeedtestSelectionTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Counts the entries that begin with the given text. Searching backwards from position 0 can
    // match at position 0 alone, so the same words later in a message do not count.
    [[nodiscard]] int logged(quorvel::LogLevel level, const std::string& start) const {
        int count = 0;
        for (const auto& text : log->texts(level)) {
            count += text.rfind(start, 0) == 0 ? 1 : 0;
        }
        return count;
    }

private slots:
    // Runs once before the first test, because the runs speak HTTPS to local servers whose
    // certificates must be accepted by then.
    void initTestCase() { client_test::HttpsDouble::trustTestCa(); }
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log, 60); }

    // Latencies are scaled up from the usual 30/10/20 ms, and kept 80 ms and more apart, so that a
    // busy machine cannot swap them (a gap of 20 ms was swapped once at a load of 40).
    void theFastestServerIsChosen_data() {
        QTest::addColumn<std::vector<SpeedtestService::TestServer>>("servers");
        QTest::addColumn<QStringList>("order");
        // Distance and speed disagree on purpose: A is nearest at 1 degree but takes 200 ms, while
        // B at 2 degrees takes 40 ms and must come first. A choice by distance would give A, B, C.
        QTest::newRow("30/10/20") << std::vector{speedtest_selection_server("A", 200ms, 1),
                                                 speedtest_selection_server("B", 40ms, 2),
                                                 speedtest_selection_server("C", 120ms, 3)}
                                  << QStringList{"B", "C", "A"};
        // The silent server is both the nearest and the quickest to reply, but with a 503. Ranking
        // by response time without looking at the status would put it first instead of last.
        QTest::newRow("silent/20/15") << std::vector{speedtest_selection_server("silent", 0ms, 1, 503),
                                                     speedtest_selection_server("twenty", 160ms, 2),
                                                     speedtest_selection_server("fifteen", 60ms, 3)}
                                      << QStringList{"fifteen", "twenty", "silent"};
    }
    void theFastestServerIsChosen() {
        QFETCH(std::vector<SpeedtestService::TestServer>, servers);
        QFETCH(QStringList, order);
        Service service(servers);
        client_test::VirtualClock clock;
        Speedtest test(false, false, false);
        test.setEndpoints(service.endpoints());
        test.setTimerFactory(clock.factory());
        QSignalSpy configs(&test, &Speedtest::configRetrieved);
        QSignalSpy chosen(&test, &Speedtest::bestServerFound);
        QSignalSpy finished(&test, &Speedtest::finished);
        QSignalSpy states(&test, &Speedtest::stateChanged);
        QVERIFY(run_to_end(test, clock));

        QCOMPARE(finished.size(), 1);
        // Compares pointers: the signal must hand out the very result object that the run keeps,
        // not a copy with equal contents.
        QVERIFY(finished.at(0).at(0).value<quorvel::DiagnosticTest::Result*>() == test.speedtestResult());
        QCOMPARE(configs.size(), 1);
        QCOMPARE(configs.at(0).at(0).value<quorvel::SpeedtestConfig>().isp,
                 QString::fromLatin1(SpeedtestService::client_isp));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).value<quorvel::SpeedtestServer>().name, order.front());
        const Speedtest::Result& result = *test.speedtestResult();
        // Both lists name every server; each is a candidate once.
        QCOMPARE(names(result.servers), order);
        QCOMPARE(result.server.name, order.front());
        // 40 ms is the smallest delay of a winner in either row (B; the other winner has 60).
        // There is no upper bound, since a busy machine can add to the measured time.
        QVERIFY(result.server.latency >= 40);
        QCOMPARE(result.config.ip, QString::fromLatin1(SpeedtestService::client_ip));
        QList<Speedtest::State> path;
        for (const auto& arguments : states) {
            path.append(arguments.at(0).value<Speedtest::State>());
        }
        // The full list of states, in order. A repeated state or a transfer phase after the server
        // choice would fail here.
        QCOMPARE(path, (QList<Speedtest::State>{Speedtest::State::FetchConfig, Speedtest::State::FetchServers,
                                                Speedtest::State::FindBestServer, Speedtest::State::Done}));
        QCOMPARE(logged(quorvel::LogLevel::info, "Selected server: #"), 1);

        const auto requests = service.documents.requests();
        // One configuration and two server lists, each asked for once; a retry would raise the
        // count.
        QCOMPARE(requests.size(), std::size_t(3));
        for (const auto& request : requests) {
            QVERIFY2(request.target.find("?x=") != std::string::npos, request.target.c_str());
            QVERIFY(request.field("User-Agent").value_or("").find("QuorvelSpeedtest/") != std::string::npos);
        }
    }

    // An answer within the millisecond is an answer: 0 stands for a server that never answered.
    void aServerAnsweringWithinTheMillisecondIsChosen() {
        Service service(
            {speedtest_selection_server("near", 0ms, 1), speedtest_selection_server("silent", 0ms, 2, 503)});
        client_test::VirtualClock clock;
        Speedtest test(false, false, false);
        test.setEndpoints(service.endpoints());
        test.setTimerFactory(clock.factory());
        const auto frozen = Speedtest::Clock::now();
        // Start and end of each probe read the same instant, so every measured time is 0 ms.
        // Pauses are not affected, as they run on the virtual clock.
        test.setClock([frozen] { return frozen; });
        QSignalSpy errors(&test, &Speedtest::errorOccurred);
        QSignalSpy chosen(&test, &Speedtest::bestServerFound);
        QVERIFY(run_to_end(test, clock));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(test.speedtestResult()->server.name, QStringLiteral("near"));
        // The measured 0 is reported as 1, which keeps it apart from the 0 of a server without an
        // answer.
        QCOMPARE(test.speedtestResult()->server.latency, 1);
        // All samples are equal under the frozen clock, so the jitter is exactly zero and can be
        // compared without a tolerance.
        QCOMPARE(test.speedtestResult()->serverJitter, 0.0F);
    }

    // A pass ends after 30 answers: the farther servers are never asked, and every pass starts
    // again at the nearest.
    void aPassEndsAfterThirtyAnswers() {
        std::vector<SpeedtestService::TestServer> servers;
        for (int i = 0; i < 40; ++i) {
            // Longitudes run from 0.1 for the first server to 4.0 for the last. The names are all
            // alike, so the checks below tell servers apart by their index.
            servers.push_back(speedtest_selection_server("near to far", 0ms, 0.1 * (i + 1)));
        }
        Service service(servers);
        client_test::VirtualClock clock;
        Speedtest test(false, false, false);
        test.setEndpoints(service.endpoints());
        test.setTimerFactory(clock.factory());
        QVERIFY(run_to_end(test, clock));
        // One count per server, in the order of the list above, so index 0 is the nearest.
        const std::vector<unsigned> probes = service.speedtest->latency_probes();
        // Each of the four passes starts at the nearest and gets 30 answers; at most three more
        // were in flight when it ended, and those may have been cut off before they arrived, so
        // which of the nearest 34 were counted in a pass depends on the machine's timing.
        QCOMPARE(probes.front(), 4U);
        unsigned asked = 0;
        for (int i = 0; i < 34; ++i) {
            // Four passes with at most one probe per server in each; a fifth would mean that a
            // server was asked twice in a pass.
            QVERIFY(probes[static_cast<std::size_t>(i)] <= 4U);
            asked += probes[static_cast<std::size_t>(i)];
        }
        // The sum is steady where single counts are not: at least 4 * 30 = 120 probes, and at most
        // 4 * 33 = 132 with three more in flight at the end of each pass.
        QVERIFY2(asked >= 4 * 30 && asked <= 4 * 33, std::to_string(asked).c_str());
        for (int i = 34; i < 40; ++i) {
            QCOMPARE(probes[static_cast<std::size_t>(i)], 0U);
        }
    }

    // Stopped while the configuration is on its way: the run ends with what it has, and the late
    // answer changes nothing.
    void aLateConfigurationIsIgnored() {
        Service service({speedtest_selection_server("only", 0ms, 1)});
        // The delayed reply is the server's regular, valid document, so that it is ignored because
        // of the stop and not because of its contents.
        Reply late = Reply::text(service.speedtest->config_document());
        late.delay = 100ms;
        service.documents.queue_reply(std::string(SpeedtestService::config_path), late);
        Speedtest test(false, false, false);
        test.setEndpoints(service.endpoints());
        QSignalSpy configs(&test, &Speedtest::configRetrieved);
        QSignalSpy finished(&test, &Speedtest::finished);
        // Watches the network manager itself, since the run is expected to emit nothing when the
        // late answer comes in.
        QSignalSpy answers(test.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        test.start();
        // No events are processed between start() and stop(), so the answer cannot have been
        // handled yet. For the same reason, finished must have been emitted from within stop() to
        // be counted on the next line.
        test.stop();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(test.state(), Speedtest::State::Done);
        QVERIFY(answers.wait(speedtest_selection_wait_ms));
        // Gives work queued by the answer a chance to run before the checks that nothing has
        // changed.
        QCoreApplication::processEvents();
        QCOMPARE(configs.size(), 0);
        QCOMPARE(test.state(), Speedtest::State::Done);
        // The configuration request alone: a run that went on after the late answer would have
        // asked for the server lists too.
        QCOMPARE(service.documents.requests().size(), std::size_t(1));
    }

    void noAnsweringServerEndsTheRun() {
        Service service(
            {speedtest_selection_server("one", 0ms, 1, 503), speedtest_selection_server("two", 0ms, 2, 500)});
        client_test::VirtualClock clock;
        Speedtest test(false, false, false);
        test.setEndpoints(service.endpoints());
        QSignalSpy errors(&test, &Speedtest::errorOccurred);
        test.setTimerFactory(clock.factory());
        QVERIFY(run_to_end(test, clock));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Test servers did not respond"));
        // Four passes over both servers.
        QCOMPARE(logged(quorvel::LogLevel::warning, "Requesting server \""), 8);
        QCOMPARE(test.state(), Speedtest::State::Done);
    }

    void refusedConfigurationIsAskedThreeTimesHalfASecondApart() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // Read while the server still listens, as serverPort() returns 0 once it is closed. After
        // close() a connection to this port is refused at once, with no time limit to wait for.
        const quint16 port = closed.serverPort();
        closed.close();
        client_test::VirtualClock clock;
        Speedtest test(false, false, false);
        const QString address = QStringLiteral("https://127.0.0.1:%1/config.xml").arg(port);
        // The same refused address serves for all endpoints; the run must give up at the
        // configuration, before it needs the others.
        test.setEndpoints({.config = address, .servers = {address, address}, .latency = address});
        test.setTimerFactory(clock.factory());
        std::vector<std::chrono::milliseconds> attempts;
        // The manager reports each attempt as it ends, and the virtual time is noted at that
        // moment.
        connect(test.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished, this,
                [&] { attempts.push_back(clock.now()); });
        QSignalSpy errors(&test, &Speedtest::errorOccurred);
        QVERIFY(run_to_end(test, clock));
        // Exact values are possible because virtual time moves only through advance(): attempts at
        // 0, 500 and 1000 ms with a pause of 500 ms between them.
        QCOMPARE(attempts, (std::vector<std::chrono::milliseconds>{0ms, 500ms, 1000ms}));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("Could not retrieve the speedtest configuration"));
        QCOMPARE(logged(quorvel::LogLevel::error, "Config fetch request failed[0]: "), 3);
        // Three attempts have two pauses between them; the last failure is not followed by another
        // try.
        QCOMPARE(logged(quorvel::LogLevel::info, "Retrying..."), 2);
    }

    void documentFailuresEndAsThePartOfTheRunThatFailed_data() {
        QTest::addColumn<int>("configFailures");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("list0Failures");
        QTest::addColumn<int>("list1Failures");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("servers");
        // Two failures use up the first two attempts and the third gets the regular document, so
        // no error is expected and the one server is found. An empty config column means that no
        // special document is queued.
        QTest::newRow("configuration answers on the third attempt")
            << 2 << QByteArray() << 0 << 0 << QString() << 1;
        // This document is queued once, and a second request would get the regular one and
        // succeed. The expected error therefore also shows that an invalid configuration is not
        // asked for again.
        QTest::newRow("two client elements")
            << 0 << QByteArray(R"(<s><client ip="1" isp="a"/><client ip="2" isp="b"/></s>)") << 0 << 0
            << QStringLiteral("Invalid speedtest configuration") << 0;
        // Three failures exhaust the attempts for list 0, yet the server named in list 1 is enough
        // for the run to go on.
        QTest::newRow("list 0 fails three times, list 1 answers")
            << 0 << QByteArray() << 3 << 0 << QString() << 1;
        QTest::newRow("both lists fail")
            << 0 << QByteArray() << 3 << 3 << QStringLiteral("No test servers could be retrieved") << 0;
    }
    void documentFailuresEndAsThePartOfTheRunThatFailed() {
        QFETCH(int, configFailures);
        QFETCH(QByteArray, config);
        QFETCH(int, list0Failures);
        QFETCH(int, list1Failures);
        QFETCH(QString, error);
        QFETCH(int, servers);
        Service service({speedtest_selection_server("only", 0ms, 1)});
        // Queued replies are used up one per request to that path, and after them the regular
        // document is served again.
        const auto fail = [&service](std::string_view path, int times) {
            for (int i = 0; i < times; ++i) {
                service.documents.queue_reply(std::string(path), Reply::text("busy", 503));
            }
        };
        // Failures are queued ahead of a special configuration, so they would be the first answers
        // the client sees.
        fail(SpeedtestService::config_path, configFailures);
        if (!config.isEmpty()) {
            service.documents.queue_reply(std::string(SpeedtestService::config_path),
                                          Reply::text(config.toStdString()));
        }
        fail(SpeedtestService::server_list_paths[0], list0Failures);
        fail(SpeedtestService::server_list_paths[1], list1Failures);
        DocumentsRun run(service);
        QVERIFY(run.run());
        QCOMPARE(run.firstError(), error);
        QCOMPARE(run.test.state(), Speedtest::State::Done);
        QCOMPARE(static_cast<int>(run.test.speedtestResult()->servers.size()), servers);
        // Each failed list request logs one error: 3 + 0 = 3 when list 0 alone fails, 3 + 3 = 6
        // when both do.
        QCOMPARE(logged(quorvel::LogLevel::error, "Servers request #"), list0Failures + list1Failures);
    }

    // A document server that streams without end, or announces more than a document can be, is
    // cut off once the reply passes 1 MiB (an announced size at once): the configuration ends the
    // run, a server list is abandoned as after its last failure.
    void documentsLargerThanOneMebibyteAreCutOff_data() {
        QTest::addColumn<QString>("document"); // "config" or "list 0"
        QTest::addColumn<bool>("announced");   // a Content-Length of 2 MiB rather than a stream
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("servers");
        const QString too_large = QStringLiteral("The speedtest configuration is larger than 1048576 bytes");
        QTest::newRow("configuration streams") << "config" << false << too_large << 0;
        QTest::newRow("configuration announces 2 MiB") << "config" << true << too_large << 0;
        QTest::newRow("list 0 streams") << "list 0" << false << QString() << 1;
    }
    void documentsLargerThanOneMebibyteAreCutOff() {
        QFETCH(QString, document);
        QFETCH(bool, announced);
        QFETCH(QString, error);
        QFETCH(int, servers);
        Service service({speedtest_selection_server("only", 0ms, 1)});
        Reply huge;
        if (announced) {
            huge = Reply::text(std::string(2 * 1024 * 1024, ' '));
            // The body stalls long before 1 MiB has been sent, so the limit can be tripped only by
            // the announced length.
            huge.stall_after = 1000;
        } else {
            // Chunked framing carries no Content-Length, which leaves the client nothing to go by
            // but the bytes it has received.
            huge.framing = Reply::Framing::chunked;
            huge.endless = true;
        }
        const std::string_view path =
            document == "config" ? SpeedtestService::config_path : SpeedtestService::server_list_paths[0];
        // Queued once, so a retry would get the regular document. A configuration that was asked
        // for again would then end without the expected error.
        service.documents.queue_reply(std::string(path), huge);
        DocumentsRun run(service);
        QVERIFY(run.run());
        // What the client took in: the limit and the two ends' socket buffers. A client that
        // reads without bound takes in gigabytes before it sees how much came.
        const auto streamed = service.documents.endless_bytes_sent();
        // A deliberately loose bound: 32 times the client's limit leaves ample room for socket
        // buffers and is still far below what an unlimited read would take in.
        QVERIFY2(streamed < 32 * 1024 * 1024,
                 qPrintable(QStringLiteral("the stand-in streamed %1 bytes before the cut").arg(streamed)));
        QCOMPARE(run.firstError(), error);
        QCOMPARE(static_cast<int>(run.test.speedtestResult()->servers.size()), servers);
        if (document == "config") {
            QCOMPARE(
                logged(quorvel::LogLevel::error, "The speedtest configuration is larger than 1048576 bytes"),
                1);
        } else {
            QCOMPARE(logged(quorvel::LogLevel::error, "Servers list #0 is larger than 1048576 bytes"), 1);
        }
    }

    // What the later phases fetch and send: images of the announced size, uploads counted whole.
    void theTestServersServeImagesAndTakeUploads() {
        Service service({speedtest_selection_server("only", 0ms, 1)});
        const QString origin = QStringLiteral("https://127.0.0.1:%1").arg(service.speedtest->ports().front());
        QNetworkAccessManager network;
        // Waits for a reply and returns its status and body; a reply that did not end in time
        // gives -1, which matches none of the expected codes.
        const auto finish = [](QNetworkReply* reply) {
            const bool ended =
                QTest::qWaitFor([reply] { return reply->isFinished(); }, speedtest_selection_wait_ms);
            // The deletion waits for the event loop, so the status and the body can still be read
            // below.
            reply->deleteLater();
            const int status =
                ended ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : -1;
            return std::make_pair(status, reply->readAll());
        };
        const auto get = [&](const char* path) {
            return finish(network.get(QNetworkRequest(QUrl(origin + path))));
        };

        const auto image = get("/speedtest/random350x350.jpg?x=2");
        QCOMPARE(image.first, 200);
        QCOMPARE(image.second.size(), qsizetype(245388));
        QCOMPARE(SpeedtestService::image_bytes(750), std::uint64_t(1126781));
        QCOMPARE(get("/speedtest/latency.txt?x=4"), std::make_pair(200, QByteArray("test=test")));
        // A size that is not offered and a GET on the upload path both give 404; the same upload
        // path accepts the POST further down.
        QCOMPARE(get("/speedtest/random350x351.jpg").first, 404);
        QCOMPARE(get("/speedtest/upload").first, 404);

        QNetworkRequest upload(QUrl(origin + QStringLiteral("/speedtest/upload?x=6")));
        upload.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        const QByteArray data(300000, 'a');
        QCOMPARE(finish(network.post(upload, data)), std::make_pair(200, QByteArray("size=300000")));
        QCOMPARE(service.speedtest->uploaded_bytes(), std::uint64_t(300000));
    }

    void endpointsComeFromTheRemoteConfiguration_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("taken");
        // In the raw string the backslashes reach the JSON parser, which reads each \/ as a plain
        // slash. The replacements below must therefore spell the addresses with the same escapes
        // to match.
        const QByteArray good =
            R"({"config":"https:\/\/a.test\/c.xml","servers":["https:\/\/a.test\/0.xml","https:\/\/a.test\/1.xml"],"latency":"https:\/\/%1\/latency.txt"})";
        QTest::newRow("object") << good << true;
        // A JSON document here holds an array or an object, not a bare string. The text is thus
        // wrapped in an array to get it quoted and escaped, and the row below cuts off the first
        // and last byte, the brackets.
        const QByteArray as_text =
            QJsonDocument(QJsonArray{QString::fromUtf8(good)}).toJson(QJsonDocument::Compact);
        QTest::newRow("text of an object") << as_text.mid(1, as_text.size() - 2) << true;
        // replace() changes the array it is called on, so each row works on its own copy and the
        // good value stays intact for the next.
        QTest::newRow("plain http") << QByteArray(good).replace(R"("https:\/\/a.test\/c.xml")",
                                                                R"("http:\/\/a.test\/c.xml")")
                                    << false;
        QTest::newRow("one list") << QByteArray(good).replace(R"("https:\/\/a.test\/0.xml",)", "") << false;
        QTest::newRow("no host placeholder") << QByteArray(good).replace("%1", "a.test") << false;
        QTest::newRow("not an object") << QByteArray("[1,2]") << false;
    }
    void endpointsComeFromTheRemoteConfiguration() {
        QFETCH(QByteArray, value);
        QFETCH(bool, taken);
        const std::string body = testing_support::with_remote_config_pair(
            R"({"data":[{"key":"win_default_method","value":"nfsdk"}]})", "speedtest_endpoints",
            R"({"key":"speedtest_endpoints","value":)" + value.toStdString() + "}");
        const auto answer = quorvel::parse_remote_config(QByteArray::fromStdString(body));
        // Checked for the refused rows as well: bad endpoints must not cost the client the rest of
        // the remote configuration.
        QCOMPARE(answer.defaultMethod, QStringLiteral("nfsdk"));
        QCOMPARE(answer.speedtestEndpoints.has_value(), taken);
        if (taken) {
            QCOMPARE(answer.speedtestEndpoints->servers[1], QStringLiteral("https://a.test/1.xml"));
            QCOMPARE(answer.speedtestEndpoints->latency, QStringLiteral("https://%1/latency.txt"));
        }
    }

    void theStandInsPairNamesItsOwnAddresses() {
        Service service({speedtest_selection_server("only", 0ms, 1)});
        const std::string body = testing_support::with_remote_config_pair(
            R"({"data":[]})", "speedtest_endpoints", service.speedtest->remote_config_pair());
        const auto answer = quorvel::parse_remote_config(QByteArray::fromStdString(body));
        QVERIFY(answer.speedtestEndpoints.has_value());
        QCOMPARE(*answer.speedtestEndpoints, service.endpoints());
        // Both sides of the comparison above come from the test servers, so this spells out one
        // address in full to catch a mistake shared by the two.
        QCOMPARE(answer.speedtestEndpoints->config,
                 QStringLiteral("https://127.0.0.1:%1/speedtest/config.xml").arg(service.documents.port()));
        // A configuration that names its own is left as it is.
        QCOMPARE(testing_support::with_remote_config_pair(body, "speedtest_endpoints", "{}"), body);
    }
};

// Creates a QCoreApplication, which provides the event loop that the waits need without requiring
// a display.
QTEST_GUILESS_MAIN(SpeedtestSelectionTest)

#include "tst_speedtest_selection.moc"

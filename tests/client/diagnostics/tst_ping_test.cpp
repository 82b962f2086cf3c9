/*
 * Checks the ping diagnostic from two sides: real probes inside a private network, and scripted
 * pingers on a virtual clock. In the scripted runs the clock is moved by hand, the pingers note
 * what was sent and when, and the test injects outcomes between steps, so cycle times and
 * statistics can be compared exactly. The finished signal is where results are collected, as JSON
 * taken at that moment. Bodies that run in a private network report by returning text, empty for
 * success, and the caller turns that text into a test failure or a skip.
 */
#include "client/diagnostics/ping_test.h"
#include "client/ping/pinger.h"
#include "testing/dns_responder.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DiagnosticTest;
using quorvel::PingTest;

namespace {

// Installed once: the process-wide log takes writers for good.
std::shared_ptr<client_test::CapturedLog> ping_test_captured_log;

// A pinger the test answers itself; it notes when each probe went out.
class ScriptedPinger : public quorvel::Pinger {
public:
    // The clock is held by reference, so it has to outlive the pinger; owners declare it ahead of
    // anything that uses it.
    explicit ScriptedPinger(const client_test::VirtualClock& clock) : clock(clock) {}

    // Sends nothing and emits nothing. A probe stays open until decide() is called, even past its
    // timeout, because the limit is merely recorded here.
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        probes.push_back({clock.now(), address, timeout});
    }
    // -1 fails the oldest undecided probe, anything else answers it with that round trip.
    void decide(int outcome) {
        if (outcome < 0) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        } else {
            emit success(outcome);
        }
    }

    // The time is the virtual clock's reading, so a probe of the third cycle shows 200 ms however
    // long the test really takes.
    struct Probe {
        std::chrono::milliseconds at;
        QHostAddress address;
        std::chrono::milliseconds timeout;
    };
    std::vector<Probe> probes;

private:
    const client_test::VirtualClock& clock;
};

// QJsonObject keeps its keys sorted, so equal objects give equal text and the expected strings
// must list their keys alphabetically.
std::string compact(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// One ping test of 127.0.0.1 on scripted pingers and a clock of the test's own.
struct PingTestRun {
    // Members are initialised in declaration order, not in the order written here: the clock must
    // come before the pingers that refer to it, and the pingers before the test that receives
    // them.
    explicit PingTestRun(int durationMs, const QString& host = QStringLiteral("127.0.0.1"))
        : icmp(new ScriptedPinger(clock))
        , tcp(new ScriptedPinger(clock))
        , udp(new ScriptedPinger(clock))
        , test(host, durationMs, PingTest::Pingers{icmp, tcp, udp}) {
        // Replaces both the timers and the time source, and has to happen before start(). With
        // just one of them virtual, cycles and the end of the test would be measured on different
        // clocks.
        test.setClock({clock.factory(), [this] { return clock.now(); }});
        QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                         [this](const QString& text) { error = text; });
        QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* outcome) {
            // Counts the calls so that a second finish would show. The JSON is a copy made inside
            // the signal, while the pointer is kept so a test can later ask the same result again
            // and compare.
            ++finishes;
            result = outcome;
            endedAt = clock.now();
            if (outcome != nullptr) {
                json = outcome->toJson();
            }
        });
    }

    client_test::VirtualClock clock;
    ScriptedPinger* icmp;
    ScriptedPinger* tcp;
    ScriptedPinger* udp;
    PingTest test;
    int finishes = 0;
    DiagnosticTest::Result* result = nullptr;
    // Starts at -1 because 0 is a valid virtual time; a test that never finished can't be mistaken
    // for one that ended at once.
    std::chrono::milliseconds endedAt{-1};
    QString error;
    QJsonObject json;
};

// What the table's ICMP series ends as when the outcomes come one per cycle; -2 leaves a probe
// without an outcome at the end.
struct StatsCase {
    // One entry per cycle, in sending order. A -2 belongs at the end: an earlier one would leave
    // an older probe open, and the next outcome would go to that probe instead of its own.
    std::vector<int> outcomes;
    const char* expected;
};

} // namespace

class PingTestTest : public QObject {
    Q_OBJECT

    static void inPrivateNetwork(const std::function<std::string()>& body) {
        // Three results are told apart: no value means the namespace could not be made and the
        // test is skipped, an empty string is success, and other text is the failure message.
        const auto failure = testing_support::run_in_private_network(client_test::current_test(), body);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QVERIFY2(failure->empty(), failure->c_str());
    }

private slots:
    void initTestCase() { ping_test_captured_log = client_test::CapturedLog::install(); }
    void init() { ping_test_captured_log->clear(); }

    // Real probes: kernel echo, a listener on 443 and a DNS server on 53, then the same without
    // the listener, whose refusals leave the other two series going.
    void realProbesInAPrivateNetwork() {
        inPrivateNetwork([]() -> std::string {
            // Declared outside the lambda so that it keeps answering through both runs; only the
            // TCP side changes between them.
            testing_support::DnsResponder dns(testing_support::DnsResponder::loopback_addresses(1, 1));
            const auto run = [](const char* label) {
                // Long enough for five probes of each kind on a loaded machine, where a probe's
                // turn comes late.
                PingTest test(QStringLiteral("127.0.0.1"), 3000);
                QJsonObject json;
                bool ended = false;
                QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* result) {
                    ended = true;
                    if (result != nullptr) {
                        json = result->toJson();
                    }
                });
                test.start();
                // The 30 s limit is ten times the test's length, to allow for a slow machine. An
                // empty object covers a finish with a null result too, since json is then never
                // filled.
                if (!QTest::qWaitFor([&] { return ended; }, 30000) || json.isEmpty()) {
                    return std::string(label) + ": no result\n";
                }
                std::string failures;
                for (const char* kind : {"icmp", "tcp", "udp"}) {
                    const QJsonObject stats = json.value(QLatin1String(kind)).toObject();
                    const int sent = stats.value(QStringLiteral("sent")).toInt();
                    // Refusal is expected of one series in one run. The other five combinations
                    // must answer every probe.
                    const bool refused =
                        std::string(label) == "without a listener" && std::string(kind) == "tcp";
                    const int received = stats.value(QStringLiteral("received")).toInt();
                    const int loss = stats.value(QStringLiteral("packetLossPerc")).toInt();
                    // As many samples as probes means that none was left open at the end. Refused
                    // probes must all read -1; for answered ones 0 is accepted, because a loopback
                    // round trip can be shorter than the unit counted.
                    bool samplesFit = stats.value(QStringLiteral("samples")).toArray().size() == sent;
                    for (const auto& sample : stats.value(QStringLiteral("samples")).toArray()) {
                        samplesFit = samplesFit && (refused ? sample.toInt() == -1 : sample.toInt() >= 0);
                    }
                    // Five is a low bound on purpose: with 100 ms cycles and none in the last
                    // second, a 3000 ms test has room for about twenty.
                    if (sent < 5 || !samplesFit || received != (refused ? 0 : sent) ||
                        loss != (refused ? 100 : 0)) {
                        failures += std::string(label) + " " + kind + ": " + compact(stats) + "\n";
                    }
                }
                return failures;
            };
            QTcpServer listener;
            if (!listener.listen(QHostAddress(QStringLiteral("127.0.0.1")), 443)) {
                return "cannot listen on 127.0.0.1:443\n";
            }
            std::string failures = run("with a listener");
            // Closing the socket makes the kernel refuse later connections to the port at once, so
            // the second run sees failures rather than timeouts.
            listener.close();
            return failures + run("without a listener");
        });
    }

    // One cycle of ICMP, TCP and DNS every 100 ms from the start, each with a 1 s limit, none in the
    // last second; probes still unanswered at the end count as lost.
    void cyclesAtTheirPace() {
        // The last second begins at 4050 ms, so cycles fall at 0, 100, ... 4000 ms, which makes
        // 41. The odd 50 ms keeps that boundary away from a cycle's own time.
        PingTestRun run(5050);
        run.test.start();
        // Goes well beyond the end, so that a late probe or a second finish would be caught by the
        // checks below.
        run.clock.advanceTo(6000ms);
        QCOMPARE(run.finishes, 1);
        QCOMPARE(run.endedAt, 5050ms);
        for (const ScriptedPinger* pinger : {run.icmp, run.tcp, run.udp}) {
            QCOMPARE(pinger->probes.size(), std::size_t{41});
            for (std::size_t i = 0; i < pinger->probes.size(); ++i) {
                QCOMPARE(pinger->probes[i].at, std::chrono::milliseconds(100 * i));
                QCOMPARE(pinger->probes[i].address, QHostAddress(QStringLiteral("127.0.0.1")));
                QCOMPARE(pinger->probes[i].timeout, 1000ms);
            }
        }
        // Open probes count in sent and in the loss but leave no sample, which is how they differ
        // from failed ones, whose sample is -1.
        const std::string unanswered =
            R"({"jitter":0,"packetLossPerc":100,"received":0,"rtt":0,"samples":[],"sent":41})";
        QCOMPARE(compact(run.json.value(QStringLiteral("icmp")).toObject()), unanswered);
        QCOMPARE(compact(run.json.value(QStringLiteral("tcp")).toObject()), unanswered);
        QCOMPARE(compact(run.json.value(QStringLiteral("udp")).toObject()), unanswered);
        QCOMPARE(ping_test_captured_log->texts(quorvel::LogLevel::debug),
                 std::vector<std::string>{"Waiting for remaining ping replies..."});
        QCOMPARE(ping_test_captured_log->texts(quorvel::LogLevel::info),
                 std::vector<std::string>{"Start Ping test (host: 127.0.0.1)"});
    }

    // The statistics of one series, its outcomes arriving one per cycle.
    void statistics() {
        // Loss is rounded up: one of three gives 34. The average is cut to a whole number: 10 and
        // 11 give 10. Jitter keeps its fraction: 30, 10, 20 has steps of 20 and 10, and their sum
        // over three answers is 10.
        const std::vector<StatsCase> cases{
            {{20, -1, 22},
             R"({"jitter":11.5,"packetLossPerc":34,"received":2,"rtt":21,"samples":[20,-1,22],"sent":3})"},
            {{-1, 20},
             R"({"jitter":0,"packetLossPerc":50,"received":1,"rtt":20,"samples":[-1,20],"sent":2})"},
            {{-1, -1, -1},
             R"({"jitter":0,"packetLossPerc":100,"received":0,"rtt":0,"samples":[-1,-1,-1],"sent":3})"},
            {{30, 10, 20},
             R"({"jitter":10,"packetLossPerc":0,"received":3,"rtt":20,"samples":[30,10,20],"sent":3})"},
            {{10, 11, -2},
             R"({"jitter":0.5,"packetLossPerc":34,"received":2,"rtt":10,"samples":[10,11],"sent":3})"},
        };
        std::string failures;
        for (const StatsCase& c : cases) {
            const int cycles = static_cast<int>(c.outcomes.size());
            // Leaves room for exactly the wanted number of cycles. Three outcomes give 1250 ms,
            // whose last second begins at 250 ms, after the cycles at 0, 100 and 200 ms.
            PingTestRun run(1050 + 100 * (cycles - 1));
            run.test.start();
            for (int i = 0; i < cycles; ++i) {
                // For the first outcome this stays at time 0, where start() has already sent the
                // first cycle. Later steps send the next probe before its outcome is given.
                run.clock.advanceTo(std::chrono::milliseconds(100 * i));
                if (c.outcomes[static_cast<std::size_t>(i)] != -2) {
                    run.icmp->decide(c.outcomes[static_cast<std::size_t>(i)]);
                }
            }
            run.clock.advanceTo(10000ms);
            const std::string got = compact(run.json.value(QStringLiteral("icmp")).toObject());
            // Mismatches are gathered instead of stopping at the first, so one run shows every row
            // that differs.
            if (got != c.expected) {
                failures += got + " instead of " + c.expected + "\n";
            }
        }
        QVERIFY2(failures.empty(), failures.c_str());
    }

    // The three series are independent, and what finished handed over does not move afterwards.
    void seriesAreIndependentAndEndWithTheTest() {
        // 1050 ms has room for a single cycle, so each series has one probe: ICMP is answered, TCP
        // fails and UDP is left open.
        PingTestRun run(1050);
        run.test.start();
        run.icmp->decide(7);
        run.tcp->decide(-1);
        run.clock.advanceTo(2000ms);
        QVERIFY(run.result != nullptr);
        const std::string handed = compact(run.result->toJson());
        // These outcomes come after the end. The UDP one matters most: its probe was still open,
        // so a series that kept listening would gain a -1 sample and the text would change.
        run.icmp->decide(9);
        run.tcp->decide(9);
        run.udp->decide(-1);
        QCOMPARE(compact(run.result->toJson()), handed);
        QCOMPARE(
            compact(run.json.value(QStringLiteral("icmp")).toObject()),
            std::string(R"({"jitter":0,"packetLossPerc":0,"received":1,"rtt":7,"samples":[7],"sent":1})"));
        QCOMPARE(
            compact(run.json.value(QStringLiteral("tcp")).toObject()),
            std::string(R"({"jitter":0,"packetLossPerc":100,"received":0,"rtt":0,"samples":[-1],"sent":1})"));
        QCOMPARE(
            compact(run.json.value(QStringLiteral("udp")).toObject()),
            std::string(R"({"jitter":0,"packetLossPerc":100,"received":0,"rtt":0,"samples":[],"sent":1})"));
    }

    // A name still resolving: no result yet and no probe; stopped then, the test fails. In a
    // private network, where the aborted lookup's bookkeeping, which Qt keeps, ends with the child.
    void nothingBeforeTheHostIsResolved() {
        inPrivateNetwork([]() -> std::string {
            // Re-exports result() so that the test can ask for it before the end, and inherits the
            // constructors to be built like a plain PingTest.
            struct Exposed : PingTest {
                using PingTest::PingTest;
                using PingTest::result;
            };
            client_test::VirtualClock clock;
            auto* icmp = new ScriptedPinger(clock);
            // Names under .invalid are reserved and never resolve. No event loop turns between
            // start() and stop() below, so the lookup's reply can't arrive in between either.
            Exposed test(QStringLiteral("ping-test.invalid"), 5000,
                         PingTest::Pingers{icmp, new ScriptedPinger(clock), new ScriptedPinger(clock)});
            test.setClock({clock.factory(), [&clock] { return clock.now(); }});
            std::string events;
            QObject::connect(&test, &DiagnosticTest::errorOccurred,
                             [&](const QString& text) { events += "error " + text.toStdString() + ", "; });
            QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* result) {
                events += result == nullptr ? "finished null, " : "finished with a result, ";
            });
            test.start();
            if (test.result() != nullptr) {
                return "a result before the host was resolved\n";
            }
            // An answer to a probe that was never sent. It must not bring about a result, which
            // the recorded events would show.
            icmp->decide(5);
            test.stop();
            if (!icmp->probes.empty()) {
                return "probes before the host was resolved\n";
            }
            // The test's own reaction to the error ends it before anyone else hears of the error.
            return events == "finished null, error DNS resolution timed out, " ? std::string()
                                                                               : events + "\n";
        });
    }
};

// Builds a QCoreApplication without a GUI, which is enough for the event loop that timers, sockets
// and qWaitFor() need.
QTEST_GUILESS_MAIN(PingTestTest)

#include "tst_ping_test.moc"

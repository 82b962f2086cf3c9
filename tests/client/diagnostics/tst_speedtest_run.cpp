#include "client/app/log.h"
#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/speedtest_workers.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using quorvel::Speedtest;
using speedtest_test::Service;
using testing_support::SpeedtestService;
using State = Speedtest::State;

namespace {

using namespace std::chrono_literals;

constexpr int wait_ms = 60000;

// Notes the time of every stream start while the test holds it: the time the run read for it,
// which is the one its refill pause counts from (a time read here, later, would lag by however
// long a loaded machine took in between).
template <typename SpeedtestRunHarness>
class StartTimes : public quorvel::Log::Writer {
public:
    explicit StartTimes(const SpeedtestRunHarness& run_) : run(run_) {}
    void write(quorvel::LogLevel, const std::string& text) override {
        if (recording && text == "New download stream") {
            starts.push_back(run.lastRead);
        }
    }

    const SpeedtestRunHarness& run;
    bool recording = true;
    std::vector<Speedtest::Clock::time_point> starts;
};

bool transferring(State state) {
    return state == State::DownloadPreTest || state == State::DownloadTest || state == State::UploadPreTest ||
           state == State::UploadTest;
}

// Plays a run whose timers are on `clock`: before each step the real work (transfers, pings,
// lookups) is given the chance to move on, shown by `progress` growing during a transfer phase;
// then the clock moves to its next deadline. Stops once `until` holds.
bool drive(Speedtest& test, client_test::VirtualClock& clock, const std::function<bool()>& until,
           const std::function<double()>& progress) {
    while (!until()) {
        const State state = test.state();
        const double before = progress();
        (void)QTest::qWaitFor(
            [&] {
                if (until() || test.state() != state) {
                    return true;
                }
                if (transferring(state)) {
                    return progress() > before;
                }
                // The idle latency phase: a ping's pause beside the baseline.
                return clock.running() >= (state == State::BufferbloatPreTest ? 2 : 1);
            },
            2000);
        if (until() || test.state() != state) {
            continue;
        }
        if (!clock.advance() &&
            !QTest::qWaitFor([&] { return until() || test.state() != state || clock.running() > 0; },
                             wait_ms)) {
            return false;
        }
    }
    return true;
}

// A test on the stand-in with its timers on `clock` and its phase times read from the real clock
// plus the virtual one, so that latency probes still measure.
struct SpeedtestRunHarness {
    explicit SpeedtestRunHarness(Service& service, bool download, bool upload, bool bufferbloat)
        : test(download, upload, bufferbloat) {
        test.setEndpoints(service.endpoints());
        test.setTimerFactory(clock.factory());
        test.setClock([this] { return lastRead = now(); });
        // The stand-in's failures are the ones each case makes: a loaded machine has kept one
        // from reading an upload for the real 2.5 s.
        test.setStreamTimeout(std::chrono::seconds(30));
        QObject::connect(&test, &Speedtest::stateChanged, [this](State state) {
            states.append(state);
            entered.push_back(clock.now());
        });
    }

    bool until(const std::function<bool()>& condition, std::function<double()> progress = {}) {
        if (!progress) {
            progress = [this] { return static_cast<double>(test.transferredBytes()); };
        }
        return drive(test, clock, condition, progress);
    }
    bool toEnd(std::function<double()> progress = {}) {
        test.start();
        return until([this] { return test.isDone(); }, std::move(progress));
    }
    [[nodiscard]] Speedtest::Clock::time_point now() const { return Speedtest::Clock::now() + clock.now(); }
    // Moves the clock over the stream starts of the phase, up to where only its own timers are
    // left, without ending it.
    void startPhaseStreams(std::chrono::milliseconds span) {
        const auto until = clock.now() + span;
        std::chrono::milliseconds next{};
        while (clock.nextDeadline(next) && next <= until) {
            clock.advance();
        }
    }
    [[nodiscard]] std::chrono::milliseconds enteredAt(State state) const {
        const auto found = states.indexOf(state);
        return found < 0 ? -1ms : entered[static_cast<std::size_t>(found)];
    }

    client_test::VirtualClock clock;
    Speedtest::Clock::time_point lastRead;
    Speedtest test;
    QList<State> states;
    std::vector<std::chrono::milliseconds> entered;
};

} // namespace

class SpeedtestRunTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    [[nodiscard]] int logged(quorvel::LogLevel level, const std::string& text) const {
        int count = 0;
        for (const auto& line : log->texts(level)) {
            count += line == text ? 1 : 0;
        }
        return count;
    }

private slots:
    void initTestCase() { client_test::HttpsDouble::trustTestCa(); }
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log, 80); }

    void imageSizeFitsTheTest_data() {
        QTest::addColumn<float>("speed");
        QTest::addColumn<int>("streams");
        QTest::addColumn<int>("size");
        QTest::newRow("100 Mbps, 4 streams") << 100.0F << 4 << 4000;
        QTest::newRow("50 Mbps, 4 streams") << 50.0F << 4 << 3500;
        QTest::newRow("10 Mbps, 4 streams") << 10.0F << 4 << 1500;
        QTest::newRow("3 Mbps, 2 streams") << 3.0F << 2 << 1000;
        QTest::newRow("1 Mbps, 2 streams") << 1.0F << 2 << 500;
        QTest::newRow("0 Mbps") << 0.0F << 4 << 350;
        QTest::newRow("too slow for any") << 0.01F << 1 << 350;
    }
    void imageSizeFitsTheTest() {
        QFETCH(float, speed);
        QFETCH(int, streams);
        QFETCH(int, size);
        QCOMPARE(Speedtest::chooseImageSize(speed, streams, 12), size);
        QCOMPARE(Speedtest::imageBytes(350), 245388.0F);
    }

    void gradesFollowTheIncrease_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("grade");
        QTest::newRow("+4") << 20 << 24 << 22 << "A+";
        QTest::newRow("+29") << 20 << 49 << 30 << "A";
        QTest::newRow("+59") << 20 << 79 << 30 << "B";
        QTest::newRow("+60 is not below 60") << 20 << 80 << 30 << "C";
        QTest::newRow("+399") << 20 << 419 << 30 << "D";
        QTest::newRow("+480") << 20 << 500 << 30 << "F";
        QTest::newRow("upload at half the idle") << 20 << 24 << 10 << "";
        QTest::newRow("download at half the idle") << 20 << 10 << 24 << "";
        QTest::newRow("both lower, not halved") << 20 << 12 << 11 << "A+";
        QTest::newRow("no idle latency") << 0 << 24 << 22 << "";
    }
    void gradesFollowTheIncrease() {
        QFETCH(int, base);
        QFETCH(int, down);
        QFETCH(int, up);
        QFETCH(QString, grade);
        QCOMPARE(Speedtest::bufferbloatGrade(base, down, up), grade);
    }

    // The upload body hands out at most 256 KiB of 'a' per read and is read-only, once.
    void uploadBodyIsGeneratedInChunks() {
        struct Body : quorvel::UploadIoDevice {
            Body() : UploadIoDevice(nullptr) {}
            using UploadIoDevice::readData;
            using UploadIoDevice::writeData;
        } body;
        QVERIFY(!body.open(QIODevice::WriteOnly));
        QVERIFY(!body.open(QIODevice::ReadWrite));
        QVERIFY(body.open(QIODevice::ReadOnly));
        QVERIFY(!body.open(QIODevice::ReadOnly));
        QVERIFY(body.isSequential());
        for (const auto& [asked, given] : {std::pair<qint64, qint64>{1'000'000, 262'144}, {16'384, 16'384}}) {
            QByteArray buffer(static_cast<qsizetype>(asked), '\0');
            QCOMPARE(body.readData(buffer.data(), asked), given);
            QCOMPARE(buffer.count('a'), given);
        }
        QCOMPARE(body.writeData("x", 1), qint64{-1});
    }

    // Every phase in order against the stand-in: both directions and the latency under load.
    void aRunMeasuresBothDirectionsAndTheLatency() {
        Service service({SpeedtestService::TestServer{}});
        SpeedtestRunHarness run(service, true, true, true);
        QSignalSpy finished(&run.test, &Speedtest::finished);
        QVERIFY(run.toEnd());
        QCOMPARE(finished.size(), 1);
        const auto* result = run.test.speedtestResult();
        QVERIFY(finished.at(0).at(0).value<quorvel::DiagnosticTest::Result*>() == result);
        QCOMPARE(run.states,
                 (QList<State>{State::FetchConfig, State::FetchServers, State::FindBestServer,
                               State::BufferbloatPreTest, State::DownloadPreTest, State::DownloadTest,
                               State::UploadPreTest, State::UploadTest, State::Done}));
        QVERIFY(result->downloadSpeed > 0 && result->uploadSpeed > 0);
        QVERIFY(result->downloadBytes > 0 && result->uploadBytes > 0);
        QVERIFY(!result->downloadSamples.isEmpty() && !result->uploadSamples.isEmpty());
        QVERIFY(result->hasBufferbloat);
        QVERIFY(result->toJson().contains("bufferbloat"));
        // The phases ran their lengths: the idle 5 s, then 2, 12, 3 and 12 s.
        QCOMPARE(run.enteredAt(State::DownloadPreTest) - run.enteredAt(State::BufferbloatPreTest), 5000ms);
        QCOMPARE(run.enteredAt(State::Done) - run.enteredAt(State::UploadTest), 12000ms);
        QTRY_COMPARE_WITH_TIMEOUT(run.test.runningStreams(), 0, wait_ms);
    }

    // Held in the pre-test, each download stream that ends is replaced by one new stream.
    void anEndedDownloadStreamIsReplacedOnce() {
        Service service({SpeedtestService::TestServer{}});
        SpeedtestRunHarness run(service, true, false, false);
        run.test.start();
        QVERIFY(run.until([&] { return run.test.state() == State::DownloadPreTest; }));
        const auto started = [this] { return logged(quorvel::LogLevel::debug, "New download stream"); };
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto answered = static_cast<int>(service.speedtest->downloads_answered());
                return answered >= 8 && started() == 4 + answered && run.test.activeStreamCount() == 4;
            },
            wait_ms));
        run.test.stop();
        QCOMPARE(run.test.state(), State::Done);
        QTRY_COMPARE_WITH_TIMEOUT(run.test.runningStreams(), 0, wait_ms);
    }

    // A server that ends every download at once: each slot is refilled no sooner than 250 ms
    // after its last start, and ten empty ends in a row end the phase.
    void aRefusingServerIsNotAskedInALoop() {
        SpeedtestService::TestServer refusing;
        refusing.download_status = 503;
        Service service({refusing});
        SpeedtestRunHarness run(service, true, false, false);
        const auto writer = std::make_shared<StartTimes<SpeedtestRunHarness>>(run);
        quorvel::Log::create()->add_writer(writer);
        QSignalSpy errors(&run.test, &Speedtest::errorOccurred);
        run.test.start();
        QVERIFY(run.until([&] { return run.test.state() == State::DownloadPreTest; }));
        // The clock moves on only once every stream started has ended and been seen to end (its
        // thread is gone once the run has let go of its reply), however long that takes. A loaded
        // machine can take longer than the refill pause to fail a stream, which is then replaced
        // at once, so there may be no moment without one in flight for seconds; moving the clock
        // meanwhile reaches the phase's own end before the tenth empty stream.
        while (!run.test.isDone()) {
            QVERIFY(QTest::qWaitFor([&] { return run.test.isDone() || run.test.runningStreams() == 0; },
                                    wait_ms));
            if (!run.test.isDone()) {
                QVERIFY(run.clock.advance());
            }
        }
        writer->recording = false;
        const auto& starts = writer->starts;
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("No data transferred during the download test"));
        QCOMPARE(
            logged(quorvel::LogLevel::warning, "Download streams keep ending without data, ending the phase"),
            1);
        // Four first streams and one replacement for each of the nine failures before the last.
        QVERIFY(starts.size() >= 10 && starts.size() <= 13);
        // One start per slot in any 250 ms, in the test's time.
        for (const auto first : starts) {
            QVERIFY(std::count_if(starts.begin(), starts.end(),
                                  [first](auto at) { return at >= first && at < first + 250ms; }) <= 4);
        }
        // Well before the pre-test's own end.
        QVERIFY(run.clock.now() < 2000ms);
        QCOMPARE(run.test.state(), State::Done);
        QTRY_COMPARE_WITH_TIMEOUT(run.test.runningStreams(), 0, wait_ms);
    }

    // Every upload fails: each phase retries twice, then ends early with what was sent.
    void failingUploadsGiveAPartialResult() {
        SpeedtestService::Options options;
        options.failing_uploads = 1000;
        Service service(options);
        SpeedtestRunHarness run(service, false, true, false);
        QSignalSpy finished(&run.test, &Speedtest::finished);
        run.test.start();
        QVERIFY(run.until([&] { return run.test.state() == State::UploadPreTest; }));
        // The streams' failures, not the clock, end each phase.
        run.startPhaseStreams(0ms);
        QVERIFY(QTest::qWaitFor([&] { return run.test.state() == State::UploadTest; }, wait_ms));
        run.startPhaseStreams(1000ms);
        QVERIFY(QTest::qWaitFor([&] { return run.test.isDone(); }, wait_ms));
        QCOMPARE(finished.size(), 1);
        const auto* result = run.test.speedtestResult();
        QVERIFY(finished.at(0).at(0).value<quorvel::DiagnosticTest::Result*>() == result);
        QCOMPARE(logged(quorvel::LogLevel::info, "Retrying..."), 4);
        QCOMPARE(logged(quorvel::LogLevel::warning, "Upload finished with error, results may be partial"), 2);
        QVERIFY(result->uploadBytes > 0);
        QCOMPARE(result->downloadBytes, 0.0F);
        // Both phases ended before their timers.
        QVERIFY(run.enteredAt(State::UploadTest) - run.enteredAt(State::UploadPreTest) < 3000ms);
        QVERIFY(run.enteredAt(State::Done) - run.enteredAt(State::UploadTest) < 12000ms);
    }

    // The pre-test's streams all fail and it ends early; the test after it still runs 12 s.
    void anEarlyEndedPreTestLeavesTheTestItsLength() {
        SpeedtestService::Options options;
        options.failing_uploads = 4;
        Service service(options);
        SpeedtestRunHarness run(service, false, true, false);
        run.test.start();
        QVERIFY(run.until([&] { return run.test.state() == State::UploadPreTest; }));
        run.startPhaseStreams(0ms);
        QVERIFY(QTest::qWaitFor([&] { return run.test.state() == State::UploadTest; }, wait_ms));
        QVERIFY(run.until([&] { return run.test.isDone(); }));
        QCOMPARE(logged(quorvel::LogLevel::warning, "Upload finished with error, results may be partial"), 1);
        QVERIFY(run.enteredAt(State::UploadTest) - run.enteredAt(State::UploadPreTest) < 3000ms);
        QCOMPARE(run.enteredAt(State::Done) - run.enteredAt(State::UploadTest), 12000ms);
        QVERIFY(run.test.speedtestResult()->uploadSpeed > 0);
    }

    // The upload pre-test ends before any stream has moved a byte: the run fails, and the test
    // goes at once with its streams still starting, as the bandwidth drawer lets it go.
    void anUploadThatMovesNothingFailsTheRun() {
        Service service({SpeedtestService::TestServer{}});
        auto run = std::make_unique<SpeedtestRunHarness>(service, false, true, false);
        QSignalSpy errors(&run->test, &Speedtest::errorOccurred);
        run->test.start();
        QVERIFY(run->until([&] { return run->test.state() == State::UploadPreTest; }));
        // Nothing in between lets a stream report: the phase's end comes first.
        run->startPhaseStreams(0ms);
        QVERIFY(run->clock.advance());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("No data transferred during the upload test"));
        QCOMPARE(run->test.state(), State::Done);
        run.reset();
        // What the streams had begun ends with them (the leak checker sees what does not).
        QTest::qWait(0);
    }

    // A shortened run's phase that has seen no byte when its time is up waits for the first one
    // rather than failing: a loaded machine can take longer to open the streams.
    void aShortenedPhaseWaitsForItsFirstByte() {
        Service service({SpeedtestService::TestServer{}});
        SpeedtestRunHarness run(service, false, true, false);
        run.test.setPhaseScale(0.25);
        QSignalSpy errors(&run.test, &Speedtest::errorOccurred);
        run.test.start();
        QVERIFY(run.until([&] { return run.test.state() == State::UploadPreTest; }));
        run.startPhaseStreams(0ms);
        QVERIFY(run.clock.advance());
        QCOMPARE(run.test.state(), State::UploadPreTest);
        QVERIFY(run.until([&] { return run.test.isDone(); }));
        QCOMPARE(errors.size(), 0);
        QVERIFY(run.test.speedtestResult()->uploadSpeed > 0);
    }

    void stopEndsEveryPhase_data() {
        QTest::addColumn<State>("phase");
        QTest::newRow("idle latency") << State::BufferbloatPreTest;
        QTest::newRow("download") << State::DownloadTest;
        QTest::newRow("upload") << State::UploadTest;
    }
    void stopEndsEveryPhase() {
        QFETCH(State, phase);
        Service service({SpeedtestService::TestServer{}});
        SpeedtestRunHarness run(service, true, true, true);
        QSignalSpy finished(&run.test, &Speedtest::finished);
        run.test.start();
        QVERIFY(run.until([&] {
            return run.test.state() == phase && (!transferring(phase) || run.test.activeStreamCount() > 0);
        }));
        run.test.stop();
        QCOMPARE(run.test.state(), State::Done);
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).value<quorvel::DiagnosticTest::Result*>() == run.test.speedtestResult());
        QCOMPARE(run.test.activeStreamCount(), 0);
        // The sampler, phase, ping and baseline timers stopped with it.
        QCOMPARE(run.clock.running(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(run.test.runningStreams(), 0, wait_ms);
    }
};

QTEST_GUILESS_MAIN(SpeedtestRunTest)
#include "tst_speedtest_run.moc"

/*
 * Checks how capture drivers are detected, at three depths. Fake backends with preset answers
 * drive the whole detection table, including service starts, waits and log lines. The system
 * backends are then run with injected callbacks, simulators and configuration files, so that their
 * answers do not hang on what the machine has installed, and last the TUN-pair opener is given bad
 * files. Every case reads what was logged through one shared capture, which is emptied before each
 * row.
 */
#include "client/proxy/driver_detection.h"
#include "client/proxy/tun_pair_backend.h"
#include "platform/fakes/fake_capture_backends.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::FlowServiceLookup;
using platform::FlowServiceStatus;
using quorvel::DivertDriver;
using quorvel::DriverDetection;
using quorvel::LogLevel;

// Lets the lookup enum be a column type for addColumn and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FlowServiceLookup)

namespace {

using Texts = std::vector<std::string>;

// Matches whole texts, not parts of them. Comparing the result with 1 therefore proves both that a
// message was logged and that it was not repeated.
long count(const Texts& texts, const std::string& text) {
    return std::count(texts.begin(), texts.end(), text);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and runs a slot once per row of
// the slot with the same name plus _data.
class DriverDetectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    // Runs before every data row as well as every plain case, so an exact comparison of log lines
    // never sees those of an earlier row.
    void init() { log->clear(); }

    // The first five columns set up the fake; the rest are what detection must report. Values in a
    // row are streamed in column order, so a new column needs a value at the same place in every
    // row.
    void detection_data() {
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<FlowServiceLookup>("lookup");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("startError");
        QTest::addColumn<bool>("packetFilter");
        QTest::addColumn<bool>("flowFilter");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QStringList>("lines"); // every line but the Debug ones, as "level text"

        const auto not_installed = FlowServiceLookup::not_installed;
        const auto found = FlowServiceLookup::found;
        QTest::newRow("neither backend") << false << false << not_installed << 0 << 0 << false << false << 0
                                         << QStringList{"info The flow filter's service is not installed"};
        QTest::newRow("packet filter opens")
            << false << true << not_installed << 0 << 0 << true << false << 0
            << QStringList{"info The flow filter's service is not installed"};
        // The packet filter would open here, yet it must be reported unavailable: a pending reboot
        // outweighs a successful open.
        QTest::newRow("reboot pending") << true << true << not_installed << 0 << 0 << false << false << 0
                                        << QStringList{"info The flow filter's service is not installed"};
        // State 1 makes detection start the service once, after which the flow filter counts as
        // available. No line is expected because the status goes to the Debug level.
        QTest::newRow("service stopped")
            << false << false << found << 1 << 0 << false << true << 1 << QStringList{};
        QTest::newRow("service running")
            << false << false << found << 4 << 0 << false << true << 0 << QStringList{};
        // The start is attempted, so starts is 1, but error 5 leaves the filter unavailable and
        // must appear in the error line.
        QTest::newRow("service start refused")
            << false << false << found << 1 << 5 << false << false << 1
            << QStringList{"error The flow filter's service did not start, error=5"};
        // The warning is listed twice because the lists are compared whole: logging it once would
        // fail the row.
        QTest::newRow("no service manager")
            << false << false << FlowServiceLookup::manager_unavailable << 0 << 0 << false << false << 0
            << QStringList{"warning Service manager is not available",
                           "warning Service manager is not available"};
        // A failed query differs from a missing service: the filter is unavailable, but no info,
        // warning or error line is expected.
        QTest::newRow("status query failed") << false << false << FlowServiceLookup::query_failed << 0 << 0
                                             << false << false << 0 << QStringList{};
    }

    void detection() {
        QFETCH(bool, reboot);
        QFETCH(bool, opens);
        QFETCH(FlowServiceLookup, lookup);
        QFETCH(int, state);
        QFETCH(int, startError);
        QFETCH(bool, packetFilter);
        QFETCH(bool, flowFilter);
        QFETCH(int, starts);
        QFETCH(QStringList, lines);

        auto backends = std::make_shared<platform::FakeCaptureBackends>();
        backends->reboot = reboot;
        backends->packet_opens = opens;
        // The state column is an int, and braces refuse an implicit narrowing conversion, hence
        // the cast.
        backends->service = FlowServiceStatus{lookup, static_cast<std::uint32_t>(state), 0, 0};
        backends->start_error = startError;
        std::vector<std::chrono::milliseconds> sleeps;
        // The sleeper sees whether the probe still lies ahead: the wait comes before it.
        int queries_when_slept = -1;
        // Records the requested wait instead of sleeping, which keeps the test fast. The lambda
        // holds references to locals declared before the detection, so they outlive it.
        DriverDetection detection(backends, [&](std::chrono::milliseconds time) {
            sleeps.push_back(time);
            queries_when_slept = backends->service_queries;
        });

        QCOMPARE(detection.is_available(DivertDriver::packet_filter), packetFilter);
        QCOMPARE(detection.is_available(DivertDriver::flow_filter), flowFilter);
        // A value that matches neither driver must answer false, not fall through to one of the
        // two results.
        QVERIFY(!detection.is_available(static_cast<DivertDriver>(7)));
        QCOMPARE(backends->service_starts, starts);
        // True only for a start that succeeded. The stopped row has starts 1 and error 0, so one
        // wait of 500 ms is expected; the refused row has starts 1 and error 5, and the running
        // row has starts 0, so neither may wait.
        const bool started = starts == 1 && startError == 0;
        QCOMPARE(sleeps, started ? std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)}
                                 : std::vector<std::chrono::milliseconds>{});
        if (started) {
            // Only the lookup that found the service stopped may precede the wait. A 2 would mean
            // the state was read again before the service had its time to come up.
            QCOMPARE(queries_when_slept, 1);
        }

        QStringList logged;
        for (const auto& [level, text] : log->lines()) {
            // Debug lines are left out here and checked by exact text below. The others keep their
            // order, so the comparison also fixes the sequence.
            if (level == LogLevel::info || level == LogLevel::warning || level == LogLevel::error) {
                const char* name = level == LogLevel::info      ? "info"
                                   : level == LogLevel::warning ? "warning"
                                                                : "error";
                logged << QString::fromLatin1(name) + QLatin1Char(' ') + QString::fromStdString(text);
            }
        }
        QCOMPARE(logged, lines);
        const auto debug = log->texts(LogLevel::debug);
        QCOMPARE(
            count(debug, std::string("Packet filter (TUN pair) available? ") + (packetFilter ? "yes" : "no")),
            1);
        QCOMPARE(
            count(debug, std::string("Flow filter (netfilter) available? ") + (flowFilter ? "yes" : "no")),
            1);
        if (lookup == FlowServiceLookup::found) {
            // The state expected in the log is the one after any start: the stopped row goes from
            // 1 to 4, the refused row stays at 1, and the running row is 4 throughout.
            const auto running = started || state == 4 ? 4 : state;
            QCOMPARE(count(debug, "Flow filter service: status=" + std::to_string(running) +
                                      ", error=0, system error=0"),
                     1);
        }

        // Later calls answer from the cache and probe nothing.
        const int probes = backends->probes();
        // Emptied after the probe count is taken, so any line found at the end comes from the
        // repeated calls.
        log->clear();
        detection.detect();
        QCOMPARE(detection.is_available(DivertDriver::packet_filter), packetFilter);
        QCOMPARE(detection.is_available(DivertDriver::flow_filter), flowFilter);
        QCOMPARE(backends->probes(), probes);
        QVERIFY(log->lines().empty());
    }

    // With a reboot pending and a driver that opens, the first argument alone decides the result.
    // The last check shows that passing false skips only the reboot test: the driver must still
    // open.
    void rebootCheckIsOptional() {
        platform::FakeCaptureBackends backends;
        backends.reboot = true;
        backends.packet_opens = true;
        QVERIFY(!quorvel::is_winpkfilter_driver_loaded(true, backends));
        QVERIFY(quorvel::is_winpkfilter_driver_loaded(false, backends));
        backends.packet_opens = false;
        QVERIFY(!quorvel::is_winpkfilter_driver_loaded(false, backends));
    }

    void driverNames() {
        QCOMPARE(quorvel::divert_driver_name(DivertDriver::packet_filter), QStringLiteral("winpkf"));
        QCOMPARE(quorvel::divert_driver_name(DivertDriver::flow_filter), QStringLiteral("nfsdk"));
        QCOMPARE(quorvel::divert_driver_name(static_cast<DivertDriver>(2)), QString());
        for (const auto driver : {DivertDriver::packet_filter, DivertDriver::flow_filter}) {
            // Name and parser must stay inverse to each other for both drivers.
            QCOMPARE(quorvel::parse_divert_driver(quorvel::divert_driver_name(driver)), driver);
        }
        // Parsing is exact: another case or a space on either side is refused, not normalized.
        for (const auto* text : {"WINPKF", " winpkf", "nfsdk ", "", "wfp"}) {
            QVERIFY2(!quorvel::parse_divert_driver(QString::fromLatin1(text)), text);
        }
    }

    // The flow filter is the netfilter backend where it can run; where it cannot, the method is
    // unavailable as a missing driver is, and the reason is logged. The probe runs once.
    void netfilterBackendStandsForTheFlowFilterService_data() {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("it can run") << QString();
        QTest::newRow("no rights") << QStringLiteral(
            "the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities");
    }
    void netfilterBackendStandsForTheFlowFilterService() {
        QFETCH(QString, refusal);
        int probes = 0;
        platform::SystemCaptureBackendsConfig config;
        config.netfilter_refusal = [&] {
            ++probes;
            return refusal.toStdString();
        };
        auto backends = std::make_shared<platform::SystemCaptureBackends>(config);
        // An empty refusal means the backend can run; every expectation below follows from this
        // one flag.
        const bool runs = refusal.isEmpty();
        const auto status = backends->flow_filter_service();
        QCOMPARE(status.lookup, runs ? FlowServiceLookup::found : FlowServiceLookup::not_installed);
        QCOMPARE(status.current_state, runs ? platform::flow_service_running : 0U);
        // Zero means success, so starting reports success where the backend can run and an error
        // where it was refused.
        QCOMPARE(backends->start_flow_filter_service() == 0, runs);
        QVERIFY(!backends->reboot_pending());
        QVERIFY(!backends->packet_filter_opens()); // the TUN-pair backend is not configured

        int sleeps = 0;
        DriverDetection detection(backends, [&](std::chrono::milliseconds) { ++sleeps; });
        QCOMPARE(detection.is_available(DivertDriver::flow_filter), runs);
        const platform::FlowFilterBackend expected{runs ? "netfilter" : "", refusal.toStdString()};
        QCOMPARE(detection.flow_filter_backend(), expected);
        QCOMPARE(sleeps, 0); // nothing to start
        // The count covers the direct calls above as well as the detection's own, so the backends
        // object must keep the first answer.
        QCOMPARE(probes, 1);
        const auto info = log->texts(LogLevel::info);
        const auto debug = log->texts(LogLevel::debug);
        if (runs) {
            QCOMPARE(count(debug, "Flow-filter backend: netfilter"), 1);
            QVERIFY(info.empty());
        } else {
            // Compared as a whole: both lines, in this order, and no other info line. The outer
            // parentheses keep the comma inside the braces from splitting the macro's arguments.
            QCOMPARE(info, (Texts{"The flow filter's service is not installed",
                                  "The flow filter is unavailable: " + refusal.toStdString()}));
        }
    }

    // A helper that served this user nothing is asked again on a recheck, and a service started
    // since is taken at once; one that serves is not asked again.
    void aRecheckAsksTheHelperAgainWhileItServesNothing() {
        int probes = 0;
        platform::CaptureHelperAnswer answer{"the capture helper service is not running", false};
        platform::SystemCaptureBackendsConfig config;
        // Captures the answer by reference, so assigning to it later changes what the next probe
        // gets.
        config.helper_answer = [&] {
            ++probes;
            return answer;
        };
        DriverDetection detection(std::make_shared<platform::SystemCaptureBackends>(config),
                                  [](std::chrono::milliseconds) {});
        QVERIFY(!detection.is_available(DivertDriver::flow_filter));
        QVERIFY(detection.flow_filter_backend().helper_unreachable);
        QCOMPARE(probes, 1);
        // The helper is asked a second time, but false comes back because nothing has changed.
        QVERIFY(!detection.recheck());
        QCOMPARE(probes, 2);

        answer = {{}, true};
        QVERIFY(detection.recheck());
        QCOMPARE(probes, 3);
        QVERIFY(detection.is_available(DivertDriver::flow_filter));
        QCOMPARE(detection.flow_filter_backend(), (platform::FlowFilterBackend{"netfilter", {}}));
        // Returns false although the filter is available: the result tells whether this recheck
        // changed something, not whether the filter can run. The count stays at 3, as a serving
        // helper is final.
        QVERIFY(!detection.recheck());
        QCOMPARE(probes, 3);
    }

    void configuredSimulatorsStandForTheBackends() {
        auto flow = std::make_shared<platform::SimFlowDriver>();
        // Begins stopped, so detection has to go through the start and the wait, which the counts
        // of 1 below confirm.
        flow->set_service_status(
            FlowServiceStatus{FlowServiceLookup::found, platform::flow_service_stopped, 0, 0});
        auto packet = std::make_shared<platform::SimPacketDriver>();
        platform::SystemCaptureBackendsConfig config;
        config.flow_simulator = flow;
        // Hands out the same simulator at each call, so unloading it later also shows in backends
        // made afterwards from this config.
        config.packet_simulator = [packet] { return packet; };
        int sleeps = 0;
        DriverDetection detection(std::make_shared<platform::SystemCaptureBackends>(config),
                                  [&](std::chrono::milliseconds) { ++sleeps; });
        QVERIFY(detection.is_available(DivertDriver::flow_filter));
        QVERIFY(detection.is_available(DivertDriver::packet_filter));
        QCOMPARE(detection.flow_filter_backend().name, std::string("simulator"));
        QCOMPARE(flow->service_starts(), 1);
        QCOMPARE(sleeps, 1);

        packet->set_loaded(false);
        // Asks fresh backends, since the detection above would answer from its cache.
        QVERIFY(!platform::SystemCaptureBackends(config).packet_filter_opens());
    }

    void tunPairNeedsItsConfiguration() {
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        platform::SystemCaptureBackendsConfig config;
        config.tun_pair_configuration = directory.filePath(QStringLiteral("missing.conf")).toStdString();
        QVERIFY(!platform::SystemCaptureBackends(config).packet_filter_opens());

        QFile file(directory.filePath(QStringLiteral("tun.conf")));
        // An empty file is enough: the result is compared with the device's answer alone, so the
        // content plays no part at this stage.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        config.tun_pair_configuration = file.fileName().toStdString();
        // Present: now the device decides.
        QCOMPARE(platform::SystemCaptureBackends(config).packet_filter_opens(), platform::tun_device_opens());
    }

    // What the packet filter's start finds: no backend, with the reason logged, when the
    // configuration is missing or wrong (the devices are never touched then).
    void tunPairBackendRefusesABadConfiguration_data() {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<int>("level");
        // Holds %1 for the path, which is known only once the test has made its temporary
        // directory.
        QTest::addColumn<QString>("logged");
        // A missing file is a warning, while a file with wrong content is an error.
        QTest::newRow("missing")
            << QByteArray() << int(LogLevel::warning)
            << "[Proxy] No TUN-pair configuration at %1: the packet filter is unavailable";
        QTest::newRow("one device") << QByteArray("stack_device = qvs0\n") << int(LogLevel::error)
                                    << "[Proxy] Wrong TUN-pair configuration: %1: both stack_device and "
                                       "wire_device are needed";
        QTest::newRow("bad name") << QByteArray("stack_device = qv s0\nwire_device = qvw0\n")
                                  << int(LogLevel::error)
                                  << "[Proxy] Wrong TUN-pair configuration: %1: line 1: \"qv s0\" is not a "
                                     "network device name";
    }

    void tunPairBackendRefusesABadConfiguration() {
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(QString, logged);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString path = directory.filePath(QStringLiteral("tun-pair.conf"));
        // Null, not empty, stands for no file; an empty but non-null array would create an empty
        // one.
        if (!content.isNull()) {
            QFile file(path);
            // The file is closed at the end of this block, which flushes the content before the
            // backend reads it.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        QVERIFY(quorvel::open_tun_pair_backend(path.toStdString()) == nullptr);
        // Exactly one line at the expected level; lines at other levels are not looked at.
        QCOMPARE(log->texts(static_cast<LogLevel>(level)), Texts{logged.arg(path).toStdString()});
    }

private:
    // Set once in initTestCase and used by all cases, so a case must not replace it.
    std::shared_ptr<CapturedLog> log;
};

QTEST_GUILESS_MAIN(DriverDetectionTest)
#include "tst_driver_detection.moc"

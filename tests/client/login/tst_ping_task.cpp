#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/login/ping_task.h"
#include "client/ping/ping_rule_monitor.h"
#include "client/services/user_ping_report.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "testing/child_process.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/service_session.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <optional>
#include <set>
#include <thread>

using libquorvel::UpperPingProtocols;
using quorvel::PingTask;
using quorvel::QuorvelApp;

namespace {

constexpr int none = -1;

std::optional<int> optional_value(int value) {
    return value == none ? std::nullopt : std::optional<int>(value);
}

// Every signal of a task, in the order it came.
struct SignalLog {
    explicit SignalLog(PingTask& task) {
        QObject::connect(&task, &PingTask::ranges_defined, [this](int routes, int experiments) {
            entries << QStringLiteral("ranges %1 %2").arg(routes).arg(experiments);
        });
        QObject::connect(&task, &PingTask::ping_limit_reached,
                         [this] { entries << QStringLiteral("limit"); });
        QObject::connect(&task, &PingTask::done,
                         [this](bool success) { entries << QStringLiteral("done %1").arg(success); });
    }
    QStringList entries;
};

} // namespace

// One application object with its own settings and ping rule; the library runs are either the
// stand-in service's network or played by calling the functions a start handed to the library.
class PingTaskTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;
    quorvel::DiskStorage* storage = nullptr;

    static QuorvelApp& app() { return *QuorvelApp::instance(); }
    static quorvel::PingRuleMonitor& monitor() { return *QuorvelApp::pingRuleMonitor(); }

    template <typename Socket>
    static std::uint16_t free_port() {
        Socket socket;
        if constexpr (std::is_same_v<Socket, QTcpServer>) {
            return socket.listen(QHostAddress::LocalHost, 0) ? socket.serverPort() : 0;
        } else {
            return socket.bind(QHostAddress::LocalHost, 0) ? socket.localPort() : 0;
        }
    }

    static void setProtocols(int user, int remote) {
        UpperPingProtocols::m_user_protocols.store(static_cast<UpperPingProtocols::Code>(user));
        UpperPingProtocols::m_remote_protocols.store(static_cast<UpperPingProtocols::Code>(remote));
    }

    // A task whose start got as far as the library and found no map: its options are complete.
    std::unique_ptr<PingTask> preparedTask(bool send_report = true, bool quick = false) {
        auto task = std::make_unique<PingTask>(nullptr, quick, send_report, nullptr);
        QSignalSpy done(task.get(), &PingTask::done);
        if (task->start() || done.size() != 1 || done[0][0].toBool()) {
            return nullptr;
        }
        log->clear();
        return task;
    }

private slots:
    // Runs first: the application has no ping rule monitor before the first login.
    void withoutRuleMonitorTheStartFails() {
        PingTask task(nullptr, false, true, nullptr);
        QSignalSpy done(&task, &PingTask::done);
        QVERIFY(!task.start());
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), false);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"Remote rule updater is not created"});

        QuorvelApp::setInstance(nullptr);
        PingTask orphan(nullptr, false, true, nullptr);
        QSignalSpy orphan_done(&orphan, &PingTask::done);
        log->clear();
        QVERIFY(!orphan.start());
        QuorvelApp::setInstance(qobject_cast<QuorvelApp*>(QCoreApplication::instance()));
        QCOMPARE(orphan_done.size(), 1);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"Core application is not created"});
    }

    void startApplication() {
        storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        QVERIFY(started.wait(10000));
        app().replacePingRuleMonitor(quorvel::InitialData{});
        QVERIFY(QuorvelApp::pingRuleMonitor() != nullptr);
    }

    void init() {
        log->clear();
        setProtocols(0, 0);
        if (QuorvelApp::pingRuleMonitor() != nullptr) {
            monitor().threadsMin.reset();
            monitor().threadsMax.reset();
            monitor().rateLimit.reset();
        }
        if (storage != nullptr) {
            storage->routes.optimization_accuracy.erase();
        }
    }

    void chainsFollowAccuracyProtocolAndRule_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("remote");
        QTest::addColumn<QVariant>("accuracy");
        QTest::addColumn<int>("threadsMin");
        QTest::addColumn<int>("threadsMax");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<int>("chains");
        QTest::addColumn<int>("experiments");
        QTest::addColumn<int>("perConnection");
        QTest::addColumn<QString>("error");
        const QString no_map = QStringLiteral("Pointer to the network map is undefined");
        const QVariant standard; // the setting's default, 100
        QTest::newRow("automatic is ICMP")
            << 0 << 0 << standard << none << none << false << 30 << 3 << 0 << no_map;
        QTest::newRow("ICMP quick") << 0 << 0 << standard << none << none << true << 30 << 1 << 0 << no_map;
        QTest::newRow("remote TCP") << 0 << 2 << standard << none << none << false << 20 << 1 << 3 << no_map;
        QTest::newRow("user over remote")
            << 3 << 2 << standard << none << none << false << 10 << 1 << 3 << no_map;
        QTest::newRow("ICMP 50") << 1 << 0 << QVariant(50) << none << none << false << 45 << 3 << 0 << no_map;
        QTest::newRow("TCP 50") << 2 << 0 << QVariant(50) << none << none << false << 40 << 1 << 3 << no_map;
        QTest::newRow("TCP quick") << 2 << 0 << QVariant(50) << none << none << true << 40 << 1 << 3
                                   << no_map;
        QTest::newRow("UDP 50") << 3 << 0 << QVariant(50) << none << none << false << 15 << 1 << 3 << no_map;
        QTest::newRow("TCP and UDP 0")
            << 4 << 0 << QVariant(0) << none << none << false << 60 << 1 << 3 << no_map;
        QTest::newRow("ICMP 150 clamps")
            << 1 << 0 << QVariant(150) << none << none << false << 30 << 3 << 0 << no_map;
        QTest::newRow("ICMP -50 clamps")
            << 1 << 0 << QVariant(-50) << none << none << false << 60 << 3 << 0 << no_map;
        QTest::newRow("huge accuracy")
            << 1 << 0 << QVariant(2'000'000'000) << none << none << false << 30 << 3 << 0 << no_map;
        for (const int protocol : {1, 2, 3}) {
            QTest::addRow("rule bounds, protocol %d", protocol)
                << protocol << 0 << standard << 5 << 25 << false << 5 << (protocol == 1 ? 3 : 1)
                << (protocol == 1 ? 0 : 3) << no_map;
        }
        QTest::newRow("rule bounds at 0")
            << 2 << 0 << QVariant(0) << 5 << 25 << false << 25 << 1 << 3 << no_map;
        QTest::newRow("only lower bound")
            << 1 << 0 << standard << 5 << none << false << 30 << 3 << 0 << no_map;
        QTest::newRow("only upper bound")
            << 1 << 0 << standard << none << 25 << false << 30 << 3 << 0 << no_map;
        QTest::newRow("accuracy not a number")
            << 2 << 0 << QVariant("fast") << none << none << false << 0 << 1 << 3 << no_map;
        QTest::newRow("unknown protocol")
            << 5 << 0 << standard << none << none << false << 0 << 0 << 0
            << QStringLiteral("Cannot compute streams number because protocol is undefined");
    }
    void chainsFollowAccuracyProtocolAndRule() {
        QFETCH(int, user);
        QFETCH(int, remote);
        QFETCH(QVariant, accuracy);
        QFETCH(int, threadsMin);
        QFETCH(int, threadsMax);
        QFETCH(bool, quick);
        QFETCH(int, chains);
        QFETCH(int, experiments);
        QFETCH(int, perConnection);
        QFETCH(QString, error);
        setProtocols(user, remote);
        if (accuracy.isValid()) {
            storage->routes.optimization_accuracy.set(accuracy);
        }
        monitor().threadsMin = optional_value(threadsMin);
        monitor().threadsMax = optional_value(threadsMax);

        PingTask task(app().clientBase(), quick, true, nullptr);
        SignalLog signals_seen(task);
        QVERIFY(!task.start());
        // done(false) came before start answered.
        QCOMPARE(signals_seen.entries, QStringList{"done 0"});
        QCOMPARE(log->texts(quorvel::LogLevel::error), std::vector<std::string>{error.toStdString()});
        QCOMPARE(task.options.streams, std::size_t(chains));
        QCOMPARE(task.options.experiments, std::size_t(experiments));
        QCOMPARE(task.options.pings_per_connection, std::size_t(perConnection));
        QVERIFY(!task.options.has_rate_limit_threshold);
    }

    void ruleRateLimitAndContinentsReachTheOptions() {
        monitor().rateLimit = 40;
        PingTask task(nullptr, false, true, nullptr);
        task.options.allowed_continents[2] = true;
        QVERIFY(!task.start());
        QVERIFY(task.options.has_rate_limit_threshold);
        QCOMPARE(task.options.rate_limit_threshold, std::size_t{40});
        QCOMPARE(task.userPingReport()->json.value("smart_optimization").toBool(), true);
        QVERIFY(task.userPingReport()->start_time.has_value());
    }

    // The library's side of a run is played by calling the functions the start handed over.
    void runEndsInSignalsAndReport_data() {
        QTest::addColumn<bool>("sendReport");
        QTest::addColumn<bool>("pinged");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QStringList>("signalsSeen");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("sendTried");
        const QStringList ranges{"pings_per_bridge", "smart_optimization", "threads"};
        const QStringList attempts = ranges + QStringList{"ping_attempts__success", "ping_attempts__total"};
        QTest::newRow("limit reached")
            << true << true << 30 << true << QStringList{"ranges 2 3", "limit", "done 0"}
            << attempts + QStringList{"ratelimit_at"} << true;
        QTest::newRow("plain end") << true << true << 30 << false << QStringList{"ranges 2 3", "done 1"}
                                   << attempts << true;
        QTest::newRow("no attempts counted")
            << true << true << 0 << false << QStringList{"ranges 2 3", "done 1"} << ranges << true;
        QTest::newRow("no report wanted")
            << false << true << 30 << true << QStringList{"ranges 2 3", "limit", "done 0"} << ranges << false;
        QTest::newRow("nothing measured")
            << true << false << 30 << false << QStringList{"ranges 2 3", "done 1"} << ranges << false;
    }
    void runEndsInSignalsAndReport() {
        QFETCH(bool, sendReport);
        QFETCH(bool, pinged);
        QFETCH(int, total);
        QFETCH(bool, limit);
        QFETCH(QStringList, signalsSeen);
        QFETCH(QStringList, keys);
        QFETCH(bool, sendTried);
        auto task = preparedTask(sendReport);
        QVERIFY(task);
        SignalLog seen(*task);
        // From a thread of its own, as the library's I/O thread calls them.
        std::thread library([&run = task->options, pinged, limit, total] {
            run.on_ranges_defined(2, 3, 30, run.user_data);
            if (pinged) {
                run.on_ping_measured(libquorvel::BridgeServerID(7), 2, 4, 31, run.user_data);
            }
            if (limit) {
                run.on_ping_limit_reached(run.user_data);
            }
            QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
            statistic.successful_attempts = 3;
            statistic.total_attempts = static_cast<std::uint64_t>(total);
            statistic.limit_detected = limit;
            statistic.limit_detected_at = limit ? 4 : 0;
            run.on_done(0, &statistic, run.user_data);
        });
        library.join();
        QVERIFY(seen.entries.isEmpty()); // everything reaches the GUI thread from its event loop
        QTRY_VERIFY(seen.entries.contains("done 0") || seen.entries.contains("done 1"));
        QCOMPARE(seen.entries, signalsSeen);

        const QJsonObject& attributes = task->userPingReport()->json;
        QStringList written = attributes.keys();
        written.sort();
        keys.sort();
        QCOMPARE(written, keys);
        QCOMPARE(attributes.value("threads").toInt(), 30);
        QCOMPARE(attributes.value("pings_per_bridge").toInt(), 3);
        if (keys.contains("ratelimit_at")) {
            QCOMPARE(attributes.value("ratelimit_at").toInteger(), 4);
            QCOMPARE(attributes.value("ping_attempts__total").toInteger(), 30);
            QCOMPARE(attributes.value("ping_attempts__success").toInteger(), 3);
        }
        const std::vector<std::string> send_line{
            "Cannot send the report because event service is not defined"};
        QCOMPARE(log->texts(quorvel::LogLevel::error), sendTried ? send_line : std::vector<std::string>{});
        const auto samples = task->userPingReport()->samples();
        using Report = quorvel::UserPingReport;
        QCOMPARE(samples.size(), std::size_t(pinged ? 1 : 0));
        if (pinged) {
            QCOMPARE(samples.begin()->first, (Report::PingKey{7, 2}));
            QCOMPARE(samples.begin()->second, (Report::Samples{Report::PingSample{4, 31}}));
        }
    }

    void cancelledRunFails() {
        auto task = preparedTask(false);
        QVERIFY(task);
        SignalLog seen(*task);
        const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
        task->options.on_done(58, &statistic, task->options.user_data);
        QTRY_COMPARE(seen.entries, QStringList{"done 0"});
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{
                     "Task to update network map completed with error: Operation cancelled."});
    }

    // The stand-in service's two bridges, answered by the relay stand-in over TCP.
    void runOverTheServiceNetwork() {
#if defined(QUORVEL_THREAD_SANITIZER)
        // The stand-ins are started from a process that has run threads, which ThreadSanitizer's
        // runtime does not support; the hand-over between threads is checked by the cases above.
        QSKIP_IN_THIS_BUILD("a child process of a threaded program cannot start under ThreadSanitizer");
#endif
        const auto tcp_port = free_port<QTcpServer>();
        const auto udp_port = free_port<QUdpSocket>();
        QVERIFY(tcp_port != 0 && udp_port != 0);
        testing_support::ChildProcess relay({QUORVEL_RELAY_PROGRAM, "--tcp-port", std::to_string(tcp_port),
                                             "--udp-port", std::to_string(udp_port), "--quiet"},
                                            {.quiet = true});
        QVERIFY(relay.started());
        for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
            // Until the stand-in listens, its port is closed.
            bool up = false;
            for (int attempt = 0; attempt < 100 && !up; ++attempt) {
                QTcpSocket probe;
                probe.connectToHost(QString::fromLatin1(address), tcp_port);
                up = probe.waitForConnected(1000);
                if (!up) {
                    QTest::qWait(50);
                }
            }
            QVERIFY2(up, address);
        }
        apps_test::ServiceStandIn service;
        apps_test::LibrarySession session(service);
        session.on_library_map([&](libquorvel::NetworkMap& map) {
            for (const std::int32_t id : {1, 2}) {
                auto& bridge = *map.bridges.at(libquorvel::BridgeServerID(id));
                bridge.tcp_port = tcp_port;
                bridge.udp_port = udp_port;
            }
        });
        setProtocols(2, 0);

        // A task that goes away while its run goes on: the run must not reach it.
        auto dropped = std::make_unique<PingTask>(session.host, false, true, nullptr);
        QVERIFY(dropped->start());
        dropped.reset();

        PingTask task(session.host, false, true, nullptr);
        SignalLog seen(task);
        QVERIFY(task.start());
        QTRY_VERIFY_WITH_TIMEOUT(!seen.entries.isEmpty() && seen.entries.back().startsWith("done"), 30000);
        QCOMPARE(seen.entries, (QStringList{"ranges 2 1", "done 1"}));
        std::set<std::uint32_t> measured;
        for (const auto& [key, samples] : task.userPingReport()->samples()) {
            QCOMPARE(key.protocol, std::uint32_t{2});
            measured.insert(key.bridge);
        }
        QCOMPARE(measured, (std::set<std::uint32_t>{1, 2}));
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<PingTaskTest>(argc, argv, {"--skip-update"});
}

#include "tst_ping_task.moc"

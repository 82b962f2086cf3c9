#include "client/shaper/traffic_shaper.h"
#include "helper/netfilter_flow_driver.h"
#include "helper/netfilter_probe.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "testing/multi_internet_network.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <linux/capability.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/prctl.h>
#include <thread>
#include <vector>

using capture_test::make_app;
using client_test::CapturedLog;
using quorvel::LogLevel;
using quorvel::ProxyErrorCode;
using quorvel::WinpkFilterThread;

namespace {

constexpr int packet_mode = WinpkFilterThread::mode_packet_filter;
constexpr int flow_mode = WinpkFilterThread::mode_flow_filter;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Counts `stopped` from whichever thread emits it and lets the test wait for it.
struct StopWatch {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    std::thread::id thread;

    void connect(WinpkFilterThread& engine) {
        QObject::connect(
            &engine, &WinpkFilterThread::stopped, &engine,
            [this] {
                const std::lock_guard lock(mutex);
                ++count;
                thread = std::this_thread::get_id();
                changed.notify_all();
            },
            Qt::DirectConnection);
    }
    bool wait_for(int expected) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return count >= expected; });
    }
};

} // namespace

class CaptureEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        // Off, as a new profile has it: nothing of the shaper is set up until it is switched on.
        shaper.setEnabled(false);
    }

    void startWithoutPortsEmitsOnlyTheError() {
        auto engine = make_engine(packet_mode);
        QSignalSpy generic(engine.get(), &WinpkFilterThread::generic_error_occurred);
        QSignalSpy specific(engine.get(), &WinpkFilterThread::specific_error_occurred);
        QSignalSpy stopped(engine.get(), &WinpkFilterThread::stopped);
        QVERIFY(!engine->start());
        QCOMPARE(generic.size(), 1);
        QCOMPARE(generic[0][0].toString(), QStringLiteral("Port of local TCP server is not defined"));
        QCOMPARE(specific.size(), 0);
        QCOMPARE(stopped.size(), 0);
        QVERIFY(!engine->is_running());
    }

    void startRefusals_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("udp_port");
        QTest::addColumn<bool>("shaper");
        QTest::addColumn<QString>("error");
        QTest::newRow("packet filter without UDP port")
            << packet_mode << false << true << "Port of local UDP server is not defined";
        QTest::newRow("flow filter accepts a missing UDP port") << flow_mode << false << true << "";
        QTest::newRow("packet filter, all set") << packet_mode << true << true << "";
        QTest::newRow("no traffic shaper") << packet_mode << true << false << "Traffic shaper is not set";
    }

    void startRefusals() {
        QFETCH(int, mode);
        QFETCH(bool, udp_port);
        QFETCH(bool, shaper);
        QFETCH(QString, error);
        auto engine = make_engine(mode, shaper);
        QSignalSpy generic(engine.get(), &WinpkFilterThread::generic_error_occurred);
        engine->set_tcp_server_ports(4000, 4001);
        if (udp_port) {
            engine->set_udp_server_port(4002);
        }
        QCOMPARE(engine->start(), error.isEmpty());
        QCOMPARE(generic.size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            QCOMPARE(generic[0][0].toString(), error);
        }
        engine->stop(true);
    }

    void flowDriverRefusalIsReported() {
        auto engine = make_engine(flow_mode);
        flow_driver->set_init_status(platform::FlowStatus::fail);
        QSignalSpy specific(engine.get(), &WinpkFilterThread::specific_error_occurred);
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(!engine->start());
        QCOMPARE(specific.size(), 1);
        QCOMPARE(specific[0][0].value<ProxyErrorCode>(), ProxyErrorCode::DriverNotLoaded);
    }

    // The installed program's traffic control can fail at the first step (no rights for tc): the
    // start is refused with the shaper's error, whose receiver stops the engine at once, as the
    // program does, while the start is still returning; the page says why.
    void shaperThatCannotBeSetUpRefusesTheStartAndStopsInOrder() {
        // Switched on: only then is the shaper's tree set up with the capture.
        QVERIFY(shaper.setEnabled(true));
        auto engine = make_engine(flow_mode);
        flow_driver->sim_flow_control().inject(platform::SimFlowControl::Operation::chain,
                                               platform::FlowStatus::io_error);
        QSignalSpy generic(engine.get(), &WinpkFilterThread::generic_error_occurred);
        // Whether the driver was already let go when its receiver stopped the engine: two threads
        // must never free it at once.
        std::optional<bool> attached_at_error;
        QObject::connect(engine.get(), &WinpkFilterThread::generic_error_occurred, engine.get(), [&] {
            attached_at_error = flow_driver->attached();
            engine->stop(false);
        });
        StopWatch watch;
        watch.connect(*engine);
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(!engine->start());
        QCOMPARE(generic.size(), 1);
        QCOMPARE(generic[0][0].toString(), QStringLiteral("Cannot set up traffic shaper"));
        QVERIFY(watch.wait_for(1));
        QVERIFY(!engine->is_running());
        QCOMPARE(attached_at_error, std::optional<bool>(false));
        QVERIFY(!flow_driver->attached());
        QVERIFY2(shaper.backendNote().contains(QStringLiteral("configure global flow control")),
                 qPrintable(shaper.backendNote()));
    }

    // Off, the shaper asks nothing of the driver's flow control: a capture starts where traffic
    // control could not be set up, and the devices stay as they were.
    void shaperThatIsOffLeavesTheFlowControlAlone() {
        auto engine = make_engine(flow_mode);
        flow_driver->sim_flow_control().inject(platform::SimFlowControl::Operation::chain,
                                               platform::FlowStatus::io_error);
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        QVERIFY(flow_driver->sim_flow_control().handles().empty());
        QVERIFY(flow_driver->sim_flow_control().calls(platform::SimFlowControl::Operation::add).empty());
        engine->stop(true);
    }

    // The same with the netfilter driver as the installed program meets it: the program holds
    // CAP_NET_ADMIN, the tc it starts does not, so traffic control fails at its first command.
    void netfilterDriverWhoseTrafficControlCannotBeSetUpStopsInOrder() {
        QVERIFY(shaper.setEnabled(true));
        const auto body = [this]() -> std::string {
            if (auto refusal = platform::netfilter_flow_refusal(); !refusal.empty()) {
                return testing_support::private_network_skip(refusal);
            }
            if (auto failure = testing_support::run_ip_steps(
                    {{"link", "add", "qvshape0", "type", "veth", "peer", "name", "qvshape1"},
                     {"link", "set", "dev", "qvshape0", "up"},
                     {"link", "set", "dev", "qvshape1", "up"}});
                !failure.empty()) {
                return failure;
            }
            if (::prctl(PR_CAPBSET_DROP, CAP_NET_ADMIN, 0, 0, 0) != 0) {
                return testing_support::private_network_skip("the capability bounding set cannot be changed");
            }
            auto env = capture_test::environment({});
            env.traffic_shaper = &shaper;
            env.flow_driver = [] {
                return std::make_shared<platform::NetfilterFlowDriver>(std::vector<std::string>{"qvshape0"});
            };
            const auto engine = std::make_shared<WinpkFilterThread>(flow_mode, nullptr, std::move(env));
            QStringList errors;
            QObject::connect(engine.get(), &WinpkFilterThread::generic_error_occurred, engine.get(),
                             [&](const QString& text) {
                                 errors << text;
                                 engine->stop(false);
                             });
            StopWatch watch;
            watch.connect(*engine);
            engine->set_tcp_server_ports(4000, 4001);
            if (engine->start()) {
                engine->stop(true);
                return "the capture started although traffic control failed";
            }
            if (!watch.wait_for(1)) {
                return "the stop did not end";
            }
            if (errors != QStringList{QStringLiteral("Cannot set up traffic shaper")}) {
                return "errors: " + errors.join(u"; ").toStdString();
            }
            if (!contains(log->texts(LogLevel::error),
                          "Flow filter configure global flow control (#0) failed: IO_ERROR")) {
                return "the failed step was not logged";
            }
            return {};
        };
        std::string skip;
        const auto failure =
            testing_support::run_in_private_network_or_skip(client_test::current_test(), body, skip);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY(skip.c_str());
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }

    void secondStartAnswersTrue() {
        auto engine = make_started_engine(packet_mode);
        QVERIFY(engine->start());
        QVERIFY(contains(log->texts(LogLevel::warning), "[Proxy] Already started"));
        StopWatch watch;
        watch.connect(*engine);
        engine->stop(true);
        QCOMPARE(watch.count, 1);
        QVERIFY(contains(log->texts(LogLevel::debug), "[Proxy] Leave: capture thread"));
        QVERIFY(contains(log->texts(LogLevel::debug), "Capture engine stopped"));
    }

    void stopOfAnUnstartedEngineDoesNothing() {
        auto engine = make_engine(packet_mode);
        QSignalSpy stopped(engine.get(), &WinpkFilterThread::stopped);
        engine->stop(false);
        engine->stop(true);
        QCoreApplication::processEvents();
        QCOMPARE(stopped.size(), 0);
        QVERIFY(!contains(log->texts(LogLevel::debug), "[Proxy] Stopping thread..."));
    }

    void asynchronousStopEndsOnAnotherThreadAndReleasesTheEngine_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("packet filter") << packet_mode;
        QTest::newRow("flow filter") << flow_mode;
    }

    void asynchronousStopEndsOnAnotherThreadAndReleasesTheEngine() {
        QFETCH(int, mode);
        auto engine = make_started_engine(mode);
        StopWatch watch;
        watch.connect(*engine);
        const std::weak_ptr<WinpkFilterThread> weak = engine;
        engine->stop(false);
        engine->stop(false);
        engine.reset();
        QVERIFY(watch.wait_for(1));
        for (int i = 0; i < 2000 && !weak.expired(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        QVERIFY(weak.expired());
        const std::lock_guard lock(watch.mutex);
        QCOMPARE(watch.count, 1);
        QVERIFY(watch.thread != std::this_thread::get_id());
    }

    void settersWhileRunningKeepThePorts() {
        auto engine = make_started_engine(packet_mode);
        const auto tcp4 = engine->tcp_server_port_v4();
        const auto udp = engine->udp_server_port();
        engine->set_tcp_server_ports(9000, 9001);
        engine->set_udp_server_port(9002);
        QCOMPARE(engine->tcp_server_port_v4(), tcp4);
        QCOMPARE(engine->udp_server_port(), udp);
        QCOMPARE(tcp4, qToBigEndian<std::uint16_t>(4000));
        const auto errors = log->texts(LogLevel::error);
        QVERIFY(contains(errors, "[Proxy] Port of local TCP server must be set before thread start"));
        QVERIFY(contains(errors, "[Proxy] Port of local UDP server must be added before thread start"));
        engine->stop(true);

        auto flow = make_started_engine(flow_mode);
        flow->set_udp_server_port(9002);
        QCOMPARE(flow->udp_server_port(), qToBigEndian<std::uint16_t>(9002));
        flow->stop(true);
    }

    void patternWithTwoStarsIsRefusedOnce() {
        auto app = make_app({.id = 1, .executables = {u"a*b*c.exe", u"good.exe", u"go*.bin"}});
        std::vector<QString> dialogs;
        WinpkFilterThread engine(packet_mode, nullptr, capture_test::environment({app.get()}, &dialogs));
        QCOMPARE(dialogs.size(), std::size_t(1));
        QVERIFY(dialogs[0].startsWith(QStringLiteral("Error: [CaptureEngine] error: Multiple asterisk")));
        QCOMPARE(log->texts(LogLevel::error).size(), std::size_t(1));
        WinpkFilterThread::AppList apps;
        QVERIFY(!engine.find_apps_by_process_path(u"abxc.exe", apps));
        QVERIFY(!engine.find_apps_by_process_path(u"a*b*c.exe", apps));
        QVERIFY(engine.find_apps_by_process_path(u"good.exe", apps));
        QVERIFY(engine.find_apps_by_process_path(u"gone.bin", apps));
        QCOMPARE(apps, WinpkFilterThread::AppList{app.get()});
    }

    void longerPatternsComeFirst() {
        auto general = make_app({.id = 1, .executables = {u"g*.exe"}});
        auto specific = make_app({.id = 2, .executables = {u"game*.exe"}});
        WinpkFilterThread engine(packet_mode, nullptr,
                                 capture_test::environment({general.get(), specific.get()}));
        WinpkFilterThread::AppList apps;
        QVERIFY(engine.find_apps_by_process_path(u"gamex.exe", apps));
        QCOMPARE(apps, (WinpkFilterThread::AppList{specific.get(), general.get()}));
    }

    void withoutRegistryNothingMatches() {
        auto env = capture_test::environment({});
        env.has_apps_registry = false;
        WinpkFilterThread engine(packet_mode, nullptr, env);
        QVERIFY(contains(log->texts(LogLevel::warning), "[Proxy] Apps registry is unavailable"));
    }

    void dontIgnore19216800MakesItOrdinary() {
        auto env = capture_test::environment({});
        env.dont_ignore_192_168 = true;
        WinpkFilterThread engine(packet_mode, nullptr, env);
        QVERIFY(contains(log->texts(LogLevel::debug), "[Proxy] Do not ignore 192.168.0.0/16"));
        QVERIFY(!engine.is_special_destination(boost::asio::ip::make_address("192.168.1.10")));
        QVERIFY(engine.is_special_destination(boost::asio::ip::make_address("10.0.0.1")));

        WinpkFilterThread usual(packet_mode, nullptr, capture_test::environment({}));
        QVERIFY(usual.is_special_destination(boost::asio::ip::make_address("192.168.1.10")));
    }

    void switchingAnAppInPacketModeOnlyLogs() {
        auto app = make_app({.id = 5, .executables = {u"game.exe"}});
        auto engine = make_started_engine(packet_mode);
        QSignalSpy generic(engine.get(), &WinpkFilterThread::generic_error_occurred);
        QSignalSpy stopped(engine.get(), &WinpkFilterThread::stopped);
        log->clear();
        engine->on_app_status_changed(app.get());
        // The capture thread writes its own "[Proxy]" lines meanwhile.
        auto texts = log->taken_texts();
        std::erase_if(texts, [](const std::string& text) { return text.starts_with("[Proxy] "); });
        QCOMPARE(texts, std::vector<std::string>{"[proxy] APP status changed: App 5, enabled=1"});
        // The engine goes on (its simulated driver has no adapter to capture on).
        QCOMPARE(generic.size() + stopped.size(), 0);
        engine->stop(true);
    }

    void processNames() {
        auto engine = make_started_engine(flow_mode);
        flow_driver->set_process_path(321, u"C:\\Games\\Big Game\\Game.EXE");
        bool answered = false;
        QCOMPARE(engine->process_name(0, &answered), std::u16string());
        QVERIFY(!answered);
        QCOMPARE(engine->process_name(321, &answered), std::u16string(u"game.exe"));
        QVERIFY(answered);
        engine->stop(true);
    }

    void driverLoaded() {
        auto driver = std::make_shared<platform::SimPacketDriver>();
        const auto open = [driver] { return driver; };
        QVERIFY(quorvel::is_winpkfilter_driver_loaded(true, open));
        driver->set_loaded(false);
        QVERIFY(!quorvel::is_winpkfilter_driver_loaded(false, open));
        QVERIFY(!quorvel::is_winpkfilter_driver_loaded(true, [] { return nullptr; }));
    }

private:
    std::shared_ptr<WinpkFilterThread> make_engine(int mode, bool with_shaper = true) {
        auto env = capture_test::environment({});
        env.traffic_shaper = with_shaper ? &shaper : nullptr;
        flow_driver = std::make_shared<platform::SimFlowDriver>();
        env.flow_driver = [driver = flow_driver] { return driver; };
        env.packet_driver = [] { return std::make_shared<platform::SimPacketDriver>(); };
        return std::make_shared<WinpkFilterThread>(mode, nullptr, std::move(env));
    }

    std::shared_ptr<WinpkFilterThread> make_started_engine(int mode) {
        auto engine = make_engine(mode);
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(4002);
        if (!engine->start()) {
            qFatal("the engine did not start");
        }
        return engine;
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<platform::SimFlowDriver> flow_driver;
};

QTEST_GUILESS_MAIN(CaptureEngineTest)
#include "tst_capture_engine.moc"

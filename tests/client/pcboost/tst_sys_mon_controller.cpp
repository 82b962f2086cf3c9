/*
 * Tests SysMonController against a machine made of temporary files, fake GPU counters and lambdas.
 * Machine supplies the services the controller reads, and Watcher supplies a real GameOverlay on a
 * fake desktop, whose signals tell the controller which process to measure and when to show the
 * overlay. Sampling runs on its own thread, so figures are awaited with QTRY_COMPARE, while log
 * texts and relayed signals are checked directly after the call. Both helpers have to outlive the
 * controller, because it is given lambdas and pointers into them.
 */
#include "client/pcboost/game_overlay.h"
#include "client/pcboost/sys_mon_controller.h"
#include "platform/fakes/fake_window_system.h"
#include "platform/perf_counters.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

using quorvel::GameOverlay;
using quorvel::LogLevel;
using quorvel::SysMonController;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

namespace {

// Creates missing parent directories and replaces the old content. The stream is a temporary, so
// the text is flushed and the file closed before the function returns.
void write_file(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// GPU engine counters whose every instance value the test sets; the sampling thread reads them.
struct EngineCounters final : platform::CounterApi {
    // Guards values and paths, which the test and the sampling thread both touch; mutable so that
    // the const added() can lock it.
    mutable std::mutex mutex;
    std::vector<double> values;
    // Paths in the order they were added. Removing a counter does not erase its path, so front()
    // and back() show the first and the latest choice of the monitor.
    std::vector<std::u16string> paths;

    void set_values(std::vector<double> set) {
        const std::lock_guard lock(mutex);
        values = std::move(set);
    }
    [[nodiscard]] std::vector<std::u16string> added() const {
        const std::lock_guard lock(mutex);
        return paths;
    }

    platform::CounterStatus open_query(platform::CounterQueryHandle& query) override {
        query = 1;
        return 0;
    }
    platform::CounterStatus add_counter(platform::CounterQueryHandle, const std::u16string& path,
                                        platform::CounterHandle& counter) override {
        const std::lock_guard lock(mutex);
        paths.push_back(path);
        // The handle is the number of paths so far, so handles run 1, 2, 3 and are never 0.
        counter = paths.size();
        return 0;
    }
    platform::CounterStatus collect(platform::CounterQueryHandle) override { return 0; }
    platform::CounterStatus formatted_values(platform::CounterHandle, std::uint32_t, std::uint32_t& count,
                                             double* out) override {
        const std::lock_guard lock(mutex);
        // Two calls fetch the values: with {80.0, 54.6}, a null buffer gives count 2 and
        // counter_more_data, then a buffer of two is filled and 0 returned. If the test sets a
        // longer list between the calls, the count is too small and the caller is told the new
        // size.
        if (out == nullptr || count < values.size()) {
            count = static_cast<std::uint32_t>(values.size());
            return platform::counter_more_data;
        }
        std::copy(values.begin(), values.end(), out);
        count = static_cast<std::uint32_t>(values.size());
        return 0;
    }
    void remove_counter(platform::CounterHandle) override {}
    void close_query(platform::CounterQueryHandle) override {}
};

// The machine as the monitor reads it: a proc and a sys tree of the test's own with 16 GiB of
// memory of which 4 GiB are available and two processors at 3.0 and 2.0 GHz.
struct Machine {
    // Declared first because proc and sys are built from its path; the directory is deleted with
    // the Machine.
    QTemporaryDir dir;
    std::filesystem::path proc = std::filesystem::path(dir.path().toStdString()) / "proc";
    std::filesystem::path sys = std::filesystem::path(dir.path().toStdString()) / "sys";
    std::shared_ptr<EngineCounters> counters = std::make_shared<EngineCounters>();
    // Stands in for the stored setting: load_enabled reads it and save_enabled writes it.
    bool switch_on = true;
    bool perf_counters_disabled = false;
    // Copied by services(), so a test has to replace it before building the controller. The plain
    // fields are read through this instead and may change later.
    std::function<bool()> virtual_machine = [] { return false; };
    // The padding is deliberate: cpuName() is expected without it.
    std::string cpu_name = "  Example CPU 9000  ";

    Machine() {
        // 16777216 kB / 1024 = 16384 MiB in total and 4194304 kB / 1024 = 4096 MiB available.
        // MemFree is far smaller, so a used figure taken from it would come out near 16383 instead
        // of 12288.
        write_file(proc / "meminfo",
                   "MemTotal:       16777216 kB\nMemFree:  1024 kB\nMemAvailable:    4194304 kB\n");
        // The first sample's base: 200 busy jiffies and 800 idle ones, 1000 in total.
        write_file(proc / "stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 100 0 100 800 0 0 0 0 0 0\n");
        // The kernel gives these clocks in kHz, so the two processors average (3000000 + 2000000)
        // / 2 = 2500000 kHz, shown as 2500 MHz.
        write_file(sys / "devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3000000\n");
        write_file(sys / "devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "2000000\n");
    }

    // The lambdas capture this, so the Machine must neither move nor end before the controller.
    // The overlay may be null for tests that need no watcher.
    SysMonController::Services services(GameOverlay* overlay = nullptr) {
        SysMonController::Services services;
        services.perf_counters_disabled = [this] { return perf_counters_disabled; };
        services.virtual_machine = virtual_machine;
        services.cpu_name = [this] { return cpu_name; };
        services.graphics_adapters = [] {
            return std::vector<platform::GraphicsAdapter>{{0, 0x10de, "NVIDIA GA104 [GeForce RTX 3070]"},
                                                          {1, 0x8086, "Intel UHD 770"}};
        };
        // Throws on purpose: the GPU name is expected from the adapter list above, whose first
        // entry is the one shown.
        services.fallback_gpu_name = []() -> std::string { throw std::runtime_error("no WMI"); };
        services.ram_name = [] { return std::optional<std::string>("Kingston KF432C16"); };
        services.proc_root = proc;
        services.sys_root = sys;
        services.counters = counters;
        services.load_enabled = [this] { return switch_on; };
        services.save_enabled = [this](bool on) { switch_on = on; };
        services.overlay = overlay;
        // Short, so that a changed file or counter shows up within a few dozen milliseconds.
        services.sample_interval = 20ms;
        return services;
    }
};

// The overlay watcher with a desktop whose front window the test sets.
struct Watcher {
    // Declared before overlay, whose constructor argument is made from it. The pointer is shared,
    // so a test can still change the desktop after the overlay has been built.
    std::shared_ptr<platform::FakeWindowSystem> windows = std::make_shared<platform::FakeWindowSystem>();
    GameOverlay overlay;

    Watcher() : overlay(services(windows), nullptr) {}
    // Static because it runs while the Watcher is still being constructed and may use nothing but
    // its argument.
    static GameOverlay::Services services(std::shared_ptr<platform::FakeWindowSystem> windows) {
        windows->monitors = {{{0, 0, 1920, 1080}, true}, {{1920, 0, 4480, 1440}, false}};
        // Window 7 belongs to process 4242 and fills the second monitor, which begins at x 1920.
        // That is where the overlay position in relaysTheWatcher comes from.
        windows->windows = {{7, {4242, {1920, 0, 4480, 1440}}}};
        GameOverlay::Services services;
        services.windows = std::move(windows);
        services.image_name = [](std::uint32_t) { return std::u16string(u"game"); };
        services.hud_window = [] { return platform::WindowId{0}; };
        services.connections = [] { return std::vector<std::shared_ptr<quorvel::Connection>>{}; };
        services.active_connection = [](std::uint32_t) { return std::shared_ptr<quorvel::Connection>{}; };
        return services;
    }
};

const std::string started = "[SystemMonitor] started";
const std::string stopping = "[SystemMonitor] stopping...";
const std::string stopped = "[SystemMonitor] stopped";

} // namespace

class TestSysMonController : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Counts debug texts equal to the whole string, so "stopping..." and "stopped" are never mixed
    // up.
    [[nodiscard]] long count_of(const std::string& text) const {
        const Texts debug = log->texts(LogLevel::debug);
        return std::count(debug.begin(), debug.end(), text);
    }

private slots:
    // Runs before each test function and each data row, so the counts start from zero.
    void init() { log->clear(); }

    void startsAndStopsInPairs() {
        Machine machine;
        SysMonController monitor(machine.services(), nullptr);
        QVERIFY(monitor.available());
        QCOMPARE(monitor.cpuName(), QStringLiteral("Example CPU 9000"));
        monitor.start();
        monitor.start();
        // Starts are counted: two starts and one stop leave one user, so sampling goes on and
        // nothing about stopping is logged.
        monitor.stop();
        QCOMPARE(count_of(started), 1);
        QCOMPARE(count_of(stopping), 0);
        // Still sampling: the figures keep coming.
        QTRY_COMPARE(monitor.ramTotal(), 16384);
        monitor.stop();
        QCOMPARE(count_of(stopping), 1);
        // Checked without waiting: stop() has logged the end by the time it returns.
        QCOMPARE(count_of(stopped), 1);
        // A stop without a matching start does nothing and logs nothing.
        monitor.stop();
        QCOMPARE(count_of(stopping), 1);
    }

    void readsTheMachinesFigures() {
        Machine machine;
        SysMonController monitor(machine.services(), nullptr);
        monitor.start();
        // Total less available: 16384 - 4096 = 12288 MiB, which is 75 percent of the total.
        QTRY_COMPARE(monitor.ramUsed(), 12288);
        QCOMPARE(monitor.ramTotal(), 16384);
        QCOMPARE(monitor.ramUsage(), 75);
        QTRY_COMPARE(monitor.cpuFreq(), 2500);
        QCOMPARE(monitor.gpuName(), QStringLiteral("NVIDIA GA104 [GeForce RTX 3070]"));
        QCOMPARE(monitor.ramName(), QStringLiteral("Kingston KF432C16"));
        // Busy for 40 of the next 100 jiffies; the file is replaced whole, as the kernel's reads are.
        QCOMPARE(monitor.cpuUsage(), 0);
        // User time grows from 100 to 140 and idle time from 800 to 860, so the difference between
        // samples is 40 busy of 100. Writing to a side file and renaming it keeps a sample from
        // reading a half-written stat.
        write_file(machine.proc / "stat.next", "cpu  140 0 100 860 0 0 0 0 0 0\n");
        std::filesystem::rename(machine.proc / "stat.next", machine.proc / "stat");
        QTRY_COMPARE(monitor.cpuUsage(), 40);
        // No frame-rate source here, and no driver of these adapters names its clock.
        QCOMPARE(monitor.fps(), 0);
        QCOMPARE(monitor.gpuFreq(), 0);
        monitor.stop();
    }

    // The clock the kernel names, of the game's adapter where it draws on one; a file that cannot
    // be read shows 0 and writes nothing to the log, sample after sample.
    void showsTheGpuClockTheKernelNames() {
        Watcher watcher;
        Machine machine;
        // card0 an amdgpu board, card1 the processor's i915.
        write_file(machine.sys / "class/drm/card0/device/pp_dpm_sclk", "0: 500Mhz \n1: 2105Mhz *\n");
        // The slot name gives the card its PCI address, by which a process's use of it can be
        // recognised.
        write_file(machine.sys / "class/drm/card0/device/uevent", "PCI_SLOT_NAME=0000:03:00.0\n");
        write_file(machine.sys / "class/drm/card1/gt_act_freq_mhz", "1150\n");
        write_file(machine.sys / "class/drm/card1/device/uevent", "PCI_SLOT_NAME=0000:00:02.0\n");
        // Process 4242 has render time on the device at 0000:00:02.0, the address of card1, which
        // makes card1 the game's adapter.
        write_file(machine.proc / "4242/fdinfo/9",
                   "drm-pdev:\t0000:00:02.0\ndrm-client-id:\t3\ndrm-engine-render:\t5000 ns\n");
        SysMonController monitor(machine.services(&watcher.overlay), nullptr);
        monitor.start();
        // With no game announced, card0 is shown: the asterisk in pp_dpm_sclk marks the level in
        // use, 2105 MHz.
        QTRY_COMPARE(monitor.gpuFreq(), 2105);
        emit watcher.overlay.appPidChanged(4242);
        QTRY_COMPARE(monitor.gpuFreq(), 1150);

        log->clear();
        // A directory in the file's place can be found but not read as text, a different failure
        // from the missing file tried next.
        std::filesystem::remove(machine.sys / "class/drm/card1/gt_act_freq_mhz");
        std::filesystem::create_directories(machine.sys / "class/drm/card1/gt_act_freq_mhz");
        QTRY_COMPARE(monitor.gpuFreq(), 0);
        std::filesystem::remove(machine.sys / "class/drm/card1/gt_act_freq_mhz");
        QTest::qWait(200); // ten samples with the file gone
        QCOMPARE(monitor.gpuFreq(), 0);
        monitor.stop();
        // The two lines come from stop(). Checking the total over all levels as well means that a
        // warning about the unreadable file would fail the test.
        QCOMPARE(log->lines().size(), std::size_t{2});
        QCOMPARE(log->texts(LogLevel::debug), (Texts{stopping, stopped}));
    }

    void theSwitchStopsSampling() {
        Machine machine;
        machine.switch_on = false;
        SysMonController monitor(machine.services(), nullptr);
        QSignalSpy switched(&monitor, &SysMonController::enabledChanged);
        monitor.start();
        QCOMPARE(log->texts(LogLevel::debug),
                 Texts{"[SystemMonitor] Won't be started because it's disabled"});
        // Resetting goes back to off. The switch is off already, so no signal comes.
        monitor.resetEnabled();
        QCOMPARE(switched.count(), 0);

        // Switching on stores the setting and emits the signal but starts nothing; a further
        // start() is needed.
        monitor.setEnabled(true);
        QVERIFY(monitor.enabled());
        QCOMPARE(count_of(started), 0);
        monitor.start();
        QCOMPARE(count_of(started), 1);
        // Switched again while sampling: sampling ends for good, the signal comes all the same.
        monitor.setEnabled(true);
        QCOMPARE(count_of(stopped), 1);
        QCOMPARE(switched.count(), 2);
        // Sampling ended with the switch, so this stop finds nothing to end and the count stays at
        // 1.
        monitor.stop();
        QCOMPARE(count_of(stopping), 1);

        // Now the reset does change the value, from on to off, and gives the third signal,
        // carrying false.
        monitor.resetEnabled();
        QVERIFY(!monitor.enabled());
        QCOMPARE(switched.count(), 3);
        QCOMPARE(switched.last().at(0).toBool(), false);
    }

    void gpuUsageIsTheCappedSum_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("usage");
        // 80.0 + 54.6 = 134.6, capped at 100. The next rows round the sum, not the parts: 12.4 +
        // 0.1 = 12.5 gives 13, though the parts rounded alone would give 12.
        QTest::newRow("over 100") << std::vector<double>{80.0, 54.6} << 100;
        QTest::newRow("a half rounds up") << std::vector<double>{12.4, 0.1} << 13;
        QTest::newRow("below a half") << std::vector<double>{0.2, 0.2} << 0;
        QTest::newRow("one instance") << std::vector<double>{57.0} << 57;
        QTest::newRow("no instance") << std::vector<double>{} << -1;
    }
    void gpuUsageIsTheCappedSum() {
        QFETCH(std::vector<double>, values);
        QFETCH(int, usage);
        // An empty list gives no value at all, shown here as -1 to tell it from a usage of 0.
        QCOMPARE(SysMonController::gpu_usage_of(values).value_or(-1), usage);
    }

    // The measured process follows the watcher's game; the counter names it.
    void followsTheOverlaysGame() {
        Watcher watcher;
        Machine machine;
        SysMonController monitor(machine.services(&watcher.overlay), nullptr);
        machine.counters->set_values({80.0, 54.6});
        // Announced before sampling starts, so the controller has to remember the process and use
        // it for its first counter.
        emit watcher.overlay.appPidChanged(4242);
        monitor.start();
        QTRY_COMPARE(monitor.gpuUsage(), 100);
        QCOMPARE(machine.counters->added().front(),
                 std::u16string(u"\\GPU Engine(pid_4242_*engtype_3D)\\Utilization Percentage"));

        // An empty sample leaves the figure.
        machine.counters->set_values({});
        // Process 0 means no game: the monitor adds a second counter whose path matches the
        // engines of any process.
        emit watcher.overlay.appPidChanged(0);
        QTRY_VERIFY(machine.counters->added().size() == 2);
        QCOMPARE(machine.counters->added().back(),
                 std::u16string(u"\\GPU Engine(*)\\Utilization Percentage"));
        QCOMPARE(monitor.gpuUsage(), 100);
        monitor.stop();
    }

    void relaysTheWatcher() {
        Watcher watcher;
        // The window is found before the controller exists, so the position has to be taken over
        // at construction, not from a later signal.
        watcher.windows->active = 7;
        watcher.overlay.poll();
        QCOMPARE(watcher.overlay.screenX(), 1920);
        Machine machine;
        SysMonController monitor(machine.services(&watcher.overlay), nullptr);
        QCOMPARE(monitor.overlayScreenX(), 1920);
        QCOMPARE(monitor.overlayScreenY(), 0);
        QSignalSpy shown(&monitor, &SysMonController::showOverlay);
        QSignalSpy hidden(&monitor, &SysMonController::hideOverlay);
        // The monitor was never started: relaying does not depend on sampling.
        emit watcher.overlay.show();
        emit watcher.overlay.hide();
        emit watcher.overlay.appPingChanged(35);
        emit watcher.overlay.screenYChanged(200);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(monitor.overlayPing(), 35);
        QCOMPARE(monitor.overlayScreenY(), 200);
    }

    void unavailableWhenAChecksFails_data() {
        // Picks the case in the switch of the test below; an empty warning means the monitor is
        // expected to stay available.
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("warning");
        QTest::newRow("counters disabled")
            << 0 << "[SystemMonitor] Not available, because performance counters are disabled";
        QTest::newRow("virtual machine")
            << 1 << "[SystemMonitor] Not available, because virtual machine detected";
        QTest::newRow("no cpu name")
            << 2
            << "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)";
        QTest::newRow("unknown cpu")
            << 3
            << "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)";
        QTest::newRow("misspelt unknown cpu")
            << 4
            << "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)";
        QTest::newRow("a check that cannot tell") << 5 << "";
    }
    void unavailableWhenAChecksFails() {
        QFETCH(int, failure);
        QFETCH(QString, warning);
        Watcher watcher;
        Machine machine;
        // The machine is changed before services() is called, so the controller sees the fault
        // from its construction on.
        switch (failure) {
        case 0:
            machine.perf_counters_disabled = true;
            break;
        case 1:
            machine.virtual_machine = [] { return true; };
            break;
        case 2:
            // Nothing is left of this name once the blanks are trimmed. The two placeholder names
            // below carry blanks too, so they are recognised only after trimming.
            machine.cpu_name = " \t";
            break;
        case 3:
            machine.cpu_name = "UNKNOWN_CPU\n";
            break;
        case 4:
            machine.cpu_name = " UNKOWN_CPU";
            break;
        default:
            // A check that throws is not taken as a yes: the monitor stays available.
            machine.virtual_machine = []() -> bool { throw std::runtime_error("no answer"); };
            break;
        }
        SysMonController monitor(machine.services(&watcher.overlay), nullptr);
        QSignalSpy shown(&monitor, &SysMonController::showOverlay);
        // Sent before start(): an unavailable monitor must not pass the watcher's signals on
        // either.
        emit watcher.overlay.show();
        monitor.start();
        if (warning.isEmpty()) {
            QVERIFY(monitor.available());
            QCOMPARE(shown.count(), 1);
            monitor.stop();
            return;
        }
        QVERIFY(!monitor.available());
        QVERIFY(log->texts(LogLevel::warning).back() == warning.toStdString());
        QCOMPARE(shown.count(), 0);
        // start() was called above, yet sampling never began.
        QCOMPARE(count_of(started), 0);
    }
};

// Needs no display: the core application alone provides the event loop that the waiting macros
// run.
QTEST_GUILESS_MAIN(TestSysMonController)
#include "tst_sys_mon_controller.moc"

/*
 * Checks the memory optimizer from end to end without touching the machine, apart from one closing
 * test that reads real figures. A temporary directory stands in for the process table, a fake
 * records the memory calls, and plain members hold the stored exceptions and granted rights. Each
 * test shapes that state first, then builds an optimizer or a bare cleanup over it, and compares
 * return values, signals, recorded calls and exact log lines. Passes run off the test's thread, so
 * their results are awaited through the event loop, and hooks in the fake steer a pass from
 * inside.
 */
#include "client/pcboost/ram_cleanup.h"
#include "client/pcboost/ram_optimizer.h"
#include "platform/acting_user.h"
#include "platform/fakes/fake_memory_cleanup.h"
#include "platform/processes.h"
#include "tests/client/app/test_support.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using platform::FakeMemoryCleanup;
using quorvel::LogLevel;
using quorvel::RamCleanup;
using quorvel::RamOptimizer;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

namespace {

// The percentages here rest on this total: with half of it available, 200 MiB are used and usage
// is 50 %.
constexpr std::uint64_t total_kib = 409600; // 400 MiB

// A process table of the test's own: the idle and init processes, this process, a protected
// desktop program, a kernel thread, and three programs of which one is the user's exception.
struct ProcRoot {
    // Must stay declared before `root`, which is initialised from its path; its destructor removes
    // the whole tree.
    QTemporaryDir dir;
    std::filesystem::path root = dir.path().toStdString();

    // Five entries are to be spared: 0, 1, this process, 100 and 300. The last is a bare directory
    // with no `exe` link, which is what makes it look like a kernel thread. 200, 201 and 202
    // differ only in case or by a suffix, to catch loose path matching.
    ProcRoot() {
        process(0, "/x/idle");
        process(1, "/sbin/init");
        process(platform::current_process_id(), "/usr/bin/quorvel");
        process(100, "/usr/lib/xorg/Xorg");
        std::filesystem::create_directories(root / "300");
        process(200, "/opt/game/game");
        process(201, "/opt/game/Game");
        process(202, "/opt/game/game2");
        memory(total_kib / 2);
    }
    // May be called again for a number already present: the sizes and owner are rewritten, but the
    // link cannot be created twice and that error is dropped, so the first executable stays.
    void process(std::uint32_t pid, const std::string& executable, std::uint64_t resident_pages = 0,
                 std::uint32_t owner = platform::acting_user_id()) {
        std::filesystem::create_directories(root / std::to_string(pid));
        std::error_code ignored;
        std::filesystem::create_symlink(executable, root / std::to_string(pid) / "exe", ignored);
        // The second field is the resident size in pages, the one the tests vary.
        std::ofstream(root / std::to_string(pid) / "statm") << "100 " << resident_pages << " 0 0 0 0 0\n";
        std::ofstream(root / std::to_string(pid) / "status")
            << "Name:\tx\nUmask:\t0022\nUid:\t" << owner << "\t" << owner << "\t" << owner << "\t" << owner
            << "\n";
    }
    // Replaces the whole file, so a later call changes the figures a running pass will read next.
    // Used memory is the total less MemAvailable; MemFree is set to 1 kB so that a reader taking
    // it by mistake would see almost everything used.
    void memory(std::uint64_t available_kib) const {
        std::ofstream(root / "meminfo")
            << "MemTotal:       " << total_kib << " kB\nMemFree:  1 kB\nMemAvailable:   " << available_kib
            << " kB\n";
    }
};

// The services handed out capture `this`, so a fixture has to outlive what it builds. Tests
// declare it first, which makes it the last to be destroyed.
struct Fixture {
    ProcRoot proc;
    std::shared_ptr<FakeMemoryCleanup> memory = std::make_shared<FakeMemoryCleanup>();
    QString stored;
    int saves = 0;
    QStringList kept; // the unreadable texts kept before they are replaced
    bool quota = true;
    bool profiling = true;

    // The rights are read from the members when the cleanup asks, so a test sets them beforehand.
    // Any privilege other than the quota one is answered with `profiling`.
    [[nodiscard]] std::unique_ptr<RamCleanup> cleanup() const {
        return std::make_unique<RamCleanup>(memory, proc.root, [this](std::string_view privilege, bool) {
            return privilege == RamCleanup::quota_privilege ? quota : profiling;
        });
    }
    // The short default delay lets a pass finish quickly; a long one holds it in its finishing
    // wait.
    [[nodiscard]] std::unique_ptr<RamOptimizer> optimizer(std::chrono::milliseconds finish_delay = 10ms) {
        RamOptimizer::Services services;
        services.make_cleanup = [this] { return cleanup(); };
        services.proc_root = proc.root;
        services.load_exceptions = [this] { return stored; };
        services.save_exceptions = [this](const QString& text) {
            stored = text;
            ++saves;
        };
        // Copies the text as it stands at the moment of the call. Were it called after the save,
        // `kept` would hold the new text, so comparing it also checks the order.
        services.keep_unreadable_exceptions = [this] { kept.append(stored); };
        services.finish_delay = finish_delay;
        return std::make_unique<RamOptimizer>(services, nullptr);
    }
};

// Multiplies before dividing so that whole percents lose nothing early. With 4096-byte pages, 45 %
// of 400 MiB is 188743680 bytes, or 46080 pages.
std::uint64_t pages_for(std::uint64_t percent) {
    return total_kib * 1024 * percent / 100 / static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

// One log capture serves all the tests, and many of them compare its complete contents.
class TestRamOptimizer : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    // Runs before every test and data row; lines left from an earlier one would break the exact
    // comparisons.
    void init() { log->clear(); }

    void workingSetThreshold_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("reported");
        QTest::addColumn<bool>("needed");
        // The two sides of the limit: 45 % already counts as needing optimization. Resident sizes
        // can add up to more than the memory, since shared pages count for each process, so 130 is
        // reported as 100.
        QTest::newRow("44 %") << 44 << 44 << false;
        QTest::newRow("45 %") << 45 << 45 << true;
        QTest::newRow("above the memory") << 130 << 100 << true;
    }
    void workingSetThreshold() {
        QFETCH(int, percent);
        QFETCH(int, reported);
        QFETCH(bool, needed);
        Fixture fixture;
        // Spread over two processes, so that the sum is what counts.
        fixture.proc.process(201, "/opt/game/Game", pages_for(percent) / 2);
        // Takes the remainder rather than a second half, so an odd page count loses no page. At 45
        // % each process holds about 22.5 %, too little to reach the limit alone.
        fixture.proc.process(202, "/opt/game/game2", pages_for(percent) - pages_for(percent) / 2);
        const auto optimizer = fixture.optimizer();
        optimizer->updateStats();
        QCOMPARE(optimizer->ramTotal(), 400);
        QCOMPARE(optimizer->ramUsed(), 200);
        QCOMPARE(optimizer->ramUsagePerc(), 50);
        QCOMPARE(optimizer->workingSetSizePerc(), reported);
        QCOMPARE(optimizer->ramOptimizationNeeded(), needed);
    }

    // Exceptions match the exact path alone; the idle and init processes, this one, protected
    // programs and kernel threads are left alone and counted as whitelisted.
    void processPassSkipsWhatItMust() {
        Fixture fixture;
        // Another user's program on the same machine is that user's.
        fixture.proc.process(203, "/opt/other/tool", 0, platform::acting_user_id() + 1);
        const auto cleanup = fixture.cleanup();
        QVERIFY(cleanup->available());
        QVERIFY(cleanup->trimProcessWorkingSets({"/opt/game/game"}, nullptr));
        Texts paged = fixture.memory->calls();
        // Directory order is not defined, so the calls are sorted before they are compared.
        std::sort(paged.begin(), paged.end());
        QCOMPARE(paged, (Texts{"page out 201", "page out 202"}));
        // Process 203 appears in none of the three counts: nine entries exist, and 2 + 5 + 1 makes
        // eight.
        QCOMPARE(log->texts(LogLevel::error), Texts{"[RamCleanup] 2 optimized, 5 whitelisted, 1 exceptions"});

        log->clear();
        std::atomic<bool> stop{false};
        // Raises the stop flag from within a page-out, so the pass is interrupted midway. It then
        // returns false and writes no summary.
        fixture.memory->on_page_out = [&](std::uint32_t) {
            stop = true;
            return 0;
        };
        QVERIFY(!cleanup->trimProcessWorkingSets({}, &stop));
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // (what the system lacks) → unavailable, and why as the dialog tells the user.
    void availabilityIsDecidedOnce_data() {
        QTest::addColumn<bool>("page_out");
        QTest::addColumn<bool>("quota");
        QTest::addColumn<bool>("profiling");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("missing");
        QTest::newRow("no page-out call") << false << true << true << "[RamCleanup] API unavailable"
                                          << "";
        QTest::newRow("no quota right")
            << true << false << true << "[RamCleanup] Unavailable: the program does not hold CAP_SYS_RESOURCE"
            << "CAP_SYS_RESOURCE";
        QTest::newRow("no profiling right")
            << true << true << false << "[RamCleanup] Unavailable: the program does not hold CAP_SYS_ADMIN"
            << "CAP_SYS_ADMIN";
        // With both rights missing, only the quota one is named.
        QTest::newRow("neither right")
            << true << false << false
            << "[RamCleanup] Unavailable: the program does not hold CAP_SYS_RESOURCE"
            << "CAP_SYS_RESOURCE";
    }
    void availabilityIsDecidedOnce() {
        QFETCH(bool, page_out);
        QFETCH(bool, quota);
        QFETCH(bool, profiling);
        QFETCH(QString, warning);
        QFETCH(QString, missing);
        Fixture fixture;
        // Set before the optimizer is built, because the warning must reflect them and is expected
        // exactly once.
        fixture.memory->page_out_supported = page_out;
        fixture.quota = quota;
        fixture.profiling = profiling;
        const auto optimizer = fixture.optimizer();
        QVERIFY(!optimizer->isAvailable());
        QCOMPARE(optimizer->missingCapability(), missing);
        QCOMPARE(log->texts(LogLevel::warning), Texts{warning.toStdString()});
        // Without the cleanup an update logs an error and leaves the figures at 0, and a pass is
        // refused before any memory call is made.
        optimizer->updateStats();
        QCOMPARE(log->texts(LogLevel::error), Texts{"[RamCleanup] Unavailable"});
        QCOMPARE(optimizer->ramTotal(), 0);
        QVERIFY(!optimizer->optimizeRam());
        QVERIFY(fixture.memory->calls().empty());
    }

    // The freed amount is the drop in used memory, 0 when it grew.
    void aPassReportsWhatItFreed_data() {
        QTest::addColumn<qint64>("available_change_kib");
        QTest::addColumn<int>("saved");
        // Available memory goes from 204800 to 307200 KiB, so use falls from 200 to 100 MiB. In
        // the other row it rises to 202 MiB, and the difference of -2 is reported as 0.
        QTest::newRow("freed 100 MiB") << qint64(102400) << 100;
        QTest::newRow("used grew") << qint64(-2048) << 0;
    }
    void aPassReportsWhatItFreed() {
        QFETCH(qint64, available_change_kib);
        QFETCH(int, saved);
        Fixture fixture;
        // Writes an absolute figure, not a step, so being called for each of the three programs
        // does not add up.
        fixture.memory->on_page_out = [&](std::uint32_t) {
            fixture.proc.memory(
                static_cast<std::uint64_t>(static_cast<qint64>(total_kib / 2) + available_change_kib));
            return 0;
        };
        const auto optimizer = fixture.optimizer();
        // Both spies are attached before the pass starts, so that no signal is missed. Two running
        // changes are expected, one on and one off.
        QSignalSpy done(optimizer.get(), &RamOptimizer::ramOptimizationDone);
        QSignalSpy running(optimizer.get(), &RamOptimizer::optimizationRunningChanged);
        QVERIFY(optimizer->optimizeRam());
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.front().at(0).toBool(), true);
        QCOMPARE(done.front().at(1).toInt(), saved);
        QCOMPARE(running.count(), 2);
        QVERIFY(!optimizer->optimizationRunning());
        // The page-outs come first, in no fixed order, so only the four closing steps are
        // compared. Their order matters: the sync between the two drops writes dirty data out,
        // which lets more be released.
        const Texts calls = fixture.memory->calls();
        QCOMPARE(Texts(calls.end() - 4, calls.end()),
                 (Texts{"drop caches 1", "sync", "drop caches 2", "compact"}));
    }

    void onePassAtATime() {
        Fixture fixture;
        // An hour keeps the pass in its finishing wait for the whole test. The optimizer is then
        // destroyed with that wait pending, which must not hold the test up.
        const auto optimizer = fixture.optimizer(1h);
        QVERIFY(optimizer->optimizeRam());
        QVERIFY(!optimizer->optimizeRam());
        // Still refused while the finishing wait runs.
        QTRY_VERIFY(!log->texts(LogLevel::debug).empty() &&
                    log->texts(LogLevel::debug).back() == "[RamCleanup] Finalizing");
        QVERIFY(!optimizer->optimizeRam());
        QCOMPARE(log->texts(LogLevel::warning),
                 (Texts{"[RamCleanup] Already in progress", "[RamCleanup] Already in progress"}));
    }

    void anAbortedPassReportsNothing() {
        Fixture fixture;
        std::atomic<bool> entered{false};
        std::atomic<bool> release{false};
        // Holds the pass inside its first page-out until released. This works only because the
        // pass has its own thread; on the test's thread it would spin for ever.
        fixture.memory->on_page_out = [&](std::uint32_t) {
            entered = true;
            while (!release) {
                std::this_thread::yield();
            }
            return 0;
        };
        const auto optimizer = fixture.optimizer();
        QSignalSpy done(optimizer.get(), &RamOptimizer::ramOptimizationDone);
        // With nothing running this must log nothing and must not cancel the pass started next.
        optimizer->abortOptimization();
        QVERIFY(optimizer->optimizeRam());
        // Waiting for the hook ensures that both aborts meet a pass under way. The second changes
        // nothing, hence a single log line.
        QTRY_VERIFY(entered.load());
        optimizer->abortOptimization();
        optimizer->abortOptimization();
        release = true;
        QTRY_VERIFY(!optimizer->optimizationRunning());
        QCOMPARE(done.count(), 0);
        const Texts debug = log->texts(LogLevel::debug);
        QCOMPARE(std::count(debug.begin(), debug.end(), "[RamCleanup] Stop the running optimization"), 1);
    }

    // A pass that throws still ends: unsuccessful, and not running any more.
    void aThrowingPassEndsUnsuccessful() {
        Fixture fixture;
        // Completion must still be signalled, with false; a pass left marked as running would have
        // later ones refused.
        fixture.memory->on_page_out = [](std::uint32_t) -> int { throw std::runtime_error("broken"); };
        const auto optimizer = fixture.optimizer();
        QSignalSpy done(optimizer.get(), &RamOptimizer::ramOptimizationDone);
        QVERIFY(optimizer->optimizeRam());
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.front().at(0).toBool(), false);
        QVERIFY(!optimizer->optimizationRunning());
    }

    void exceptionsAreKeptAndPublished() {
        Fixture fixture;
        fixture.stored = QStringLiteral("[{\"path\":\"/opt/game/game\",\"name\":\"\"}]");
        const auto optimizer = fixture.optimizer();
        QSignalSpy changed(optimizer.get(), &RamOptimizer::exceptionsChanged);
        // A path already listed and an empty list both change nothing, so neither signals nor
        // saves.
        QVERIFY(!optimizer->addExceptions({QStringLiteral("/opt/game/game")}));
        QVERIFY(!optimizer->addExceptions({}));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture.saves, 0);

        // One new path is enough for success; the known one beside it is not added twice.
        QVERIFY(
            optimizer->addExceptions({QStringLiteral("/opt/game/Game"), QStringLiteral("/opt/game/game")}));
        // Qt writes object keys in sorted order, so `name` comes first although the input had
        // `path` first. The name is stored empty and filled in from the file name only when
        // published.
        QCOMPARE(fixture.stored, QStringLiteral("[{\"name\":\"\",\"path\":\"/opt/game/game\"},"
                                                "{\"name\":\"\",\"path\":\"/opt/game/Game\"}]"));
        const QJsonObject published = optimizer->exceptions().at(1).toObject();
        QCOMPARE(published.value("name").toString(), QStringLiteral("Game"));
        // The double slash is the separator followed by the path's own leading slash.
        QCOMPARE(published.value("icon").toString(), QStringLiteral("image://icon//opt/game/Game"));

        QVERIFY(optimizer->removeExceptions({QStringLiteral("/opt/game/game")}));
        QVERIFY(!optimizer->removeExceptions({QStringLiteral("/opt/game/game")}));
        QCOMPARE(optimizer->exceptions().size(), qsizetype{1});
        optimizer->clearExceptions();
        // Clearing an empty list must not save again.
        const int saves = fixture.saves;
        optimizer->clearExceptions();
        QCOMPARE(fixture.saves, saves);
        QCOMPARE(fixture.stored, QStringLiteral("[]"));
    }

    void storedDataThatIsNoArrayIsLeftAlone() {
        Fixture fixture;
        // Valid JSON, but an object where an array is expected. Loading gives an empty list and
        // writes nothing back.
        fixture.stored = QStringLiteral("{\"path\":\"/opt/game/game\"}");
        const auto optimizer = fixture.optimizer();
        QCOMPARE(log->texts(LogLevel::warning), Texts{"[RamCleanup] invalid exceptions data"});
        QVERIFY(optimizer->exceptions().isEmpty());
        QCOMPARE(fixture.saves, 0);
    }

    // The user's exceptions may be in it alone: it is kept before the next change replaces it.
    void storedDataThatCannotBeReadIsKept_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("object") << QStringLiteral("{\"path\":\"/opt/game/game\"}");
        // The first entry is complete, yet the text as a whole does not parse, so nothing is
        // salvaged from it: after one addition the list holds one entry.
        QTest::newRow("cut short") << QStringLiteral("[{\"path\":\"/opt/game/game\"},{\"pa");
    }
    void storedDataThatCannotBeReadIsKept() {
        QFETCH(QString, stored);
        Fixture fixture;
        fixture.stored = stored;
        const auto optimizer = fixture.optimizer();
        QCOMPARE(log->texts(LogLevel::warning), Texts{"[RamCleanup] invalid exceptions data"});
        QVERIFY(optimizer->addExceptions({QStringLiteral("/opt/other/other")}));
        QCOMPARE(fixture.kept, QStringList{stored});
        QCOMPARE(optimizer->exceptions().size(), qsizetype{1});
    }

    // This machine's figures, read and never acted on.
    void aRealOptimizerOnlyReadsFigures() {
        // No cleanup factory or process root is given, so the optimizer's own defaults apply. The
        // exceptions are replaced to keep the user's settings out of it.
        RamOptimizer::Services services;
        services.load_exceptions = [] { return QString(); };
        services.save_exceptions = [](const QString&) {};
        RamOptimizer optimizer(services, nullptr);
        optimizer.updateStats();
        // Whether the rights are held depends on who runs the test, so either outcome is accepted.
        if (optimizer.isAvailable()) {
            QVERIFY(optimizer.ramTotal() > 0);
            QVERIFY(optimizer.workingSetSize() > 0);
        } else {
            QCOMPARE(log->texts(LogLevel::error).back(), std::string("[RamCleanup] Unavailable"));
        }
    }
};

// Provides a core application without a display; the waiting checks need its event loop.
QTEST_GUILESS_MAIN(TestRamOptimizer)
#include "tst_ram_optimizer.moc"

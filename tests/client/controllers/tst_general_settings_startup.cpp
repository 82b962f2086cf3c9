/*
 * Tests how a settings controller reads, caches, writes and repairs the autostart entry of the
 * program, a .desktop file, and how it runs its chain of network reset commands. The fixture holds
 * a store and a fake host; the controller takes the host over when it is made, while a plain
 * pointer stays behind for inspection. A test therefore prepares the stored value and the
 * autostart entry first, calls make() once, and then compares signals, file contents and the
 * records of the fake runner.
 */
#include "client/app/error_interface.h"
#include "client/app/windows_startup.h"
#include "client/controllers/general_settings_controller.h"
#include "client/storage/disk_storage.h"
#include "tests/client/controllers/fake_general_settings_host.h"
#include "tests/client/storage/storage_test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using quorvel::ErrorInterface;
using quorvel::GeneralSettingsController;
using quorvel::WindowsStartup;
using FakeGeneralSettingsStartupHost = quorvel::test::FakeSettingsHost;

namespace {

// A fresh database and a controller over a temporary configuration directory.
struct GeneralSettingsStartupFixture {
    storage_test::OpenStore store;
    // Points at the object in pending_host and, after make(), at the same object inside the
    // controller.
    FakeGeneralSettingsStartupHost* host;
    // Holds the host until make() moves it away and is null afterwards, so one fixture makes one
    // controller.
    std::unique_ptr<FakeGeneralSettingsStartupHost> pending_host;
    // Declared last, so it is destroyed before the store that its host points to.
    std::unique_ptr<GeneralSettingsController> controller;

    GeneralSettingsStartupFixture()
        : pending_host(std::make_unique<FakeGeneralSettingsStartupHost>(store.storage.get())) {
        // Set in the body and not in the initializer list: host is declared before pending_host,
        // so there it would read a pointer that is not built yet.
        host = pending_host.get();
    }
    // Kept apart from the fixture's constructor because making the controller already acts on what
    // is stored: a test for the legacy value has to set it before this call.
    GeneralSettingsController& make() {
        controller = std::make_unique<GeneralSettingsController>(std::move(pending_host));
        return *controller;
    }
    // Works on the directory the controller writes to, so a test can add or look up entries
    // without passing through the controller's cache.
    [[nodiscard]] WindowsStartup startup() const { return WindowsStartup(host->config_home); }
    [[nodiscard]] QString entryPath() const {
        return QString::fromStdString((host->config_home / "autostart").string()) + QLatin1Char('/') +
               quorvel::startup_task_name(QCoreApplication::applicationName(), quorvel::current_user_sid()) +
               QStringLiteral(".desktop");
    }
    // A missing or unreadable file gives an empty array, just as an empty file does; a test for
    // absence uses QFile::exists() with entryPath().
    [[nodiscard]] QByteArray entry() const {
        QFile file(entryPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reads the values by table and key name: a removed row shows as an empty list, a stored 0 as
    // a list with one 0.
    [[nodiscard]] QVariantList legacy() const {
        return storage_test::stored_values(*store.storage, QStringLiteral("general__integer"),
                                           QStringLiteral("start_automatically"));
    }
    // The autostart folder cannot be made: a file stands in its place.
    void blockAutostartDirectory() const {
        QFile blocker(QString::fromStdString((host->config_home / "autostart").string()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
};

// Returns the first line that starts with Exec=, key included, or an empty array when there is
// none. Comparing the whole line also catches extra arguments at its end.
QByteArray exec_line(const QByteArray& entry) {
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec=")) {
            return line;
        }
    }
    return {};
}

} // namespace

class TestGeneralSettingsStartup : public QObject {
    Q_OBJECT

private slots:
    // The directory is asked at the first read only: an entry made outside is seen at the next
    // start of the program.
    void firstReadIsCached() {
        GeneralSettingsStartupFixture fixture;
        auto& controller = fixture.make();
        // This read fills the cache with false, which is why the entry added next goes unnoticed
        // by this controller.
        QVERIFY(!controller.startAutomatically());
        fixture.startup().add(QCoreApplication::applicationName(), QStringLiteral("/bin/true"), {}, {});
        QVERIFY(!controller.startAutomatically());

        // The second controller stands for the next program start: same store, same directory,
        // empty cache.
        auto next_host = std::make_unique<FakeGeneralSettingsStartupHost>(fixture.store.storage.get());
        // Set before the host is handed over, so the controller sees the shared directory from its
        // construction on.
        next_host->config_home = fixture.host->config_home;
        GeneralSettingsController next(std::move(next_host));
        QVERIFY(next.startAutomatically());
    }

    // The entry starts this program hidden, from its own directory, with the user's rights.
    void enablingWritesTheEntry() {
        GeneralSettingsStartupFixture fixture;
        auto& controller = fixture.make();
        QSignalSpy changed(&controller, &GeneralSettingsController::startAutomaticallyChanged);

        // The signal and the file are both there when the setter returns, so nothing is waited for
        // in this half of the test.
        controller.setStartAutomatically(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QVERIFY(controller.startAutomatically());
        const QByteArray entry = fixture.entry();
        QCOMPARE(exec_line(entry),
                 "Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --minimized");
        // The newlines on both sides tie the match to a complete line, so a longer path does not
        // pass.
        QVERIFY(entry.contains("\nPath=" + QCoreApplication::applicationDirPath().toUtf8() + "\n"));
        QVERIFY(fixture.startup().exists(QCoreApplication::applicationName()));

        // The invalid QVariant ends up as false: the switch goes off and the entry is removed.
        controller.asyncSetProperty(QStringLiteral("startAutomatically"), QVariant(), nullptr);
        // The write's signal is read once the write is over.
        QTRY_COMPARE(controller.pendingCount(), 0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!QFile::exists(fixture.entryPath()));
        QVERIFY(!controller.startAutomatically());
    }

    // A failed write: the error dialog, the switch turned off, and the cache as it was.
    void failedWriteKeepsTheCache_data() {
        // Tells whether the cache is filled before the write fails; the last check of the test
        // expects the opposite of this value.
        QTest::addColumn<bool>("read_first");
        QTest::newRow("cached false") << true;
        QTest::newRow("not read yet") << false;
    }
    void failedWriteKeepsTheCache() {
        QFETCH(bool, read_first);
        GeneralSettingsStartupFixture fixture;
        auto& controller = fixture.make();
        if (read_first) {
            QVERIFY(!controller.startAutomatically());
        }
        fixture.blockAutostartDirectory();
        QSignalSpy changed(&controller, &GeneralSettingsController::startAutomaticallyChanged);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);

        controller.setStartAutomatically(true);
        // One signal only, and it carries false: the requested true is not announced first.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        // The dialog may come later through the event loop, so this check polls, unlike the signal
        // check above.
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Cannot modify startup"));
        QVERIFY(dialogs.at(0).at(1).toString().startsWith(QStringLiteral("Cannot save the task: error ")));
        // Closes the dialog, as the error interface is not part of the fixture and is used again
        // by the next data row.
        ErrorInterface::instance()->dismissed();

        // The entry appears by other means: only a cache that was never filled asks again.
        QVERIFY(QFile::remove(QString::fromStdString((fixture.host->config_home / "autostart").string())));
        fixture.startup().add(QCoreApplication::applicationName(), QStringLiteral("/bin/true"), {}, {});
        // With read_first true the cached false stands although the entry exists; with read_first
        // false this is the first successful look, and it finds the entry.
        QCOMPARE(controller.startAutomatically(), !read_first);
    }

    // A value left by an earlier version: the entry is written anew, once.
    void legacySettingIsRepairedOnce() {
        GeneralSettingsStartupFixture fixture;
        // Both the value and the outdated entry must be in place before make(), since the repair
        // is finished when make() returns.
        fixture.store->general.start_automatically.set(1);
        fixture.startup().add(QCoreApplication::applicationName(), QStringLiteral("/old/place/program"), {},
                              {});

        auto& controller = fixture.make();
        // The repair removes the stored value, and this is what limits it to one time: the next
        // start finds nothing to act on.
        QVERIFY(fixture.legacy().isEmpty());
        QCOMPARE(exec_line(fixture.entry()),
                 "Exec=" + QCoreApplication::applicationFilePath().toUtf8() + " --minimized");
        QVERIFY(controller.startAutomatically());
    }

    // A stored 0 starts no repair, so the decision hangs on the value and not on the row being
    // there. Both the row and the entry with the old path stay.
    void legacyZeroIsLeftAlone() {
        GeneralSettingsStartupFixture fixture;
        fixture.store->general.start_automatically.set(0);
        fixture.startup().add(QCoreApplication::applicationName(), QStringLiteral("/old/place/program"), {},
                              {});
        // Taken before make(), so a rewrite during construction would show as a difference.
        const QByteArray before = fixture.entry();

        fixture.make();
        QCOMPARE(fixture.legacy(), QVariantList{0});
        QCOMPARE(fixture.entry(), before);
    }

    // Each command reports its step as it starts; the end of the last one is the success.
    void networkResetReportsEveryStep() {
        GeneralSettingsStartupFixture fixture;
        auto& controller = fixture.make();
        const auto runner = fixture.host->reset;
        QSignalSpy progress(&controller, &GeneralSettingsController::networkResetProgress);
        QSignalSpy success(&controller, &GeneralSettingsController::networkResetSuccess);
        QSignalSpy error(&controller, &GeneralSettingsController::networkResetError);

        controller.resetNetwork();
        QCOMPARE(fixture.host->calls, QStringList{QStringLiteral("pause checks 10000")});
        // A second call pauses the checks again and leaves the running reset alone.
        controller.resetNetwork();
        QCOMPARE(fixture.host->calls.size(), 2);
        QCOMPARE(runner->started.size(), 1U);

        QList<int> steps;
        // Steps run from 0 to 12. Each is reported before its command ends, so at the top of round
        // n there are n + 1 progress signals, for example 5 in round 4, and no success yet.
        for (int step = 0; step < 13; ++step) {
            steps.append(step);
            QCOMPARE(progress.count(), step + 1);
            QCOMPARE(progress.last().at(0).toInt(), step);
            QCOMPARE(success.count(), 0);
            // Plays the end of the current command. Step 4 ends with 1 and the chain still goes
            // on, so that result is accepted there.
            runner->running(step == 4 ? 1 : 0, true);
        }
        QCOMPARE(success.count(), 1);
        QCOMPARE(error.count(), 0);
        QCOMPARE(runner->started.size(), 13U);
    }

    void networkResetFailureAndStop() {
        GeneralSettingsStartupFixture fixture;
        auto& controller = fixture.make();
        const auto runner = fixture.host->reset;
        QSignalSpy progress(&controller, &GeneralSettingsController::networkResetProgress);
        QSignalSpy success(&controller, &GeneralSettingsController::networkResetSuccess);
        QSignalSpy error(&controller, &GeneralSettingsController::networkResetError);

        controller.resetNetwork();
        runner->running(0, true);
        // The false flag makes the command fail although the number is 0. The message counts from
        // 1, so step 1 appears as command #2, and no third command is started.
        runner->running(0, false);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("command #2 failed"));
        QCOMPARE(runner->started.size(), 2U);

        // A reset can be started again after a failure and begins at step 0. That makes three
        // progress signals: steps 0 and 1 of the first run and step 0 of this one.
        controller.resetNetwork();
        QCOMPARE(progress.last().at(0).toInt(), 0);
        controller.stopResetNetwork();
        QCOMPARE(runner->kills, 1);
        // The late end of the killed command must move nothing: no new step, no success, and no
        // error besides the one from the first run.
        runner->running(0, true);
        QCOMPARE(progress.count(), 3);
        QCOMPARE(success.count() + error.count(), 1);
    }
};

// Creates the application object before the tests run; applicationFilePath() and the polling
// checks need it. The .moc file is included because a class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestGeneralSettingsStartup)
#include "tst_general_settings_startup.moc"

/*
 * Exercises a picker that scans the process table, puts one row per executable path into a model
 * and hands out the rows that are ticked. The processes come from two sources: real copies of
 * sleep in a temporary directory, and a fake table whose ids, paths and read error a test sets by
 * hand. Real scans also find the machine's other programs, so rows_under() filters their results
 * by directory, while the fake ones can be compared in full. In the scanning tests startMonitor()
 * makes the first pass, scan() forces another, and a model tester watches that the model's signals
 * and contents agree.
 */
#include "../app/test_support.h"
#include "client/controllers/process_picker.h"
#include "client/models/process_picker_model.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <unistd.h>

using client_test::CapturedLog;
using quorvel::LogLevel;
using quorvel::ProcessPicker;
using quorvel::ProcessPickerModel;
using quorvel::ProcessSource;

namespace {

// Copies of `sleep` at paths of the test's choosing, run until the object ends.
class SleepCopies {
public:
    // findExecutable() searches PATH and gives an empty string when there is no such program;
    // valid() reports that, so call it before starting anything.
    SleepCopies() : sleep(QStandardPaths::findExecutable(QStringLiteral("sleep"))) {}
    ~SleepCopies() {
        for (auto& process : running) {
            // Killing alone does not wait. The members are destroyed after this body, so the
            // processes have ended before the temporary directory with their files is deleted.
            process->kill();
            process->waitForFinished();
        }
    }
    SleepCopies(const SleepCopies&) = delete;
    SleepCopies& operator=(const SleepCopies&) = delete;

    [[nodiscard]] bool valid() const { return dir.isValid() && !sleep.isEmpty(); }
    [[nodiscard]] QString root() const { return dir.path(); }

    // The path of a copy below the folder, made on first use.
    QString path(const QString& relative) {
        const QString path = dir.filePath(relative);
        if (!QFile::exists(path)) {
            // QFile::copy() neither makes missing directories nor replaces an existing file, hence
            // this call and the check above.
            QDir().mkpath(QFileInfo(path).path());
            QFile::copy(sleep, path);
            // Set explicitly, so the owner can run the copy whatever mode it took over from the
            // original.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        return path;
    }

    // Starts the copy; its process id, 0 when it did not start.
    std::uint32_t start(const QString& relative) {
        // The argument 60 lets the copy sleep for a minute, far longer than the waits in these
        // tests.
        auto process = std::make_unique<QProcess>();
        process->start(path(relative), {QStringLiteral("60")});
        if (!process->waitForStarted()) {
            return 0;
        }
        // Read while the process runs, because QProcess reports 0 once it has ended.
        const auto pid = static_cast<std::uint32_t>(process->processId());
        running.push_back(std::move(process));
        return pid;
    }

    // An ended process stays in the list with the id 0, so a real id matches only a process that
    // still runs, and the later kill in the destructor has no effect on it.
    void end(std::uint32_t pid) {
        for (auto& process : running) {
            if (static_cast<std::uint32_t>(process->processId()) == pid) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

private:
    QTemporaryDir dir;
    QString sleep;
    std::vector<std::unique_ptr<QProcess>> running;
};

// The rows of executables below `root`: path to first process id.
std::map<QString, uint> rows_under(const ProcessPicker& picker, const QString& root) {
    std::map<QString, uint> rows;
    const ProcessPickerModel& model = *picker.pickerModel();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString path = model.data(index, ProcessPickerModel::ExePath).toString();
        // The added slash keeps out a sibling directory whose name merely begins with that of
        // root.
        if (path.startsWith(root + QLatin1Char('/'))) {
            rows.emplace(path, model.data(index, ProcessPickerModel::FirstPid).toUInt());
        }
    }
    return rows;
}

// A process table of the test's making.
struct FakeTable {
    std::vector<std::uint32_t> ids;
    // An id without an entry here is a process whose path cannot be found out: source() answers
    // with an empty string.
    std::map<std::uint32_t, std::u16string> paths;
    int failure = 0; // an error number: the table cannot be read

    // The functions hold this, so the table must outlive the picker. In return, a change to its
    // members counts from the next scan on, which the failure test uses. own_pid is the process
    // the picker has to leave out.
    ProcessSource source(std::uint32_t own_pid) {
        // The return type is spelled out because the two return statements yield different types.
        return {[this](int& error) -> std::optional<std::vector<std::uint32_t>> {
                    if (failure != 0) {
                        error = failure;
                        return std::nullopt;
                    }
                    return ids;
                },
                [this](std::uint32_t pid) {
                    const auto found = paths.find(pid);
                    return found == paths.end() ? std::u16string() : found->second;
                },
                own_pid};
    }
};

} // namespace

class ProcessPickerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();

private slots:
    // QtTest calls this before each test function, so messages from one test are not counted in
    // the next; the captured log itself is shared.
    void init() { log->clear(); }

    void listsEachRunningExecutableOnceAndNeverItself() {
        SleepCopies copies;
        QVERIFY(copies.valid());
        // The two paths differ only in the case of one letter, and each must get a row of its own.
        const QString sleep = copies.path(QStringLiteral("sleep"));
        const QString capital = copies.path(QStringLiteral("Sleep"));
        const std::uint32_t first = copies.start(QStringLiteral("sleep"));
        const std::uint32_t other_case = copies.start(QStringLiteral("Sleep"));
        QVERIFY(copies.start(QStringLiteral("hidden/sleep")) != 0);
        QVERIFY(first != 0 && other_case != 0);

        ProcessPicker picker;
        QAbstractItemModelTester tester(picker.pickerModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The exclusion list is compared exactly: an entry in other letters hides nothing.
        picker.startMonitor({copies.path(QStringLiteral("hidden/sleep")), copies.root() + "/SLEEP"});
        QVERIFY(picker.isMonitoring());
        QCOMPARE(rows_under(picker, copies.root()),
                 (std::map<QString, uint>{{sleep, first}, {capital, other_case}}));

        // The scan of the real table meets this test program too, so both its id and its path are
        // searched for in the rows.
        const auto own_pid = static_cast<uint>(::getpid());
        const QString own_path = QCoreApplication::applicationFilePath();
        const ProcessPickerModel& model = *picker.pickerModel();
        // The copies give two rows. A higher count shows that other programs are listed as well,
        // so the loop below does not look at the copies alone.
        QVERIFY(model.rowCount() > 2);
        for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY(model.data(model.index(row), ProcessPickerModel::FirstPid).toUInt() != own_pid);
            QVERIFY(model.data(model.index(row), ProcessPickerModel::ExePath).toString() != own_path);
        }

        // A second instance of a listed executable adds nothing; the first one keeps the row. (The
        // machine's other programs come and go: only the test's own rows are compared.)
        QVERIFY(copies.start(QStringLiteral("sleep")) != 0);
        picker.scan();
        QCOMPARE(rows_under(picker, copies.root()),
                 (std::map<QString, uint>{{sleep, first}, {capital, other_case}}));

        // The monitor timer finds a program started later by itself.
        const QString later = copies.path(QStringLiteral("later/sleep"));
        const std::uint32_t later_pid = copies.start(QStringLiteral("later/sleep"));
        // No scan() is called here. The macro runs the event loop while it polls, for up to five
        // seconds, and that lets the monitor timer fire.
        QTRY_VERIFY_WITH_TIMEOUT(rows_under(picker, copies.root()).contains(later), 5000);
        QCOMPARE(rows_under(picker, copies.root()).at(later), later_pid);

        picker.stopMonitor();
        QVERIFY(!picker.isMonitoring());
        // Stopping keeps the rows: sleep, Sleep and later/sleep make three.
        QCOMPARE(rows_under(picker, copies.root()).size(), 3U);
    }

    void rowsOfEndedProcessesStayUntilTheNextStart() {
        SleepCopies copies;
        QVERIFY(copies.valid());
        const QString sleep = copies.path(QStringLiteral("sleep"));
        const QString late = copies.path(QStringLiteral("late/sleep"));
        const std::uint32_t pid = copies.start(QStringLiteral("sleep"));
        QVERIFY(pid != 0);

        ProcessPicker picker;
        QAbstractItemModelTester tester(picker.pickerModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        picker.startMonitor();
        // Ticks whichever row comes first, maybe that of a foreign program; only the number of
        // ticks matters in this test.
        QVERIFY(picker.pickerModel()->setData(picker.pickerModel()->index(0), true, Qt::CheckStateRole));

        // While monitoring, a second start and its list are dropped: no reset, the old (empty)
        // exclusion list stays and the tick mark with it.
        QSignalSpy reset(picker.pickerModel(), &QAbstractItemModel::modelReset);
        // Were this list taken over, late/sleep would be missing from the scan further down.
        picker.startMonitor({late});
        QCOMPARE(reset.count(), 0);
        QCOMPARE(picker.numSelected(), 1U);

        copies.end(pid);
        const std::uint32_t late_pid = copies.start(QStringLiteral("late/sleep"));
        // A pass adds rows and takes none away: the ended process keeps its row and its old id
        // next to the new one.
        picker.scan();
        QCOMPARE(rows_under(picker, copies.root()),
                 (std::map<QString, uint>{{sleep, pid}, {late, late_pid}}));

        picker.stopMonitor();
        QCOMPARE(rows_under(picker, copies.root()).size(), 2U);
        // A start after a stop does reset the model, once: the tick and the row of the ended
        // process are gone, and only late/sleep is left under root.
        picker.startMonitor();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(picker.numSelected(), 0U);
        QCOMPARE(rows_under(picker, copies.root()), (std::map<QString, uint>{{late, late_pid}}));
        picker.stopMonitor();
    }

    void selectedProcessesFollowTheTickMarks() {
        FakeTable table;
        table.ids = {4, 5, 6};
        table.paths = {{4, u"/opt/a"}, {5, u"/opt/b"}, {6, u"/opt/c"}};
        // The picker's own id is 1, which is not in the table, so all three processes get a row.
        ProcessPicker picker(table.source(1));
        QAbstractItemModelTester tester(picker.pickerModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&picker, &ProcessPicker::numSelectedProcessesChanged);
        picker.startMonitor();
        QCOMPARE(count.count(), 1); // the start empties the model
        QVERIFY(picker.getSelectedProcesses().isEmpty());
        QVERIFY(picker.getSelectedProcessEntries().isEmpty());

        ProcessPickerModel& model = *picker.pickerModel();
        // Ticked as row 2 and then row 0, but the results follow the order of the rows: /opt/a
        // before /opt/c.
        QVERIFY(model.setData(model.index(2), true, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0), true, Qt::CheckStateRole));
        QCOMPARE(picker.getSelectedProcesses(), (QStringList{"/opt/a", "/opt/c"}));
        const auto entries = picker.getSelectedProcessEntries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(1).exePath, QStringLiteral("/opt/c"));
        QCOMPARE(entries.at(1).firstPid, 6U);
        QCOMPARE(picker.numSelected(), 2U);
        QCOMPARE(count.last().at(0).toUInt(), 2U);

        picker.clear();
        QVERIFY(picker.getSelectedProcesses().isEmpty());
        QCOMPARE(picker.numSelected(), 0U);
        // Emptying the model announces the new count too, so a view that follows the signal does
        // not go on showing 2.
        QCOMPARE(count.last().at(0).toUInt(), 0U);
        // Cleared rows come back only with processes not seen yet.
        picker.scan();
        QCOMPARE(model.rowCount(), 0);
    }

    void aFailedListIsLoggedAndTheNextPassGoesOn() {
        FakeTable table;
        table.failure = 13;
        // Of these four, 2 is the picker's own id and 7 has no path, which leaves 3 and 8: two
        // rows, with /opt/game first.
        table.ids = {2, 3, 7, 8};
        table.paths = {{2, u"/opt/own"}, {3, u"/opt/game"}, {8, u"/opt/tool"}};
        ProcessPicker picker(table.source(2));
        QAbstractItemModelTester tester(picker.pickerModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        picker.startMonitor();
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[Processes] Getting running processes failed: 13"});
        // A failed read does not end the monitoring; the model just stays empty until a later pass
        // succeeds.
        QVERIFY(picker.isMonitoring());
        QCOMPARE(picker.pickerModel()->rowCount(), 0);

        table.failure = 0;
        picker.scan();
        // This second pass would log process 7 again if processes already examined were not
        // remembered.
        picker.scan();
        QCOMPARE(picker.pickerModel()->rowCount(), 2);
        QCOMPARE(picker.pickerModel()->data(picker.pickerModel()->index(0), ProcessPickerModel::ExePath),
                 QVariant(QStringLiteral("/opt/game")));
        // A process without a path is examined, and logged, once per monitoring run.
        QCOMPARE(log->texts(LogLevel::debug),
                 std::vector<std::string>{"[Processes] Ignoring process 7 because path is unknown"});
        // Still the one error from the start: the two good passes added none.
        QCOMPARE(log->texts(LogLevel::error).size(), 1U);
        picker.stopMonitor();
    }

    void onlyRegularFilesWithTheExecuteBitAreProgramFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Gives an empty string when the file cannot be made, which is checked for both files
        // below. Nothing is written into the files, as the result depends on type and permissions
        // and not on content.
        const auto make = [&dir](const QString& name, QFileDevice::Permissions permissions) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(permissions))
                return QString();
            return path;
        };
        const QString program = make(
            QStringLiteral("game"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString text =
            make(QStringLiteral("notes.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!program.isEmpty() && !text.isEmpty());
        const QString link = dir.filePath(QStringLiteral("game-link"));
        QVERIFY(QFile::link(program, link));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

        // An empty source will do, since isProgramFile() is asked about files here and no scan is
        // started.
        const ProcessPicker picker(ProcessSource{});
        QVERIFY(picker.isProgramFile(program));
        // The link is followed: it counts because its target is a regular file with the execute
        // bit.
        QVERIFY(picker.isProgramFile(link));
        QVERIFY(!picker.isProgramFile(text));
        // A folder has the execute bit too.
        QVERIFY(!picker.isProgramFile(dir.filePath(QStringLiteral("folder"))));
        // A path that does not exist and an empty one both give a plain false.
        QVERIFY(!picker.isProgramFile(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!picker.isProgramFile(QString()));
    }
};

QTEST_GUILESS_MAIN(ProcessPickerTest)
#include "tst_process_picker.moc"

/*
 * Tests start_crash_handler by letting it build a scripted reporter and comparing the calls that
 * reporter receives; the last case lets the real reporter handle a crash in a forked child. The
 * factory given to the start makes a FakeReporter that writes into the ReporterLog held by record,
 * and the flags in that log decide which step fails. init() swaps in a new log before each case,
 * while the data folder stays the same for the whole run, so its crashpad folder may already exist
 * when a case begins.
 */
#include "client/app/build_info.h"
#include "client/app/crash_handler.h"
#include "client/storage/disk_storage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Records what the start hands to the reporter, in order.
struct ReporterLog {
    std::vector<std::string> calls;
    platform::CrashHandlerOptions options;
    // Goes down again when a reporter dies, while made only grows: after a replacement the log
    // reads made 2, alive 1.
    int alive = 0;
    int made = 0;
    // The fake returns these three as its results; a case clears just the one whose step should
    // fail.
    bool database_ok = true;
    bool start_ok = true;
    bool ready = true;
};

class FakeReporter final : public platform::CrashReporter {
public:
    explicit FakeReporter(std::shared_ptr<ReporterLog> record) : shared(std::move(record)), log(*shared) {
        ++log.alive;
        ++log.made;
        // Both counters are raised first, so the text counts this reporter too: "create #1 (alive
        // 1)" for the first one.
        log.calls.push_back("create #" + std::to_string(log.made) + " (alive " + std::to_string(log.alive) +
                            ")");
    }
    // The body runs before the members are destroyed, so shared still keeps the log alive for this
    // write.
    ~FakeReporter() override { --log.alive; }
    bool initialize_database(const std::filesystem::path& folder) override {
        log.calls.push_back("database " + folder.filename().string());
        return log.database_ok;
    }
    void enable_uploads() override { log.calls.emplace_back("uploads"); }
    bool start_handler(const platform::CrashHandlerOptions& options) override {
        log.calls.emplace_back("start");
        // Copied, because the cases read the options after the start has returned.
        log.options = options;
        return log.start_ok;
    }
    bool wait_for_handler_start(std::chrono::milliseconds timeout) override {
        log.calls.push_back("wait " + std::to_string(timeout.count()));
        return log.ready;
    }

private:
    std::shared_ptr<ReporterLog> shared; // a reporter of an earlier case outlives that case
    // Must stay declared after shared: members are initialized in declaration order, and this one
    // binds to *shared.
    ReporterLog& log;
};

} // namespace

class CrashHandlerTest : public QObject {
    Q_OBJECT

    QTemporaryDir data;
    // Replaced by reset() rather than emptied, so a reporter left from an earlier case counts down
    // in its own log, not in the new one.
    std::shared_ptr<ReporterLog> record;

    // The setup runs before any start, since the flags must be set by the time the reporter is
    // asked. Calling an empty std::function would throw, hence the test for it.
    void reset(std::function<void(ReporterLog&)> setup = {}) {
        record = std::make_shared<ReporterLog>();
        if (setup) {
            setup(*record);
        }
    }

    bool start(quorvel::DiskStorage* storage) {
        return quorvel::start_crash_handler(QDir(data.path()), storage,
                                            [this] { return std::make_unique<FakeReporter>(record); });
    }

    // QVERIFY returns without a value, which a function with a result cannot do, so a failure here
    // ends the program through qFatal.
    static std::unique_ptr<quorvel::DiskStorage> open_storage(const QString& folder, const QString& email) {
        auto storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        if (!storage->open(QDir(folder), error)) {
            qFatal("Cannot open the test store: %s", qPrintable(error));
        }
        storage->user.email.set(email);
        return storage;
    }

private slots:
    void init() { reset(); }

    void startsTheHandlerWithTheDatabaseFolderAndAnnotations() {
        QTemporaryDir settings;
        const auto storage = open_storage(settings.path(), QStringLiteral("player@example.org"));
        QVERIFY(start(storage.get()));
        // The whole sequence is compared, so an extra call fails as well as a wrong order. The
        // number after "wait" is the timeout in milliseconds.
        QCOMPARE(record->calls, (std::vector<std::string>{"create #1 (alive 1)", "database crashpad",
                                                          "uploads", "start", "wait 2500"}));
        const auto& options = record->options;
        QVERIFY(QFileInfo(QDir(data.path()).filePath("crashpad")).isDir());
        QCOMPARE(QString::fromStdString(options.database.string()), QDir(data.path()).filePath("crashpad"));
        QCOMPARE(options.metrics, options.database);
        QVERIFY(options.arguments == std::vector<std::string>{"--no-rate-limit"});
        QVERIFY(!options.restartable);
        QVERIFY(options.asynchronous_start);
        QVERIFY2(options.handler_program.empty(), "this platform's reporter needs no program");
        QCOMPARE(options.annotations.at("version"), std::string(quorvel::client_version));
        QVERIFY(options.annotations.contains("libquorvel_version"));
        QCOMPARE(options.annotations.at("email"), std::string("player@example.org"));
        // Six with the e-mail; the next case expects five without it.
        QCOMPARE(options.annotations.size(), std::size_t{6});
    }

    void theEmailIsLeftOutWhenThereIsNone() {
        QTemporaryDir settings;
        const auto empty = open_storage(settings.path(), QString());
        QVERIFY(start(empty.get()));
        QVERIFY(!record->options.annotations.contains("email"));

        // The log is not reset between these starts: start_handler overwrites the options, so each
        // check sees the newest start.
        QVERIFY(start(nullptr));
        QVERIFY(!record->options.annotations.contains("email"));

        // A store that never opened cannot read the setting: the start goes on without it.
        quorvel::DiskStorage closed;
        QVERIFY(start(&closed));
        QVERIFY(!record->options.annotations.contains("email"));
        QCOMPARE(record->options.annotations.size(), std::size_t{5});
    }

    void aSecondStartReplacesTheFirstReporter() {
        QVERIFY(start(nullptr));
        QVERIFY(start(nullptr));
        // One full start logs five calls, at indexes 0 to 4, so index 5 is the second creation.
        // Had the first reporter still lived, it would read "alive 2".
        QCOMPARE(record->calls.at(5), std::string("create #2 (alive 1)")); // the first was gone already
        QCOMPARE(record->alive, 1);
    }

    void anyFailureIsAFalseResult() {
        reset([](ReporterLog& log) { log.database_ok = false; });
        QVERIFY(!start(nullptr));
        // The failed step is the last entry, which shows that nothing was tried after it.
        QCOMPARE(record->calls.back(), std::string("database crashpad"));

        reset([](ReporterLog& log) { log.start_ok = false; });
        QVERIFY(!start(nullptr));
        QCOMPARE(record->calls.back(), std::string("start"));

        reset([](ReporterLog& log) { log.ready = false; });
        QVERIFY(!start(nullptr));
        QCOMPARE(record->calls.back(), std::string("wait 2500"));
    }

    // Reports hold memory contents and the e-mail: the folder is the user's alone even when the
    // program runs under a umask that leaves new files open to everyone.
    void theCrashReportFolderIsPrivateWhateverTheUmask() {
        // A folder of its own, because crashpad in data may exist from an earlier case and its
        // creation would not be tested.
        QTemporaryDir folder;
        // The umask belongs to the whole process, so it is put back before the first check: a
        // failing QVERIFY returns at once and would leave 0 to later cases.
        const mode_t previous = ::umask(0);
        const bool started = quorvel::start_crash_handler(
            QDir(folder.path()), nullptr, [this] { return std::make_unique<FakeReporter>(record); });
        ::umask(previous);
        QVERIFY(started);
        struct stat status {};
        QCOMPARE(::stat(QDir(folder.path()).filePath("crashpad").toLocal8Bit().constData(), &status), 0);
        // The mask drops the file type and keeps the permission, set-id and sticky bits: 040700
        // becomes 0700.
        QCOMPARE(status.st_mode & 07777, mode_t{0700});
    }

    void aLinkedCrashReportFolderIsRefused() {
        QTemporaryDir other;
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), QDir(other.path()).filePath("crashpad")));
        QVERIFY(!quorvel::start_crash_handler(QDir(other.path()), nullptr,
                                              [this] { return std::make_unique<FakeReporter>(record); }));
        // The refusal comes before the factory is called, so no reporter was ever created, and the
        // link's target stays empty.
        QVERIFY(record->calls.empty());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // The real reporter in a child that then crashes: its report carries the client's annotations.
    void aCrashingClientLeavesAReport() {
        QTemporaryDir settings;
        auto storage = open_storage(settings.path(), QStringLiteral("crash@example.org"));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Keeps the deliberate crash from leaving a core file.
            const rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            // _exit skips destructors and exit handlers, so the child cannot remove the temporary
            // folders the parent still uses. Codes 3 and 4 tell a failed start from a raise that
            // returned, and both fail the WIFSIGNALED check.
            if (!quorvel::start_crash_handler(QDir(data.path()), storage.get())) {
                ::_exit(3);
            }
            std::raise(SIGSEGV);
            ::_exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        // The child must still die of the original signal after its report is written.
        QCOMPARE(WTERMSIG(status), SIGSEGV);
        const auto reports =
            QDir(QDir(data.path()).filePath("crashpad")).entryList({"crash-*.txt"}, QDir::Files);
        // The fake reporters write no files into this shared folder, so the single report is the
        // child's.
        QCOMPARE(reports.size(), 1);
        QFile report(QDir(data.path()).filePath("crashpad/" + reports.front()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray text = report.readAll();
        // The leading spaces and the line end pin the whole line: without the spaces, "version: "
        // would also be found inside "libquorvel_version: ".
        QVERIFY2(text.contains("  email: crash@example.org\n"), text.constData());
        QVERIFY2(text.contains("  version: 5.19.1\n"), text.constData());
    }
};

QTEST_GUILESS_MAIN(CrashHandlerTest)
#include "tst_crash_handler.moc"

/*
 * Runs WindowsStartup against a temporary configuration directory and checks the autostart entry
 * it leaves there. What it writes is read back through platform::AutostartDirectory, so the stored
 * fields are compared and not the text of the file. The first slot redirects the default
 * directory, and this has to happen before a WindowsStartup without an explicit directory is used.
 */
#include "client/app/windows_startup.h"
#include "platform/autostart.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using client_test::CapturedLog;
using quorvel::LogLevel;
using quorvel::WindowsStartup;

class WindowsStartupTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    QTemporaryDir config;
    QString id;

    // A failed read only warns and returns the entry as it stands, so the caller's comparison with
    // the expected fields is what fails the test.
    platform::AutostartEntry read_entry() const {
        platform::AutostartEntry entry;
        const int error =
            platform::AutostartDirectory(config.path().toStdString()).read(id.toStdString(), entry);
        if (error != 0) {
            qWarning("cannot read the entry: %d", error);
        }
        return entry;
    }

private slots:
    void initTestCase() {
        // Never the user's real session: the default directory is the one this variable names.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // The same form that startup_task_name() builds from the name and the user id: for user
        // 1000 it is "Quorvel-1000".
        id = QStringLiteral("Quorvel-") + QString::number(::getuid());
    }

    void init() { log->clear(); }

    void theEntryIsWrittenReadBackAndRemoved() {
        WindowsStartup startup;
        QVERIFY(!startup.exists(QStringLiteral("Quorvel")));
        // The arguments are one string and are split on the way: the quotes keep "a b" together,
        // so two arguments are stored. The path contains a space as well and must come back whole.
        startup.add(QStringLiteral("Quorvel"), QStringLiteral("/opt/Quorvel Games/Quorvel"),
                    QStringLiteral("--minimized \"a b\""), QStringLiteral("/opt/Quorvel Games"));
        QVERIFY(startup.exists(QStringLiteral("Quorvel")));
        QVERIFY(QFileInfo::exists(config.filePath("autostart/" + id + ".desktop")));
        QCOMPARE(read_entry(),
                 (platform::AutostartEntry{
                     "Quorvel", "/opt/Quorvel Games/Quorvel", {"--minimized", "a b"}, "/opt/Quorvel Games"}));

        // A second add replaces the entry; empty arguments and directory leave them out.
        startup.add(QStringLiteral("Quorvel"), QStringLiteral("/usr/bin/quorvel"), QString(), QString());
        QCOMPARE(read_entry(), (platform::AutostartEntry{"Quorvel", "/usr/bin/quorvel", {}, ""}));
        // Counts the files to show that the second add wrote over the first entry and did not put
        // another beside it.
        QCOMPARE(QDir(config.filePath("autostart")).entryList(QDir::Files).size(), 1);

        startup.remove(QStringLiteral("Quorvel"));
        QVERIFY(!startup.exists(QStringLiteral("Quorvel")));
        startup.remove(QStringLiteral("Quorvel")); // a missing entry is no error
        QCOMPARE(log->texts(LogLevel::info).front(), std::string("Autostart initialized"));
    }

    void eachUserHasAnEntryOfItsOwn() {
        QCOMPARE(quorvel::current_user_sid(), QString::number(::getuid()));
        QCOMPARE(quorvel::startup_task_name(QStringLiteral("Quorvel"), QStringLiteral("1000")),
                 QStringLiteral("Quorvel-1000"));
        QVERIFY(quorvel::startup_task_name(QStringLiteral("Quorvel"), QStringLiteral("1000")) !=
                quorvel::startup_task_name(QStringLiteral("Quorvel"), QStringLiteral("1001")));
    }

    void aFailedRegistrationIsReported() {
        QTemporaryDir blocked;
        QFile file(blocked.filePath("autostart"));
        QVERIFY(file.open(QIODevice::WriteOnly)); // where the directory should be
        WindowsStartup startup(blocked.path().toStdString());
        try {
            startup.add(QStringLiteral("Quorvel"), QStringLiteral("/usr/bin/quorvel"), QString(), QString());
            QFAIL("nothing thrown");
        } catch (const std::runtime_error& error) {
            QVERIFY(QString(error.what()).startsWith("Cannot save the task: error "));
            // The text thrown is also the one line logged as an error.
            QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{error.what()});
        }
        QVERIFY(!startup.exists(QStringLiteral("Quorvel")));

        try {
            // The name becomes part of a file name, so one with a path separator is refused with
            // EINVAL.
            startup.add(QStringLiteral("../Quorvel"), QStringLiteral("/usr/bin/quorvel"), QString(),
                        QString());
            QFAIL("nothing thrown");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()), QStringLiteral("Cannot save the task: error %1").arg(EINVAL));
        }
    }
};

QTEST_GUILESS_MAIN(WindowsStartupTest)
#include "tst_windows_startup.moc"

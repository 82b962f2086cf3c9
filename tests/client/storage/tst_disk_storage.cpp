/*
 * Runs the on-disk settings store and the data directory helpers against real temporary folders,
 * checking file modes, error texts, log lines and file contents. The central case is table-driven:
 * a row names what is put at the store's place, one open is tried, and its result, log output and
 * effect on nearby files are compared with the row. Other cases write settings and read them back
 * after a reopen. Qt Test runs slots in the order they are declared, and a captured log stays in
 * effect for the process, so the case that needs no log has to stay above the table.
 */
#include "client/app/data_directory.h"
#include "client/app/log.h"
#include "client/storage/high_dpi_switch.h"
#include "storage_test_support.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

using quorvel::DiskStorage;
using storage_test::OpenStore;

namespace {

// Mode 700, the mode the data directory must end up with; the database file itself is held to 600.
constexpr auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The table's text with the file's path for %1 and the folder's for %2.
QString with_paths(QString text, const QString& file, const QString& folder) {
    // Chained replaces are used because a text may hold only one of the markers. QString::arg
    // fills the lowest marker present, so in a text with `%2` alone it would put the file's path
    // where the folder's belongs. The second replace also scans the path just inserted, so that
    // path must not contain `%2` itself.
    return text.replace(QStringLiteral("%1"), file).replace(QStringLiteral("%2"), folder);
}

// A file that cannot be opened gives the same empty result as an empty file, so a caller that must
// tell them apart needs a check of its own.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFileDevice::Permissions permissions_of(const QString& path) {
    // Qt adds the "user" bits that mirror the owner bits; compare only what the file system holds.
    return QFileInfo(path).permissions() &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

class DiskStorageTest : public QObject {
    Q_OBJECT

private slots:
    void constructionTouchesNoFile() {
        QTemporaryDir dir;
        {
            DiskStorage storage;
            // A setting can tell its default before any database is behind it, while attached()
            // still says no.
            QCOMPARE(storage.general.window_size.default_value(), QVariant(-1));
            QVERIFY(!storage.general.window_size.attached());
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The program's first open of the store comes before its log exists: what that open made
    // private is kept for the log, as the next open finds nothing left to say. Runs before any
    // test installs the log.
    void aPermissionFixBeforeTheLogIsKeptForIt() {
        QVERIFY2(!quorvel::logging_enabled(),
                 "needs a process without a log: this case must come before the ones that install it");
        QTemporaryDir dir;
        const QString folder = dir.filePath("Quorvel");
        QVERIFY(QDir().mkdir(folder, owner_only | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther));
        QFile file(QDir(folder).filePath("storage.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Setting the mode after creation gives exactly 644 whatever umask the test runs under.
        QVERIFY(QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::ReadOther));

        QStringList findings;
        // The file is empty, so the switch reads as off. What the open mended comes back through
        // `findings`, since there is no log to take it.
        QVERIFY(!quorvel::read_high_dpi_switch(QDir(folder), &findings));
        QCOMPARE(permissions_of(folder), owner_only);
        // The comparison includes the order: the folder is reported first, then the file in it.
        QCOMPARE(
            findings,
            (QStringList{QStringLiteral("Data directory `%1` was open to other users (mode 755): made "
                                        "private (mode 700)")
                             .arg(QDir(folder).absolutePath()),
                         QStringLiteral("`%1` was open to other users (mode 644): made private (mode 600)")
                             .arg(file.fileName())}));

        DiskStorage again;
        QString error;
        QVERIFY2(again.open(QDir(folder), error), qPrintable(error));
        QVERIFY(again.takePermissionFindings().isEmpty());
    }

    // What lies at the store's place before it opens, and what the open makes of it. `%1` is the
    // file's path, `%2` the folder's.
    void storageFileCases_data() {
        // A keyword matched by the if chain in storageFileCases; a word with no branch there, such
        // as "nothing", leaves the folder empty. A new kind of row needs a branch as well, or it
        // silently tests a new file.
        QTest::addColumn<QString>("prepare");
        // Compared as a prefix of the real message, so a row may stop before a part that can vary.
        QTest::addColumn<QString>("error");   // empty: the store opens
        QTest::addColumn<QString>("warning"); // the line an open that mended something logs
        QTest::newRow("new file") << "nothing"
                                  << ""
                                  << "";
        QTest::newRow("file readable by others")
            << "file 644"
            << ""
            << "`%1` was open to other users (mode 644): made private (mode 600)";
        QTest::newRow("folder readable by others")
            << "folder 755"
            << ""
            << "Data directory `%2` was open to other users (mode 755): made private (mode 700)";
        // The modes elsewhere in the table can be mended; here the change of mode itself fails,
        // and the open has to be refused instead of going on in a folder others can read.
        QTest::newRow("folder that cannot be made private")
            << "process folder"
            << "Cannot open `%1`: data directory `%2` is open to other users (mode 555) and cannot be made "
               "private: Operation not permitted"
            << "";
        QTest::newRow("missing folder") << "missing folder"
                                        << "Cannot open `%1`: data directory `%2`: No such file or directory"
                                        << "";
        QTest::newRow("link to a foreign file")
            << "link to file"
            << "Cannot open `%1`: it is a symbolic link, which is not followed"
            << "";
        QTest::newRow("dangling link") << "dangling link"
                                       << "Cannot open `%1`: it is a symbolic link, which is not followed"
                                       << "";
        QTest::newRow("folder in its place") << "directory"
                                             << "Cannot open `%1`: it is not a regular file"
                                             << "";
        // Opening a FIFO for reading normally waits for a writer, so a store that did not look at
        // the file's type first could hang here.
        QTest::newRow("FIFO in its place") << "fifo"
                                           << "Cannot open `%1`: it is not a regular file"
                                           << "";
        // The words in brackets are SQLite's message followed by that of Qt's SQL driver, so a
        // change in either library's wording shows up here.
        QTest::newRow("not a database")
            << "garbage"
            << "Cannot open `%1`: the database cannot be read (file is not a database Unable to execute "
               "statement); the file is kept as it is"
            << "";
        // The text ends after the page number because the checker's description of the damage
        // follows it and is not pinned.
        QTest::newRow("damaged page after the first")
            << "damaged"
            << "Cannot open `%1`: the database is damaged (*** in database main *** Page 3: "
            << "";
    }
    void storageFileCases() {
        QFETCH(QString, prepare);
        QFETCH(QString, error);
        QFETCH(QString, warning);
        // Installed before the preparation, which may open a store of its own.
        const auto log = storage_test::LogCapture::install();
        QTemporaryDir dir;
        // Not const: two of the cases point it at another folder, and the open under test uses
        // whatever it holds by then.
        QString folder = dir.filePath("Quorvel");
        QVERIFY(QDir().mkdir(folder, owner_only));
        const QString path = folder + "/storage.db";
        const QString foreign = dir.filePath("foreign.txt");
        QFile foreign_file(foreign);
        QVERIFY(foreign_file.open(QIODevice::WriteOnly));
        foreign_file.write("someone else's file");
        foreign_file.close();

        if (prepare == "file 644") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
        } else if (prepare == "folder 755") {
            QVERIFY(QFile::setPermissions(folder, owner_only | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
        } else if (prepare == "process folder") {
            // Nobody, root included, may change the mode of a process's folder.
            folder = QStringLiteral("/proc/%1").arg(QCoreApplication::applicationPid());
        } else if (prepare == "missing folder") {
            folder = dir.filePath("does/not/exist");
        } else if (prepare == "link to file") {
            QVERIFY(QFile::link(foreign, path));
        } else if (prepare == "dangling link") {
            // The target is never created. Opening a database through such a link would create it,
            // which the check for planted.db at the end would catch.
            QVERIFY(QFile::link(dir.filePath("planted.db"), path));
        } else if (prepare == "directory") {
            QVERIFY(QDir().mkdir(path));
        } else if (prepare == "fifo") {
            QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        } else if (prepare == "garbage") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The content must not be empty: an empty file counts as a new database, as the "file
            // 644" row shows by opening.
            file.write(QByteArray(4096, 'x'));
            // Mode 600 keeps the permission repair out of this case, so that the expected log
            // stays empty.
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else if (prepare == "damaged") {
            {
                // The inner scope closes this store before its file is overwritten below.
                DiskStorage storage;
                QString open_error;
                QVERIFY2(storage.open(QDir(folder), open_error), qPrintable(open_error));
                storage.general.window_size.set(2);
            }
            // Every setting table has a page of its own: overwrite the third page.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Assumes pages of 4096 bytes. With at least four of them, the third lies wholly
            // inside the file and the write replaces content without extending it.
            QVERIFY(file.size() >= 4 * 4096);
            // SQLite counts pages from 1, so page 3 starts at byte 2 * 4096 = 8192. The first page
            // with the file header stays intact, so the file still looks like a database and only
            // a check of the later pages finds the damage.
            file.seek(2 * 4096);
            file.write(QByteArray(4096, char(0x5A)));
        }
        // Built again from `folder`, which may have been changed above; `path` still names the
        // place in the original folder.
        const QString db_path = QDir(folder).filePath("storage.db");
        const QByteArray before =
            prepare == "garbage" || prepare == "damaged" ? read_all(db_path) : QByteArray();
        // Drops what the preparation logged, so that only lines of the open under test are
        // compared.
        log->take();

        DiskStorage storage;
        QString open_error;
        const bool opened = storage.open(QDir(folder), open_error);
        // Taken before any setting is written, so the lines belong to the open alone.
        const auto lines = log->take();

        if (error.isEmpty()) {
            QVERIFY2(opened, qPrintable(open_error));
            QCOMPARE(permissions_of(folder), owner_only);
            QCOMPARE(permissions_of(db_path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // A mended store must also be usable, so a value is written and read back.
            storage.general.window_size.set(3);
            QCOMPARE(storage.general.window_size.get().toInt(), 3);
        } else {
            QVERIFY(!opened);
            const QString expected = with_paths(error, db_path, QDir(folder).absolutePath());
            QVERIFY2(open_error.startsWith(expected), qPrintable(open_error));
            // A refused open must leave the settings unattached, not half connected to a file.
            QVERIFY(!storage.user.email.attached());
        }
        // At most one line is expected. Refusals log nothing, as their reason goes back to the
        // caller in `open_error`.
        const std::vector<std::pair<quorvel::LogLevel, std::string>> expected_lines =
            warning.isEmpty()
                ? std::vector<std::pair<quorvel::LogLevel, std::string>>{}
                : std::vector<std::pair<quorvel::LogLevel, std::string>>{
                      {quorvel::LogLevel::warning,
                       with_paths(warning, db_path, QDir(folder).absolutePath()).toStdString()}};
        QCOMPARE(lines, expected_lines);

        // Whatever was refused is left exactly as it was.
        QCOMPARE(read_all(foreign), QByteArray("someone else's file"));
        QVERIFY(!QFile::exists(dir.filePath("planted.db")));
        // Only the garbage and damaged cases took a copy; for the others `before` is empty and
        // there is nothing to compare.
        if (!before.isEmpty()) {
            QCOMPARE(read_all(db_path), before);
        }
    }

    // Covers an integer, a byte array and a text. The text is erased before the reopen, so an
    // erase that did not reach the file would show as the old value coming back.
    void valuesSurviveReopening() {
        OpenStore store;
        store->general.window_size.set(2);
        store->user.auth_token_enc2.set(QByteArray("sealed"));
        store->state.recent_apps.set(QStringLiteral("10,20"));
        store->state.recent_apps.erase();
        store.reopen();
        QCOMPARE(store->general.window_size.get().toInt(), 2);
        QCOMPARE(store->user.auth_token_enc2.get().toByteArray(), QByteArray("sealed"));
        QVERIFY(!store->state.recent_apps.get().isValid());
        // Rows of names that no setting knows are kept.
        storage_test::raw_query(*store.storage, "INSERT INTO general__integer VALUES ('retired_option', 1)");
        store.reopen();
        QCOMPARE(storage_test::stored_values(*store.storage, "general__integer", "retired_option"),
                 QVariantList{qlonglong(1)});
    }

    void currentLanguageFollowsTheStoredLocale() {
        OpenStore store;
        QCOMPARE(store->currentLanguage().locale, quorvel::default_language().locale);
        store->user.language.set(QStringLiteral("pt_BR"));
        QCOMPARE(store->currentLanguage().code, QStringLiteral("pt"));
        // The lookup goes by locale, not by language code: "pt" is the code of the entry found
        // above, yet as a stored locale it matches nothing and the default is used.
        store->user.language.set(QStringLiteral("pt"));
        QCOMPARE(store->currentLanguage().locale, quorvel::default_language().locale);
    }

    void dataDirectoryIsTheUsersConfigFolder() {
        const QString path = quorvel::data_directory_path();
        // GenericConfigLocation carries no application name, so the folder name is added by hand;
        // Qt's application-specific location would add names of its own.
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quorvel");
    }

    void dataDirectoryIsCreatedOwnerOnly() {
        QTemporaryDir dir;
        // Both levels are missing, so the parent made on the way has to be private as well, not
        // just the last folder.
        const QString nested = dir.filePath("config/Quorvel");
        const QDir created = quorvel::create_data_directory(nested);
        QCOMPARE(created.absolutePath(), nested);
        QCOMPARE(permissions_of(nested), owner_only);
        QCOMPARE(permissions_of(dir.filePath("config")), owner_only);

        // An existing folder is taken as it is; the store opening in it makes it private.
        QVERIFY(QFile::setPermissions(nested, owner_only | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        QCOMPARE(quorvel::create_data_directory(nested).absolutePath(), nested);
        DiskStorage storage;
        QString error;
        QVERIFY2(storage.open(created, error), qPrintable(error));
        QCOMPARE(permissions_of(nested), owner_only);

        // A plain file where the folder should be is an error, not a crash.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The parent of the requested folder is a regular file, so creating it fails even for
        // root, which plain permission bits would not ensure.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 quorvel::create_data_directory(dir.filePath("blocked/Quorvel")));
    }
};

QTEST_GUILESS_MAIN(DiskStorageTest)
#include "tst_disk_storage.moc"

#include "client/app/data_directory.h"
#include "storage_test_support.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using quorvel::DiskStorage;
using storage_test::OpenStore;

namespace {

constexpr auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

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
            QCOMPARE(storage.general.window_size.default_value(), QVariant(-1));
            QVERIFY(!storage.general.window_size.attached());
        }
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void openFailuresGiveTheReason_data() {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("missing folder") << "missing"
                                        << "Cannot open `%1/storage.db`: ";
        QTest::newRow("not a database") << "garbage"
                                        << "Cannot init setting `user_text::email`: ";
    }
    void openFailuresGiveTheReason() {
        QFETCH(QString, prepare);
        QFETCH(QString, expectedStart);
        QTemporaryDir dir;
        QString folder = dir.path();
        if (prepare == "missing") {
            folder += "/does/not/exist";
        } else {
            QFile file(dir.filePath("storage.db"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        DiskStorage storage;
        QString error;
        QVERIFY(!storage.open(QDir(folder), error));
        const QString start = expectedStart.contains("%1") ? expectedStart.arg(folder) : expectedStart;
        QVERIFY2(error.startsWith(start) && error.size() > start.size(), qPrintable(error));
        QVERIFY(!storage.user.email.attached());
        if (prepare == "garbage") {
            // The file that could not be read is left as it was.
            QFile file(dir.filePath("storage.db"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray(4096, 'x'));
        }
    }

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
        store->user.language.set(QStringLiteral("pt"));
        QCOMPARE(store->currentLanguage().locale, quorvel::default_language().locale);
    }

    void dataDirectoryIsTheUsersConfigFolder() {
        const QString path = quorvel::data_directory_path();
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quorvel");
    }

    void dataDirectoryIsCreatedOwnerOnly() {
        QTemporaryDir dir;
        const QString nested = dir.filePath("config/Quorvel");
        const QDir created = quorvel::create_data_directory(nested);
        QCOMPARE(created.absolutePath(), nested);
        QCOMPARE(permissions_of(nested), owner_only);
        QCOMPARE(permissions_of(dir.filePath("config")), owner_only);

        // An existing folder is used as it is, and a store opens in it.
        QVERIFY(QFile::setPermissions(nested, owner_only | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
        QCOMPARE(quorvel::create_data_directory(nested).absolutePath(), nested);
        QCOMPARE(permissions_of(nested), owner_only | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        DiskStorage storage;
        QString error;
        QVERIFY2(storage.open(created, error), qPrintable(error));

        // A plain file where the folder should be is an error, not a crash.
        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 quorvel::create_data_directory(dir.filePath("blocked/Quorvel")));
    }
};

QTEST_GUILESS_MAIN(DiskStorageTest)
#include "tst_disk_storage.moc"

/*
 * Checks how one setting reads, caches, writes and erases its value in the SQLite store it is
 * attached to. Each test gets a new store and compares get() with rows read or changed by raw SQL,
 * which goes around the setting and so tells a cached value from a stored one. Failures are
 * provoked by reopening the database read-only or dropping a table, then matched against the
 * exception text and, for failed writes and erases, the captured log.
 */
#include "storage_test_support.h"

#include <QSqlDatabase>
#include <QtTest>

#include <stdexcept>

using quorvel::DiskStorage;
using quorvel::LogLevel;
using quorvel::Setting;
using quorvel::SQLiteDataType;
using storage_test::OpenStore;
using storage_test::stored_values;

namespace {

// The text of the exception of type E that f throws; a null text when it throws nothing.
template <typename E, typename F>
QString thrown_text(F&& f) {
    // An exception that is not an E passes through and fails the test. Callers use isNull() to ask
    // whether anything was thrown when the text itself does not matter.
    try {
        f();
    } catch (const E& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// The database refuses every write from now on, as it does for a file the user cannot write.
bool make_read_only(DiskStorage& storage) {
    // Connect options take effect only when a connection opens, hence the close first. The
    // settings go through this same connection, so their writes fail from here on while reads
    // still work. The local keeps hold of the connection until the reopening is done.
    auto locked = storage.connection();
    QSqlDatabase& db = locked.database();
    db.close();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db.open();
}

// Runs a test with the setting's cache on and off.
void add_cache_rows() {
    QTest::addColumn<bool>("cached");
    QTest::newRow("cache on") << true;
    QTest::newRow("cache off") << false;
}

} // namespace

class SettingTest : public QObject {
    Q_OBJECT

    std::shared_ptr<storage_test::LogCapture> log;
    std::unique_ptr<OpenStore> store;

private slots:
    void initTestCase() { log = storage_test::LogCapture::install(); }
    // Opening a store may log, so those lines are dropped and a test that counts lines starts from
    // none.
    void init() {
        store = std::make_unique<OpenStore>();
        log->take();
    }
    void cleanup() { store.reset(); }

    void unwrittenSettingReadsItsDefault() {
        DiskStorage& s = *store->storage;
        // A default is cached: a row slipped in behind the store's back stays unseen.
        QCOMPARE(s.general.minimize_on_close.get(), QVariant(true));
        storage_test::raw_query(
            s, QStringLiteral("INSERT INTO general__integer VALUES ('minimize_on_close', 0)"));
        QCOMPARE(s.general.minimize_on_close.get(), QVariant(true));

        // No default: an invalid value, which is never cached, so the row is seen at once.
        QVERIFY(!s.state.recent_apps.get().isValid());
        storage_test::raw_query(s, QStringLiteral("INSERT INTO state__text VALUES ('recent_apps', '7,9')"));
        QCOMPARE(s.state.recent_apps.get(), QVariant(QStringLiteral("7,9")));
    }

    void secondSetUpdatesTheSingleRow() {
        DiskStorage& s = *store->storage;
        s.general.window_size.set(2);
        // The first set() inserts a row and this one must update it; a second insert would leave
        // two values for one name.
        s.general.window_size.set(3);
        // SQLite integers come back as qlonglong, while get() below still gives the int that was
        // set.
        QCOMPARE(stored_values(s, "general__integer", "window_size"), QVariantList{qlonglong(3)});
        QCOMPARE(s.general.window_size.get(), QVariant(3));
        // Its neighbours in the table keep their own rows and defaults.
        QCOMPARE(s.general.new_feature_id.get(), QVariant(0));
        // Reading a default does not write it to the table.
        QVERIFY(stored_values(s, "general__integer", "new_feature_id").isEmpty());
    }

    void anUnreadableValueIsKeptOnceBesideTheSetting() {
        DiskStorage& s = *store->storage;
        // Kept values go under the setting's name with ".unreadable" added. The first text is kept
        // once although it is offered twice, the differing "{" is added as a second row, and the
        // later valid "[]" changes only the setting's own row.
        Setting& list = s.traffic_shaper.exceptions_json;
        list.keep_unreadable(); // nothing stored: nothing kept
        QVERIFY(stored_values(s, "traffic_shaper__text", "exceptions_json.unreadable").isEmpty());
        list.set(QStringLiteral("[{\"path\""));
        list.keep_unreadable();
        list.keep_unreadable();
        list.set(QStringLiteral("{"));
        list.keep_unreadable();
        list.set(QStringLiteral("[]"));
        QCOMPARE(stored_values(s, "traffic_shaper__text", "exceptions_json.unreadable"),
                 (QVariantList{QStringLiteral("[{\"path\""), QStringLiteral("{")}));
        QCOMPARE(stored_values(s, "traffic_shaper__text", "exceptions_json"),
                 QVariantList{QStringLiteral("[]")});
        // With the cache off the value comes from the table, which shows that the kept rows are
        // not mistaken for the setting.
        list.set_cache_enabled(false);
        QCOMPARE(list.get(), QVariant(QStringLiteral("[]")));
    }

    void cachedReadGivesTheWrittenValueUncachedTheStoredOne() {
        DiskStorage& s = *store->storage;
        s.routes.upper_ping_protocols.set(5);
        QCOMPARE(s.routes.upper_ping_protocols.get(), QVariant(5));
        s.routes.upper_ping_protocols.set_cache_enabled(false);
        // The column is TEXT, so the database hands the int back as text.
        QCOMPARE(s.routes.upper_ping_protocols.get(), QVariant(QStringLiteral("5")));
    }

    void eraseGivesTheDefaultBack_data() { add_cache_rows(); }
    void eraseGivesTheDefaultBack() {
        QFETCH(bool, cached);
        DiskStorage& s = *store->storage;
        // The two settings live in different tables. SQLite lets an integer column hold text that
        // is no number, so "written" also survives in start_count when it is read back uncached.
        for (Setting* setting : {&s.state.start_count, &s.user.email}) {
            setting->set_cache_enabled(cached);
            const QVariant fallback = setting->default_value();
            setting->set(QStringLiteral("written"));
            QCOMPARE(setting->get(), QVariant(QStringLiteral("written")));
            setting->erase();
            QCOMPARE(setting->get(), fallback);
        }
        // Erasing removes the row instead of storing the default in it.
        QVERIFY(stored_values(s, "state__integer", "start_count").isEmpty());
        QVERIFY(stored_values(s, "user_text", "email").isEmpty());
    }

    void cacheSwitchedOffReadsTheDatabaseEveryTime() {
        DiskStorage& s = *store->storage;
        s.user.jwt_token.set(QStringLiteral("first"));
        s.user.jwt_token.set_cache_enabled(false);
        // The cache was filled with "first" by set(), so reading "second" proves that get() went
        // to the database.
        storage_test::raw_query(s,
                                QStringLiteral("UPDATE user_text SET value='second' WHERE name='jwt_token'"));
        QCOMPARE(s.user.jwt_token.get(), QVariant(QStringLiteral("second")));
        // Switching it back on must not resurrect the value cached before.
        s.user.jwt_token.set_cache_enabled(true);
        QCOMPARE(s.user.jwt_token.get(), QVariant(QStringLiteral("second")));
    }

    void valuesNeverBecomeStatementText() {
        DiskStorage& s = *store->storage;
        // Pasted into a statement, the quote would close the SQL string and the rest would run as
        // a command. Coming back unchanged, with the cache off, shows that it was passed as a
        // plain value.
        const QString hostile = QStringLiteral("x'); DROP TABLE user_text; --");
        s.user.email.set(hostile);
        s.user.email.set_cache_enabled(false);
        QCOMPARE(s.user.email.get(), QVariant(hostile));
        // The length is given because the bytes begin with a zero, at which a plain C string would
        // end. The quotes and the 0xff byte, which is not valid UTF-8, would show any detour
        // through text.
        const QByteArray binary("\0\x01'\"\xff", 5);
        s.user.auth_token_enc2.set(binary);
        s.user.auth_token_enc2.set_cache_enabled(false);
        QCOMPARE(s.user.auth_token_enc2.get(), QVariant(binary));
    }

    void misuseFailsWithItsText() {
        const QString unattached = QStringLiteral("The setting has not been attached to a storage");
        Setting loose{5};
        // Even reading fails before attachment, although this setting has a default of 5 to give.
        QCOMPARE(thrown_text<std::logic_error>([&] { (void)loose.get(); }), unattached);
        QCOMPARE(thrown_text<std::logic_error>([&] { loose.set(1); }), unattached);
        QCOMPARE(thrown_text<std::logic_error>([&] { loose.erase(); }), unattached);

        DiskStorage& s = *store->storage;
        // The cast makes a value outside the known types; attach must refuse it and leave the
        // setting unattached.
        QCOMPARE(thrown_text<std::logic_error>(
                     [&] { loose.attach(&s, "state__integer", "x", static_cast<SQLiteDataType>(3)); }),
                 QStringLiteral("Unknown SQLite data type"));
        // Only the fact that it throws is checked here, not the text.
        QVERIFY(!thrown_text<std::logic_error>([&] {
                     loose.attach(&s, "t (name TEXT); DROP TABLE user_text; --", "x", SQLiteDataType::Text);
                 }).isNull());
        QVERIFY(!loose.attached());
        QCOMPARE(storage_test::raw_query(s, "SELECT COUNT(*) FROM sqlite_master WHERE name='user_text'"),
                 QVariantList{qlonglong(1)});

        // The refused attempts leave no trace: the same object can now be attached and gives its
        // default, as no row exists yet.
        loose.attach(&s, "state__integer", "loose", SQLiteDataType::Integer);
        QCOMPARE(loose.get(), QVariant(5));
        QCOMPARE(loose.full_name(), std::string("`state__integer::loose`"));
    }

    void failedWriteKeepsTheOldValueAndReportsIt_data() { add_cache_rows(); }
    void failedWriteKeepsTheOldValueAndReportsIt() {
        QFETCH(bool, cached);
        DiskStorage& s = *store->storage;
        Setting& size = s.general.window_size;
        size.set_cache_enabled(cached);
        // Has to be written while the database still accepts writes, so that there is an old value
        // to keep.
        size.set(4);
        QVERIFY(make_read_only(s));
        log->take();

        const QString written = thrown_text<std::runtime_error>([&] { size.set(9); });
        QVERIFY2(written.startsWith("Cannot write `general__integer::window_size`: "), qPrintable(written));
        // Compared as int because the cached value is an int and the one read from the table is a
        // qlonglong.
        QCOMPARE(size.get().toInt(), 4);
        // A setting never written before fails on insert the same way and keeps its default.
        QVERIFY(thrown_text<std::runtime_error>([&] {
                    s.general.quick_keys.set(true);
                }).startsWith("Cannot write"));
        QCOMPARE(s.general.quick_keys.get(), QVariant(false));

        const QString erased = thrown_text<std::runtime_error>([&] { size.erase(); });
        QVERIFY2(erased.startsWith("Cannot erase `general__integer::window_size`: "), qPrintable(erased));
        QCOMPARE(size.get().toInt(), 4);

        const auto lines = log->take();
        // One line for each failure, in order: set on size, set on quick_keys, erase on size. Each
        // failure is both logged and thrown, and the two texts checked below must agree.
        QCOMPARE(lines.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(lines[0].second), written);
        QCOMPARE(QString::fromStdString(lines[2].second), erased);
        for (const auto& [level, text] : lines) {
            QCOMPARE(level, LogLevel::error);
        }
    }

    void failedCountWritesNothingAndReportsIt() {
        DiskStorage& s = *store->storage;
        s.dns_optimizer.sys_primary_dns.set(QStringLiteral("1.1.1.1"));
        // A write first counts the rows with the setting's name to choose between insert and
        // update. Without the table that count fails, so the error names the count and not the
        // write.
        storage_test::raw_query(s, QStringLiteral("DROP TABLE dns_optimizer__text"));
        const QString text =
            thrown_text<std::runtime_error>([&] { s.dns_optimizer.sys_primary_dns.set("8.8.8.8"); });
        QVERIFY2(text.startsWith("Cannot get quantity of `dns_optimizer__text::sys_primary_dns`: "),
                 qPrintable(text));
        // The table is gone, so this value can come only from the cache; the failed set() must not
        // have replaced it.
        QCOMPARE(s.dns_optimizer.sys_primary_dns.get(), QVariant(QStringLiteral("1.1.1.1")));
        // A read that fails is not an error: the default comes back.
        QVERIFY(!s.dns_optimizer.sys_secondary_dns.get().isValid());
    }
};

QTEST_GUILESS_MAIN(SettingTest)
#include "tst_setting.moc"

/*
 * Checks how RegistryKey reads, writes, opens and reports errors on top of a file-backed store.
 * Cases get a new store from init, and several of them use the store directly beside the key, to
 * see the raw bytes or to plant values that the key's own writers do not produce. Failing writes
 * come from a wrapper that passes reads on and refuses changes. The last cases leave the shared
 * setup: one lets the key find its own store through the environment, the other asks about the
 * platform.
 */
#include "client/app/registry.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <cerrno>

using client_test::thrown_text;
using quorvel::RegistryKey;

namespace {

// A store whose writes fail with a chosen error, for the texts of failed writes.
class RefusingRegistry final : public platform::Registry {
public:
    // Shares the wrapped store, so keys opened through the wrapper are those of the real one.
    explicit RefusingRegistry(std::shared_ptr<const platform::Registry> store) : inner(std::move(store)) {}
    // Opening and reading are passed on unchanged, so that a key opens normally and the failure
    // comes from the write itself.
    int open_key(platform::RegistryRoot root, std::u16string_view path, bool create) const override {
        return inner->open_key(root, path, create);
    }
    int query_value(platform::RegistryRoot root, std::u16string_view path, std::u16string_view name,
                    platform::RegistryValue& value) const override {
        return inner->query_value(root, path, name, value);
    }
    int set_value(platform::RegistryRoot, std::u16string_view, std::u16string_view, platform::RegistryType,
                  std::span<const std::uint8_t>) const override {
        // Calls on a store give 0 for success and an errno value otherwise; this value turns up
        // again in the expected messages.
        return ENOSPC;
    }
    int delete_value(platform::RegistryRoot, std::u16string_view, std::u16string_view) const override {
        return ENOSPC;
    }

private:
    std::shared_ptr<const platform::Registry> inner;
};

} // namespace

// Files of all stores lie in one temporary directory, which is removed together with the test
// object.
class RegistryKeyTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<const platform::Registry> store;

    // A random name keeps the stores apart within the shared directory, so no case finds the
    // values of another.
    std::shared_ptr<const platform::Registry> fresh_store() {
        return std::make_shared<platform::FileRegistry>(
            dir.filePath(QUuid::createUuid().toString()).toStdString());
    }

private slots:
    // Qt Test calls this before each test function.
    void init() { store = fresh_store(); }

    // The first key goes out of scope before the second one opens, so the values have to come from
    // the store and not from the object that wrote them.
    void valuesRoundTripWithTheirTypes() {
        {
            RegistryKey key(store);
            QVERIFY(key.create(RegistryKey::local_machine, u"SYSTEM\\CurrentControlSet\\Services\\Tcpip"));
            QVERIFY(key.write_dword(u"TcpAckFrequency", 1));
            key.set_qword(u"Big", 0x0102030405060708ULL);
            QVERIFY(key.write_string(u"Name", u"Quorvel \u00c5"));
        }
        RegistryKey key(store);
        // The path is in lower case here and was not when it was created: key names are matched
        // without regard to case, and so is the value name "name" below. The 32-bit view reaches
        // the same key.
        QVERIFY(key.open(RegistryKey::local_machine, u"system\\currentcontrolset\\services\\tcpip", false,
                         RegistryKey::view_32));
        std::uint32_t dword = 0;
        QVERIFY(key.read_dword(u"TcpAckFrequency", dword));
        QCOMPARE(dword, 1U);
        std::uint64_t qword = 0;
        QVERIFY(key.read_qword(u"Big", qword));
        QCOMPARE(qword, 0x0102030405060708ULL);
        std::u16string text;
        QVERIFY(key.read_string(u"Name", text));
        QVERIFY(text == u"Quorvel \u00c5");
        QVERIFY(key.value_exists(u"name"));
        QVERIFY(!key.value_exists(u"Missing"));

        // Asks the store itself, past RegistryKey, to see that the number was kept as a DWORD of
        // four bytes.
        platform::RegistryValue stored;
        QCOMPARE(store->query_value(platform::RegistryRoot::local_machine,
                                    u"SYSTEM\\CurrentControlSet\\Services\\Tcpip", u"TcpAckFrequency",
                                    stored),
                 0);
        QVERIFY(stored.type == platform::RegistryType::dword);
        QCOMPARE(stored.data.size(), std::size_t{4});
    }

    // Reading a number goes by the size of the data, not by its stored type. Eight bytes do not
    // fit a DWORD, so that read fails and leaves the variable at 7, while four bytes are widened
    // to a QWORD with zeros.
    void numbersFollowTheSizeRules() {
        RegistryKey key(store);
        QVERIFY(key.create(RegistryKey::current_user, u"Software\\Quorvel"));
        key.set_qword(u"Eight", 5);
        key.set_dword(u"Four", 0xAABBCCDD);
        std::uint32_t dword = 7;
        QVERIFY(!key.read_dword(u"Eight", dword));
        QCOMPARE(dword, 7U);
        std::uint64_t qword = 0;
        QVERIFY(key.read_qword(u"Four", qword));
        QCOMPARE(qword, 0xAABBCCDDULL);
        QVERIFY(key.write_string(u"Short", u"a")); // 4 bytes: 'a' and the NUL
        QVERIFY(key.read_dword(u"Short", dword));
        // The text "a" is stored as the bytes 61 00 00 00, which read as a little-endian number
        // give 0x61.
        QCOMPARE(dword, 0x61U);
    }

    void stringsStoreTheirNulAndReadUpToIt() {
        RegistryKey key(store);
        QVERIFY(key.create(RegistryKey::current_user, u"Software\\Quorvel"));
        QVERIFY(key.write_string(u"Empty", u""));
        platform::RegistryValue stored;
        QCOMPARE(
            store->query_value(platform::RegistryRoot::current_user, u"Software\\Quorvel", u"Empty", stored),
            0);
        // An empty text still takes two bytes, its UTF-16 NUL.
        QVERIFY(stored.data == (std::vector<std::uint8_t>{0, 0}));
        QVERIFY(stored.type == platform::RegistryType::string);

        // With its NUL this takes 10002 bytes, well beyond a small fixed buffer.
        const std::u16string long_text(5000, u'x');
        QVERIFY(key.write_string(u"Long", long_text));
        std::u16string text = u"stale";
        QVERIFY(key.read_string(u"Long", text));
        QCOMPARE(text.size(), long_text.size());

        // A list of texts reads as its first one; an odd byte count keeps its last byte.
        const std::vector<std::uint8_t> list{'a', 0, 'b', 0, 0, 0, 'c', 0, 0, 0, 0, 0};
        QCOMPARE(store->set_value(platform::RegistryRoot::current_user, u"Software\\Quorvel", u"List",
                                  platform::RegistryType::multi_string, list),
                 0);
        QVERIFY(key.read_string(u"List", text));
        QVERIFY(text == u"ab");
        // The last 'y' has no second byte. It counts as a character with a high byte of zero,
        // which gives "xy".
        const std::vector<std::uint8_t> odd{'x', 0, 'y'};
        QCOMPARE(store->set_value(platform::RegistryRoot::current_user, u"Software\\Quorvel", u"Odd",
                                  platform::RegistryType::binary, odd),
                 0);
        QVERIFY(key.read_string(u"Odd", text));
        QVERIFY(text == u"xy");
        // A failed text read empties the variable, unlike the failed number read above, which
        // leaves it alone.
        QVERIFY(!key.read_string(u"Missing", text));
        QVERIFY(text.empty());
    }

    // Two styles of writing meet here: the write functions answer false on a closed key, while the
    // set functions throw.
    void aKeyThatCannotOpenStaysClosed() {
        RegistryKey key(store);
        QVERIFY(!key.open(RegistryKey::local_machine, u"SOFTWARE\\Missing", true, RegistryKey::view_64));
        std::uint32_t value = 0;
        QVERIFY(!key.read_dword(u"x", value));
        QVERIFY(!key.write_dword(u"x", 1));
        QVERIFY(!key.delete_value(u"x"));
        QCOMPARE(thrown_text([&] { key.set_dword(u"x", 1); }), std::string("Registry key is not opened"));
        QCOMPARE(thrown_text([&] { key.set_qword(u"x", 1); }), std::string("Registry key is not opened"));

        // Root numbers other than the known constants are refused by create and open alike,
        // without an exception.
        for (const int root : {2, -1, 7}) {
            QVERIFY(!key.create(root, u"SOFTWARE\\Quorvel"));
            QVERIFY(!key.open(root, u"", false, 0));
        }
        QVERIFY(key.create(RegistryKey::local_machine, u"SOFTWARE\\Quorvel"));
        // The key was open on another path just before, so this shows that open gives up the old
        // key before it knows whether the new one exists.
        QVERIFY(!key.open(RegistryKey::local_machine, u"SOFTWARE\\Other", false, 0));
        QVERIFY2(!key.is_open(), "a failed open closes the key it had");
    }

    void aKeyOpenedForReadingRefusesWrites() {
        // A temporary key creates the path and is gone at the end of the statement, so the key
        // under test starts out closed.
        QVERIFY(RegistryKey(store).create(RegistryKey::local_machine, u"SOFTWARE\\Quorvel"));
        RegistryKey key(store);
        QVERIFY(key.open(RegistryKey::local_machine, u"SOFTWARE\\Quorvel", false, 0));
        QVERIFY(!key.write_dword(u"x", 1));
        QVERIFY(!key.write_string(u"x", u"y"));
        // Just the start of the text is compared, which leaves the error number open.
        QVERIFY(thrown_text([&] { key.set_dword(u"x", 1); }).starts_with("Cannot set DWORD 'x' (error "));
        // The same object is opened again, this time with write access, and the write refused
        // above now succeeds.
        QVERIFY(key.open(RegistryKey::local_machine, u"SOFTWARE\\Quorvel", true, 0));
        QVERIFY(key.write_dword(u"x", 1));
        QVERIFY(key.delete_value(u"x"));
        // The value is already gone, and deleting a missing one counts as a failure.
        QVERIFY(!key.delete_value(u"x"));
    }

    void failedWritesNameTheValueInEightBitText() {
        RegistryKey key(std::make_shared<RefusingRegistry>(store));
        QVERIFY(key.create(RegistryKey::local_machine, u"SOFTWARE\\Quorvel"));
        QVERIFY(!key.write_dword(u"x", 1));
        // The name is UTF-16 and the message has one byte for each of its characters: U+00C5
        // becomes C5 and U+00F6 becomes F6, where UTF-8 would take two bytes for each.
        const QByteArray expected = QByteArray("Cannot set DWORD '") + char(0xC5) + "ngstr" + char(0xF6) +
                                    "m' (error " + QByteArray::number(ENOSPC) + ")";
        try {
            key.set_dword(u"\u00c5ngstr\u00f6m", 1);
            QFAIL("nothing thrown");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QByteArray(error.what()), expected);
        }
        QCOMPARE(thrown_text([&] { key.set_qword(u"Q", 1); }),
                 "Cannot set QWORD 'Q' (error " + std::to_string(ENOSPC) + ")");
    }

    void theProgramsRegistryLivesInTheDataDirectory() {
        QTemporaryDir config;
        // Set before the key is built: a key made without a store finds its place through this
        // variable.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        {
            RegistryKey key;
            QVERIFY(key.create(RegistryKey::current_user, u"Software\\Quorvel"));
            QVERIFY(key.write_dword(u"x", 1));
        }
        // The file is looked for after the key has gone out of scope. Its name is that of the
        // root, below the program's own directory.
        QVERIFY(QFileInfo::exists(config.filePath("Quorvel/registry/current_user.hive")));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void thisSystemIsNotWindows() { QVERIFY(!quorvel::is_windows8_or_later()); }
};

// Makes a main with a core application, enough here because no case needs windows or a display.
QTEST_GUILESS_MAIN(RegistryKeyTest)
#include "tst_registry_key.moc"

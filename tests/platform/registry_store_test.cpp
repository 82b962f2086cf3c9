/*
 * Exercises the file-backed registry through its public calls, and the hive encoding beneath it
 * directly. The store tests work in a temporary directory of their own and judge each call by the
 * errno value it returns, with 0 for success. A key has to be created before a value can be set in
 * it, and each root is kept in a separate file. The hive tests stay in memory and check that
 * decoding accepts exactly what encoding produced.
 */
#include "platform/file_io.h"
#include "platform/registry_hive.h"
#include "platform/registry_store.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

namespace platform {
namespace {

using testing_support::TempDir;
using Bytes = std::vector<std::uint8_t>;

constexpr auto machine = RegistryRoot::local_machine;
constexpr auto user = RegistryRoot::current_user;

TEST(FileRegistry, ValuesKeepTheirTypeAndBytesAcrossStoreObjects) {
    const TempDir dir;
    // The last two rows are the edge cases: a value without any data, and a type number (1234)
    // that has no enumerator. Both have to come back unchanged.
    const struct {
        std::u16string name;
        RegistryType type;
        Bytes data;
    } values[] = {
        {u"Dword", RegistryType::dword, {1, 0, 0, 0}},
        {u"Qword", RegistryType::qword, {1, 2, 3, 4, 5, 6, 7, 8}},
        {u"Text", RegistryType::string, {'1', 0, 0, 0}},
        {u"Paths", RegistryType::multi_string, {'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0}},
        {u"Empty", RegistryType::binary, {}},
        {u"Odd type", static_cast<RegistryType>(1234), {0xff}},
    };
    {
        // This store object is gone before the reader is built, so whatever the reader returns has
        // to come from the directory.
        const FileRegistry writer(dir.path());
        ASSERT_EQ(writer.open_key(machine, u"SOFTWARE\\Quorvel\\Tweaks", true), 0);
        for (const auto& value : values) {
            ASSERT_EQ(
                writer.set_value(machine, u"SOFTWARE\\Quorvel\\Tweaks", value.name, value.type, value.data),
                0);
        }
    }
    const FileRegistry reader(dir.path());
    for (const auto& value : values) {
        RegistryValue read;
        // The key path is spelled in another case than when it was written, since lookup ignores
        // case.
        ASSERT_EQ(reader.query_value(machine, u"software\\QUORVEL\\tweaks", value.name, read), 0);
        EXPECT_EQ(read, (RegistryValue{value.type, value.data}));
    }
    RegistryValue other;
    EXPECT_EQ(reader.query_value(user, u"SOFTWARE\\Quorvel\\Tweaks", u"Dword", other), ENOENT)
        << "the roots are separate";
}

TEST(FileRegistry, CreatingAKeyCreatesItsParentsAndOpeningNeverCreates) {
    const TempDir dir;
    // The store's directory does not exist yet, so the test can tell whether a call made it.
    const FileRegistry registry(dir.path() / "registry");
    EXPECT_EQ(registry.open_key(machine, u"A\\B", false), ENOENT);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "registry")) << "a reader creates nothing";
    EXPECT_EQ(registry.open_key(machine, u"", false), 0) << "the root always exists";

    ASSERT_EQ(registry.open_key(machine, u"A\\B\\C", true), 0);
    // These are the created path and its two parents, one of them in lower case.
    for (const auto* path : {u"A", u"a\\b", u"A\\B\\C"}) {
        EXPECT_EQ(registry.open_key(machine, path, false), 0) << std::filesystem::path(path);
    }
    EXPECT_EQ(registry.open_key(machine, u"A\\B\\C\\D", false), ENOENT);
    // The mask drops bits such as set-group-id, which a directory may inherit, and leaves only the
    // nine access bits to compare with 0700.
    EXPECT_EQ(std::filesystem::status(dir.path() / "registry").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(FileRegistry, MalformedPathsAndMissingKeysOrValuesAreRefused) {
    const TempDir dir;
    const FileRegistry registry(dir.path());
    ASSERT_EQ(registry.open_key(user, u"Key", true), 0);
    // Each of these paths has an empty component: at the front, at the end, in the middle, or
    // nothing else. They give EINVAL even when creation is asked for, so a bad path is never
    // mistaken for a missing key.
    for (const auto* path : {u"\\Key", u"Key\\", u"Key\\\\Sub", u"\\"}) {
        EXPECT_EQ(registry.open_key(user, path, true), EINVAL) << std::filesystem::path(path);
        RegistryValue value;
        EXPECT_EQ(registry.query_value(user, path, u"x", value), EINVAL);
    }
    const Bytes one{1, 0, 0, 0};
    // Setting a value does not create its key, unlike open_key with true.
    EXPECT_EQ(registry.set_value(user, u"Missing", u"x", RegistryType::dword, one), ENOENT);
    EXPECT_EQ(registry.delete_value(user, u"Key", u"x"), ENOENT);

    ASSERT_EQ(registry.set_value(user, u"Key", u"x", RegistryType::dword, one), 0);
    // Value names ignore case too, so this replaces the dword under x instead of adding a second
    // value. The query below therefore finds the string type, and one delete leaves nothing
    // behind.
    ASSERT_EQ(registry.set_value(user, u"Key", u"X", RegistryType::string, Bytes{0, 0}), 0) << "same value";
    RegistryValue value;
    ASSERT_EQ(registry.query_value(user, u"Key", u"x", value), 0);
    EXPECT_EQ(value.type, RegistryType::string);
    EXPECT_EQ(registry.delete_value(user, u"KEY", u"x"), 0);
    EXPECT_EQ(registry.query_value(user, u"Key", u"x", value), ENOENT);

    // The empty path names the root itself, which can hold values without being created first.
    EXPECT_EQ(registry.set_value(user, u"", u"at root", RegistryType::dword, one), 0);
    EXPECT_EQ(registry.query_value(user, u"", u"AT ROOT", value), 0);
}

TEST(FileRegistry, ADamagedStoreIsReportedAndNeverWrittenOver) {
    const TempDir dir;
    const FileRegistry registry(dir.path());
    ASSERT_EQ(registry.open_key(machine, u"Key", true), 0);
    const auto hive = dir.path() / "local_machine.hive";
    std::string good;
    ASSERT_EQ(read_whole_file(hive, good), 0);
    // One missing byte is enough, because decoding refuses every strict prefix of an encoded hive.
    const std::string damaged = good.substr(0, good.size() - 1);
    ASSERT_EQ(replace_file(hive, damaged, 0600), 0);

    RegistryValue value;
    EXPECT_EQ(registry.open_key(machine, u"Key", false), EBADMSG);
    EXPECT_EQ(registry.query_value(machine, u"Key", u"x", value), EBADMSG);
    // A write has to read the old hive first. If a damaged one were taken for an empty one, this
    // call would replace all its keys with a single new one.
    EXPECT_EQ(registry.set_value(machine, u"Key", u"x", RegistryType::dword, Bytes{1, 0, 0, 0}), EBADMSG);
    EXPECT_EQ(registry.open_key(machine, u"Other", true), EBADMSG);
    std::string after;
    ASSERT_EQ(read_whole_file(hive, after), 0);
    EXPECT_EQ(after, damaged);
    EXPECT_EQ(registry.open_key(user, u"Key", true), 0) << "the other root is a file of its own";
}

TEST(RegistryHive, DecodesWhatItEncodesAndNoStrictPrefixOfIt) {
    RegistryHive hive;
    // The map is keyed by the lower-case path, while the Key holds the path as it was spelled.
    hive.keys[u"a"] = {u"A",
                       {{u"One", RegistryType::dword, {1, 0, 0, 0}}, {u"Two", RegistryType::string, {}}}};
    hive.keys[u"a\\b"] = {u"A\\b", {}};
    const std::string bytes = hive.encode();
    const auto decoded = RegistryHive::decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->encode(), bytes);
    // Length 0 is included: an empty file is damage, not an empty hive.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(RegistryHive::decode(bytes.substr(0, length)).has_value()) << length;
    }
    EXPECT_FALSE(RegistryHive::decode(bytes + '\0').has_value()) << "trailing bytes";
}

TEST(RegistryHive, RefusesDuplicateKeysOrValuesAndMalformedPaths) {
    // Builds hives that the usual lower-case map keys would rule out, by filing the keys under x,
    // xx and so on. The decoder then has to find duplicates by the paths stored in the keys.
    const auto encoded = [](std::vector<RegistryHive::Key> keys) {
        RegistryHive hive;
        std::u16string tag;
        for (auto& key : keys) {
            tag += u'x';
            hive.keys[tag] = std::move(key); // distinct map keys, so the file lists every one
        }
        return hive.encode();
    };
    // The control case: two different paths decode, so the made-up map keys are not what causes
    // the refusals below.
    EXPECT_TRUE(RegistryHive::decode(encoded({{u"A", {}}, {u"B", {}}})).has_value());
    EXPECT_FALSE(RegistryHive::decode(encoded({{u"A", {}}, {u"a", {}}})).has_value());
    EXPECT_FALSE(RegistryHive::decode(encoded({{u"A\\", {}}})).has_value());
    EXPECT_FALSE(RegistryHive::decode(
                     encoded({{u"A", {{u"v", RegistryType::dword, {}}, {u"V", RegistryType::dword, {}}}}}))
                     .has_value());
}

TEST(FileRegistry, ConcurrentWritersLoseNothing) {
    const TempDir dir;
    const FileRegistry registry(dir.path());
    // The key has to exist before the threads start, since set_value would otherwise return
    // ENOENT.
    ASSERT_EQ(registry.open_key(machine, u"Shared", true), 0);
    constexpr int threads = 8;
    constexpr int per_thread = 12;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        // The writer number is captured by value because the loop changes it while earlier threads
        // still run.
        writers.emplace_back([&, t] {
            // Each writer has its own store object, as separate key objects do.
            const FileRegistry own(dir.path());
            for (int i = 0; i < per_thread; ++i) {
                // Names such as 3-7 are unique to one writer and one round, so all 96 values must
                // exist at the end. An update lost between two writers shows up as a missing name.
                const std::string name = std::to_string(t) + "-" + std::to_string(i);
                const Bytes data{static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(i), 0, 0};
                EXPECT_EQ(own.set_value(machine, u"Shared", std::u16string(name.begin(), name.end()),
                                        RegistryType::dword, data),
                          0);
            }
        });
    }
    // Joining comes before the check so that all writes are finished, and because destroying a
    // joinable thread ends the program.
    for (auto& writer : writers) {
        writer.join();
    }
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < per_thread; ++i) {
            const std::string name = std::to_string(t) + "-" + std::to_string(i);
            RegistryValue value;
            ASSERT_EQ(
                registry.query_value(machine, u"Shared", std::u16string(name.begin(), name.end()), value), 0)
                << name;
            EXPECT_EQ(value.data, (Bytes{static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(i), 0, 0}));
        }
    }
}

} // namespace
} // namespace platform

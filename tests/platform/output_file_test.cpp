/*
 * Opens files through platform::OutputFile in a fresh temporary directory for each test and checks
 * what ends up on disk, reading contents back through a separate stream and mode bits through
 * stat. The second argument of open picks appending (true) or emptying (false). Where opening must
 * fail, the tests expect an empty result with a reason in the error string, and check that a
 * link's target was not created and that another user's file kept its text.
 */
#include "platform/output_file.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that can't be opened also reads as an empty string, so an empty result alone doesn't
// prove that the file exists.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(OutputFile, CreatesAPrivateFileAndWritesEveryByte) {
    const testing_support::TempDir dir;
    const auto path = dir.path() / "client.log";
    auto file = platform::OutputFile::open(path.string(), false);
    ASSERT_TRUE(file.has_value());
    // 1 << 20 is 1,048,576 bytes, enough that a write which stopped partway would show up as
    // shorter contents.
    const std::string big(1 << 20, 'q');
    EXPECT_TRUE(file->write(big));
    // The OutputFile is still open here, so write must already have handed the bytes to the system
    // rather than kept them for closing.
    EXPECT_EQ(read_all(path), big);

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// An older version's file, or one made under a wide umask, is the user's alone once opened, kept
// or emptied alike.
TEST(OutputFile, AnOpenFileOfItsOwnerIsMadePrivate) {
    const testing_support::TempDir dir;
    for (const bool append : {false, true}) {
        const auto path = dir.path() / (append ? "appended.log" : "truncated.log");
        std::ofstream(path) << "an older run's account details\n";
        // The mode is set explicitly so that the starting point doesn't depend on the umask the
        // test runs under.
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        ASSERT_TRUE(platform::OutputFile::open(path.string(), append).has_value());
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        // The wider mask 07777 also catches the setuid, setgid and sticky bits.
        EXPECT_EQ(status.st_mode & 07777, 0600u) << path;
        EXPECT_EQ(read_all(path).empty(), !append) << path;
    }
}

TEST(OutputFile, TruncatesOrAppends) {
    const testing_support::TempDir dir;
    const auto path = dir.path() / "client.log";
    // Each OutputFile is a temporary that ends with its statement, so none is still alive when the
    // next one opens the path.
    platform::OutputFile::open(path.string(), false)->write("old\n");
    platform::OutputFile::open(path.string(), true)->write("more\n");
    EXPECT_EQ(read_all(path), "old\nmore\n");
    platform::OutputFile::open(path.string(), false)->write("new\n");
    EXPECT_EQ(read_all(path), "new\n");
}

TEST(OutputFile, RefusesALinkAndSaysWhy) {
    const testing_support::TempDir dir;
    const auto target = dir.path() / "target";
    const auto link = dir.path() / "client.log";
    // The link dangles on purpose: an open that followed it and created the file would bring the
    // target into being, which the last check would notice.
    std::filesystem::create_symlink(target, link);
    std::string error;
    EXPECT_FALSE(platform::OutputFile::open(link.string(), true, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(OutputFile, RefusesWhatIsNoRegularFileOfThisUserWithoutBlockingOrTouchingIt) {
    const testing_support::TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const auto folder = dir.path() / "folder";
    std::filesystem::create_directory(folder);
    const auto foreign = dir.path() / "foreign";
    std::ofstream(foreign) << "someone else's\n";
    // Another user's file open to all: only the superuser can make one here.
    const bool other_user = ::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0 &&
                            ::chmod(foreign.c_str(), 0666) == 0;
    const struct {
        std::filesystem::path path;
        const char* why;
    } cases[] = {{fifo, "not a regular file"}, {folder, "Is a directory"}, {foreign, "another user"}};
    for (const auto& c : cases) {
        // Without the change of owner the file belongs to the test's own user, so opening it would
        // rightly succeed.
        if (c.path == foreign && !other_user) {
            continue;
        }
        for (const bool append : {false, true}) {
            std::string error;
            // A FIFO nobody reads would hold this open call for ever.
            EXPECT_FALSE(platform::OutputFile::open(c.path.string(), append, &error).has_value()) << c.path;
            EXPECT_NE(error.find(c.why), std::string::npos) << c.path << ": " << error;
        }
    }
    if (other_user) {
        // One of the two attempts asked for truncation, so the surviving text shows that the
        // refusal came before any emptying.
        EXPECT_EQ(read_all(foreign), "someone else's\n");
    }
}

} // namespace

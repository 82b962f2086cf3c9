#include "platform/output_file.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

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
    const std::string big(1 << 20, 'q');
    EXPECT_TRUE(file->write(big));
    EXPECT_EQ(read_all(path), big);

    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(OutputFile, TruncatesOrAppends) {
    const testing_support::TempDir dir;
    const auto path = dir.path() / "client.log";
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
    std::filesystem::create_symlink(target, link);
    std::string error;
    EXPECT_FALSE(platform::OutputFile::open(link.string(), true, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(target));
}

} // namespace

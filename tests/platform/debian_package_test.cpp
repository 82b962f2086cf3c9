/*
 * Checks how Debian version texts are ordered, which texts count as versions at all, and how a
 * package's name and version are read from its file. The first two tests run over literals, while
 * the last writes files into a temporary directory and hands over their paths.
 */
#include "platform/debian_package.h"
#include "testing/temp_dir.h"
#include "testing/update_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// `order` is the exact result expected of comparing `left` with `right`: -1, 0 or 1, since the
// test checks for equality and not merely for the sign.
struct VersionOrder {
    const char* left;
    const char* right;
    int order;
};

// The stream closes as the function returns, so the bytes are written out before the caller gives
// the path to a reader.
void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace

// The cases dpkg's own tests and policy name: numbers by value, '~' before everything, letters
// before signs, the epoch first, a missing revision as the smallest.
TEST(DebianPackage, VersionsFollowDebiansOrder) {
    // A missing revision equals "0", so "5.19.1-0" ties with "5.19.1", but a missing component
    // does not: "5.19" sorts before "5.19.0". The revision starts at the last hyphen: "2.0-1-2" is
    // revision 2 of "2.0-1" and sorts before revision 10.
    const VersionOrder cases[] = {
        {"5.19.1", "5.19.1", 0},       {"5.19.1", "5.19.2", -1},
        {"5.19.10", "5.19.9", 1},      {"10.0.0", "9.9.9", 1},
        {"5.19", "5.19.1", -1},        {"5.19", "5.19.0", -1},
        {"1.0~rc1", "1.0", -1},        {"1.0~rc1", "1.0~rc2", -1},
        {"1.0~~", "1.0~", -1},         {"1.0a", "1.0", 1},
        {"1.0a", "1.0+", -1},          {"1.0+", "1.0.", -1},
        {"1:0.1", "99.0.0", 1},        {"0:5.19.1", "5.19.1", 0},
        {"5.19.1-1", "5.19.1", 1},     {"5.19.1-0", "5.19.1", 0},
        {"5.19.1-2", "5.19.1-10", -1}, {"1.0-1~bpo1", "1.0-1", -1},
        {"2.0-1-2", "2.0-1-10", -1},   {"007", "7", 0},
        {"1:2:3", "1:2:4", -1},
    };
    for (const auto& [left, right, order] : cases) {
        EXPECT_EQ(platform::compare_debian_versions(left, right), order) << left << " against " << right;
        // Swapping the sides must flip the sign, so the table needs each pair in one direction
        // only.
        EXPECT_EQ(platform::compare_debian_versions(right, left), -order) << right << " against " << left;
    }
}

TEST(DebianPackage, TextsThatAreNoVersionHaveNoOrder) {
    for (const char* bad : {"", "beta", "6.0 beta", "-1", "1.0-", ":1.0", "a:1.0", "1.0_1", "1.0-a:b",
                            "1.0:1", "1.0\n2.0", "1234567890:1.0"}) {
        EXPECT_FALSE(platform::is_debian_version(bad)) << bad;
        // No order is a result of its own, so a caller cannot take a malformed text for an equal
        // version.
        EXPECT_EQ(platform::compare_debian_versions(bad, "1.0"), std::nullopt) << bad;
    }
    EXPECT_TRUE(platform::is_debian_version("2:5.19.1+dfsg-1~deb12u1"));
}

// What the file's control fields say, read from the package itself; a file that is no package
// names dpkg-deb's reason.
TEST(DebianPackage, ControlFieldsComeFromThePackage) {
    const testing_support::TempDir dir;
    const auto package = dir.path() / "quorvel.deb";
    write_bytes(package, testing_support::UpdateService::debian_package("quorvel", "1:5.20.0-2"));
    std::string error;
    const auto control = platform::read_debian_control(package.string(), &error);
    ASSERT_TRUE(control) << error;
    EXPECT_EQ(control->package, "quorvel");
    EXPECT_EQ(control->version, "1:5.20.0-2");

    // This path exists but holds plain text, unlike the missing file below, for which only the
    // failure is checked.
    const auto text = dir.path() / "text.deb";
    write_bytes(text, "Quorvel 99.0.0 stand-in package\n");
    EXPECT_FALSE(platform::read_debian_control(text.string(), &error));
    EXPECT_NE(error.find("dpkg-deb"), std::string::npos) << error;
    EXPECT_FALSE(platform::read_debian_control((dir.path() / "missing.deb").string(), &error));
}

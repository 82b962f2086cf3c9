#include "platform/data_protector.h"
#include "testing/gtest_capability.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::DataProtectionError;
using platform::KeyFileDataProtector;

constexpr std::string_view secret = "the encrypted password";
constexpr std::string_view purpose = "password";

mode_t mode_of(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class DataProtectorTest : public ::testing::Test {
protected:
    testing_support::TempDir temp;
    std::filesystem::path keys = temp.path() / "config" / "keys";
};

TEST_F(DataProtectorTest, RoundTripMakesKeyOncePrivately) {
    KeyFileDataProtector protector(keys.string());
    EXPECT_EQ(protector.unprotect("anything", purpose), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(keys)) << "reading must not make a key";

    const std::string blob = protector.protect(secret, purpose);
    EXPECT_EQ(blob.find(secret), std::string::npos);
    EXPECT_EQ(protector.unprotect(blob, purpose), std::string(secret));
    EXPECT_EQ(mode_of(keys), 0700u);
    EXPECT_EQ(mode_of(protector.key_path()), 0600u);
    EXPECT_EQ(std::filesystem::file_size(protector.key_path()), 32u);

    // A fresh nonce each time: equal texts never give equal blobs.
    EXPECT_NE(protector.protect(secret, purpose), blob);

    // A later process of the same user takes the key on disk instead of making another one.
    struct stat before {};
    ASSERT_EQ(::stat(protector.key_path().c_str(), &before), 0);
    KeyFileDataProtector later(keys.string());
    EXPECT_EQ(later.unprotect(blob, purpose), std::string(secret));
    (void)later.protect("x", purpose);
    struct stat after {};
    ASSERT_EQ(::stat(protector.key_path().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);

    EXPECT_EQ(later.unprotect(later.protect("", purpose), purpose), std::string());
}

TEST_F(DataProtectorTest, AlteredOrMisusedBlobsDoNotOpen) {
    KeyFileDataProtector protector(keys.string());
    const std::string blob = protector.protect(secret, purpose);
    for (std::size_t byte = 0; byte < blob.size(); ++byte) {
        std::string flipped = blob;
        flipped[byte] = static_cast<char>(flipped[byte] ^ 0x10);
        EXPECT_EQ(protector.unprotect(flipped, purpose), std::nullopt) << "byte " << byte;
    }
    for (std::size_t length = 0; length < blob.size(); ++length) {
        EXPECT_EQ(protector.unprotect(blob.substr(0, length), purpose), std::nullopt) << "length " << length;
    }
    EXPECT_EQ(protector.unprotect(blob, "token"), std::nullopt);
    EXPECT_EQ(protector.unprotect(blob + "x", purpose), std::nullopt);

    // Another user's key folder holds another key.
    KeyFileDataProtector other((temp.path() / "other").string());
    (void)other.protect("theirs", purpose);
    EXPECT_EQ(other.unprotect(blob, purpose), std::nullopt);
}

TEST_F(DataProtectorTest, KeyOpenToOthersIsRefused) {
    KeyFileDataProtector maker(keys.string());
    const std::string blob = maker.protect(secret, purpose);
    const std::string key_path = maker.key_path();

    ASSERT_EQ(::chmod(key_path.c_str(), 0640), 0);
    KeyFileDataProtector group_readable(keys.string());
    EXPECT_THROW((void)group_readable.unprotect(blob, purpose), DataProtectionError);
    EXPECT_THROW((void)group_readable.protect(secret, purpose), DataProtectionError);
    ASSERT_EQ(::chmod(key_path.c_str(), 0600), 0);

    ASSERT_EQ(::chmod(keys.c_str(), 0770), 0);
    KeyFileDataProtector open_folder(keys.string());
    EXPECT_THROW((void)open_folder.unprotect(blob, purpose), DataProtectionError);
    ASSERT_EQ(::chmod(keys.c_str(), 0700), 0);

    // A key that is a link to somewhere else is not followed.
    const std::filesystem::path moved = temp.path() / "moved.key";
    std::filesystem::rename(key_path, moved);
    std::filesystem::create_symlink(moved, key_path);
    KeyFileDataProtector linked(keys.string());
    EXPECT_THROW((void)linked.unprotect(blob, purpose), DataProtectionError);
    std::filesystem::remove(key_path);
    std::filesystem::rename(moved, key_path);

    std::ofstream(key_path, std::ios::app) << "longer";
    KeyFileDataProtector wrong_size(keys.string());
    EXPECT_THROW((void)wrong_size.unprotect(blob, purpose), DataProtectionError);
}

TEST_F(DataProtectorTest, FolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "handing a folder to another user needs root";
    }
    std::filesystem::create_directories(keys);
    ASSERT_EQ(::chmod(keys.c_str(), 0700), 0);
    ASSERT_EQ(::chown(keys.c_str(), 65534, 65534), 0);
    KeyFileDataProtector protector(keys.string());
    EXPECT_THROW((void)protector.protect(secret, purpose), DataProtectionError);
    EXPECT_FALSE(std::filesystem::exists(protector.key_path()));
}

} // namespace

#include "platform/instance_guard.h"
#include "platform/runtime_directory.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Points XDG_RUNTIME_DIR somewhere for one test and puts the old value back.
class RuntimeDirOverride {
public:
    explicit RuntimeDirOverride(const std::string& value) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            previous = old;
        }
        ::setenv("XDG_RUNTIME_DIR", value.c_str(), 1);
    }
    ~RuntimeDirOverride() {
        if (previous) {
            ::setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

private:
    std::optional<std::string> previous;
};

class InstanceGuardTest : public ::testing::Test {
protected:
    InstanceGuardTest() { std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all); }

    testing_support::TempDir dir;
    RuntimeDirOverride runtime{dir.path().string()};
    const std::string name = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
};

TEST_F(InstanceGuardTest, OnlyTheFirstHolderIsNew) {
    auto first = std::make_unique<platform::InstanceGuard>(name);
    EXPECT_TRUE(first->created_new());
    EXPECT_EQ(first->lock_path(),
              (dir.path() / "Global_{40a0c09c-965f-4cc1-9c33-27055e8d75c4}.lock").string());

    {
        const platform::InstanceGuard second(name);
        EXPECT_FALSE(second.created_new());
        // Another name is another guard.
        EXPECT_TRUE(platform::InstanceGuard("other").created_new());
    }
    // Letting go of a refused guard does not free the first one's hold.
    EXPECT_FALSE(platform::InstanceGuard(name).created_new());

    first.reset();
    EXPECT_TRUE(platform::InstanceGuard(name).created_new());
}

TEST_F(InstanceGuardTest, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const platform::InstanceGuard guard(name);
        const char answer = guard.created_new() ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(platform::InstanceGuard(name).created_new());

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Global_{40a0c09c-965f-4cc1-9c33-27055e8d75c4}.lock"));
    EXPECT_TRUE(platform::InstanceGuard(name).created_new());
}

TEST_F(InstanceGuardTest, APlantedLinkIsNotFollowedAndDoesNotRefuseTheStart) {
    const auto target = dir.path() / "target";
    std::filesystem::create_symlink(target, dir.path() / "planted.lock");
    const platform::InstanceGuard guard("planted");
    EXPECT_TRUE(guard.created_new());
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(RuntimeDirectory, UsesOnlyADirectoryNobodyElseCanWrite) {
    const testing_support::TempDir dir;
    const auto private_dir = dir.path() / "private";
    const auto shared_dir = dir.path() / "shared";
    const auto link = dir.path() / "link";
    std::filesystem::create_directory(private_dir);
    std::filesystem::permissions(private_dir, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(shared_dir);
    std::filesystem::permissions(shared_dir, std::filesystem::perms::all);
    std::filesystem::create_directory_symlink(private_dir, link);

    const std::string fallback = "/tmp/quorvel-" + std::to_string(::geteuid());
    for (const auto& [value, expected] : std::initializer_list<std::pair<std::string, std::string>>{
             {private_dir.string(), private_dir.string()},
             {shared_dir.string(), fallback},
             {link.string(), fallback},
             {"relative/dir", fallback},
             {(dir.path() / "missing").string(), fallback}}) {
        const RuntimeDirOverride runtime(value);
        std::string error;
        EXPECT_EQ(platform::runtime_directory(&error), expected) << value << ": " << error;
    }
    struct stat status {};
    ASSERT_EQ(::lstat(fallback.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 077, 0u);
}

TEST(RuntimeDirectory, AFallbackFolderAnotherUserMadeIsRefusedByNameAndAFolderOfOurOwnTaken) {
    const testing_support::TempDir dir;
    const auto shared = dir.path() / "tmp";
    std::filesystem::create_directory(shared);
    const auto squatted = shared / ("quorvel-" + std::to_string(::geteuid()));
    // Another user's folder where only the superuser can make one; a plain file otherwise.
    const bool other_user = ::geteuid() == 0;
    if (other_user) {
        std::filesystem::create_directory(squatted);
        ASSERT_EQ(::chown(squatted.c_str(), 65534, 65534), 0);
    } else {
        std::ofstream(squatted.string()) << "";
    }
    platform::RuntimePlaces places;
    places.temporary = shared.string();
    places.cache_home = (dir.path() / "home" / ".cache").string();
    std::vector<std::string> refused;
    std::string error;
    const auto chosen = platform::runtime_directory(places, &refused, &error);
    ASSERT_TRUE(chosen) << error;
    EXPECT_EQ(*chosen, places.cache_home + "/quorvel-runtime");
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused.front(), "Refused the runtime folder: " + squatted.string() +
                                   (other_user ? " belongs to another user" : " is not a directory"));
    struct stat status {};
    ASSERT_EQ(::lstat(chosen->c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u);

    // With no folder of its own to be had there is none: never a shared one.
    places.cache_home.clear();
    places.xdg_runtime_dir = shared.string();
    std::filesystem::permissions(shared, std::filesystem::perms::all);
    refused.clear();
    EXPECT_FALSE(platform::runtime_directory(places, &refused, &error));
    EXPECT_EQ(refused.size(), 2U);
    EXPECT_EQ(refused.front(),
              "Refused the runtime folder: " + shared.string() + " can be changed by other users");
}

} // namespace

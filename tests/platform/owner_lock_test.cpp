#include "platform/owner_lock.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"
#include "tests/platform/lock_squatter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// A name no other test program, of this checkout or another, takes at the same time.
std::string unique_name(const char* what) {
    return std::string("test/") + what + "/" + std::to_string(::getpid());
}

// "(uid N), pid P" of this process, as a holder's text names it.
std::string this_process() {
    return "(uid " + std::to_string(::getuid()) + "), pid " + std::to_string(::getpid());
}

// The locks are the network namespace's: each test takes them in one of its own.
void in_own_namespace(const std::function<std::string()>& body) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&] {
            const std::string failure = body();
            return !failure.empty() || !::testing::Test::HasFailure() ? failure : "see the failures above";
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

TEST(OwnerLock, AHeldNameIsRefusedNamingItsHolderAndFreeAgainOnceDropped) {
    in_own_namespace([]() -> std::string {
        const std::string name = unique_name("shared");
        std::string error;
        {
            auto first = OwnerLock::take(name, &error);
            if (!first) {
                return "not taken: " + error;
            }
            EXPECT_FALSE(OwnerLock::take(name, &error));
            EXPECT_NE(error.find("held by "), std::string::npos) << error;
            EXPECT_NE(error.find(this_process()), std::string::npos) << error;
            // A lock of one user's own is blocked by its own user's holder too.
            EXPECT_FALSE(OwnerLock::take_own(name, ::getuid(), &error));
            EXPECT_NE(error.find(this_process()), std::string::npos) << error;
        }
        EXPECT_TRUE(OwnerLock::take(name, &error)) << error;
        EXPECT_TRUE(OwnerLock::take_own(name, ::getuid(), &error)) << error;
        // The process's end drops its locks, however it ends.
        const pid_t holder = ::fork();
        if (holder == 0) {
            auto held = OwnerLock::take(name + "/killed", nullptr);
            ::_exit(held ? 0 : 1);
        }
        int status = 0;
        ::waitpid(holder, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(OwnerLock::take(name + "/killed", &error)) << error;
        return {};
    });
}

// A user without the capability can hold no lock: the names the lock went by once, and its table,
// are of no use to them, and neither a shared lock nor a user's own is blocked.
TEST(OwnerLock, AStrangerHoldingEveryNameTheLockCouldGoByBlocksNobody) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can hold a name as another user";
    }
    in_own_namespace([]() -> std::string {
        const uid_t stranger = 65534;
        const std::uint32_t user = 4242;
        const std::string name = unique_name("squatted");
        std::vector<std::unique_ptr<LockSquatter>> squatters;
        squatters.push_back(std::make_unique<LockSquatter>(
            name, stranger, std::initializer_list<int>{SOCK_STREAM, SOCK_DGRAM}));
        for (int stand_in = 1; stand_in < 16; ++stand_in) {
            squatters.push_back(std::make_unique<LockSquatter>(
                name + "#" + std::to_string(stand_in), stranger, std::initializer_list<int>{SOCK_STREAM}));
        }
        for (const auto& squatter : squatters) {
            if (!squatter->holding) {
                return "the stranger did not bind the names";
            }
        }
        std::string error;
        {
            auto shared = OwnerLock::take(name, &error);
            EXPECT_TRUE(shared) << error;
        }
        auto own = OwnerLock::take_own(name, user, &error);
        EXPECT_TRUE(own) << error;
        // The lock is still one: the user's next start finds it held, by this process acting for
        // that user.
        EXPECT_FALSE(OwnerLock::take_own(name, user, &error));
        const std::string holder = "uid " + std::to_string(user) + ", pid " + std::to_string(::getpid());
        EXPECT_NE(error.find(holder), std::string::npos) << error;
        return {};
    });
}

} // namespace
} // namespace platform

#include "platform/owner_lock.h"
#include "testing/gtest_capability.h"
#include "tests/platform/lock_squatter.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/socket.h>
#include <unistd.h>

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

TEST(OwnerLock, AHeldNameIsRefusedNamingItsHolderAndFreeAgainOnceDropped) {
    const std::string name = unique_name("shared");
    std::string error;
    {
        auto first = OwnerLock::take(name, &error);
        ASSERT_TRUE(first) << error;
        EXPECT_FALSE(OwnerLock::take(name, &error));
        EXPECT_NE(error.find("held by "), std::string::npos) << error;
        EXPECT_NE(error.find(this_process()), std::string::npos) << error;
        // A lock of one user's own is blocked by its own user's holder too.
        EXPECT_FALSE(OwnerLock::take_own(name, ::getuid(), &error));
        EXPECT_NE(error.find(this_process()), std::string::npos) << error;
    }
    EXPECT_TRUE(OwnerLock::take(name, &error)) << error;
    EXPECT_TRUE(OwnerLock::take_own(name, ::getuid(), &error)) << error;
}

TEST(OwnerLock, AnotherUserHoldingTheNameNeitherBlocksNorTakesAUsersOwnLock) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can hold a name as another user";
    }
    const uid_t stranger = 65534;
    const std::uint32_t user = 4242;
    for (const int type : {SOCK_STREAM, SOCK_DGRAM}) {
        const std::string name = unique_name(type == SOCK_STREAM ? "own-stream" : "own-datagram");
        const LockSquatter squatter(name, stranger, {type});
        ASSERT_TRUE(squatter.holding);
        std::string error;
        auto lock = OwnerLock::take_own(name, user, &error);
        ASSERT_TRUE(lock) << error;
        // The lock is still one: the user's next start finds it held, wherever it went.
        EXPECT_FALSE(OwnerLock::take_own(name, user, &error));
        EXPECT_NE(error.find(this_process()), std::string::npos) << error;
        // The name stays the stranger's where it is shared by the whole namespace.
        if (type == SOCK_STREAM) {
            EXPECT_FALSE(OwnerLock::take(name, &error));
            EXPECT_NE(error.find("(uid 65534)"), std::string::npos) << error;
        }
    }
}

} // namespace
} // namespace platform

#include "platform/thread_priority.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

int own_nice() {
    errno = 0;
    return ::getpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)));
}

// Lowering every other thread reaches a thread that already runs and leaves the caller alone. It
// runs in a child process of its own, so that this program's threads keep their level.
TEST(ThreadPriority, OtherThreadsAreSetAndTheCallerIsNot) {
    EXPECT_EXIT(
        {
            std::mutex mutex;
            std::condition_variable changed;
            bool lowered = false;
            int seen = -100;
            std::thread other([&] {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return lowered; });
                seen = own_nice();
            });
            const int before = own_nice();
            const bool done = platform::set_other_threads_priority(platform::ThreadPriority::lowest);
            {
                const std::scoped_lock lock(mutex);
                lowered = true;
            }
            changed.notify_one();
            other.join();
            std::_Exit(done && seen == 19 && own_nice() == before ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

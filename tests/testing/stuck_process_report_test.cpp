#include "testing/stuck_process_report.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string read_text(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A small program asleep in a process group of its own, as a stuck child is: gdb reads its few
// symbols at once, where a sanitizer build's test program takes it half a minute on a loaded machine.
class Sleeper {
public:
    Sleeper() {
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const char* arguments[] = {"sleep", "86400", nullptr};
        if (::posix_spawnp(&pid, "sleep", nullptr, &attributes, const_cast<char* const*>(arguments),
                           environ) != 0) {
            pid = -1;
        }
        posix_spawnattr_destroy(&attributes);
    }
    Sleeper(const Sleeper&) = delete;
    Sleeper& operator=(const Sleeper&) = delete;
    ~Sleeper() {
        if (pid > 0) {
            ::kill(-pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }

    // Waits until the program sleeps: started, and blocked in the kernel. A safety time-out only.
    [[nodiscard]] bool asleep() const {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        const std::string root = "/proc/" + std::to_string(pid);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string stat = read_text(root + "/stat");
            const auto close = stat.rfind(')');
            if (read_text(root + "/comm") == "sleep\n" && close != std::string::npos &&
                stat.compare(close, 3, ") S") == 0 &&
                read_text(root + "/wchan").find("sleep") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    pid_t pid = -1;
};

// Each process of the group with its state and command line and each thread with what it waits in, then
// where gdb is installed the program's own frames, down to the call it sleeps in.
TEST(StuckProcessReport, NamesEachProcessItsThreadsAndTheirStacks) {
    const Sleeper sleeper;
    ASSERT_GT(sleeper.pid, 0);
    ASSERT_TRUE(sleeper.asleep());
    const std::string pid = std::to_string(sleeper.pid);

    const std::string without =
        testing_support::stuck_process_report(sleeper.pid, testing_support::ProgramStacks::left_out);
    EXPECT_EQ(without.substr(0, without.find('\n') + 1), "process " + pid + " (S): sleep 86400\n") << without;
    EXPECT_NE(without.find("\n  thread " + pid + " sleep (S) in "), std::string::npos) << without;
    EXPECT_NE(without.find("nanosleep"), std::string::npos) << without;
    EXPECT_EQ(without.find("\n  #"), std::string::npos) << without;

    const std::string with = testing_support::stuck_process_report(sleeper.pid);
    EXPECT_EQ(with.substr(0, without.size()), without);
    if (::access("/usr/bin/gdb", X_OK) != 0) {
        return;
    }
    // gdb's frames: "  #0  0x... in clock_nanosleep ... from /lib/...libc.so.6".
    const auto frame = with.find("\n  #0 ");
    ASSERT_NE(frame, std::string::npos) << with;
    EXPECT_NE(with.find("nanosleep", frame), std::string::npos) << with;
}

TEST(StuckProcessReport, AGroupWithNoProcessLeftGivesNothing) {
    pid_t gone = -1;
    {
        const Sleeper sleeper;
        ASSERT_GT(sleeper.pid, 0);
        gone = sleeper.pid;
    }
    EXPECT_EQ(testing_support::stuck_process_report(gone), "");
}

} // namespace

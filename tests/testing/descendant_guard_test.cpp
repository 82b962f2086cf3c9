#include "testing/child_process.h"
#include "testing/descendant_guard.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Set in the copy of this program that plays the guarded test.
constexpr const char* guarded_test_variable = "QUORVEL_GUARDED_TEST_OUTPUT";

bool alive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// The guarded test: starts a child of its own and one that leaves its parent at once (a daemon,
// orphaned and in a session of its own, as a stand-in started by a script is), says their process
// ids on the descriptor it was given, and kills itself with SIGKILL: no destructor, no clean-up.
[[noreturn]] void play_the_guarded_test(int output) {
    // Held by this program alone: the runner's read ends when it does, not with its children.
    ::fcntl(output, F_SETFD, FD_CLOEXEC);
    testing_support::guard_descendants();
    testing_support::ChildProcess child({"sleep", "600"}, {.quiet = true});
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        std::_Exit(3);
    }
    const testing_support::ChildProcess daemon_starter(
        {"sh", "-c", "setsid sleep 600 </dev/null >/dev/null 2>&1 & echo $!"}, {.output = ends[1]});
    ::close(ends[1]);
    std::string daemon;
    std::array<char, 64> buffer{};
    for (ssize_t length = 0; (length = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
        daemon.append(buffer.data(), std::size_t(length));
    }
    const std::string said = std::to_string(child.pid) + " " + daemon;
    (void)!::write(output, said.data(), said.size());
    ::close(output);
    ::raise(SIGKILL);
    std::_Exit(4);
}

} // namespace

// A test killed with SIGKILL leaves nothing it started running: its own child and a daemon it
// started are gone once the run ends, and the run ends as the test did.
TEST(DescendantGuard, nothingATestStartedOutlivesItsSigkill) {
    if (const char* output = std::getenv(guarded_test_variable)) {
        play_the_guarded_test(std::atoi(output));
    }
    std::array<int, 2> ends{};
    ASSERT_EQ(::pipe(ends.data()), 0);
    // A copy of this program runs this case again as the guarded test, unguarded by anything above.
    const std::string self = "/proc/" + std::to_string(::getpid()) + "/exe";
    const pid_t run = ::fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
        ::close(ends[0]);
        ::unsetenv(testing_support::guardian_variable);
        ::setenv(guarded_test_variable, std::to_string(ends[1]).c_str(), 1);
        ::execl(self.c_str(), self.c_str(),
                "--gtest_filter=DescendantGuard.nothingATestStartedOutlivesItsSigkill",
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(ends[1]);
    std::string said;
    std::array<char, 256> buffer{};
    for (ssize_t length = 0; (length = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), std::size_t(length));
    }
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);

    std::istringstream words(said);
    std::vector<pid_t> started;
    for (pid_t pid = 0; words >> pid;) {
        started.push_back(pid);
    }
    ASSERT_EQ(started.size(), 2U) << "the guarded test said: " << said;
    std::vector<pid_t> left;
    for (const pid_t pid : started) {
        if (alive(pid)) {
            left.push_back(pid);
            ::kill(pid, SIGKILL);
        }
    }
    EXPECT_TRUE(left.empty()) << left.size() << " of the test's children outlived it";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run status " << status;
}

#include "testing/capture_helper_service.h"
#include "testing/child_process.h"
#include "testing/descendant_guard.h"
#include "testing/gtest_capability.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <variant>
#include <vector>

namespace {

// Set in the copy of this program that plays the guarded test: the descriptor it reports on, and
// how it ends.
constexpr const char* guarded_test_variable = "QUORVEL_GUARDED_TEST_OUTPUT";
constexpr const char* ending_variable = "QUORVEL_GUARDED_TEST_ENDING";

// The ways a test ends that no clean-up of its own sees.
enum class Ending {
    // SIGKILL of the test itself: no destructor runs.
    test_killed,
    // SIGKILL of the first process of the run, the one ctest started (its guardian).
    guardian_killed,
    // SIGKILL of the guardian just above the test.
    second_guardian_killed,
    // std::_Exit, as a test at its own wait bound ends (tests/platform/helper_client).
    ended_at_bound,
};

// A process as /proc shows it: its id and its start time, which a later process of the same id
// does not share.
struct Started {
    pid_t pid = 0;
    unsigned long long start = 0;
};

// The start time of `pid` (clock ticks since boot), 0 when no such process runs (a zombie runs no
// more).
unsigned long long start_time(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name_end = line.rfind(')');
    if (name_end == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(name_end + 2));
    std::string field;
    char state = 0;
    fields >> state;
    // The state is field 3; the start time field 22.
    for (int index = 4; index < 22 && fields >> field; ++index) {
    }
    unsigned long long start = 0;
    fields >> start;
    return state == 'Z' || state == 'X' ? 0 : start;
}

bool runs(const Started& process) {
    return process.start != 0 && start_time(process.pid) == process.start;
}

std::string command_of(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : text) {
        c = c == '\0' ? ' ' : c;
    }
    return text;
}

std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> found;
    (void)testing_support::guard_detail::children_of(parent,
                                                     [&found](pid_t child) { found.push_back(child); });
    return found;
}

// The guarded test: starts a child of its own, one that leaves its parent at once (a daemon,
// orphaned and in a session of its own, as a stand-in started by a script is) and, as root, the
// capture helper's service in a network namespace of its own, as the helper tests start it. Says
// the ids of every process of the run on the descriptor it was given (its guardians, itself and
// what it started, one line), then ends as it was told: no destructor, no clean-up.
[[noreturn]] void play_the_guarded_test(int output, Ending ending) {
    // Held by this program alone: the runner's read ends when it does, not with its children.
    ::fcntl(output, F_SETFD, FD_CLOEXEC);
    testing_support::guard_descendants();
    std::vector<pid_t> run{::getppid(), ::getpid()};
    const testing_support::ChildProcess child({"sleep", "600"}, {.quiet = true});
    run.push_back(child.pid);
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
    run.push_back(std::atoi(daemon.c_str()));
    std::optional<std::variant<testing_support::HelperService, std::string>> service;
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNET) == 0) {
        service.emplace(testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM}));
        if (const auto* running = std::get_if<testing_support::HelperService>(&*service)) {
            run.push_back(running->pid());
            for (const pid_t part : children_of(running->pid())) {
                run.push_back(part);
            }
        } else {
            std::fprintf(stderr, "the capture helper's service did not start: %s\n",
                         std::get<std::string>(*service).c_str());
            std::_Exit(5);
        }
    }
    std::string said;
    for (const pid_t pid : run) {
        said += std::to_string(pid) + " ";
    }
    said += "\n";
    (void)!::write(output, said.data(), said.size());
    ::close(output);
    switch (ending) {
    case Ending::test_killed:
        ::raise(SIGKILL);
        break;
    case Ending::ended_at_bound:
        std::_Exit(EXIT_FAILURE);
    case Ending::guardian_killed:
    case Ending::second_guardian_killed:
        for (;;) {
            ::pause();
        }
    }
    std::_Exit(4);
}

struct Case {
    Ending ending;
    const char* name;
};

} // namespace

// However a test ends, nothing it started outlives it by 3 s: its own child, a daemon it started and
// the capture helper's service (which changes its identity, so no parent-death signal of its own
// holds), and its guardians too. The run ends as the test did.
TEST(DescendantGuard, nothingATestStartedOutlivesItsEnd) {
    if (const char* output = std::getenv(guarded_test_variable)) {
        play_the_guarded_test(std::atoi(output),
                              static_cast<Ending>(std::atoi(std::getenv(ending_variable))));
    }
    if (::geteuid() != 0) {
        testing_support::leave_out_without_capability(
            "the capture helper's service, which only root starts, is left out of the guarded test");
    }
    for (const Case& way : {Case{Ending::test_killed, "the test killed with SIGKILL"},
                            Case{Ending::guardian_killed, "its guardian killed with SIGKILL"},
                            Case{Ending::second_guardian_killed, "the guardian above it killed with SIGKILL"},
                            Case{Ending::ended_at_bound, "the test ended at its bound (std::_Exit)"}}) {
        SCOPED_TRACE(way.name);
        std::array<int, 2> ends{};
        ASSERT_EQ(::pipe(ends.data()), 0);
        // A copy of this program runs this case again as the guarded test, unguarded by anything
        // above.
        const std::string self = "/proc/" + std::to_string(::getpid()) + "/exe";
        const pid_t first = ::fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            ::close(ends[0]);
            ::unsetenv(testing_support::guardian_variable);
            ::setenv(guarded_test_variable, std::to_string(ends[1]).c_str(), 1);
            ::setenv(ending_variable, std::to_string(static_cast<int>(way.ending)).c_str(), 1);
            ::execl(self.c_str(), self.c_str(),
                    "--gtest_filter=DescendantGuard.nothingATestStartedOutlivesItsEnd",
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(ends[1]);
        // One line: the guardians hold the pipe's other end as long as they run.
        std::string said;
        std::array<char, 256> buffer{};
        for (ssize_t length = 0; said.find('\n') == std::string::npos &&
                                 (length = ::read(ends[0], buffer.data(), buffer.size())) > 0;) {
            said.append(buffer.data(), std::size_t(length));
        }
        std::istringstream words(said);
        std::vector<Started> started;
        for (pid_t pid = 0; words >> pid;) {
            started.push_back({pid, start_time(pid)});
        }
        if (way.ending == Ending::guardian_killed) {
            ::kill(first, SIGKILL);
        } else if (way.ending == Ending::second_guardian_killed && !started.empty()) {
            ::kill(started.front().pid, SIGKILL);
        }
        const auto ended = std::chrono::steady_clock::now();
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, 0), first);
        ::close(ends[0]);
        ASSERT_GE(started.size(), ::geteuid() == 0 ? 5U : 4U) << "the guarded test said: " << said;
        // Seen by /proc 3 s after the test's end at the latest.
        std::vector<Started> left = started;
        while (!left.empty() && std::chrono::steady_clock::now() - ended < std::chrono::seconds(3)) {
            std::erase_if(left, [](const Started& process) { return !runs(process); });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::erase_if(left, [](const Started& process) { return !runs(process); });
        std::string running;
        for (const Started& process : left) {
            running += "\n  " + std::to_string(process.pid) + ": " + command_of(process.pid);
            ::kill(process.pid, SIGKILL);
        }
        EXPECT_TRUE(left.empty()) << left.size() << " of the run's " << started.size()
                                  << " processes still ran 3 s after the test's end:" << running;
        if (way.ending == Ending::ended_at_bound) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << "run status " << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run status " << status;
        }
    }
}

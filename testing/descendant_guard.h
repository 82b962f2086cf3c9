#pragma once

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

// Set in a guarded test and everything it starts: a program the test starts again (to run one case
// in a namespace of its own) is already watched by the guardian above it.
inline constexpr const char* guardian_variable = "QUORVEL_TEST_GUARDIAN";

namespace guard_detail {

// The processes whose parent is `parent` now: the guardian's orphaned descendants are its own.
inline std::string children_of(pid_t parent, const std::function<void(pid_t)>& each) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return "cannot list /proc";
    }
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') {
            continue;
        }
        const std::string path = "/proc/" + std::string(entry->d_name) + "/stat";
        FILE* stat = std::fopen(path.c_str(), "re");
        if (stat == nullptr) {
            continue;
        }
        // "pid (comm) state ppid": the name may hold spaces and parentheses, the last ')' ends it.
        std::array<char, 1024> line{};
        const bool read = std::fgets(line.data(), line.size(), stat) != nullptr;
        std::fclose(stat);
        const std::string text = read ? line.data() : "";
        const auto name_end = text.rfind(')');
        long ppid = 0;
        if (name_end != std::string::npos &&
            std::sscanf(text.c_str() + name_end + 1, " %*c %ld", &ppid) == 1 && ppid == parent) {
            each(static_cast<pid_t>(pid));
        }
    }
    ::closedir(proc);
    return {};
}

// Ends every process left below the guardian: asked first (a stand-in takes down what it set up),
// then killed, until none is left, the ones orphaned meanwhile included.
inline void end_descendants() {
    const pid_t self = ::getpid();
    (void)children_of(self, [](pid_t child) { ::kill(child, SIGTERM); });
    const auto asked = std::chrono::steady_clock::now();
    for (;;) {
        const pid_t reaped = ::waitpid(-1, nullptr, WNOHANG);
        if (reaped < 0 && errno == ECHILD) {
            return;
        }
        if (reaped > 0) {
            continue;
        }
        if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(3)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (;;) {
        (void)children_of(self, [](pid_t child) { ::kill(child, SIGKILL); });
        if (::waitpid(-1, nullptr, 0) < 0 && errno == ECHILD) {
            return;
        }
    }
}

} // namespace guard_detail

// Makes the test program the child of a guardian that outlives it, so that whatever way the test
// ends (a failed check, a crash, SIGKILL) no stand-in or other child it started is left running:
// its orphans come to the guardian, which ends them all and then ends as the test did. Signals
// that stop a run (ctest's, a terminal's) go on to the test. The guardian dies with its own parent,
// and the test with the guardian.
//
// Call first in main, before any thread starts. Returns in the test; the guardian never returns.
inline void guard_descendants() {
    if (std::getenv(guardian_variable) != nullptr) {
        return;
    }
    const pid_t guardian = ::getpid();
    const pid_t runner = ::getppid();
    ::setenv(guardian_variable, std::to_string(guardian).c_str(), 1);
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&watched, signal);
    }
    sigset_t previous;
    // Held from before the fork, so that none sent meanwhile is lost.
    ::sigprocmask(SIG_BLOCK, &watched, &previous);
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("test guardian: cannot adopt the test's orphans");
        std::exit(70);
    }
    const pid_t test = ::fork();
    if (test < 0) {
        std::perror("test guardian: cannot start the test");
        std::exit(70);
    }
    if (test == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != guardian) {
            std::_Exit(70);
        }
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        return;
    }
    // Ended with what runs the test (ctest at its time limit), as the test is with this.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != runner) {
        ::kill(test, SIGKILL);
    }
    int status = 0;
    for (bool running = true; running;) {
        siginfo_t info{};
        if (::sigwaitinfo(&watched, &info) < 0) {
            continue;
        }
        if (info.si_signo != SIGCHLD) {
            ::kill(test, info.si_signo);
            continue;
        }
        int reaped_status = 0;
        for (pid_t reaped = 0; (reaped = ::waitpid(-1, &reaped_status, WNOHANG)) > 0;) {
            if (reaped == test) {
                status = reaped_status;
                running = false;
            }
        }
    }
    guard_detail::end_descendants();
    std::fflush(nullptr);
    if (WIFSIGNALED(status)) {
        // Ended as the test did, so the runner reports the same signal.
        const int signal = WTERMSIG(status);
        std::signal(signal, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        ::raise(signal);
        std::_Exit(128 + signal);
    }
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 70);
}

} // namespace testing_support

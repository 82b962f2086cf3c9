#pragma once

#include <algorithm>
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
#include <vector>

namespace testing_support {

// Set in a guarded test and everything it starts: a program the test starts again (to run one case
// in a namespace of its own) is already watched by the guardian above it.
inline constexpr const char* guardian_variable = "QUORVEL_TEST_GUARDIAN";

namespace guard_detail {

// How long what is left below a guardian has to stop in order once asked, after the test's end and
// after the run's: a stand-in takes down what it set up in well under a second, and the run's
// promise is that none of them outlives its test by more than 3 s.
inline constexpr auto stop_grace = std::chrono::milliseconds(2000);
inline constexpr auto runner_gone_grace = std::chrono::milliseconds(1000);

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

// Ends every process left below the guardian: each asked once (a stand-in takes down what it set
// up), the orphans of those that ended meanwhile as they come, and after `grace` all killed until
// none is left.
inline void end_descendants(std::chrono::milliseconds grace) {
    const pid_t self = ::getpid();
    std::vector<pid_t> asked;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        (void)children_of(self, [&asked](pid_t child) {
            if (std::find(asked.begin(), asked.end(), child) == asked.end()) {
                ::kill(child, SIGTERM);
                asked.push_back(child);
            }
        });
        pid_t reaped = 0;
        while ((reaped = ::waitpid(-1, nullptr, WNOHANG)) > 0) {
        }
        if (reaped < 0 && errno == ECHILD) {
            return;
        }
        if (std::chrono::steady_clock::now() - started > grace) {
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

// The signal a guardian is sent when what is above it ends: one nothing else sends it.
inline int parent_death_signal() {
    return SIGRTMIN;
}

// The guardian's life once `below` (the guardian under it, or the test) runs: signals that stop a
// run go on to it; once it ends, whatever is left below is ended and this ends as it did. Should
// `above` end first (killed, or ctest at its time limit), everything below goes at once.
[[noreturn]] inline void keep(pid_t below, pid_t above, const sigset_t& watched, const sigset_t& previous) {
    int status = 0;
    for (bool running = true; running;) {
        siginfo_t info{};
        if (::sigwaitinfo(&watched, &info) < 0) {
            continue;
        }
        if (::getppid() != above) {
            end_descendants(runner_gone_grace);
            std::_Exit(128 + SIGKILL);
        }
        if (info.si_signo == parent_death_signal()) {
            // One of its threads ended, not the process: it still runs the test.
            continue;
        }
        if (info.si_signo != SIGCHLD) {
            ::kill(below, info.si_signo);
            continue;
        }
        int reaped_status = 0;
        for (pid_t reaped = 0; (reaped = ::waitpid(-1, &reaped_status, WNOHANG)) > 0;) {
            if (reaped == below) {
                status = reaped_status;
                running = false;
            }
        }
    }
    end_descendants(stop_grace);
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

} // namespace guard_detail

// Makes the test program the child of two guardians, one below the other, so that whatever way the
// test ends (a failed check, a crash, SIGKILL, its end at a bound of its own) no stand-in or other
// child it started is left running. Each guardian adopts the orphans below it (a child subreaper:
// a daemon in a session of its own, or a service that changed its user and so lost any parent-death
// signal, still comes to it, which no process group or parent-death signal in the children would
// give) and ends them once the one below it ends. Each is told when the one above it ends (its
// parent-death signal): should the first be killed with SIGKILL, as ctest or a user may, the second
// ends everything below at once; should the second be killed, its orphans come to the first. Signals
// that stop a run (ctest's, a terminal's) go on to the test.
//
// Call first in main, before any thread starts. Returns in the test; the guardians never return.
inline void guard_descendants() {
    if (std::getenv(guardian_variable) != nullptr) {
        return;
    }
    ::setenv(guardian_variable, std::to_string(::getpid()).c_str(), 1);
    sigset_t watched;
    sigemptyset(&watched);
    for (const int signal :
         {SIGCHLD, SIGTERM, SIGINT, SIGHUP, SIGQUIT, guard_detail::parent_death_signal()}) {
        sigaddset(&watched, signal);
    }
    sigset_t previous;
    // Held from before the fork, so that none sent meanwhile is lost.
    ::sigprocmask(SIG_BLOCK, &watched, &previous);
    pid_t above = ::getppid();
    for (int guardian = 0; guardian < 2; ++guardian) {
        ::prctl(PR_SET_PDEATHSIG, guard_detail::parent_death_signal());
        if (::getppid() != above) {
            // What is above ended before this could watch it: nothing has started yet.
            std::_Exit(70);
        }
        if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
            std::perror("test guardian: cannot adopt the test's orphans");
            std::_Exit(70);
        }
        const pid_t self = ::getpid();
        const pid_t below = ::fork();
        if (below < 0) {
            std::perror("test guardian: cannot start the test");
            std::_Exit(70);
        }
        if (below > 0) {
            guard_detail::keep(below, above, watched, previous);
        }
        above = self;
    }
    // The test, which ends with the guardian just above it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != above) {
        std::_Exit(70);
    }
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace testing_support

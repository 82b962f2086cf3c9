#pragma once

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {

struct ChildProcessOptions {
    // Its output to /dev/null, where its chatter would break up the caller's own.
    bool quiet = false;
    int stop_signal = SIGTERM;
    // When set, the child's standard output goes to this descriptor (a pipe's write end).
    int output = -1;
};

// A program started by a test or benchmark (looked up in PATH), ended with its stop signal and
// reaped with the object whatever the caller did.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments, ChildProcessOptions options = {})
        : stop_signal(options.stop_signal) {
        std::vector<char*> argv;
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        if (options.quiet) {
            ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        }
        if (options.output >= 0) {
            ::posix_spawn_file_actions_adddup2(&actions, options.output, STDOUT_FILENO);
        }
        if (::posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        ::posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() {
        if (pid > 0) {
            ::kill(pid, stop_signal);
            ::waitpid(pid, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool started() const noexcept { return pid > 0; }
    [[nodiscard]] std::uint32_t id() const { return static_cast<std::uint32_t>(pid); }

    pid_t pid = -1; // -1 when it could not be started

private:
    int stop_signal;
};

} // namespace testing_support

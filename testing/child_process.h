#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/types.h>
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
    // When set, the child's standard input comes from this descriptor (a pipe's read end).
    int input = -1;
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
        if (options.input >= 0) {
            ::posix_spawn_file_actions_adddup2(&actions, options.input, STDIN_FILENO);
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

// A child whose standard output, and standard input when asked, are pipes of the caller's, which
// reads its output a line at a time. Its input closes before it is stopped: a program that ends
// at the end of its input ends by itself.
class PipedChildProcess {
public:
    explicit PipedChildProcess(const std::vector<std::string>& arguments, int stop_signal = SIGTERM,
                               bool with_input = false) {
        int output_ends[2] = {-1, -1};
        int input_ends[2] = {-1, -1};
        if (::pipe2(output_ends, O_CLOEXEC) != 0 || (with_input && ::pipe2(input_ends, O_CLOEXEC) != 0)) {
            for (const int end : {output_ends[0], output_ends[1]}) {
                if (end >= 0) {
                    ::close(end);
                }
            }
            return;
        }
        output = output_ends[0];
        input = input_ends[1];
        child = std::make_unique<ChildProcess>(arguments, ChildProcessOptions{.stop_signal = stop_signal,
                                                                              .output = output_ends[1],
                                                                              .input = input_ends[0]});
        for (const int end : {output_ends[1], input_ends[0]}) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    ~PipedChildProcess() {
        if (input >= 0) {
            ::close(input);
        }
        child.reset();
        if (output >= 0) {
            ::close(output);
        }
    }
    PipedChildProcess(const PipedChildProcess&) = delete;
    PipedChildProcess& operator=(const PipedChildProcess&) = delete;

    [[nodiscard]] bool started() const noexcept { return child && child->started(); }
    [[nodiscard]] pid_t pid() const noexcept { return child ? child->pid : -1; }

    // The next line the program writes; nothing when it ends first or is silent for `patience`
    // (a bound for a program that hangs, far above what any run needs).
    std::optional<std::string> next_line(std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        for (;;) {
            if (const auto end = buffered.find('\n'); end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            pollfd readable{output, POLLIN, 0};
            if (output < 0 || ::poll(&readable, 1, static_cast<int>(patience.count())) <= 0) {
                return std::nullopt;
            }
            char data[4096];
            const auto length = ::read(output, data, sizeof data);
            if (length <= 0) {
                return std::nullopt;
            }
            buffered.append(data, static_cast<std::size_t>(length));
        }
    }

    // Writes the line and its end to the program's input; false when it cannot take it.
    bool write_line(const std::string& line) {
        const std::string sent = line + '\n';
        return input >= 0 && ::write(input, sent.data(), sent.size()) == static_cast<ssize_t>(sent.size());
    }

private:
    int output = -1;
    int input = -1;
    std::unique_ptr<ChildProcess> child;
    std::string buffered;
};

} // namespace testing_support

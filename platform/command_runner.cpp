#include "platform/command_runner.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

std::string joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const auto& argument : arguments) {
        text += (text.empty() ? "" : " ") + argument;
    }
    return text;
}

// Reads the child's output until it closes it or the deadline passes; true when it passed.
bool read_until_closed(int fd, std::chrono::steady_clock::time_point deadline, std::string& output) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return true;
        }
        pollfd readable{fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        // Nothing to read yet: a read now would wait for the child however long it stays silent.
        if (ready <= 0) {
            continue;
        }
        char chunk[4096];
        const auto n = ::read(fd, chunk, sizeof chunk);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            return false;
        }
        if (n > 0 && output.size() < command_output_limit) {
            output.append(chunk, std::min(static_cast<std::size_t>(n), command_output_limit - output.size()));
        }
    }
}

} // namespace

CommandOutcome run_program(const std::vector<std::string>& arguments, std::chrono::milliseconds time_limit) {
    if (arguments.empty() || arguments.front().empty() || arguments.front().front() != '/') {
        return {
            {},
            filled(QUORVEL_TRANSLATABLE("platform", "refused to run a command without an absolute path: %1"),
                   {joined(arguments)})};
    }
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return {{}, std::string("pipe2: ") + platform::system_error_words(errno)};
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned != 0) {
        ::close(pipe_ends[0]);
        return {{}, joined(arguments) + ": " + platform::system_error_words(spawned)};
    }
    CommandOutcome outcome;
    const bool timed_out =
        read_until_closed(pipe_ends[0], std::chrono::steady_clock::now() + time_limit, outcome.output);
    ::close(pipe_ends[0]);
    if (timed_out) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (timed_out) {
        outcome.failure = filled(QUORVEL_TRANSLATABLE("platform", "%1: no end within %2 ms"),
                                 {joined(arguments), std::to_string(time_limit.count())});
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFEXITED(status) ? filled(QUORVEL_TRANSLATABLE("platform", "exit status %1"),
                                                           {std::to_string(WEXITSTATUS(status))})
                                                  : filled(QUORVEL_TRANSLATABLE("platform", "signal %1"),
                                                           {std::to_string(WTERMSIG(status))});
        outcome.failure =
            joined(arguments) + ": " + how + (outcome.output.empty() ? "" : ": " + outcome.output);
    }
    return outcome;
}

} // namespace platform

#pragma once

#include "testing/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace client_bench {

// How long one run of a stand-in program may take: far beyond any run's need on a loaded machine,
// well below the private network's limit on the whole benchmark, so that a stuck run is reported
// as the program that did not end rather than as a child killed with nothing said.
inline constexpr std::chrono::seconds program_limit{120};

// The line of the program's output that starts with `tag`, or "error: " and what it printed. The
// stand-in game prints other lines before its figures ("local ADDRESS PORT" for each socket). A
// program still running after `limit` is killed, and the error says so.
inline std::string program_line(const std::vector<std::string>& arguments, const std::string& tag,
                                std::chrono::seconds limit = program_limit) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return "error: no pipe for " + arguments.front();
    }
    std::string text;
    bool stuck = false;
    {
        const testing_support::ChildProcess program(
            arguments, testing_support::ChildProcessOptions{.stop_signal = SIGKILL, .output = ends[1]});
        ::close(ends[1]);
        if (!program.started()) {
            ::close(ends[0]);
            return "error: " + arguments.front() + " did not start";
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{ends[0], POLLIN, 0};
            const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready == 0) {
                stuck = true;
                break;
            }
            const auto got = ready > 0 ? ::read(ends[0], buffer, sizeof buffer) : -1;
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(ends[0]);
    } // a program still running is killed and reaped here
    if (stuck) {
        return "error: " + arguments.front() + " did not end within " + std::to_string(limit.count()) +
               " s and was killed; it printed: " + text;
    }
    std::size_t start = 0;
    while (start < text.size() && text.compare(start, tag.size(), tag) != 0) {
        const auto next = text.find('\n', start);
        start = next == std::string::npos ? text.size() : next + 1;
    }
    if (start >= text.size()) {
        return "error: " + text;
    }
    return text.substr(start, text.find('\n', start) - start);
}

} // namespace client_bench

#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A program killed while it holds what it started, for tests of what a helper leaves behind:
// `body` runs in a child process and calls `report` with what it has to say while what it made
// still lives; the child then waits to be ended (report never returns). Here `while_alive` looks at
// the machine once the report is in, and kill -9 ends the child. This process adopts what the
// child started, and every such process has ended when this returns the child's report.
using Report = std::function<void(const std::string&)>;
inline std::string run_then_kill(const std::function<void(const Report& report)>& body,
                                 const std::function<void()>& while_alive = {}) {
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::array<int, 2> ends{};
    // Close-on-exec, so that only the child holds the writing end and its report ends in an end of
    // file, whatever it starts.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return "pipe failed";
    }
    const pid_t program = ::fork();
    if (program == 0) {
        ::close(ends[0]);
        const int writing = ends[1];
        body([writing](const std::string& said) {
            (void)!::write(writing, said.data(), said.size());
            ::close(writing);
            for (;;) {
                ::pause();
            }
        });
        // A body that never reported says nothing.
        ::close(writing);
        for (;;) {
            ::pause();
        }
    }
    ::close(ends[1]);
    std::string said;
    std::array<char, 512> buffer{};
    for (ssize_t length = 0; program > 0 && ((length = ::read(ends[0], buffer.data(), buffer.size())) > 0 ||
                                             (length < 0 && errno == EINTR));) {
        said.append(buffer.data(), std::size_t(std::max<ssize_t>(length, 0)));
    }
    ::close(ends[0]);
    if (program < 0) {
        return "fork failed";
    }
    if (while_alive) {
        while_alive();
    }
    ::kill(program, SIGKILL);
    while (::waitpid(program, nullptr, 0) < 0 && errno == EINTR) {
    }
    // What it started and left is reaped as it ends; a service the test started beside it (its own
    // child too) is not waited for.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return said;
}

} // namespace testing_support

#include "testing/private_network.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <net/if.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

// Set in the process run_in_private_network starts: "<report descriptor>/<call>/<test>", the
// test's arguments joined by unit separators. Only the test named there, at its call numbered so,
// runs the body.
constexpr std::string_view child_variable = "QUORVEL_PRIVATE_NETWORK_CHILD";
constexpr char argument_separator = '\x1f';

// What the new process writes first when it cannot get as far as the test.
constexpr char refused_namespace = 'S';
constexpr char loopback_down = 'L';
constexpr char exec_failed = 'X';
constexpr char body_result = 'R';

struct ChildRole {
    int report = -1;
    std::size_t call = 0;
    std::string test;
};

std::string launch_failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::string joined(const TestCommand& test) {
    std::string text;
    for (const auto& argument : test) {
        text += argument;
        text += argument_separator;
    }
    return text;
}

std::optional<ChildRole> child_role() {
    const char* value = std::getenv(child_variable.data());
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::string_view text(value);
    const auto first = text.find('/');
    const auto second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    ChildRole role;
    const auto* const start = text.data();
    if (std::from_chars(start, start + first, role.report).ec != std::errc() ||
        std::from_chars(start + first + 1, start + second, role.call).ec != std::errc()) {
        return std::nullopt;
    }
    role.test = std::string(text.substr(second + 1));
    return role;
}

// Which call of run_in_private_network this is in the test now running, counted from 0. A test
// is told apart from the one before by its command; the new process counts the same way, so that
// it runs the body of the call its parent made.
std::size_t next_call_of(const std::string& test) {
    static std::mutex mutex;
    static std::string last_test;
    static std::size_t calls = 0;
    const std::lock_guard lock(mutex);
    if (test != last_test) {
        last_test = test;
        calls = 0;
    }
    return calls++;
}

void write_all(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const auto n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Runs in the new process at its parent's call: the report, then the end of the process, before
// the test's own checks of the body's result, which are its parent's to make.
[[noreturn]] void run_body(int report, const std::function<std::string()>& body) {
    std::string result;
    try {
        result = body();
    } catch (const std::exception& e) {
        result = std::string("exception: ") + e.what();
    } catch (...) {
        result = "unknown exception";
    }
    write_all(report, std::string(1, body_result) + std::to_string(result.size()) + ":" + result);
    std::fflush(nullptr);
    ::_exit(0);
}

// The body's answer once `report` ("R<size>:<answer>") holds all of it. The parent stops reading
// there rather than at the end of the pipe, which programs the new process started before the
// call hold open too.
std::optional<std::string> complete_answer(const std::string& report) {
    const auto colon = report.find(':');
    if (report.empty() || report[0] != body_result || colon == std::string::npos) {
        return std::nullopt;
    }
    std::size_t size = 0;
    if (std::from_chars(report.data() + 1, report.data() + colon, size).ec != std::errc() ||
        report.size() - colon - 1 < size) {
        return std::nullopt;
    }
    return report.substr(colon + 1, size);
}

std::string own_program() {
    char path[PATH_MAX];
    const auto n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Between the fork and the exec only system calls run: the parent's other threads may have held
// any lock at the fork.
[[noreturn]] void start_in_new_namespace(int report, const char* program, char* const* argv,
                                         char* const* envp, ifreq& loopback) noexcept {
    // Its own process group, so that what it leaves running goes with it; and it goes with the test.
    (void)::setpgid(0, 0);
    (void)::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::unshare(CLONE_NEWNET) != 0) {
        (void)::write(report, &refused_namespace, 1);
        ::_exit(0);
    }
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    bool up = control >= 0 && ::ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
    if (up) {
        loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
        up = ::ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
    }
    if (!up) {
        (void)::write(report, &loopback_down, 1);
        ::_exit(0);
    }
    ::close(control);
    if (::fcntl(report, F_SETFD, 0) == 0) {
        ::execve(program, argv, envp);
    }
    (void)::write(report, &exec_failed, 1);
    ::_exit(127);
}

} // namespace

std::optional<std::string> run_in_private_network(const TestCommand& test,
                                                  const std::function<std::string()>& body,
                                                  std::chrono::seconds limit, ProgramStacks stacks) {
    const std::string test_key = joined(test);
    const std::size_t call = next_call_of(test_key);
    if (const auto role = child_role()) {
        // Another test here would start a process of its own, and that one another: never ending.
        if (role->test != test_key) {
            return "the new process runs another test than the one it was started for";
        }
        if (call == role->call) {
            run_body(role->report, body);
        }
        // The parent went past this call to reach the one it started this process for.
        return std::string();
    }

    const std::string program = own_program();
    if (program.empty()) {
        return launch_failure("readlink(/proc/self/exe)");
    }
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return launch_failure("pipe2");
    }
    std::vector<std::string> arguments{program};
    arguments.insert(arguments.end(), test.begin(), test.end());
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with(std::string(child_variable) + "=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back(std::string(child_variable) + "=" + std::to_string(pipe_ends[1]) + "/" +
                          std::to_string(call) + "/" + test_key);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (auto& text : texts) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    const auto argv = pointers(arguments);
    const auto envp = pointers(environment);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return launch_failure("fork");
    }
    if (child == 0) {
        start_in_new_namespace(pipe_ends[1], program.c_str(), argv.data(), envp.data(), loopback);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char chunk[512];
    bool stuck = false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{pipe_ends[0], POLLIN, 0};
        const int ready = left.count() > 0 ? ::poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0) {
            stuck = true;
            break;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const auto n = ::read(pipe_ends[0], chunk, sizeof chunk);
        if (n > 0) {
            report.append(chunk, static_cast<std::size_t>(n));
            if (complete_answer(report)) {
                break;
            }
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipe_ends[0]);
    // Where a stuck child waits is known only while it still runs.
    const std::string stuck_in = stuck ? stuck_process_report(child, stacks) : std::string();
    if (!stuck) {
        // Ended, not yet reaped, so that its group cannot be another's yet.
        siginfo_t ended{};
        while (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
    }
    // What it left running (programs a test started before its call) ends with it; a stuck one
    // also holds the test's output open, so that the test runner would wait on it after the test.
    (void)::kill(-child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (stuck) {
        return "the child in the private network did not end within " + std::to_string(limit.count()) +
               " s; it was killed. Its processes were at:\n" + stuck_in;
    }
    if (report.empty()) {
        if (WIFSIGNALED(status)) {
            return "the child died of signal " + std::to_string(WTERMSIG(status));
        }
        return "the child ended without a report (exit status " + std::to_string(WEXITSTATUS(status)) +
               "): the test did not make the same call again";
    }
    switch (report[0]) {
    case refused_namespace:
        return std::nullopt;
    case loopback_down:
        return std::string("the loopback interface of the new namespace did not come up");
    case exec_failed:
        return "cannot start " + program + " again";
    default:
        if (auto answer = complete_answer(report)) {
            return answer;
        }
        return "the child's report was cut short: " + report;
    }
}

namespace {
constexpr std::string_view skip_marker = "\x01skip: ";
} // namespace

std::string private_network_skip(const std::string& reason) {
    return std::string(skip_marker) + reason;
}

std::optional<std::string> run_in_private_network_or_skip(const TestCommand& test,
                                                          const std::function<std::string()>& body,
                                                          std::string& skip) {
    auto result = run_in_private_network(test, body);
    if (!result) {
        skip = "network namespaces are not allowed here (needs root or CAP_NET_ADMIN)";
        return std::nullopt;
    }
    if (result->starts_with(skip_marker)) {
        skip = result->substr(skip_marker.size());
        return std::nullopt;
    }
    return result;
}

} // namespace testing_support

#pragma once

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// What carrying datagrams costs the processes on a path: their CPU time, the context switches of
// all their threads, and their system calls while the game sends (counted by perf's system-call
// tracepoint where perf is installed and may trace; otherwise not measured). The processes of a
// path are this one (the capture engine, the local relay server, the library, the destination's
// echo), the relay stand-in it started, and every process of the privileged part serving its
// network namespace: the capture helper's service and each half of each of its connections (the
// server that runs the flow filter's driver, and its supervisor), found by what they are rather
// than by who started them.
namespace capture_bench {

// The command name (as /proc gives it, cut to 15 characters) of the started process that carries a
// path's datagrams.
inline constexpr std::string_view relay_command = "quorvel-relay";

// The command name and parent of a process, from its stat line; false when it is gone.
inline bool process_stat(std::uint32_t pid, std::string& command, long& parent, double& cpu_seconds) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    // The command name may hold spaces and parentheses; the fields follow its last parenthesis.
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return false;
    }
    command = line.substr(open + 1, close - open - 1);
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    // Field 3 is the state, 4 the parent, 14 and 15 the user and system time in clock ticks.
    for (int index = 3; fields >> field; ++index) {
        if (index == 4) {
            parent = std::atol(field.c_str());
        } else if (index == 14) {
            user = std::stoull(field);
        } else if (index == 15) {
            system = std::stoull(field);
            break;
        }
    }
    cpu_seconds = double(user + system) / double(::sysconf(_SC_CLK_TCK));
    return true;
}

// This process's children with one of the command names.
inline std::vector<std::uint32_t> children_named(std::initializer_list<std::string_view> commands) {
    std::vector<std::uint32_t> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        std::uint32_t pid = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc{}) {
            continue;
        }
        std::string command;
        long parent = 0;
        double seconds = 0;
        if (!process_stat(pid, command, parent, seconds) || parent != ::getpid()) {
            continue;
        }
        for (const std::string_view wanted : commands) {
            if (command == wanted) {
                found.push_back(pid);
            }
        }
    }
    return found;
}

// Every process that runs `program` (/proc/PID/exe) in this process's network namespace.
inline std::vector<std::uint32_t> processes_running(const std::filesystem::path& program) {
    std::vector<std::uint32_t> found;
    struct stat own {};
    std::error_code error;
    const auto wanted = std::filesystem::weakly_canonical(program, error);
    if (::stat("/proc/self/ns/net", &own) != 0 || error) {
        return found;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        std::uint32_t pid = 0;
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc{}) {
            continue;
        }
        std::error_code unreadable;
        struct stat network {};
        if (std::filesystem::read_symlink(entry.path() / "exe", unreadable) == wanted &&
            ::stat((entry.path() / "ns" / "net").c_str(), &network) == 0 && network.st_dev == own.st_dev &&
            network.st_ino == own.st_ino) {
            found.push_back(pid);
        }
    }
    return found;
}

// This process, the relay stand-in it started and every process of the capture helper's service
// in its namespace, this one first.
inline std::vector<std::uint32_t> path_processes() {
    std::vector<std::uint32_t> pids{std::uint32_t(::getpid())};
    for (const std::uint32_t pid : children_named({relay_command})) {
        pids.push_back(pid);
    }
    for (const std::uint32_t pid : processes_running(QUORVEL_CAPTURE_HELPER_PROGRAM)) {
        pids.push_back(pid);
    }
    return pids;
}

// The time a thread ran, from the kernel's own per-task clock (the nanoseconds that open its
// schedstat line): tick-sampled user and system times read several microseconds a context switch
// high. 0 when it is gone.
inline double thread_cpu_seconds(const std::filesystem::path& task) {
    std::ifstream schedstat(task / "schedstat");
    unsigned long long nanoseconds = 0;
    return schedstat >> nanoseconds ? double(nanoseconds) / 1e9 : 0;
}

// The same of every live thread of the processes; with `only_named`, of their threads of that
// name alone.
inline double cpu_seconds(const std::vector<std::uint32_t>& pids, std::string_view only_named = {}) {
    double seconds = 0;
    for (const std::uint32_t pid : pids) {
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
            if (!only_named.empty()) {
                std::ifstream comm(task.path() / "comm");
                std::string name;
                if (!std::getline(comm, name) || name != only_named) {
                    continue;
                }
            }
            seconds += thread_cpu_seconds(task.path());
        }
    }
    return seconds;
}

// Voluntary and involuntary context switches of one thread, from its status file.
inline std::uint64_t thread_context_switches(const std::filesystem::path& task) {
    std::uint64_t total = 0;
    std::ifstream status(task / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
            total += std::stoull(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// The same of every live thread of the process.
inline std::uint64_t context_switches(std::uint32_t pid) {
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        total += thread_context_switches(task.path());
    }
    return total;
}

inline std::uint64_t context_switches(const std::vector<std::uint32_t>& pids) {
    std::uint64_t total = 0;
    for (const std::uint32_t pid : pids) {
        total += context_switches(pid);
    }
    return total;
}

// The system calls of the processes (every thread, and the threads and processes they start)
// between start() and stop(), counted by `perf stat` attached to them beforehand with its counting
// off and switched on and off through its control socket: the window is the caller's, not a fixed
// time, and the attaching is not in it. The thread `left_out` (a thread id, 0: none) is not
// counted, nor what it starts: the thread that runs the game, which is not on the path.
class SystemCallCounter {
public:
    explicit SystemCallCounter(const std::vector<std::uint32_t>& pids, std::uint32_t game_thread = 0)
        : left_out(game_thread) {
        char counts_template[] = "/tmp/quorvel-bench-perf-XXXXXX";
        const int counts_file = ::mkstemp(counts_template);
        if (counts_file < 0) {
            why = "no file for perf's counts";
            return;
        }
        ::close(counts_file);
        counts_path = counts_template;
        // Socket pairs rather than pipes: a command to a perf that has ended fails instead of
        // raising SIGPIPE.
        int control[2] = {-1, -1};
        int ack[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0 ||
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ack) != 0) {
            why = "no socket pair for perf";
            return;
        }
        control_write = control[1];
        ack_read = ack[0];
        std::string list;
        for (const std::uint32_t pid : pids) {
            list += (list.empty() ? "" : ",") + std::to_string(pid);
        }
        // perf reads its commands on descriptor 3 and acknowledges them on 4. Counted per thread:
        // what a thread starts counts with it, so the left-out thread's line holds the game's.
        std::vector<std::string> words{
            "perf",   "stat", "--per-thread", "-x,", "-e", "raw_syscalls:sys_enter", "-D", "-1", "--control",
            "fd:3,4", "-o",   counts_path,    "-p",  list};
        std::vector<char*> arguments;
        for (auto& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, control[0], 3);
        posix_spawn_file_actions_adddup2(&actions, ack[1], 4);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t started = -1;
        const int spawned = ::posix_spawnp(&started, "perf", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(control[0]);
        ::close(ack[1]);
        if (spawned != 0) {
            why = "perf is not installed";
            return;
        }
        perf = started;
    }
    SystemCallCounter(const SystemCallCounter&) = delete;
    SystemCallCounter& operator=(const SystemCallCounter&) = delete;
    ~SystemCallCounter() {
        finish();
        for (const int fd : {control_write, ack_read}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        if (!counts_path.empty()) {
            ::unlink(counts_path.c_str());
        }
    }

    // Counting from now on; false when perf cannot count here (failure() says why). A perf that
    // counts the same processes from outside (path_costs_check.sh) is given the milliseconds of
    // QUORVEL_BENCH_ATTACH_GRACE_MS to attach first: on a loaded machine it takes longer than the
    // path takes to start sending.
    bool start() {
        if (const char* grace = std::getenv("QUORVEL_BENCH_ATTACH_GRACE_MS"); grace != nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::strtoul(grace, nullptr, 10)));
        }
        return command("enable\n");
    }

    // The calls counted since start(); -1 when they were not counted. Ends perf.
    double stop() {
        if (!command("disable\n")) {
            return -1;
        }
        finish();
        // "COMMAND-THREAD,COUNT,,raw_syscalls:sys_enter,..." for each thread.
        std::ifstream counts(counts_path);
        double total = 0;
        bool counted = false;
        for (std::string line; std::getline(counts, line);) {
            const auto first = line.find(',');
            const auto dash = line.rfind('-', first);
            if (first == std::string::npos || dash == std::string::npos ||
                line.find(",raw_syscalls:sys_enter", first) == std::string::npos) {
                continue;
            }
            char* end = nullptr;
            const double count = std::strtod(line.c_str() + first + 1, &end);
            if (end == line.c_str() + first + 1) {
                continue;
            }
            counted = true;
            if (std::strtoul(line.c_str() + dash + 1, nullptr, 10) != left_out) {
                total += count;
            }
        }
        if (!counted) {
            why = "perf counted no system call";
            return -1;
        }
        return total;
    }

    [[nodiscard]] const std::string& failure() const { return why; }

private:
    // Sends one control command and waits for perf's acknowledgement.
    bool command(std::string_view text) {
        if (perf < 0) {
            return false;
        }
        if (::send(control_write, text.data(), text.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(text.size())) {
            why = "perf ended (it may not trace here: run as root, or lower kernel.perf_event_paranoid)";
            return false;
        }
        std::string answer;
        while (answer.find('\n') == std::string::npos) {
            pollfd ready{ack_read, POLLIN, 0};
            char chunk[16];
            const ssize_t got =
                ::poll(&ready, 1, answer_limit_ms) == 1 ? ::read(ack_read, chunk, sizeof chunk) : -1;
            if (got <= 0) {
                why = "perf did not attach (it may not trace here: run as root, or lower "
                      "kernel.perf_event_paranoid)";
                return false;
            }
            answer.append(chunk, std::size_t(got));
        }
        return true;
    }

    // Ends perf, which writes its counts when interrupted.
    void finish() {
        if (perf < 0) {
            return;
        }
        ::kill(perf, SIGINT);
        int status = 0;
        while (::waitpid(perf, &status, 0) < 0 && errno == EINTR) {
        }
        perf = -1;
    }

    // Attaching to a few dozen threads takes milliseconds; a loaded machine may take seconds.
    static constexpr int answer_limit_ms = 20'000;
    const std::uint32_t left_out;
    pid_t perf = -1;
    int control_write = -1;
    int ack_read = -1;
    std::string counts_path;
    std::string why;
};

// Packets a netfilter user-space queue of this namespace dropped, for a full queue or socket.
inline std::uint64_t netfilter_queue_drops() {
    std::ifstream queues("/proc/net/netfilter/nfnetlink_queue");
    std::uint64_t drops = 0;
    for (std::string line; std::getline(queues, line);) {
        std::istringstream fields(line);
        std::vector<std::uint64_t> values;
        for (std::uint64_t value = 0; fields >> value;) {
            values.push_back(value);
        }
        // queue, peer, waiting, copy mode, copy range, queue dropped, user dropped, ...
        if (values.size() >= 7) {
            drops += values[5] + values[6];
        }
    }
    return drops;
}

} // namespace capture_bench

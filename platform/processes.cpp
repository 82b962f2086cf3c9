#include "platform/processes.h"

#include "platform/file_io.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<std::uint32_t> parse_pid(std::string_view text) {
    std::uint32_t pid = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return pid;
}

// "/proc/PID/stat" is "pid (comm) state ppid ...": comm may hold blanks and parentheses, so the
// fields after it start at the last closing parenthesis.
bool parse_stat(std::string_view stat, std::string& comm, std::uint32_t& parent) {
    const auto open = stat.find('(');
    const auto close = stat.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return false;
    }
    comm.assign(stat.substr(open + 1, close - open - 1));
    std::string_view rest = stat.substr(close + 1);
    // " S 1234 ..."
    if (rest.size() < 4 || rest[0] != ' ' || rest[2] != ' ') {
        return false;
    }
    rest.remove_prefix(3);
    const auto end = rest.find(' ');
    const auto ppid = parse_pid(rest.substr(0, end));
    if (!ppid) {
        return false;
    }
    parent = *ppid;
    return true;
}

template <typename Each>
int for_each_thread(std::uint32_t pid, Each&& each) noexcept {
    try {
        std::error_code ec;
        std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", ec);
        if (ec) {
            return ec.value() == ENOENT ? ESRCH : ec.value();
        }
        for (const auto& entry : tasks) {
            if (const auto tid = parse_pid(entry.path().filename().native())) {
                if (const int error = each(*tid); error != 0 && error != ESRCH) {
                    return error;
                }
            }
        }
        return 0;
    } catch (const std::exception&) {
        return ENOMEM;
    }
}

} // namespace

ProcessTable::ProcessTable(std::filesystem::path proc_root) : root(std::move(proc_root)) {
}

std::optional<std::vector<ProcessInfo>> ProcessTable::list(int* error) const {
    std::error_code ec;
    std::filesystem::directory_iterator entries(root, ec);
    if (ec) {
        if (error != nullptr) {
            *error = ec.value();
        }
        return std::nullopt;
    }
    std::vector<ProcessInfo> processes;
    for (const auto& entry : entries) {
        if (const auto pid = parse_pid(entry.path().filename().native())) {
            // A process that ends while the table is read is simply not listed.
            if (auto process = find(*pid)) {
                processes.push_back(std::move(*process));
            }
        }
    }
    return processes;
}

std::optional<std::vector<std::uint32_t>> ProcessTable::ids(int* error) const {
    std::error_code ec;
    std::filesystem::directory_iterator entries(root, ec);
    if (ec) {
        if (error != nullptr) {
            *error = ec.value();
        }
        return std::nullopt;
    }
    std::vector<std::uint32_t> pids;
    for (const auto& entry : entries) {
        if (const auto pid = parse_pid(entry.path().filename().native())) {
            pids.push_back(*pid);
        }
    }
    return pids;
}

std::optional<ProcessInfo> ProcessTable::find(std::uint32_t pid) const {
    std::string stat;
    if (read_whole_file(root / std::to_string(pid) / "stat", stat) != 0) {
        return std::nullopt;
    }
    ProcessInfo info;
    std::string comm;
    if (!parse_stat(stat, comm, info.parent_pid)) {
        return std::nullopt;
    }
    info.pid = pid;
    info.name = executable_name(executable_path(pid), comm);
    return info;
}

std::optional<std::uint32_t> ProcessTable::owner(std::uint32_t pid) const {
    std::string status;
    if (read_whole_file(root / std::to_string(pid) / "status", status) != 0) {
        return std::nullopt;
    }
    // "Uid:" then the real, effective, saved and file-system user ids.
    const auto line = status.find("\nUid:");
    if (line == std::string::npos) {
        return std::nullopt;
    }
    std::size_t at = status.find_first_not_of(" \t", line + 5);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::uint32_t id = 0;
    const auto [stop, error] = std::from_chars(status.data() + at, status.data() + status.size(), id);
    if (error != std::errc{} || stop == status.data() + at) {
        return std::nullopt;
    }
    return id;
}

std::string ProcessTable::executable_path(std::uint32_t pid, std::error_code* error) const {
    std::error_code ec;
    std::string path = std::filesystem::read_symlink(root / std::to_string(pid) / "exe", ec).native();
    if (error != nullptr) {
        *error = ec;
    }
    if (ec) {
        return {};
    }
    // The kernel marks an executable replaced or removed since the start.
    constexpr std::string_view deleted{" (deleted)"};
    if (path.size() > deleted.size() && path.ends_with(deleted)) {
        path.resize(path.size() - deleted.size());
    }
    return path;
}

std::string ProcessTable::program_image_name(std::uint32_t pid) const {
    std::string command_line;
    if (read_whole_file(root / std::to_string(pid) / "cmdline", command_line) == 0) {
        const std::string_view first(command_line.c_str());
        // "C:\Games\Game.exe", as Wine starts a program of a mapped drive.
        const bool windows_path = first.size() > 3 &&
                                  std::isalpha(static_cast<unsigned char>(first[0])) != 0 &&
                                  first[1] == ':' && first[2] == '\\';
        if (windows_path) {
            return std::string(first.substr(first.rfind('\\') + 1));
        }
    }
    const std::string path = executable_path(pid);
    return path.empty() ? std::string() : executable_name(path, {});
}

std::string executable_name(const std::string& executable_path, const std::string& kernel_name) {
    if (executable_path.empty()) {
        return kernel_name;
    }
    const auto slash = executable_path.rfind('/');
    return slash == std::string::npos ? executable_path : executable_path.substr(slash + 1);
}

std::uint32_t current_process_id() noexcept {
    return static_cast<std::uint32_t>(::getpid());
}

bool process_has_ended(long pid) noexcept {
    return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

int process_nice(std::uint32_t pid, int& nice) noexcept {
    errno = 0;
    const int value = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
    if (value == -1 && errno != 0) {
        return errno;
    }
    nice = value;
    return 0;
}

int set_process_nice(std::uint32_t pid, int nice) noexcept {
    // A nice value belongs to one thread here; a process's priority is that of all its threads.
    return for_each_thread(pid, [nice](std::uint32_t tid) {
        return ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0 ? 0 : errno;
    });
}

int for_each_process_thread(std::uint32_t pid, const std::function<int(std::uint32_t tid)>& each) noexcept {
    return for_each_thread(pid, each);
}

int open_process_descriptor(std::uint32_t pid) noexcept {
    if (pid == 0 || pid > static_cast<std::uint32_t>(INT_MAX)) {
        errno = ESRCH;
        return -1;
    }
    // Through the system call: this C library's declaration lacks C linkage for C++ callers.
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U));
}

} // namespace platform

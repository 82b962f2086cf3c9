#include "platform/process_scheduling.h"

#include "platform/file_io.h"
#include "platform/processes.h"

#include <cerrno>
#include <climits>
#include <sched.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool valid_pid(std::uint32_t pid) noexcept {
    return pid != 0 && pid <= static_cast<std::uint32_t>(INT_MAX);
}

int set_policy(std::uint32_t tid, int policy) noexcept {
    // Only the real-time policies have a priority of their own.
    const sched_param parameters{};
    return ::sched_setscheduler(static_cast<pid_t>(tid), policy, &parameters) == 0 ? 0 : errno;
}

int set_nice(std::uint32_t tid, int nice) noexcept {
    return ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0 ? 0 : errno;
}

} // namespace

ProcessScheduling idle_scheduling() noexcept {
    return {19, SCHED_IDLE};
}

int process_scheduling(std::uint32_t pid, ProcessScheduling& scheduling) noexcept {
    if (!valid_pid(pid)) {
        return ESRCH;
    }
    const int policy = ::sched_getscheduler(static_cast<pid_t>(pid));
    if (policy < 0) {
        return errno;
    }
    int nice = 0;
    if (const int error = process_nice(pid, nice); error != 0) {
        return error;
    }
    scheduling = {nice, policy & ~SCHED_RESET_ON_FORK};
    return 0;
}

int set_process_scheduling(std::uint32_t pid, const ProcessScheduling& scheduling) noexcept {
    if (!valid_pid(pid)) {
        return ESRCH;
    }
    return for_each_process_thread(pid, [&scheduling](std::uint32_t tid) {
        // Leaving the idle policy is allowed at a nice value the caller may hold, so the policy
        // changes before a nice value goes down and after it goes up.
        int current = 0;
        errno = 0;
        current = ::getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
        if (current == -1 && errno != 0) {
            return errno;
        }
        if (scheduling.nice < current) {
            const int error = set_policy(tid, scheduling.policy);
            return error != 0 ? error : set_nice(tid, scheduling.nice);
        }
        const int error = set_nice(tid, scheduling.nice);
        return error != 0 ? error : set_policy(tid, scheduling.policy);
    });
}

std::string process_kernel_name(std::uint32_t pid) {
    std::string name;
    if (!valid_pid(pid) || read_whole_file("/proc/" + std::to_string(pid) + "/comm", name) != 0) {
        return {};
    }
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return name;
}

std::optional<std::uint64_t> process_start_time(std::uint32_t pid) {
    std::string stat;
    if (!valid_pid(pid) || read_whole_file("/proc/" + std::to_string(pid) + "/stat", stat) != 0) {
        return std::nullopt;
    }
    // The name may hold blanks and parentheses: the fields count from the last ')', which is
    // followed by the third field; the start time is the 22nd.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field) {
        if (!(fields >> skipped)) {
            return std::nullopt;
        }
    }
    std::uint64_t start = 0;
    if (!(fields >> start)) {
        return std::nullopt;
    }
    return start;
}

} // namespace platform

#include "helper/inherited_process_state.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <sched.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

void reset_inherited_signals() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        // SIGKILL, SIGSTOP and the C library's own refuse a change, and need none.
        (void)::sigaction(signal, &standard, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    (void)::sigprocmask(SIG_SETMASK, &none, nullptr);
}

namespace {

struct Need {
    int resource;
    const char* name;
    // The least soft limit the helper runs with; RLIM_INFINITY for no limit at all.
    rlim_t least;
};

std::string describe(rlim_t limit) {
    return limit == RLIM_INFINITY ? std::string(QUORVEL_TRANSLATABLE("platform", "unlimited"))
                                  : std::to_string(limit);
}

} // namespace

std::string lift_inherited_limits() {
    constexpr rlim_t mebibyte = rlim_t(1) << 20;
    const std::array needs{
        Need{RLIMIT_FSIZE, QUORVEL_TRANSLATABLE("platform", "file size"), RLIM_INFINITY},
        Need{RLIMIT_AS, QUORVEL_TRANSLATABLE("platform", "address space"), rlim_t(1) << 30},
        Need{RLIMIT_DATA, QUORVEL_TRANSLATABLE("platform", "data size"), rlim_t(1) << 30},
        Need{RLIMIT_STACK, QUORVEL_TRANSLATABLE("platform", "stack size"), 8 * mebibyte},
        Need{RLIMIT_NOFILE, QUORVEL_TRANSLATABLE("platform", "open files"), 1024},
        // Counted over every process of the helper's own identity, whichever user started it.
        Need{RLIMIT_NPROC, QUORVEL_TRANSLATABLE("platform", "processes"), 1024},
        Need{RLIMIT_CPU, QUORVEL_TRANSLATABLE("platform", "processor time"), RLIM_INFINITY},
    };
    for (const auto& need : needs) {
        rlimit limit{};
        if (::getrlimit(need.resource, &limit) != 0) {
            return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot read its %1 limit: %2"),
                          {need.name, platform::system_error_words(errno)});
        }
        const auto meets = [&need](rlim_t value) {
            return value == RLIM_INFINITY || (need.least != RLIM_INFINITY && value >= need.least);
        };
        if (meets(limit.rlim_cur)) {
            continue;
        }
        if (!meets(limit.rlim_max)) {
            return filled(
                QUORVEL_TRANSLATABLE("platform",
                                     "the capture helper was started with a %1 limit of %2, below the %3 it "
                                     "needs to record and undo its changes: start Quorvel without "
                                     "that limit"),
                {need.name, describe(limit.rlim_max), describe(need.least)});
        }
        limit.rlim_cur = need.least == RLIM_INFINITY ? limit.rlim_max : need.least;
        if (::setrlimit(need.resource, &limit) != 0) {
            return filled(
                QUORVEL_TRANSLATABLE("platform", "the capture helper cannot raise its %1 limit: %2"),
                {need.name, platform::system_error_words(errno)});
        }
    }
    return {};
}

std::string reset_inherited_timing() {
    // Explicitly: 0 would restore the default the process inherited along with the rest.
    constexpr unsigned long kernel_default_slack_ns = 50'000;
    if (::prctl(PR_SET_TIMERSLACK, kernel_default_slack_ns, 0, 0, 0) != 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot set its timer slack: %1"),
                      {platform::system_error_words(errno)});
    }
    if (::sched_getscheduler(0) == SCHED_IDLE) {
        const sched_param normal{};
        if (::sched_setscheduler(0, SCHED_OTHER, &normal) != 0) {
            return QUORVEL_TRANSLATABLE(
                "platform", "the capture helper was started under the idle scheduling policy, which "
                            "would hold back the checks it makes on time, and cannot leave it: "
                            "start Quorvel without it");
        }
    }
    return {};
}

namespace {

// A user namespace whose maker denied setgroups (as one made by a user without privilege must be)
// fixes its members' supplementary groups for good: they are what its maker has, so nothing
// started inside it gains anything by keeping them, and nothing inside it can drop them.
bool groups_fixed_by_user_namespace() {
    std::array<char, 16> said{};
    FILE* const file = std::fopen("/proc/self/setgroups", "re");
    if (file == nullptr) {
        return false;
    }
    const std::size_t read = std::fread(said.data(), 1, said.size() - 1, file);
    std::fclose(file);
    return std::string_view(said.data(), read).starts_with("deny");
}

} // namespace

std::string reset_inherited_standing() {
    if (::geteuid() == 0 && ::setgroups(0, nullptr) != 0) {
        const int refused = errno;
        if (refused != EPERM || !groups_fixed_by_user_namespace()) {
            return filled(
                QUORVEL_TRANSLATABLE("platform",
                                     "the capture helper cannot drop the groups it was started with: %1"),
                {platform::system_error_words(refused)});
        }
    }
    if (::setpriority(PRIO_PROCESS, 0, 0) != 0) {
        return QUORVEL_TRANSLATABLE(
            "platform", "the capture helper was started at a nice value it cannot leave: start it at "
                        "nice 0");
    }
    const sched_param normal{};
    if (::sched_getscheduler(0) != SCHED_OTHER && ::sched_setscheduler(0, SCHED_OTHER, &normal) != 0) {
        return QUORVEL_TRANSLATABLE(
            "platform", "the capture helper was started under a scheduling policy it cannot leave: "
                        "start it under the normal one");
    }
    // Class "none": the I/O priority follows the nice value, as a process nobody changed has.
    constexpr int ioprio_who_process = 1;
    if (::syscall(SYS_ioprio_set, ioprio_who_process, 0, 0) != 0) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot reset its I/O priority: %1"),
            {platform::system_error_words(errno)});
    }
    return {};
}

} // namespace platform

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
    // The limit itself, with its article, as a refusal names it.
    const char* limit;
    // The least soft limit the helper runs with; RLIM_INFINITY for no limit at all.
    rlim_t least;
};

std::string describe(rlim_t limit) {
    return limit == RLIM_INFINITY ? std::string(QUORVEL_TRANSLATABLE("platform", "unlimited"))
                                  : std::to_string(limit);
}

std::array<Need, 7> needs() {
    constexpr rlim_t mebibyte = rlim_t(1) << 20;
    return {
        Need{RLIMIT_FSIZE, QUORVEL_TRANSLATABLE("platform", "file size"),
             QUORVEL_TRANSLATABLE("platform", "a file size limit"), RLIM_INFINITY},
        Need{RLIMIT_AS, QUORVEL_TRANSLATABLE("platform", "address space"),
             QUORVEL_TRANSLATABLE("platform", "an address space limit"), rlim_t(1) << 30},
        Need{RLIMIT_DATA, QUORVEL_TRANSLATABLE("platform", "data size"),
             QUORVEL_TRANSLATABLE("platform", "a data size limit"), rlim_t(1) << 30},
        Need{RLIMIT_STACK, QUORVEL_TRANSLATABLE("platform", "stack size"),
             QUORVEL_TRANSLATABLE("platform", "a stack size limit"), 8 * mebibyte},
        Need{RLIMIT_NOFILE, QUORVEL_TRANSLATABLE("platform", "open files"),
             QUORVEL_TRANSLATABLE("platform", "an open files limit"), 1024},
        // Counted over every process of the helper's own identity, whichever user started it.
        Need{RLIMIT_NPROC, QUORVEL_TRANSLATABLE("platform", "processes"),
             QUORVEL_TRANSLATABLE("platform", "a processes limit"), 1024},
        Need{RLIMIT_CPU, QUORVEL_TRANSLATABLE("platform", "processor time"),
             QUORVEL_TRANSLATABLE("platform", "a processor time limit"), RLIM_INFINITY},
    };
}

bool meets(const Need& need, rlim_t value) {
    return value == RLIM_INFINITY || (need.least != RLIM_INFINITY && value >= need.least);
}

} // namespace

std::string check_unit_limits() {
    for (const auto& need : needs()) {
        rlimit limit{};
        if (::getrlimit(need.resource, &limit) != 0) {
            return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot read its %1 limit: %2"),
                          {need.name, platform::system_error_words(errno)});
        }
        if (!meets(need, limit.rlim_cur)) {
            return filled(
                QUORVEL_TRANSLATABLE("platform",
                                     "the capture helper's systemd unit gives it %1 of %2, below the %3 it "
                                     "needs to record and undo its changes: raise it in the unit"),
                {need.limit, describe(limit.rlim_cur), describe(need.least)});
        }
    }
    return {};
}

std::string lift_inherited_limits() {
    for (const auto& need : needs()) {
        rlimit limit{};
        if (::getrlimit(need.resource, &limit) != 0) {
            return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot read its %1 limit: %2"),
                          {need.name, platform::system_error_words(errno)});
        }
        if (meets(need, limit.rlim_cur)) {
            continue;
        }
        if (!meets(need, limit.rlim_max)) {
            return filled(
                QUORVEL_TRANSLATABLE("platform",
                                     "the capture helper was started with %1 of %2, below the %3 it needs "
                                     "to record and undo its changes: start the capture helper without "
                                     "that limit"),
                {need.limit, describe(limit.rlim_max), describe(need.least)});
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

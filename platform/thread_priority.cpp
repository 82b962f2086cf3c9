/*
 * Maps priority levels to nice values and sets them per thread with setpriority. One function acts
 * on the calling thread, the other walks the process's task directory and skips the caller. Both
 * are noexcept and report failure by their result and an optional text.
 */
#include "platform/thread_priority.h"

#include "platform/system_error_words.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// A lower nice value means more processor time, from 19 down to -20. time_critical leaves the
// switch and gets -20.
int nice_value(ThreadPriority priority) noexcept {
    switch (priority) {
    case ThreadPriority::lowest:
        return 19;
    case ThreadPriority::below_normal:
        return 5;
    case ThreadPriority::normal:
        return 0;
    case ThreadPriority::above_normal:
        return -5;
    case ThreadPriority::highest:
        return -10;
    case ThreadPriority::time_critical:
        break;
    }
    return -20;
}

// Building the text may throw, which would end the program in these noexcept callers; the
// exception is dropped and the result alone tells of the failure.
void set_error(std::string* error, int number) noexcept {
    if (error != nullptr) {
        try {
            *error = platform::system_error_words(number);
        } catch (...) {
        }
    }
}

} // namespace

bool set_current_thread_priority(ThreadPriority priority, std::string* error) noexcept {
    // On Linux a nice value set for a thread ID applies to that thread alone.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    if (::setpriority(PRIO_PROCESS, tid, nice_value(priority)) == 0) {
        return true;
    }
    set_error(error, errno);
    return false;
}

bool set_other_threads_priority(ThreadPriority priority, std::string* error) noexcept {
    DIR* const tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) {
        set_error(error, errno);
        return false;
    }
    const auto own = static_cast<long>(::syscall(SYS_gettid));
    bool all = true;
    while (const dirent* entry = ::readdir(tasks)) {
        char* end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which hold no number, and the calling thread.
        if (end == entry->d_name || *end != '\0' || tid <= 0 || tid == own) {
            continue;
        }
        if (::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice_value(priority)) != 0 &&
            errno != ESRCH) {
            // The walk goes on after a failure, so the remaining threads are still set and `error`
            // holds the last reason.
            set_error(error, errno);
            all = false;
        }
    }
    ::closedir(tasks);
    return all;
}

} // namespace platform

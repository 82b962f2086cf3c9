#include "platform/thread_priority.h"

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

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

} // namespace

bool set_current_thread_priority(ThreadPriority priority, std::string* error) noexcept {
    // On Linux a nice value set for a thread ID applies to that thread alone.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    if (::setpriority(PRIO_PROCESS, tid, nice_value(priority)) == 0) {
        return true;
    }
    if (error != nullptr) {
        try {
            *error = std::strerror(errno);
        } catch (...) {
        }
    }
    return false;
}

} // namespace platform

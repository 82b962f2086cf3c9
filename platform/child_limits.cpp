#include "platform/child_limits.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform {

namespace {

void set_limit(int resource, rlim_t value) noexcept {
    const rlimit limit{value, value};
    (void)::setrlimit(resource, &limit);
}

} // namespace

void limit_child_process(std::size_t data_bytes, unsigned cpu_seconds) noexcept {
    set_limit(RLIMIT_DATA, data_bytes);
    set_limit(RLIMIT_CPU, cpu_seconds);
    set_limit(RLIMIT_CORE, 0);
    (void)::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace platform

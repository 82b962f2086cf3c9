#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

// Gives up every effective capability of the calling thread (for a forked child of a test that
// checks what an unprivileged program is refused).
inline void drop_effective_capabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, data);
    for (auto& part : data) {
        part.effective = 0;
    }
    ::syscall(SYS_capset, &header, data);
}

} // namespace testing_support

namespace testing_support {

// Drops one capability (CAP_NET_ADMIN, ...) from the calling thread's effective set.
inline bool drop_effective_capability(unsigned capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    data[capability / 32].effective &= ~(1U << (capability % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace testing_support

#include "helper/service_identity.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr unsigned kept[] = {CAP_NET_ADMIN, CAP_NET_RAW};

bool is_kept(unsigned capability) {
    for (const unsigned each : kept) {
        if (each == capability) {
            return true;
        }
    }
    return false;
}

std::string failed(const std::string& what) {
    return "the capture helper cannot " + what + ": " + std::strerror(errno);
}

// The capabilities the kernel knows: the bounding set answers EINVAL past the last one.
unsigned last_capability() {
    unsigned last = CAP_LAST_CAP;
    while (::prctl(PR_CAPBSET_READ, last + 1, 0, 0, 0) >= 0) {
        ++last;
    }
    return last;
}

} // namespace

bool takes_service_identity(const std::filesystem::path& installed_helper) {
    std::error_code error;
    return ::geteuid() == 0 && std::filesystem::read_symlink("/proc/self/exe", error) == installed_helper &&
           !error;
}

std::string take_service_identity(const std::string& user_name) {
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    const int looked = ::getpwnam_r(user_name.c_str(), &entry, buffer.data(), buffer.size(), &found);
    if (looked != 0 || found == nullptr) {
        return std::string("there is no system user ") + user_name +
               " for the installed capture helper to run as (reinstalling the package makes it)";
    }
    const uid_t user = found->pw_uid;
    const gid_t group = found->pw_gid;
    if (user == 0) {
        return std::string("the system user ") + user_name +
               " is the superuser: the capture helper runs as no superuser";
    }
    // Nothing it execs gains a right: a set-user-id tool or file capability stays without effect.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return failed("refuse itself new rights");
    }
    // Dropped while it may still drop them (CAP_SETPCAP goes with root).
    for (unsigned capability = 0, last = last_capability(); capability <= last; ++capability) {
        if (!is_kept(capability) && ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            return failed("narrow its bounding set");
        }
    }
    if (::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0) {
        return failed("keep its capabilities as it changes user");
    }
    if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0) {
        return failed(std::string("take the group of ") + user_name);
    }
    if (::setresuid(user, user, user) != 0) {
        return failed(std::string("become ") + user_name);
    }
    (void)::prctl(PR_SET_KEEPCAPS, 0, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    for (const unsigned capability : kept) {
        const std::uint32_t bit = 1U << (capability % 32);
        data[capability / 32].permitted |= bit;
        data[capability / 32].effective |= bit;
        data[capability / 32].inheritable |= bit;
    }
    if (::syscall(SYS_capset, &header, data) != 0) {
        return failed("keep CAP_NET_ADMIN and CAP_NET_RAW alone");
    }
    // As the unit's ambient set: the tools it runs get them (main narrows them to what those need).
    for (const unsigned capability : kept) {
        if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, capability, 0, 0) != 0) {
            return failed("pass its capabilities on to the tools it runs");
        }
    }
    if (::getuid() != user || ::geteuid() != user || ::getgid() != group || ::getegid() != group) {
        return std::string("the capture helper did not become ") + user_name;
    }
    return {};
}

} // namespace platform

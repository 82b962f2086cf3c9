#include "helper/service_identity.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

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

// `what` names the system's reason as %1, and the user as %2 where it names one.
std::string failed(const char* what, const std::string& user_name = {}) {
    return filled(what, {platform::system_error_words(errno), user_name});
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
    return take_service_shape(user_name);
}

std::string take_service_shape(const std::optional<std::string>& user_name) {
    uid_t user = 0;
    gid_t group = 0;
    if (user_name) {
        passwd entry{};
        passwd* found = nullptr;
        std::string buffer(16384, '\0');
        const int looked = ::getpwnam_r(user_name->c_str(), &entry, buffer.data(), buffer.size(), &found);
        if (looked != 0 || found == nullptr) {
            return filled(QUORVEL_TRANSLATABLE("platform",
                                               "there is no system user %1 for the installed capture helper "
                                               "to run as (reinstalling the package makes it)"),
                          {*user_name});
        }
        user = found->pw_uid;
        group = found->pw_gid;
        if (user == 0) {
            return filled(QUORVEL_TRANSLATABLE("platform", "the system user %1 is the superuser: the "
                                                           "capture helper runs as no superuser"),
                          {*user_name});
        }
    }
    const std::string name = user_name.value_or(std::string());
    // Nothing it execs gains a right: a set-user-id tool or file capability stays without effect,
    // and root's tools get no more than it holds.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return failed(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot refuse itself new rights: %1"));
    }
    // Dropped while it may still drop them (CAP_SETPCAP goes with the rest). A starter that
    // narrowed the set already left nothing to drop, and gave no CAP_SETPCAP to drop it with.
    for (unsigned capability = 0, last = last_capability(); capability <= last; ++capability) {
        if (!is_kept(capability) && ::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) == 1 &&
            ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            return failed(
                QUORVEL_TRANSLATABLE("platform", "the capture helper cannot narrow its bounding set: %1"));
        }
    }
    if (user_name) {
        if (::prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0) {
            return failed(QUORVEL_TRANSLATABLE(
                "platform", "the capture helper cannot keep its capabilities as it changes user: %1"));
        }
        if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0) {
            return failed(
                QUORVEL_TRANSLATABLE("platform", "the capture helper cannot take the group of %2: %1"), name);
        }
        if (::setresuid(user, user, user) != 0) {
            return failed(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot become %2: %1"), name);
        }
        (void)::prctl(PR_SET_KEEPCAPS, 0, 0, 0, 0);
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, held) != 0) {
        return failed(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot read its capabilities: %1"));
    }
    // Of the two, what its starter gave it: a service started without them says so to its callers.
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    for (const unsigned capability : kept) {
        const std::uint32_t bit = 1U << (capability % 32);
        if ((held[capability / 32].permitted & bit) != 0) {
            data[capability / 32].permitted |= bit;
            data[capability / 32].effective |= bit;
            data[capability / 32].inheritable |= bit;
        }
    }
    // Its unit gives it the shape already, and refuses capset (~@privileged): nothing to set then.
    const auto same = [&](const __user_cap_data_struct& a, const __user_cap_data_struct& b) {
        return a.permitted == b.permitted && a.effective == b.effective && a.inheritable == b.inheritable;
    };
    header = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (!(same(held[0], data[0]) && same(held[1], data[1])) && ::syscall(SYS_capset, &header, data) != 0) {
        return failed(QUORVEL_TRANSLATABLE(
            "platform", "the capture helper cannot keep CAP_NET_ADMIN and CAP_NET_RAW alone: %1"));
    }
    // A user other than root passes them on to the tools it runs as the unit's ambient set does
    // (main narrows them to what those need); root's tools get them without.
    (void)::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    if (::geteuid() != 0) {
        for (const unsigned capability : kept) {
            if ((data[capability / 32].permitted & (1U << (capability % 32))) != 0 &&
                ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, capability, 0, 0) != 0) {
                return failed(QUORVEL_TRANSLATABLE(
                    "platform",
                    "the capture helper cannot pass its capabilities on to the tools it runs: %1"));
            }
        }
    }
    if (user_name &&
        (::getuid() != user || ::geteuid() != user || ::getgid() != group || ::getegid() != group)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper did not become %1"), {name});
    }
    return {};
}

} // namespace platform

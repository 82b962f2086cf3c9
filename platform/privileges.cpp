#include "platform/privileges.h"

#include <array>
#include <cerrno>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

struct PrivilegeCapability {
    std::string_view privilege;
    int capability;
    std::string_view capability_name;
};

// The rights the program asks for, each with the capability that grants the same power here.
constexpr std::array<PrivilegeCapability, 9> privilege_capabilities{{
    {"SeShutdownPrivilege", CAP_SYS_BOOT, "CAP_SYS_BOOT"},
    {"SeIncreaseBasePriorityPrivilege", CAP_SYS_NICE, "CAP_SYS_NICE"},
    {"SeDebugPrivilege", CAP_SYS_PTRACE, "CAP_SYS_PTRACE"},
    {"SeProfileSingleProcessPrivilege", CAP_SYS_ADMIN, "CAP_SYS_ADMIN"},
    {"SeIncreaseQuotaPrivilege", CAP_SYS_RESOURCE, "CAP_SYS_RESOURCE"},
    {"SeLockMemoryPrivilege", CAP_IPC_LOCK, "CAP_IPC_LOCK"},
    {"SeSystemtimePrivilege", CAP_SYS_TIME, "CAP_SYS_TIME"},
    {"SeBackupPrivilege", CAP_DAC_READ_SEARCH, "CAP_DAC_READ_SEARCH"},
    {"SeRestorePrivilege", CAP_DAC_OVERRIDE, "CAP_DAC_OVERRIDE"},
}};

const PrivilegeCapability* find_privilege(std::string_view privilege) noexcept {
    for (const auto& entry : privilege_capabilities) {
        if (entry.privilege == privilege) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int> capability_for_privilege(std::string_view privilege) noexcept {
    const auto* found = find_privilege(privilege);
    return found != nullptr ? std::optional<int>(found->capability) : std::nullopt;
}

std::string_view capability_name_for_privilege(std::string_view privilege) noexcept {
    const auto* found = find_privilege(privilege);
    return found != nullptr ? found->capability_name : std::string_view();
}

bool holds_capability(int capability) noexcept {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (capability < 0 || capability >= 32 * _LINUX_CAPABILITY_U32S_3 ||
        ::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    return (data[capability / 32].effective & (1U << (capability % 32))) != 0;
}

PrivilegeChange set_privilege(std::string_view privilege, bool enable) noexcept {
    const auto capability = capability_for_privilege(privilege);
    if (!capability) {
        return PrivilegeChange::unknown;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return PrivilegeChange::failed;
    }
    const auto word = static_cast<unsigned>(*capability) / 32;
    const auto bit = 1U << (static_cast<unsigned>(*capability) % 32);
    if (enable && (data[word].permitted & bit) == 0) {
        return PrivilegeChange::not_available;
    }
    if (enable) {
        data[word].effective |= bit;
    } else {
        data[word].effective &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0 ? PrivilegeChange::done : PrivilegeChange::failed;
}

} // namespace platform

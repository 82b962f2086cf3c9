#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The program names privileges as the rights it asks for ("SeShutdownPrivilege"); this platform
// grants them as capabilities. This is the capability that stands for a privilege, nothing for a
// privilege that has none.
[[nodiscard]] std::optional<int> capability_for_privilege(std::string_view privilege) noexcept;
// The name the system gives that capability ("CAP_SYS_RESOURCE"), for the user; empty for a
// privilege that has none.
[[nodiscard]] std::string_view capability_name_for_privilege(std::string_view privilege) noexcept;

enum class PrivilegeChange {
    done,
    unknown,       // no capability stands for the privilege
    not_available, // the capability is not among those the thread may raise
    failed,        // the system refused; errno says why
};

// Raises the privilege's capability into the calling thread's effective set, or drops it.
// Capabilities belong to a thread here, so raise it on the thread that needs it.
[[nodiscard]] PrivilegeChange set_privilege(std::string_view privilege, bool enable) noexcept;

// Whether the capability (CAP_NET_ADMIN, ...) is in the calling thread's effective set.
[[nodiscard]] bool holds_capability(int capability) noexcept;

} // namespace platform

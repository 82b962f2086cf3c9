#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The installed capture helper runs as a system user of its own. systemd's unit starts it so; root
// starting it by hand where no systemd runs gets the same process from this, so that the records
// of either start are one user's and either undoes what the other left.
namespace platform {

// The system user the installed capture helper runs as.
inline constexpr const char* capture_helper_service_user = "quorvel-helper";

// Whether this process, started as root, is the installed helper at `installed_helper` and so must
// become the service's user. A helper of a build tree that root starts stays root unless it is
// given a user (--user), with its records beside it.
[[nodiscard]] bool takes_service_identity(const std::filesystem::path& installed_helper);

// Becomes `user` (the service's, but for tests) as the service's unit makes it: its uid and gid, no
// supplementary group, CAP_NET_ADMIN and CAP_NET_RAW alone as permitted, effective, inheritable and ambient
// capabilities and in the bounding set, and no gaining of rights through exec. Empty when done,
// else why not (the user missing, a step refused); a process that could not finish must not serve.
[[nodiscard]] std::string take_service_identity(const std::string& user);

// The shape of every process of the service, however it was started: no gaining of rights through
// exec, CAP_NET_ADMIN and CAP_NET_RAW alone (of what its starter gave it) as permitted, effective
// and inheritable capabilities and in the bounding set, ambient where it runs as another user than
// root, and `user`'s identity where one is named (as take_service_identity). Without a user, root
// stays uid 0 with those two capabilities only. Empty when done, else why not.
[[nodiscard]] std::string take_service_shape(const std::optional<std::string>& user);

} // namespace platform

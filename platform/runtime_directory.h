#pragma once

#include <optional>
#include <string>

namespace platform {

// The user's private directory for sockets and lock files: $XDG_RUNTIME_DIR when it is a real
// directory of this user that nobody else can write, else "/tmp/quorvel-<uid>", created for the
// user alone and checked the same way. Gives nothing, with the reason in `error`, when neither
// can be trusted.
[[nodiscard]] std::optional<std::string> runtime_directory(std::string* error = nullptr);

} // namespace platform

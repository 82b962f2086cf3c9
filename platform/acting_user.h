#pragma once

#include <cstdint>

namespace platform {

// The user the program acts for: its real user, or, when the superuser runs it on behalf of
// someone through sudo or pkexec, the user who started it (SUDO_UID, PKEXEC_UID). Only that
// user's processes and sockets are the program's to capture, page out or reprioritise. The
// variables count only for a process whose real user is the superuser: anyone else could set them.
[[nodiscard]] std::uint32_t acting_user_id() noexcept;

} // namespace platform

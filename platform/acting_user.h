#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The user the program acts for: its real user, or, when the superuser runs it on behalf of
// someone through sudo or pkexec, the user who started it (SUDO_UID, PKEXEC_UID). Only that
// user's processes and sockets are the program's to capture, page out or reprioritise. The
// variables count only for a process whose real user is the superuser: anyone else could set them.
[[nodiscard]] std::uint32_t acting_user_id() noexcept;

// Makes `user` the one this process acts for from now on, whatever its own ids: the capture
// helper, once it runs under its own system identity, still acts for the user who started it.
void act_for_user(std::uint32_t user) noexcept;

// The user's login name, or their number where the user database has none.
[[nodiscard]] std::string user_name(std::uint32_t user);

} // namespace platform

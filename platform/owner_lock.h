#pragma once

#include "platform/posix_io.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Tells the instances in one network namespace apart: the first to take a name owns what goes by
// it (an nf_tables table, a device's traffic control) until the lock is dropped or its process
// ends, and what a live owner holds is never taken for what a crashed run left. The lock is an
// empty nf_tables table (family inet, "quorvel_lock_NAME") that a netlink socket of the taker
// owns: only a holder of CAP_NET_ADMIN in the namespace can make one, so no ordinary user can hold
// a name against anyone, and the kernel removes it with the socket's last descriptor, so a killed
// process blocks no later start. Its comment names the holder to a later taker.
class OwnerLock {
public:
    // Gives nothing while another process (or another lock of this one) holds the name; `error`
    // then says so and names the holder ("held by user NAME (uid N), pid P"), or says why the lock
    // could not be taken (without CAP_NET_ADMIN it cannot).
    [[nodiscard]] static std::optional<OwnerLock> take(const std::string& name, std::string* error) noexcept;

    // The same, held for user `user` (for what belongs to that user alone, its name should say
    // whose): the holder named to a later taker is that user, whatever identity this process runs
    // under. Only the privileged side makes locks, each under the name of its own user's work, so
    // nobody of another user can hold this one against the user. `take` holds for the user the
    // process acts for.
    [[nodiscard]] static std::optional<OwnerLock> take_own(const std::string& name, std::uint32_t user,
                                                           std::string* error) noexcept;

private:
    explicit OwnerLock(int descriptor) noexcept : socket(descriptor) {}
    platform::Descriptor socket; // qualified: some files keep a Descriptor of their own
};

} // namespace platform

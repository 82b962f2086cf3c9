#pragma once

#include "platform/posix_io.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Tells the instances in one network namespace apart: the first to take a name owns what goes by
// it (an nf_tables table, a device's traffic control) until the lock is dropped or its process
// ends, and what a live owner holds is never taken for what a crashed run left. The lock is a
// listening Unix socket bound at an abstract address, which belongs to the network namespace and
// which the kernel frees with the last descriptor, so a killed process blocks no later start; a
// later taker learns who holds it from the socket's peer credentials.
class OwnerLock {
public:
    // Gives nothing while another process (or another lock of this one) holds the name; `error`
    // then says so and names the holder ("held by user NAME (uid N), pid P"), or says why the lock
    // could not be taken. For what the whole namespace has once, whoever holds it.
    [[nodiscard]] static std::optional<OwnerLock> take(const std::string& name, std::string* error) noexcept;

    // The same for what belongs to user `user` alone (its name should say whose). Anyone may bind
    // any abstract name, so only a holder running as that user or as the superuser counts: a name
    // another user holds is passed over for the next of a few stand-ins, and that user neither
    // blocks the lock nor takes it.
    [[nodiscard]] static std::optional<OwnerLock> take_own(const std::string& name, std::uint32_t user,
                                                           std::string* error) noexcept;

private:
    explicit OwnerLock(int descriptor) noexcept : socket(descriptor) {}
    platform::Descriptor socket; // qualified: some files keep a Descriptor of their own
};

} // namespace platform

#pragma once

#include "platform/posix_io.h"

#include <optional>
#include <string>

namespace platform {

// Tells the instances in one network namespace apart: the first to take a name owns what goes by
// it (an nf_tables table, a device's traffic control) until the lock is dropped or its process
// ends, and what a live owner holds is never taken for what a crashed run left. The lock is a
// Unix socket bound at an abstract address, which belongs to the network namespace and which the
// kernel frees with the last descriptor, so a killed process blocks no later start.
class OwnerLock {
public:
    // Gives nothing while another process (or another lock of this one) holds the name; `error`
    // then says so, or why the lock could not be taken.
    [[nodiscard]] static std::optional<OwnerLock> take(const std::string& name, std::string* error) noexcept;

private:
    explicit OwnerLock(int descriptor) noexcept : socket(descriptor) {}
    platform::Descriptor socket; // qualified: some files keep a Descriptor of their own
};

} // namespace platform

#pragma once

#include "libquorvel/api/types.h"

#include <optional>

namespace libquorvel {

// The best pings of one network interface to one bridge, per IP version; a version without a
// reply is empty.
struct DualStackPing {
    std::optional<Ping> ipv4;
    std::optional<Ping> ipv6;
    bool operator==(const DualStackPing&) const = default;
};

} // namespace libquorvel

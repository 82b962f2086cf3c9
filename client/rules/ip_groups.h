#pragma once

#include "libquorvel/api/types.h"

#include <memory>
#include <unordered_map>

namespace libquorvel {
class IpGroup;
}

namespace quorvel {

// The login's IP groups by id; the records are the library's own, shared read-only. Rule texts
// name groups by id. A named type so that it can be declared ahead.
struct IpGroups : std::unordered_map<libquorvel::IpGroupID, std::shared_ptr<const libquorvel::IpGroup>> {
    using unordered_map::unordered_map;
};

} // namespace quorvel

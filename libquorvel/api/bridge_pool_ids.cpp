#include "libquorvel/api/bridge_pool_ids.h"

#include <limits>

namespace libquorvel {

std::optional<BridgePoolID> BridgePoolIdPool::acquire() {
    for (std::int64_t attempt = 0; attempt < std::numeric_limits<std::int32_t>::max(); ++attempt) {
        const BridgePoolID candidate{++last};
        if (candidate.value == 0) {
            continue;
        }
        const std::lock_guard lock(mutex);
        if (used.insert(candidate).second) {
            return candidate;
        }
    }
    return std::nullopt;
}

void BridgePoolIdPool::release(BridgePoolID id) {
    const std::lock_guard lock(mutex);
    used.erase(id);
}

std::size_t BridgePoolIdPool::in_use() const {
    const std::lock_guard lock(mutex);
    return used.size();
}

} // namespace libquorvel

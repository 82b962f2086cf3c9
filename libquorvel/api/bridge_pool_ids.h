#pragma once

#include "libquorvel/api/types.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace libquorvel {

// Identifiers of the bridge pools alive in one session. IDs are handed out in increasing order
// (never 0) and reused only after the counter wraps; a pool returns its ID from any thread.
class BridgePoolIdPool {
public:
    // Advanced only on the I/O thread; the set alone is shared with releasing threads.
    [[nodiscard]] std::optional<BridgePoolID> acquire();
    void release(BridgePoolID id);
    [[nodiscard]] std::size_t in_use() const;

private:
    mutable std::mutex mutex;
    std::unordered_set<BridgePoolID> used;
    std::uint32_t last = 0;
};

} // namespace libquorvel

#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/networkmap/route.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace libquorvel {

class BridgePool;
class BridgePoolSocket;

// What the program hears when a pool creates a relay socket; it may copy the value, which keeps
// the pool alive while the copy exists.
struct QUORVEL_API BridgePoolSocketStartupInfo {
    std::shared_ptr<BridgePool> pool;
    std::shared_ptr<BridgePoolSocket> socket;
    Route route;
    std::chrono::steady_clock::time_point creation_time;
    // The codes of the pool's connection protocol: 2 TCP, 4 UDP, 0 for neither.
    std::int32_t protocol = 0;
    // 4 or 6.
    std::uint8_t ip_version = 0;
};

} // namespace libquorvel

#pragma once

#include "libquorvel/networkmap/route.h"

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace libquorvel {
class BridgePool;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
} // namespace libquorvel

namespace quorvel {

class BridgeServer;
class RTT_SamplesGenerator;

// The client's record of one relay socket of a bridge pool, kept while the library reports it
// open. Its members are written on the GUI thread only; the application object's sockets mutex
// guards the list of records, which other threads may read.
struct Socket {
    explicit Socket(const libquorvel::BridgePoolSocketStartupInfo& info);

    // Counts one RTT sample into the statistics and the series (when there is one).
    void addRttSample(std::uint16_t milliseconds);

    // Weak: the record must not keep a socket the library has closed.
    std::weak_ptr<const libquorvel::BridgePoolSocket> socket;
    // The library socket's address: the key its later reports (the last one from its destructor)
    // are found by; never dereferenced.
    const void* address = nullptr;
    std::shared_ptr<libquorvel::BridgePool> pool;
    // The relay pool of the library socket, copied at creation: a close reported after the
    // library dropped the socket must still find its connection.
    std::optional<std::uint32_t> pool_id;
    // 2 TCP, 4 UDP.
    std::uint32_t protocol = 0;
    // 4 or 6.
    std::uint8_t ip_version = 0;
    // Its first bridge is the bridge server the socket talks to.
    libquorvel::Route route{};
    // That bridge server once someone has looked it up in the server registry; empty before.
    std::shared_ptr<BridgeServer> bridge;
    std::chrono::steady_clock::time_point created_at;
    bool closed = false;
    std::uint64_t reserved_a = 0;
    std::uint64_t reserved_b = 0;

    // Owned by its QObject parent; null until the tracker makes it and after the socket closed.
    QPointer<RTT_SamplesGenerator> rtt_series;
    std::int32_t rtt_min = std::numeric_limits<std::int32_t>::max();
    std::int32_t rtt_max = std::numeric_limits<std::int32_t>::min();
    std::uint64_t rtt_count = 0;
    // 64-bit like the count: a long session's samples would wrap a 32-bit sum within hours.
    std::uint64_t rtt_total = 0;
    std::optional<std::uint16_t> last_rtt;
};

} // namespace quorvel

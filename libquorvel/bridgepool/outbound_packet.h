#pragma once

#include "libquorvel/schema/reference_guard.h"

#include <boost/container/devector.hpp>
#include <boost/container/small_vector.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace libquorvel {

class BridgePoolSocket;

// One socket's view of a data packet: whether and how fast it confirmed it. The socket is held
// weakly, so a replaced socket stops counting as a receiver that still owes a confirmation.
struct DeliveryEntry {
    std::weak_ptr<BridgePoolSocket> socket;
    // Whole milliseconds from the packet's creation to its confirmation on this socket.
    std::uint32_t rtt_ms = 0;
    bool confirmed = false;
    bool lost_reported = false;
};

// One encoded message of a pool, shared by the pool's store and every socket's send queue so
// that nothing is copied per socket.
struct OutboundPacket {
    std::chrono::steady_clock::time_point created_time;
    // Only data messages are numbered.
    std::optional<std::uint64_t> packet_number;
    std::vector<std::uint8_t> bytes;
    // One entry per socket the pool had when the data packet was made.
    boost::container::small_vector<DeliveryEntry, 4> deliveries;
    // In the pool's list of stored outbound data packets.
    bool stored = false;
    // When the relay last had it sent again; resends are paced from here (upstream::ResendPacer).
    std::optional<std::chrono::steady_clock::time_point> resent_time;

    [[nodiscard]] bool confirmed_by_any() const noexcept {
        for (const auto& entry : deliveries) {
            if (entry.confirmed) {
                return true;
            }
        }
        return false;
    }
};

// Packets in sending or storing order. Taken from the front and added at the back, it moves its
// few elements within the storage it has instead of allocating, as a deque would every few dozen
// packets.
using OutboundPacketQueue = boost::container::devector<std::shared_ptr<OutboundPacket>>;

// Stored outbound data packets, oldest first. The guard turns a handler that changes the list
// while it is walked into a logic error instead of a broken iteration.
using OutboundPacketList = OutboundPacketQueue;
using GuardedOutboundPackets = Guarded<OutboundPacketList>;

} // namespace libquorvel

#include "libquorvel/bridgepool/outbound_packet_cache.h"

#include <algorithm>
#include <atomic>

namespace libquorvel {

std::shared_ptr<OutboundPacket> OutboundPacketCache::take(std::size_t reserve) {
    const auto probes = std::min(probe_limit, packets.size());
    for (std::size_t probe = 0; probe < probes; ++probe) {
        const auto slot = (cursor + probe) % packets.size();
        if (packets[slot].use_count() == 1) {
            // Whatever the last holder did to the packet happens before we write to it.
            std::atomic_thread_fence(std::memory_order_acquire);
            return reuse(slot, reserve);
        }
    }
    auto packet = std::make_shared<OutboundPacket>();
    packet->bytes.resize(reserve);
    if (packets.size() < max_packets && bytes_kept + packet->bytes.capacity() <= max_kept_bytes) {
        bytes_kept += packet->bytes.capacity();
        packets.push_back(packet);
    }
    return packet;
}

std::shared_ptr<OutboundPacket> OutboundPacketCache::reuse(std::size_t slot, std::size_t reserve) {
    cursor = (slot + 1) % packets.size();
    auto& kept = packets[slot];
    const auto capacity = kept->bytes.capacity();
    // Back to a new packet's state, keeping only the storage of its bytes.
    *kept = OutboundPacket{.bytes = std::move(kept->bytes)};
    kept->bytes.resize(reserve);
    const auto grown = kept->bytes.capacity();
    if (bytes_kept - capacity + grown <= max_kept_bytes) {
        bytes_kept = bytes_kept - capacity + grown;
        return kept;
    }
    // Grown past what the cache keeps: it goes its own way, freed by its last holder.
    bytes_kept -= capacity;
    auto packet = std::move(kept);
    kept = std::move(packets.back());
    packets.pop_back();
    cursor = packets.empty() ? 0 : cursor % packets.size();
    return packet;
}

} // namespace libquorvel

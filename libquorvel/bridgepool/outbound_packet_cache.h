#pragma once

#include "libquorvel/bridgepool/outbound_packet.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace libquorvel {

// Packets of one pool handed out again once nobody holds them, so that steady traffic costs no
// heap allocation per packet. A kept packet is free when the cache holds its only reference:
// the store and every socket's queue have let it go. Used on the pool's I/O thread; a reference
// dropped on another thread only delays its reuse.
class OutboundPacketCache {
public:
    // Packets beyond these bounds are made and freed as before: a burst or a bulk transfer does
    // not leave the pool holding its peak memory.
    static constexpr std::size_t max_packets = 256;
    static constexpr std::size_t max_kept_bytes = 512 * 1024;

    // A packet in its initial state, its bytes sized to `reserve`.
    [[nodiscard]] std::shared_ptr<OutboundPacket> take(std::size_t reserve);

    [[nodiscard]] std::size_t kept_packets() const noexcept { return packets.size(); }
    [[nodiscard]] std::size_t kept_bytes() const noexcept { return bytes_kept; }

private:
    // How many kept packets one take looks at before it makes a new one.
    static constexpr std::size_t probe_limit = 8;

    [[nodiscard]] std::shared_ptr<OutboundPacket> reuse(std::size_t slot, std::size_t reserve);

    std::vector<std::shared_ptr<OutboundPacket>> packets;
    // Packets are mostly freed in the order they were made, so the search starts after the last
    // packet reused.
    std::size_t cursor = 0;
    std::size_t bytes_kept = 0;
};

} // namespace libquorvel

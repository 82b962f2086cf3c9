#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <cstdint>

namespace libquorvel::proxy_protocol {

// Cuts whole relay packets out of received bytes. Over TCP the packets follow each other in the
// stream; over UDP a datagram must hold exactly one.
struct PacketBuffer {
    // A packet announcing more than this (header and body) while it has not arrived whole, or a
    // kind-2 packet announcing more at all, marks the received bytes as corrupted.
    static constexpr std::uint64_t max_announced_size = 0x100000;

    struct CompletePacket {
        // 1 field packet, 2 error-report packet.
        std::uint8_t kind = 0;
        // Header and body.
        std::uint64_t size = 0;
    };

    enum class State : std::uint8_t { corrupted = 0, incomplete = 1, complete = 2 };

    struct Detection {
        State state = State::incomplete;
        // Only meaningful when complete, as is `remaining`: the bytes after the packet.
        CompletePacket packet;
        std::uint64_t remaining = 0;
    };

    // Never throws; reads only within `received`.
    [[nodiscard]] static Detection find_complete_packet(BufferView received) noexcept;

    // Drops the detected packet from the front of `buffer` and moves what follows it to the
    // start. Throws std::out_of_range when the detection does not fit the buffer.
    static void consume_packet(Buffer& buffer, const Detection& detection);
};

} // namespace libquorvel::proxy_protocol

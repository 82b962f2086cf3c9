#pragma once

#include "libquorvel/bridgepool/outbound_packet.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"

#include <cstddef>
#include <exception>
#include <span>

namespace libquorvel {

// Writes the fields after the common head into the bytes reserved for an outbound packet. It
// never grows them: a message that does not fit its reserve fails like any other writer error.
class OutboundWriter {
public:
    // `written`: the head's size, as BridgePool::make_shared_outbound_packet reported it.
    OutboundWriter(OutboundPacket& packet, std::size_t written)
        : packet(packet)
        , writer(std::span(packet.bytes)) {
        writer.resize(written);
    }

    // Runs one field writer; false when it threw, leaving the packet to be discarded.
    template <typename Write>
    [[nodiscard]] bool write(Write&& append) noexcept {
        try {
            append(writer);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    [[nodiscard]] const proxy_protocol::PacketBufferWriter& buffer() const noexcept { return writer; }

    // Shrinks the packet to the bytes written.
    void finish() { packet.bytes.resize(writer.size()); }

private:
    OutboundPacket& packet;
    proxy_protocol::PacketBufferWriter writer;
};

} // namespace libquorvel

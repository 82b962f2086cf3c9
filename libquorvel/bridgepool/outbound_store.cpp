#include "libquorvel/bridgepool/outbound_store.h"

#include "libquorvel/webservice/timing.h"

#include <algorithm>

namespace libquorvel::upstream {

Confirmation confirm(OutboundPacketList& packets, std::uint64_t number,
                     const std::shared_ptr<BridgePoolSocket>& socket,
                     std::chrono::steady_clock::time_point received) {
    const auto it = std::find_if(packets.begin(), packets.end(),
                                 [number](const auto& packet) { return packet->packet_number == number; });
    if (it == packets.end()) {
        return {};
    }
    auto& packet = **it;
    Confirmation result{.found = true,
                        .first = !packet.confirmed_by_any(),
                        .removed = false,
                        .resent = packet.resent_time.has_value(),
                        .rtt = whole_ms(received - packet.created_time)};

    bool everyone = true;
    bool recorded = false;
    for (auto& entry : packet.deliveries) {
        const auto receiver = entry.socket.lock();
        if (receiver != nullptr && receiver == socket) {
            entry.confirmed = true;
            entry.rtt_ms = result.rtt;
            recorded = true;
        }
        // A socket that is gone will never confirm; it no longer holds the packet back.
        if (!entry.confirmed && receiver != nullptr) {
            everyone = false;
        }
    }
    if (!recorded && socket != nullptr) {
        packet.deliveries.push_back(
            {.socket = socket, .rtt_ms = result.rtt, .confirmed = true, .lost_reported = false});
    }
    if (everyone) {
        packet.stored = false;
        packets.erase(it);
        result.removed = true;
    }
    return result;
}

void ResendPacer::add_round_trip(std::chrono::milliseconds rtt) noexcept {
    if (rtt.count() <= 0) {
        return;
    }
    // Weighted as a stream's retransmission timer weighs it: one eighth for the newest sample.
    smoothed = smoothed.count() == 0 ? rtt : (smoothed * 7 + rtt) / 8;
}

std::chrono::milliseconds ResendPacer::period() const noexcept {
    return std::max(smoothed, floor);
}

bool ResendPacer::allow(OutboundPacket& packet, Clock::time_point now) const noexcept {
    if (packet.resent_time && now - *packet.resent_time < period()) {
        return false;
    }
    packet.resent_time = now;
    return true;
}

} // namespace libquorvel::upstream

#include "libquorvel/bridgepool/outbound_store.h"

#include "libquorvel/webservice/timing.h"

#include <algorithm>

namespace libquorvel::upstream {

Confirmation confirm(OutboundPacketList& packets, std::uint64_t number,
                     const std::shared_ptr<BridgePoolSocket>& socket,
                     std::chrono::steady_clock::time_point received) {
    // Stored in the order they were numbered, so a confirmation costs a binary search, not a walk
    // over everything still in flight.
    const auto it =
        std::lower_bound(packets.begin(), packets.end(), number, [](const auto& packet, auto wanted) {
            return packet->packet_number.value_or(0) < wanted;
        });
    if (it == packets.end() || (*it)->packet_number != number) {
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

void ResendPacer::earn(std::uint64_t bytes) noexcept {
    budget = std::min(budget_most, budget + std::min(bytes, budget_most));
}

void ResendPacer::refill(Clock::time_point now) noexcept {
    if (!refilled) {
        refilled = now;
        return;
    }
    // Time points handed in out of order (a tick's and a reception's) add nothing.
    if (now <= *refilled) {
        return;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - *refilled).count();
    // Ten seconds of the floor at the most: a long pause is no licence for a burst.
    const auto capped = static_cast<std::uint64_t>(std::min<std::int64_t>(elapsed, 10'000'000));
    budget = std::min(budget_most, budget + budget_floor * capped / 1'000'000);
    refilled = now;
}

bool ResendPacer::allow(OutboundPacket& packet, std::uint64_t bytes, std::uint64_t window,
                        Clock::time_point now) noexcept {
    const auto round = period();
    if (packet.resent_time && now - *packet.resent_time < round) {
        return false;
    }
    if (now - round_start >= round || now < round_start) {
        round_start = now;
        round_bytes = 0;
    }
    if (round_bytes + bytes > window) {
        return false;
    }
    refill(now);
    if (budget < bytes) {
        return false;
    }
    budget -= bytes;
    round_bytes += bytes;
    packet.resent_time = now;
    return true;
}

} // namespace libquorvel::upstream

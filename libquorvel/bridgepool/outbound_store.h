#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/outbound_packet.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

// Bookkeeping of the upstream direction that needs no socket I/O: how payload is cut into data
// messages, when the application is paused, and what a confirmation changes in the store.
namespace libquorvel::upstream {

// A reliable stream carried over datagram bridges travels in pieces that fit one datagram with
// room to spare on every path; otherwise a payload is one message.
inline constexpr std::size_t tcp_over_udp_piece_size = 444;
// Room for the common head, the packet number and the confirmation flag of a data message.
inline constexpr std::size_t data_message_overhead = 64;
// A TCP application is paused at this many unconfirmed data packets and resumed below it.
inline constexpr std::uint16_t pause_threshold = 100;
inline constexpr std::uint64_t last_packet_number = UINT64_MAX;

// The largest piece a data message of this pool carries; 0 stands for no limit.
[[nodiscard]] constexpr std::size_t piece_limit(bool tcp_over_udp_bridges) noexcept {
    return tcp_over_udp_bridges ? tcp_over_udp_piece_size : 0;
}

// The length of the next piece of `remaining` bytes under `limit` (0 = no limit).
[[nodiscard]] constexpr std::size_t next_piece(std::size_t remaining, std::size_t limit) noexcept {
    return limit == 0 || remaining < limit ? remaining : limit;
}

struct Confirmation {
    // A stored packet carries the number.
    bool found = false;
    // No socket had confirmed it before: it leaves the unconfirmed count.
    bool first = false;
    // Every socket that still exists has now confirmed it, so it left the store.
    bool removed = false;
    // It went out again before: the confirmation may answer either copy.
    bool resent = false;
    Ping rtt = 0;
};

// Records that `socket` confirmed the stored data packet `number` at `received`. Unknown numbers
// change nothing. A socket that got the packet only later (a replacement that was handed the
// stored packets) gains a confirmed entry, so that the packet leaves the unconfirmed count once.
[[nodiscard]] Confirmation confirm(OutboundPacketList& packets, std::uint64_t number,
                                   const std::shared_ptr<BridgePoolSocket>& socket,
                                   std::chrono::steady_clock::time_point received);

// Paces what the relay can make the pool send again. A stored packet (or the FIN kept for
// resending) goes out again at most once per round trip, and never twice within `floor`: a relay
// that asks for everything over and over, through keep-alive requests or a retransmission request
// for 1..2^64-1, gets each packet once per period however often it asks. The first resend of a
// packet is never held back, so an honest relay's first request for a lost packet is answered at
// once, as before.
class ResendPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds floor{100};

    // A round trip measured on a packet that went out once; a resent packet's confirmation may
    // answer either copy and says nothing about the path.
    void add_round_trip(std::chrono::milliseconds rtt) noexcept;
    // The smoothed round trip, but at least `floor`.
    [[nodiscard]] std::chrono::milliseconds period() const noexcept;
    // True when the packet may go out again at `now`; it then counts as resent at `now`.
    [[nodiscard]] bool allow(OutboundPacket& packet, Clock::time_point now) const noexcept;

private:
    // 0 until the first measurement.
    std::chrono::milliseconds smoothed{0};
};

} // namespace libquorvel::upstream

#pragma once

#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/outbound_packet.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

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
// A FIN on datagram bridges that the relay does not answer goes out again with this many of the
// pool's keep-alive requests, one a tick; thirty losses in a row are past any route still usable.
inline constexpr std::uint8_t max_fin_repeats = 30;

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

// Records that `socket` confirmed the stored data packet `number` at `received`; `packets` holds
// them in ascending number order, as they were stored. Unknown numbers change nothing. A socket
// that got the packet only later (a replacement that was handed the stored packets) gains a
// confirmed entry, so that the packet leaves the unconfirmed count once.
[[nodiscard]] Confirmation confirm(OutboundPacketList& packets, std::uint64_t number,
                                   const std::shared_ptr<BridgePoolSocket>& socket,
                                   std::chrono::steady_clock::time_point received);

// Paces what the relay can make the pool send again, so that a stream of requests, however it is
// timed, makes the pool send little more than the game does:
// - a stored packet (or the FIN kept for resending) goes out again at most once per round trip,
//   and never twice within `floor`;
// - all resends of one round trip together carry at most the stored window once;
// - all resends draw on one budget of bytes, which fresh data sent earns byte for byte and time
//   fills at `budget_floor` bytes a second, up to `budget_most`.
// A relay that asks for everything over and over, through keep-alive requests or a
// retransmission request for 1..2^64-1, gets each packet once per period at most, and in all no
// more bytes than the game sent plus the floor. An honest relay's first request for a lost packet
// is answered at once while the budget lasts, which losses of the game's own data never exhaust.
class ResendPacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds floor{100};
    static constexpr std::uint64_t budget_floor = 8 * 1024;
    static constexpr std::uint64_t budget_most = 256 * 1024;

    // A round trip measured on a packet that went out once; a resent packet's confirmation may
    // answer either copy and says nothing about the path.
    void add_round_trip(std::chrono::milliseconds rtt) noexcept;
    // The smoothed round trip, but at least `floor`.
    [[nodiscard]] std::chrono::milliseconds period() const noexcept;
    // Fresh data went out: `bytes` on the wire, all copies counted.
    void earn(std::uint64_t bytes) noexcept;
    // True when the packet may go out again at `now` at a cost of `bytes` on the wire, `window`
    // being what the stored packets take on the wire in all; it then counts as resent at `now`.
    [[nodiscard]] bool allow(OutboundPacket& packet, std::uint64_t bytes, std::uint64_t window,
                             Clock::time_point now) noexcept;

private:
    void refill(Clock::time_point now) noexcept;

    // 0 until the first measurement.
    std::chrono::milliseconds smoothed{0};
    // The current round: when it began and what went out again in it.
    Clock::time_point round_start{};
    std::uint64_t round_bytes = 0;
    // The budget starts with a second of the floor at the first resend.
    std::uint64_t budget = budget_floor;
    std::optional<Clock::time_point> refilled;
};

} // namespace libquorvel::upstream

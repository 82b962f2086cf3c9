#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <boost/container/small_vector.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Ordering of the data packets a pool receives. Packet numbers come from the relay, so every
// store here is bounded: a wild number can neither make the pool walk nor remember billions of
// numbers.
namespace libquorvel::downstream {

using SteadyTime = std::chrono::steady_clock::time_point;

// How far past the next expected number a packet may lie and still be taken in.
inline constexpr std::uint64_t accepted_window = 4096;
// Payload bytes a TCP connection keeps waiting for a gap to close; beyond that, early packets
// are refused unconfirmed and the relay sends them again later.
inline constexpr std::uint64_t max_pending_bytes = 16 * 1024 * 1024;
// A skipped UDP number this old is forgotten; a packet with it that arrives later is dropped.
inline constexpr std::chrono::nanoseconds missing_number_lifetime{5'001'000'000};

// The reliable, ordered stream of a TCP connection: every payload is delivered exactly once and
// in number order; early packets wait until the gap before them closes.
class InboundStream {
public:
    enum class Arrival {
        // The packet is the next one: deliver it, then every packet take_ready() yields.
        deliver,
        // Early, now waiting for the gap before it.
        stored,
        // Early and already waiting.
        stored_duplicate,
        // Delivered before.
        duplicate,
        // Too far ahead or the store is full: neither kept nor to be confirmed.
        refused,
    };

    [[nodiscard]] Arrival accept(std::uint64_t number, BufferView payload);
    // The waiting packet whose turn has come, taken out of the store.
    [[nodiscard]] std::optional<std::pair<std::uint64_t, Buffer>> take_ready();

    [[nodiscard]] std::uint64_t next_expected() const noexcept { return next; }
    [[nodiscard]] std::size_t pending_count() const noexcept { return pending.size(); }
    [[nodiscard]] std::uint64_t pending_bytes() const noexcept { return bytes; }
    // The smallest number waiting, if any; the gap before it is what is missing.
    [[nodiscard]] std::optional<std::uint64_t> first_pending() const noexcept;
    // The largest number waiting below `number`, if any: the gap after it ends at `number` - 1.
    [[nodiscard]] std::optional<std::uint64_t> pending_before(std::uint64_t number) const;

private:
    std::uint64_t next = 1;
    std::map<std::uint64_t, Buffer> pending;
    std::uint64_t bytes = 0;
};

// The loss-tolerant flow of a UDP connection: payloads are delivered as they come, and a late
// packet only when its number was noticed missing recently.
class InboundDatagrams {
public:
    enum class Arrival {
        // The next number.
        expected,
        // Ahead of the next number: the numbers skipped are remembered as missing.
        ahead,
        // A remembered missing number, now forgotten.
        late,
        // Delivered before, or missing for too long.
        duplicate,
    };

    // Numbers skipped by a jump are remembered only up to the accepted window before the new
    // packet, and the whole memory is held to that window.
    [[nodiscard]] Arrival accept(std::uint64_t number, SteadyTime received);

    [[nodiscard]] std::uint64_t next_expected() const noexcept { return next; }
    [[nodiscard]] std::size_t missing_count() const noexcept { return missing_numbers; }
    [[nodiscard]] bool is_missing(std::uint64_t number) const { return run_holding(number) != missing.end(); }

private:
    // Numbers first..last, all skipped by the jump of one packet.
    struct Run {
        std::uint64_t last = 0;
        SteadyTime noticed;
    };
    using Runs = std::map<std::uint64_t, Run>;

    void forget_before(SteadyTime received);
    // Forgets the smallest numbers until no more than the window are remembered.
    void keep_window();
    void move_past(std::uint64_t number) noexcept;
    [[nodiscard]] Runs::const_iterator run_holding(std::uint64_t number) const;

    std::uint64_t next = 1;
    // The last number was taken: nothing can follow it.
    bool past_last = false;
    // The numbers missing, as runs keyed by their first number: a jump costs one entry, not one
    // per number skipped. Reception times only grow, so number order is also age order.
    Runs missing;
    std::uint64_t missing_numbers = 0;
};

// Socket identities are compared, never dereferenced.
using SocketKey = const void*;

// Inbound numbers asked for again, and through which sockets: one request per gap and socket.
class RequestedRetransmissions {
public:
    struct Range {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        bool operator==(const Range&) const = default;
    };

    // The runs of first..last not yet asked for through `socket`, in order. A range longer than
    // the accepted window is cut to it.
    [[nodiscard]] std::vector<Range> unrequested_runs(std::uint64_t first, std::uint64_t last,
                                                      SocketKey socket) const;
    void record(Range range, SocketKey socket);
    void forget(std::uint64_t number) { requested.erase(number); }

    [[nodiscard]] bool empty() const noexcept { return requested.empty(); }
    [[nodiscard]] std::size_t size() const noexcept { return requested.size(); }
    // The oldest number still asked for.
    [[nodiscard]] std::optional<std::uint64_t> first() const noexcept;
    [[nodiscard]] bool contains(std::uint64_t number, SocketKey socket) const;

private:
    std::map<std::uint64_t, boost::container::small_vector<SocketKey, 4>> requested;
};

} // namespace libquorvel::downstream

#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Reading and writing many datagrams of one socket in one system call each way: what a game's
// frame of datagrams costs is then a few calls per wake-up, not a few per datagram.
namespace platform {

// The peer of a datagram as the socket layer gives it (a sockaddr_in or sockaddr_in6), so that
// callers without the system's headers can copy it into their own endpoint type.
struct DatagramPeer {
    static constexpr std::size_t capacity = 28;
    std::array<std::uint8_t, capacity> bytes{};
    std::uint32_t length = 0;
};

// One datagram of a batch. Reading: `data` is the room to read into, and afterwards `length` is
// what arrived, `peer` whom from and `truncated` whether the datagram was longer than the room.
// Writing: `data` holds the first `length` bytes to send to `peer` (length 0 in `peer`: the
// socket's connected peer). `received_ns` is when the kernel took the datagram in (nanoseconds of
// the system clock), on a socket that asked for it with `stamp_receptions`; 0 otherwise.
struct BatchDatagram {
    std::span<std::uint8_t> data;
    std::size_t length = 0;
    DatagramPeer peer;
    bool truncated = false;
    std::int64_t received_ns = 0;
    // Read on a socket that takes joined arrivals: the size of each datagram the read holds one
    // after the other (the last may be shorter); 0 when it holds one.
    std::size_t segment = 0;
};

// Asks the kernel to stamp every datagram the socket receives (SO_TIMESTAMPNS), so that a datagram
// read in a later batch still tells when it arrived. Returns 0 or the errno.
[[nodiscard]] int stamp_receptions(int fd) noexcept;

// Lets the socket take a run a sender joined (or the kernel gathered) as one arrival, read as one
// datagram with its `segment` size, instead of one arrival each. Returns 0 or the errno.
[[nodiscard]] int take_joined_arrivals(int fd) noexcept;

// What a batched read or write did: `count` datagrams from the front of the batch; `error` is 0,
// or the errno that ended it early (never EAGAIN, EWOULDBLOCK or EINTR, which just end it).
struct BatchOutcome {
    std::size_t count = 0;
    int error = 0;
};

// Datagrams the socket's receive queue already holds, without waiting, into the front of
// `batch` (recvmmsg): as many as are there and fit.
[[nodiscard]] BatchOutcome receive_datagrams(int fd, std::span<BatchDatagram> batch) noexcept;

// Sends the batch in order without waiting (sendmmsg), however long it is. A datagram the socket
// refuses on its own (too large, no route, an earlier ICMP error) is skipped and counted in
// `refused`, as a wire would lose it; a full send buffer ends the write, and `count` says how
// many of the batch went (the rest are the caller's to keep or drop).
struct SendOutcome {
    std::size_t count = 0;
    std::size_t refused = 0;
    int error = 0;
    // The errno of the first datagram refused, 0 when none was.
    int first_refusal = 0;
    // The socket or its route cannot send joined runs (no checksum offload, a path MTU below the
    // datagrams' size, an older kernel): they went apart, and the caller should ask for that.
    bool segments_refused = false;
};
// What a datagram the socket refuses does to the rest of the batch: skipped as a wire would lose
// it, or the end of the write (not counted), for a caller that fails on a refusal.
enum class Refusal : std::uint8_t { skip, stop };
// On a UDP socket, a run of datagrams to one peer of one size (the last may be shorter) can cross
// the sender's network stack as one (UDP_SEGMENT): the routing, the packet filter's rules and the
// connection tracking once for the run, the delivery once into the receiving stack, and still one
// packet a datagram on the wire, cut as the run leaves. `apart` for any other socket, where the
// kernel would join the run into one datagram; and for a UDP socket whose earlier outcome said
// `segments_refused`. A socket's own choice of the two is JoinedRuns'.
enum class Segments : std::uint8_t { apart, joined };
// `joined` where the socket can send joined runs (a UDP socket, a kernel that cuts them), else
// `apart`: one system call, once a socket.
[[nodiscard]] Segments segments_for(int fd) noexcept;
[[nodiscard]] SendOutcome send_datagrams(int fd, std::span<const BatchDatagram> batch,
                                         Refusal refusal = Refusal::skip,
                                         Segments segments = Segments::apart) noexcept;

// Whether a connected socket's sends join their runs: where the socket can (asked once, with the
// first send that may join), never again once a send said `segments_refused`, and only once the
// peer has been heard on the socket's flow. Before that, the flow's first datagram may still wait
// in a netfilter queue (a capture's) with its connection-tracking entry unconfirmed, and of a run
// sent meanwhile, whose segments share an entry of their own, the kernel drops some as they are let
// go; an answer proves the entry confirmed. The peer may be heard on any thread; the rest is the
// sending thread's.
class JoinedRuns {
public:
    // A datagram came from the peer on the socket's flow.
    void peer_heard() noexcept { heard.store(true, std::memory_order_relaxed); }
    // The socket now sends to another address or port: a flow of its own, not heard on yet.
    void new_flow() noexcept { heard.store(false, std::memory_order_relaxed); }
    // What the next send on `fd` asks for.
    [[nodiscard]] Segments for_send(int fd) noexcept;
    // What that send said.
    void sent(const SendOutcome& outcome) noexcept {
        if (outcome.segments_refused) {
            able = false;
        }
    }

private:
    std::atomic<bool> heard{false};
    std::optional<bool> able;
};

} // namespace platform

#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "libquorvel/networkmap/dual_stack_ping.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

// The decisions a pool makes while it opens and reads a relay socket, kept apart from the
// sockets so that each rule can be checked on its own.
namespace libquorvel::bridge_connection {

struct IpVersionChoice {
    // 4 or 6.
    std::uint8_t version = 4;
    // Chosen by default for want of ping data; the pool warns about it.
    bool without_ping = false;
};

// A version the caller fixed wins; a route flagged IPv6 uses IPv6 when the bridge has an
// address for it; otherwise the faster of the measured pings, IPv6 on a tie, IPv4 without data.
[[nodiscard]] IpVersionChoice choose_ip_version(std::optional<std::uint8_t> fixed, bool route_ipv6,
                                                bool bridge_has_ipv6,
                                                const std::optional<DualStackPing>& ping) noexcept;

// The UDP port of a bridge: its high port when the setting is on and the bridge has one.
[[nodiscard]] std::uint16_t udp_port(std::uint16_t udp, std::uint16_t high_udp, bool high_udp_ports) noexcept;

// The program asks for a pause of reception as long as its own queue towards the game; the
// pause is capped so that a stalled game cannot stall the relays' view of us for long.
inline constexpr std::chrono::milliseconds longest_suspension{5000};
[[nodiscard]] std::chrono::steady_clock::time_point resume_time(std::chrono::steady_clock::time_point now,
                                                                std::int32_t queue_length) noexcept;

// A TCP relay socket reads into at least this much room, so that one read takes many packets.
inline constexpr std::uint64_t tcp_receive_block = 0x10000;
// The least a full buffer grows by; it doubles when that is more.
inline constexpr std::uint64_t tcp_receive_growth = 1024;
// A buffer holding more than this without a whole packet in it no longer grows.
inline constexpr std::uint64_t tcp_receive_limit = 0x100000;
inline constexpr std::uint64_t udp_receive_size = 0x4100;
// Receive buffer asked of the system for a UDP relay socket: room for a burst of the relay's
// datagrams (a window of a stream's pieces, or its resends) while the I/O thread is busy.
inline constexpr int udp_socket_receive_buffer = 0x100000;

// How cutting a TCP relay socket's received bytes into packets ended.
enum class StreamCut : std::uint8_t {
    // The bytes after the last whole packet (perhaps none) are now at the front: read more.
    need_more,
    // The bytes at the front are no relay packet: the stream cannot be followed any further.
    corrupted,
    // The caller said to stop; nothing was moved.
    stopped,
};

// Hands each whole packet at the front of `buffer` to `on_packet(BufferView packet,
// PacketBuffer::CompletePacket)` in stream order, where it lies, as long as `go_on()` holds
// before it; then moves the incomplete rest to the front, once per read rather than once per
// packet. A packet's bytes are valid during its call only.
template <typename OnPacket, typename GoOn>
StreamCut cut_stream_packets(Buffer& buffer, OnPacket&& on_packet, GoOn&& go_on) {
    using proxy_protocol::PacketBuffer;
    std::uint64_t offset = 0;
    while (go_on()) {
        const BufferView rest(buffer.data() + offset, buffer.size() - offset);
        const auto detection = PacketBuffer::find_complete_packet(rest);
        switch (detection.state) {
        case PacketBuffer::State::complete:
            on_packet(BufferView(rest.data, detection.packet.size), detection.packet);
            offset += detection.packet.size;
            break;
        case PacketBuffer::State::incomplete:
            if (offset != 0) {
                std::memmove(buffer.data(), rest.data, static_cast<std::size_t>(rest.size));
                buffer.resize(rest.size);
            }
            return StreamCut::need_more;
        case PacketBuffer::State::corrupted:
            return StreamCut::corrupted;
        }
    }
    return StreamCut::stopped;
}

// Makes room after the bytes `buffer` holds for the next TCP read: the unused capacity, or once
// it is full twice the room (at least 1,024 bytes more, at most the limit and 1,024 bytes).
// Returns 0, or no_buffer_space when a full buffer already holds more than the limit. The caller
// reads into the bytes after the size it held before.
[[nodiscard]] std::int32_t make_tcp_receive_room(Buffer& buffer);

} // namespace libquorvel::bridge_connection

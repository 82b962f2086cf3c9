#pragma once

#include <cstdint>

// How the packet-filter engine follows one redirected game connection, and the TCP flags it
// tests. The flags are the 16-bit word at TCP offset 12 read little-endian: the data-offset byte
// is the low byte, the flag byte the high one.
namespace quorvel {

enum class TcpRedirectState : std::uint32_t {
    none = 0,        // no redirected connection; an entry back here is erased
    syn_sent = 1,    // the game's SYN went to the local server
    syn_acked = 2,   // the local server answered with SYN+ACK
    established = 3, // the game acknowledged
    fin_once = 4,    // one side sent a FIN
    fin_twice = 5,   // the second FIN was seen
    // Both FINs acknowledged, or a reset: the connection is over, but its entry lingers so that
    // retransmissions and segments still on their way are rewritten rather than leaking out.
    closed = 6,
};

inline constexpr std::uint16_t tcp_flag_fin = 0x100;
inline constexpr std::uint16_t tcp_flag_syn = 0x200;
inline constexpr std::uint16_t tcp_flag_rst = 0x400;
inline constexpr std::uint16_t tcp_flag_psh = 0x800;
inline constexpr std::uint16_t tcp_flag_ack = 0x1000;
inline constexpr std::uint16_t tcp_flag_urg = 0x2000;

[[nodiscard]] inline std::uint16_t tcp_flag_word(const std::uint8_t* tcp) noexcept {
    return std::uint16_t(tcp[12] | (unsigned(tcp[13]) << 8));
}

} // namespace quorvel

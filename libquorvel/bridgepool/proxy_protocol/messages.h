#pragma once

#include <array>
#include <cstdint>

// The catalogue of the relay protocol: message IDs (the value of field 1), field IDs and the
// fixed 8-byte packets that carry nothing but a message ID.
namespace libquorvel::proxy_protocol {

namespace message {
inline constexpr std::uint32_t ping_request = 1;
inline constexpr std::uint32_t pong = 2;
inline constexpr std::uint32_t setup_request = 3;
inline constexpr std::uint32_t setup_response = 4;
inline constexpr std::uint32_t routing_packet = 5;
inline constexpr std::uint32_t server_port_changed = 6;
inline constexpr std::uint32_t keep_alive_request = 7;
inline constexpr std::uint32_t keep_alive_response = 8;
inline constexpr std::uint32_t data = 9;
inline constexpr std::uint32_t confirmation = 10;
inline constexpr std::uint32_t tcp_fin = 11;
inline constexpr std::uint32_t tcp_rst = 12;
inline constexpr std::uint32_t retransmission_request = 13;
inline constexpr std::uint32_t process_information = 14;
} // namespace message

namespace field {
inline constexpr std::uint32_t message_id = 1;
// Written as the constant 2 by every message built with the common head; never read.
inline constexpr std::uint32_t head_constant = 2;
inline constexpr std::uint32_t session_id = 3;
inline constexpr std::uint32_t connection_flags = 10;
inline constexpr std::uint32_t final_server_alias = 11;
inline constexpr std::uint32_t destination_ipv4 = 12;
inline constexpr std::uint32_t destination_ipv6 = 13;
inline constexpr std::uint32_t destination_port = 14;
inline constexpr std::uint32_t credential_block = 16;
inline constexpr std::uint32_t credential_block_length = 17;
inline constexpr std::uint32_t credential_marker = 18;
inline constexpr std::uint32_t user_email = 19;
inline constexpr std::uint32_t bridge_pair = 21;
inline constexpr std::uint32_t user_asn = 23;
inline constexpr std::uint32_t setup_status = 26;
inline constexpr std::uint32_t probe_number = 30;
inline constexpr std::uint32_t packet_number = 34;
inline constexpr std::uint32_t payload = 35;
inline constexpr std::uint32_t confirmation_requested = 37;
inline constexpr std::uint32_t confirmed_packet_number = 43;
inline constexpr std::uint32_t first_missing_packet = 50;
inline constexpr std::uint32_t last_missing_packet = 51;
inline constexpr std::uint32_t new_remote_port = 57;
inline constexpr std::uint32_t app_id = 60;
inline constexpr std::uint32_t community_server_id = 61;
inline constexpr std::uint32_t process_name = 62;
inline constexpr std::uint32_t process_id = 63;
} // namespace field

inline constexpr std::uint32_t head_constant_value = 2;
inline constexpr std::uint8_t credential_marker_value = 0x2E;

// Header with body length 4, then one field: descriptor 05 (one ID byte, one length byte),
// ID 1, length 1, the message ID.
using FixedPacket = std::array<std::uint8_t, 8>;
[[nodiscard]] constexpr FixedPacket fixed_packet(std::uint8_t message_id) noexcept {
    return {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, message_id};
}
// The TCP probe of a bridge and its answer; the UDP probe adds a packet number.
inline constexpr FixedPacket tcp_ping_request = fixed_packet(message::ping_request);
inline constexpr FixedPacket pong = fixed_packet(message::pong);
inline constexpr FixedPacket routing_packet = fixed_packet(message::routing_packet);

} // namespace libquorvel::proxy_protocol

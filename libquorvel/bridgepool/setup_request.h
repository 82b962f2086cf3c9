#pragma once

#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The connection set-up request (message 3) that every relay socket of a pool sends first, and
// the encrypted credential block inside it. Pure encoders: the pool decides when to build and
// send them.
namespace libquorvel::setup_request {

// The relays decrypt the credential block with this initialisation vector; it is part of the
// wire format they speak, so it changes only together with theirs.
inline constexpr std::array<std::uint8_t, 16> credential_iv = {
    0x51, 0x75, 0x6f, 0x72, 0x76, 0x65, 0x6c, 0x2d, 0x72, 0x65, 0x6c, 0x61, 0x79, 0x2d, 0x69, 0x76};

// Only the first bytes of the final server's alias key the credential block.
inline constexpr std::size_t credential_key_size = 32;
// What a builder reserves up front, so that encoding a request rarely reallocates.
inline constexpr std::uint64_t request_reserve = 512;
inline constexpr std::uint64_t credential_block_reserve = 256;

// Bits of field 10.
inline constexpr std::uint8_t flag_udp_connection = 0x01;
inline constexpr std::uint8_t flag_tcp_routes = 0x04;
inline constexpr std::uint8_t flag_udp_routes = 0x08;

[[nodiscard]] std::uint8_t connection_flags(bool udp_connection, const DesiredRoutes& routes) noexcept;

// The alias's first 32 bytes, zero-filled when it is shorter.
[[nodiscard]] std::array<std::uint8_t, credential_key_size> credential_key(std::string_view alias) noexcept;

// Fields 19 (e-mail), 18 (marker) and, when not empty, 23 (ASN) as a kind-1 packet of their own.
[[nodiscard]] Buffer encode_credentials(std::string_view email, std::string_view asn);

// Pads `block` with zero bytes to a multiple of 16 and encrypts it in place with AES-256-CBC,
// keyed by the alias (credential_key) with the fixed vector. Returns the length before padding.
std::uint64_t encrypt_credentials(Buffer& block, std::string_view alias);

struct Request {
    std::span<const std::uint8_t, 16> session_id;
    std::uint8_t flags = 0;
    std::string_view final_server_alias{};
    QUORVEL_HOST_ADDRESS destination{};
    std::uint16_t destination_port = 0;
    std::string_view user_email{};
    std::string_view user_asn{};
};

// Encodes the whole request into `out` (emptied first). Returns 0, bad_ip_version for a
// destination that is neither IPv4 nor IPv6, or not_enough_data without a user e-mail; a failing
// writer throws its standard exception, leaving `out` to be discarded.
[[nodiscard]] std::int32_t encode(Buffer& out, const Request& request);

// Copies a pool's request into `out` and appends field 21 naming both bridges of a two-bridge
// route, each as a big-endian 32-bit ID (an empty value when the first is 0). Returns 0, or
// numeric_overflow when the copy would not fit 32-bit sizes.
[[nodiscard]] std::int32_t encode_with_bridge_pair(Buffer& out, BufferView pool_request, BridgeServerID first,
                                                   BridgeServerID second);

// Status of a set-up response (field 26).
inline constexpr std::uint32_t status_none = 0;
inline constexpr std::uint32_t status_accepted = 2;
// The text handed to the client for a refusing status (neither none nor accepted).
[[nodiscard]] const char* rejection_reason(std::uint32_t status) noexcept;

// Some game clients open a UDP flow with a 1,300-byte probe of which only the first 500 bytes
// carry anything; sending the zero tail through the relays is waste.
inline constexpr std::size_t probe_payload_size = 1300;
inline constexpr std::size_t probe_payload_kept = 500;
inline constexpr std::size_t probe_signature_window = 30;
inline constexpr std::string_view probe_signature = "sdping";

enum class ProbePayload : std::uint8_t {
    // Not a candidate: other length or a TCP connection.
    not_inspected,
    // A probe: only its first 500 bytes are sent.
    truncated,
    // The signature is there but the tail is not all zero: sent whole.
    tail_not_zero,
    // A 1,300-byte UDP payload without the signature: sent whole.
    no_signature,
};

[[nodiscard]] ProbePayload inspect_initial_payload(std::span<const std::uint8_t> payload,
                                                   bool udp_connection) noexcept;

} // namespace libquorvel::setup_request

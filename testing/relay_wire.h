#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The relay's side of the tunnel's wire format: the packets a bridge sends to a pool and the
// reading of the set-up request, credential block included.
namespace testing_support::relay {

using Bytes = std::vector<std::uint8_t>;
using SessionId = std::array<std::uint8_t, 16>;

// Set-up statuses (field 26 of message 4).
namespace status {
inline constexpr std::uint32_t connecting = 1;
inline constexpr std::uint32_t accepted = 2;
inline constexpr std::uint32_t final_server_offline = 3;
inline constexpr std::uint32_t refused = 4;
inline constexpr std::uint32_t too_many_connections = 6;
inline constexpr std::uint32_t too_many_user_connections = 7;
inline constexpr std::uint32_t destination_offline = 9;
inline constexpr std::uint32_t invalid_authentication = 10;
inline constexpr std::uint32_t incompatible_bridge = 11;
inline constexpr std::uint32_t incompatible_final_server = 12;
} // namespace status

// Message with the common head (fields 1, 2 and 3) and nothing else: keep-alive request and
// response, FIN, RST.
[[nodiscard]] Bytes head_only(std::uint32_t message, const SessionId& session);
[[nodiscard]] Bytes setup_response(const SessionId& session, std::uint32_t status);
[[nodiscard]] Bytes data_message(const SessionId& session, std::uint64_t number,
                                 std::span<const std::uint8_t> payload);
[[nodiscard]] Bytes confirmation(const SessionId& session, std::uint64_t number);
[[nodiscard]] Bytes retransmission_request(const SessionId& session, std::uint64_t first, std::uint64_t last);
[[nodiscard]] Bytes server_port_changed(const SessionId& session, std::uint16_t port);
// The answer to a latency probe: the fixed pong over TCP (`number` null), the pong with the
// probe's number (field 30) over UDP. The number's value goes back byte for byte as the probe
// carried it, so a client that checks the pong's length and layout finds its own width there.
[[nodiscard]] Bytes pong(libquorvel::BufferView number);
// A kind-2 packet of type 15 whose body (Protocol Buffers) holds the text as field 1.
[[nodiscard]] Bytes error_report(std::string_view text);

// The integer value of a field (0 when absent or empty).
[[nodiscard]] std::uint64_t read_field(libquorvel::BufferView packet, std::uint32_t field);
[[nodiscard]] std::uint32_t message_of(libquorvel::BufferView packet);

// A set-up request as a relay reads it. `status` says what to answer: accepted when every part
// is well formed and the credential block opens with the alias's key; otherwise the refusing
// status and, in `problem`, why.
struct SetupRequest {
    std::uint32_t status = status::accepted;
    std::string problem;

    SessionId session{};
    std::uint8_t flags = 0;
    std::string alias;
    boost::asio::ip::address destination;
    std::uint16_t destination_port = 0;
    std::string email;
    std::string asn;
    // Field 21 of a two-bridge route: the first and the second bridge.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> bridge_pair;

    [[nodiscard]] bool udp_connection() const noexcept { return (flags & 0x01) != 0; }
    [[nodiscard]] bool tcp_routes() const noexcept { return (flags & 0x04) != 0; }
};

[[nodiscard]] SetupRequest read_setup_request(libquorvel::BufferView packet,
                                              std::span<const std::uint8_t, 16> iv);

// AES-256-CBC without padding through OpenSSL, keyed by the alias's first 32 bytes (zero-filled).
// Empty when the ciphertext is not a whole number of blocks.
[[nodiscard]] std::optional<Bytes> decrypt_credentials(std::string_view alias,
                                                       std::span<const std::uint8_t, 16> iv,
                                                       std::span<const std::uint8_t> ciphertext);

} // namespace testing_support::relay

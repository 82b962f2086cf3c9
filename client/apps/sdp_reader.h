#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// What a session description tells of the peer's RTP endpoint: the address of its first
// connection line (when that line is "IN IP4 <address>") and the port of its first media line.
// The address is read even when the media line then fails, so a description may give only an
// address. `error` is the text of the Error line the failure is logged with; a port that does not
// convert ends the reading silently.
struct SdpRtpEndpoint {
    // IPv4, host byte order; 0 for text that is not a plain dotted IPv4 address.
    std::optional<std::uint32_t> address;
    std::optional<std::uint16_t> port;
    std::string error;
};

// Reads an SDP body. Never throws and never looks outside the body.
[[nodiscard]] SdpRtpEndpoint read_sdp_rtp_endpoint(std::string_view body);

// The value of the body's first line that starts with `letter`: the text after its second
// character, trailing spaces, CR and LF removed. Empty when there is no such line or its value is
// empty; nothing (no value at all) for a line of that letter alone, which has no second character.
// Only the first line of a letter counts.
struct SdpLine {
    std::string_view value;
    bool too_short = false;
};
[[nodiscard]] SdpLine sdp_line(std::string_view body, char letter) noexcept;

// A port number as the description writes it: an optional '+' or '-', then decimal digits; a
// '-' gives the 16-bit two's complement ("-1" is 65535). Nothing for anything else or above 65535.
[[nodiscard]] std::optional<std::uint16_t> sdp_port(std::string_view text) noexcept;

// Four dotted decimal parts 0 to 255, in host byte order; 0 for anything else.
[[nodiscard]] std::uint32_t ipv4_host_order(std::string_view text) noexcept;

// "a.b.c.d" of a host-order IPv4 address.
[[nodiscard]] std::string ipv4_dotted(std::uint32_t address);

} // namespace quorvel

#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <cstdint>
#include <functional>
#include <string_view>

// Kind-2 packets, which relays send only to report errors: kind 2, one byte not interpreted,
// the message type and the body length (both big-endian), then the body.
namespace libquorvel::proxy_protocol {

inline constexpr std::uint16_t error_report_type = 15;

struct ReportPacket {
    std::uint16_t type = 0;
    BufferView body;
};

// Splits a complete kind-2 packet. Throws std::logic_error "Buffer is too short to contain a
// packet header" below 8 bytes, std::out_of_range "Buffer is too short to get specified message
// boundaries" when the body is not all there.
[[nodiscard]] ReportPacket read_report_packet(BufferView packet);

// Calls `on_text` for every error text (field 1) of an error report body, a Protocol Buffers
// message. A malformed body (invalid tag, unknown wire type, truncation) ends the walk with the
// failure's text; texts before it have been delivered.
[[nodiscard]] Error for_each_error_text(BufferView body,
                                        const std::function<void(std::string_view)>& on_text);

} // namespace libquorvel::proxy_protocol

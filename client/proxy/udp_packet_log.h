#pragma once

#include "client/proxy/ip_packet_view.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The packet's headers as one line, under `message`; without a UDP header (a later fragment)
// only the IP part.
[[nodiscard]] std::string udp_packet_text(const std::string& message, const IpPacketView& packet,
                                          const std::uint8_t* udp_header);

// Writes udp_packet_text at Debug level; builds nothing (not even the message) while logging is
// off, so the packet path can call it for every datagram.
void log_udp_packet(std::string_view message, const IpPacketView& packet, const std::uint8_t* udp_header);

} // namespace quorvel

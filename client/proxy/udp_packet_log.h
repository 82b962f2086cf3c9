#pragma once

#include "client/proxy/ip_packet_view.h"

#include <cstdint>
#include <string>

namespace quorvel {

// The packet's headers as one line, under `message`; without a UDP header (a later fragment)
// only the IP part.
[[nodiscard]] std::string udp_packet_text(const std::string& message, const IpPacketView& packet,
                                          const std::uint8_t* udp_header);

// Writes udp_packet_text at Debug level; builds nothing while logging is off.
void log_udp_packet(const std::string& message, const IpPacketView& packet, const std::uint8_t* udp_header);

} // namespace quorvel

#pragma once

#include "client/proxy/ip_packet_view.h"

#include <cstdint>
#include <string>

namespace quorvel {

// An address as it stands in an IPv4 (4 bytes) or IPv6 (16 bytes) header, as text.
[[nodiscard]] std::string ipv4_address_text(const std::uint8_t* at);
[[nodiscard]] std::string ipv6_address_text(const std::uint8_t* at);

// The packet's headers as one line, under `message`; without a TCP header only the IP part.
[[nodiscard]] std::string tcp_packet_text(const std::string& message, const IpPacketView& packet,
                                          const std::uint8_t* tcp_header);

// Writes tcp_packet_text at Debug level; builds nothing while logging is off.
void log_tcp_packet(const std::string& message, const IpPacketView& packet, const std::uint8_t* tcp_header);

} // namespace quorvel

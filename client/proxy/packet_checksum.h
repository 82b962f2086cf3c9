#pragma once

#include "client/proxy/ip_packet_view.h"

#include <cstddef>
#include <cstdint>

// RFC 1071 checksums of captured packets, recomputed in place after a handler rewrote a header.
// Sums are of 16-bit words read in network byte order; a checksum is returned in host order and
// stored in network order. Like the view, nothing here allocates, locks or logs.
namespace quorvel {

// The one's complement of the one's-complement sum of `start_sum` and the words of the range; a
// last odd byte counts as the high byte of a word whose low byte is 0.
[[nodiscard]] std::uint16_t internet_checksum(const std::uint8_t* data, std::size_t length,
                                              std::uint32_t start_sum = 0) noexcept;

// Start sums of the pseudo headers: source and destination address, protocol (next header) and
// the transport length.
[[nodiscard]] std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t* ipv4, std::uint8_t protocol,
                                                   std::uint16_t transport_length) noexcept;
[[nodiscard]] std::uint32_t ipv6_pseudo_header_sum(const std::uint8_t* ipv6, std::uint8_t next_header,
                                                   std::uint32_t upper_layer_length) noexcept;

// Zeroes the IPv4 header checksum, computes it over IHL x 4 bytes and stores it. The view's
// construction guarantees those bytes are captured.
void ipv4_header_checksum(std::uint8_t* ipv4) noexcept;

// Zeroes the transport checksum, computes it with the pseudo header over the bytes from the
// transport header to the end of the IP packet as its header says (IPv4: total length; IPv6:
// payload length plus 40) and stores it. False, with nothing written, when the view has no
// header of that family, the header is null, or that range does not lie within the captured
// bytes or cannot hold the checksum field: a packet that lies about its length is not touched.
// A UDP sum that computes to 0 is stored as 0xFFFF: 0 means "no checksum" to an IPv4 receiver
// and is invalid over IPv6.
bool recalc_tcp_ipv4_checksum(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept;
bool recalc_udp_ipv4_checksum(const IpPacketView& packet, std::uint8_t* udp_header) noexcept;
bool recalc_tcp_ipv6_checksum(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept;
bool recalc_udp_ipv6_checksum(const IpPacketView& packet, std::uint8_t* udp_header) noexcept;

// recalc_tcp_ipv4_checksum, then ipv4_header_checksum (only when the first succeeded).
bool recalc_tcp_ipv4_checksums(const IpPacketView& packet, std::uint8_t* tcp_header) noexcept;

// The UDP checksum of a datagram held whole in a caller-owned buffer (a reassembled fragmented
// one), from a pseudo-header sum the caller built. False, with nothing written, below 8 bytes.
bool set_udp_checksum(std::uint8_t* udp, std::size_t length, std::uint32_t start_sum) noexcept;

// The same over an IPv4 Ethernet frame as the packet-filter driver hands it: the IPv4 header at
// offset 14, the transport header at IHL x 4. False, with nothing written, for another frame, a
// protocol other than the routine's, or lengths outside the frame.
bool recalculate_ip_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept;
bool recalculate_tcp_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept;
bool recalculate_udp_checksum(std::uint8_t* frame, std::size_t frame_length) noexcept;

} // namespace quorvel

#pragma once

#include <cstddef>
#include <cstdint>

// Header accessors over captured frames. Every routine runs per packet on the capture thread:
// no allocation, no lock, no log. Multi-byte fields are read from and written to the buffer in
// network byte order; results are in host order. Qt-free so the fuzzer can build it alone.
namespace quorvel {

inline constexpr std::size_t ethernet_header_length = 14;
inline constexpr std::uint16_t ethertype_ipv4 = 0x0800;
inline constexpr std::uint16_t ethertype_ipv6 = 0x86DD;

inline constexpr std::uint8_t ip_protocol_icmp = 1;
inline constexpr std::uint8_t ip_protocol_tcp = 6;
inline constexpr std::uint8_t ip_protocol_udp = 17;

inline constexpr std::size_t ipv4_min_header_length = 20;
inline constexpr std::size_t ipv6_header_length = 40;
inline constexpr std::size_t udp_header_length = 8;

// Where the transport header of a packet starts. No header when the packet ends first or when
// the packet is a later fragment, which carries none.
struct UpperLayer {
    std::uint8_t protocol = 0;
    std::uint8_t* header = nullptr;
};

// One captured packet inside a caller-owned frame buffer: its IPv4 header or its IPv6 header
// (exactly one for an IP frame, neither otherwise) and how many bytes were captured from that
// header on. The handlers edit the frame in place through it.
struct IpPacketView {
    std::uint8_t* ipv4_header = nullptr;
    std::uint8_t* ipv6_header = nullptr;
    std::size_t captured_length = 0;

    // The IP packet right after the 14-byte Ethernet header, chosen by the Ethernet type. A frame
    // too short for the fixed IP header (or, for IPv4, for the header length it announces) is
    // not an IP frame: the view stays empty and the frame passes untouched.
    [[nodiscard]] static IpPacketView from_ethernet_frame(std::uint8_t* frame,
                                                          std::size_t frame_length) noexcept;

    [[nodiscard]] bool is_ip() const noexcept { return ipv4_header != nullptr || ipv6_header != nullptr; }

    // IPv4: the protocol field and the header at IHL x 4 once its first four bytes (the ports)
    // are captured; whether the packet is a later fragment is the caller's question. IPv6: the
    // extension-header walk over the captured bytes.
    [[nodiscard]] UpperLayer upper_layer() const noexcept;

    // Payload bytes of a TCP segment by its headers' lengths (not by what was captured); 0 for a
    // view without a header, a TCP header whose data-offset byte was not captured, or lengths
    // that contradict each other.
    [[nodiscard]] std::size_t tcp_payload_length(const std::uint8_t* tcp_header) const noexcept;

    // Source and destination address trade places (4 or 16 bytes).
    void swap_addresses() const noexcept;
};

[[nodiscard]] inline std::uint16_t read_u16(const std::uint8_t* at) noexcept {
    return std::uint16_t((unsigned(at[0]) << 8) | at[1]);
}

[[nodiscard]] inline std::uint32_t read_u32(const std::uint8_t* at) noexcept {
    return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) | at[3];
}

inline void write_u16(std::uint8_t* at, std::uint16_t value) noexcept {
    at[0] = std::uint8_t(value >> 8);
    at[1] = std::uint8_t(value);
}

// IPv4 header fields.
[[nodiscard]] inline std::size_t ipv4_header_length(const std::uint8_t* ipv4) noexcept {
    return std::size_t(ipv4[0] & 0x0F) * 4;
}
[[nodiscard]] inline std::uint16_t ipv4_total_length(const std::uint8_t* ipv4) noexcept {
    return read_u16(ipv4 + 2);
}
[[nodiscard]] inline std::uint16_t ipv4_identification(const std::uint8_t* ipv4) noexcept {
    return read_u16(ipv4 + 4);
}
[[nodiscard]] inline std::uint8_t ipv4_protocol(const std::uint8_t* ipv4) noexcept {
    return ipv4[9];
}
// Total length minus the header length; 0 when the total is shorter than the header.
[[nodiscard]] std::size_t ipv4_payload_length(const std::uint8_t* ipv4) noexcept;
// In bytes: the 13-bit offset field times 8.
[[nodiscard]] inline std::size_t ipv4_fragment_offset(const std::uint8_t* ipv4) noexcept {
    return std::size_t(read_u16(ipv4 + 6) & 0x1FFF) * 8;
}
[[nodiscard]] inline bool ipv4_more_fragments(const std::uint8_t* ipv4) noexcept {
    return (read_u16(ipv4 + 6) & 0x2000) != 0;
}
[[nodiscard]] inline bool ipv4_is_fragment(const std::uint8_t* ipv4) noexcept {
    return ipv4_fragment_offset(ipv4) != 0 || ipv4_more_fragments(ipv4);
}
[[nodiscard]] inline bool ipv4_is_first_fragment(const std::uint8_t* ipv4) noexcept {
    return ipv4_fragment_offset(ipv4) == 0 && ipv4_more_fragments(ipv4);
}

// IPv6 header fields.
[[nodiscard]] inline std::uint16_t ipv6_payload_length(const std::uint8_t* ipv6) noexcept {
    return read_u16(ipv6 + 4);
}
[[nodiscard]] inline std::uint8_t ipv6_next_header(const std::uint8_t* ipv6) noexcept {
    return ipv6[6];
}

// Skips hop-by-hop (0), routing (43) and destination-options (60) headers; a fragment header
// (44) ends the walk with its next header, and with the header after it only in the first
// fragment. A returned header has at least its first four bytes inside the `captured_length`
// bytes counted from `ipv6`, which must hold the whole 40-byte fixed header; callers check any
// further length themselves.
[[nodiscard]] UpperLayer ipv6_find_upper_layer(std::uint8_t* ipv6, std::size_t captured_length) noexcept;

// Payload length plus 40 minus the distance from the IPv6 header to `upper`: the bytes from the
// upper-layer header to the end of the packet. 0 when the extension headers claim more.
[[nodiscard]] std::size_t ipv6_upper_layer_length(const std::uint8_t* ipv6,
                                                  const std::uint8_t* upper) noexcept;

// TCP and UDP header fields.
[[nodiscard]] inline std::uint16_t transport_source_port(const std::uint8_t* header) noexcept {
    return read_u16(header);
}
[[nodiscard]] inline std::uint16_t transport_destination_port(const std::uint8_t* header) noexcept {
    return read_u16(header + 2);
}
[[nodiscard]] inline std::size_t tcp_header_length(const std::uint8_t* tcp) noexcept {
    return std::size_t(tcp[12] >> 4) * 4;
}
[[nodiscard]] inline std::uint8_t tcp_flags(const std::uint8_t* tcp) noexcept {
    return tcp[13];
}
[[nodiscard]] inline std::uint16_t udp_length(const std::uint8_t* udp) noexcept {
    return read_u16(udp + 4);
}
// UDP length minus the 8-byte header; 0 for a length below 8.
[[nodiscard]] inline std::size_t udp_payload_length(const std::uint8_t* udp) noexcept {
    const std::size_t length = udp_length(udp);
    return length > udp_header_length ? length - udp_header_length : 0;
}

} // namespace quorvel

#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <span>

// IP packets as the flow-filter driver shows them (starting at the IP header), built field by
// field so that a test can make every length disagree with every other.
namespace sniffer_test {

// The endpoints of the one flow the tests watch: the game's side and the server's.
inline constexpr std::uint8_t game_ipv4[4] = {10, 0, 0, 2};
inline constexpr std::uint8_t server_ipv4[4] = {203, 0, 113, 7};
inline constexpr std::uint8_t game_ipv6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
inline constexpr std::uint8_t server_ipv6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
inline constexpr std::uint16_t game_port = 50000;
inline constexpr std::uint16_t server_port = 27015;

inline constexpr std::uint8_t hop_by_hop = 0;
inline constexpr std::uint8_t tcp = 6;
inline constexpr std::uint8_t udp = 17;
inline constexpr std::uint8_t fragment = 44;
inline constexpr std::uint8_t icmp = 1;
inline constexpr std::uint8_t destination_options = 60;

class Bytes {
public:
    Bytes& u8(int value) {
        bytes.append(char(value));
        return *this;
    }
    Bytes& u16(int value) { return u8(value >> 8).u8(value); }
    Bytes& u32(std::uint32_t value) { return u16(int(value >> 16)).u16(int(value & 0xFFFF)); }
    Bytes& zeros(int count) {
        bytes.append(std::max(count, 0), '\0');
        return *this;
    }
    Bytes& raw(std::span<const std::uint8_t> data) {
        bytes.append(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
        return *this;
    }
    Bytes& raw(const QByteArray& data) {
        bytes.append(data);
        return *this;
    }
    // The packet cut after `length` bytes.
    Bytes& cut(int length) {
        bytes.truncate(length);
        return *this;
    }

    [[nodiscard]] const QByteArray& data() const { return bytes; }
    [[nodiscard]] std::span<const std::uint8_t> span() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
    }

private:
    QByteArray bytes;
};

// 20 bytes of TCP header (more with `header_words` above 5) and `payload` zero bytes.
inline QByteArray tcp_segment(std::uint16_t source, std::uint16_t destination, int payload,
                              int header_words = 5) {
    Bytes segment;
    segment.u16(source)
        .u16(destination)
        .u32(1000)
        .u32(0)
        .u8(header_words << 4)
        .u8(0x18)
        .u16(8192)
        .u16(0)
        .u16(0);
    return segment.zeros((header_words - 5) * 4 + payload).data();
}

// A UDP header whose length field says `declared` (the true length unless given) and `payload`
// zero bytes.
inline QByteArray udp_datagram(std::uint16_t source, std::uint16_t destination, int payload,
                               int declared = -1) {
    Bytes datagram;
    datagram.u16(source).u16(destination).u16(declared < 0 ? 8 + payload : declared).u16(0);
    return datagram.zeros(payload).data();
}

// The transport part sent by the game (outbound) or to it (inbound).
inline QByteArray tcp_of_flow(bool outbound, int payload, int header_words = 5) {
    return outbound ? tcp_segment(game_port, server_port, payload, header_words)
                    : tcp_segment(server_port, game_port, payload, header_words);
}
inline QByteArray udp_of_flow(bool outbound, int payload, int declared = -1) {
    return outbound ? udp_datagram(game_port, server_port, payload, declared)
                    : udp_datagram(server_port, game_port, payload, declared);
}

// An IPv4 header before `transport`; its total length is the true one unless given.
inline Bytes ipv4(bool outbound, int protocol, const QByteArray& transport, int total_length = -1,
                  int flags_offset = 0, int header_words = 5) {
    Bytes packet;
    const int header = header_words * 4;
    packet.u8(0x40 | header_words)
        .u8(0)
        .u16(total_length < 0 ? header + int(transport.size()) : total_length)
        .u16(0x1234)
        .u16(flags_offset)
        .u8(64)
        .u8(protocol)
        .u16(0)
        .raw(outbound ? game_ipv4 : server_ipv4)
        .raw(outbound ? server_ipv4 : game_ipv4)
        .zeros(header - 20);
    return packet.raw(transport);
}

// An IPv6 fixed header before `rest` (extension headers and transport); its payload length is
// the true one unless given.
inline Bytes ipv6(bool outbound, int next_header, const QByteArray& rest, int payload_length = -1) {
    Bytes packet;
    packet.u32(0x60000000)
        .u16(payload_length < 0 ? int(rest.size()) : payload_length)
        .u8(next_header)
        .u8(64)
        .raw(outbound ? game_ipv6 : server_ipv6)
        .raw(outbound ? server_ipv6 : game_ipv6);
    return packet.raw(rest);
}

// A hop-by-hop or destination-options header of (1 + `extra_units`) x 8 bytes.
inline QByteArray options_header(int next_header, int extra_units = 0) {
    return Bytes().u8(next_header).u8(extra_units).zeros(6 + 8 * extra_units).data();
}

inline QByteArray fragment_header(int next_header, int offset_units, bool more) {
    return Bytes().u8(next_header).u8(0).u16((offset_units << 3) | (more ? 1 : 0)).u32(0xCAFE).data();
}

} // namespace sniffer_test

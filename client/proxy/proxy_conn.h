#pragma once

#include "client/proxy/ip_packet_view.h"

#include <boost/asio/ip/address.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace quorvel {

// A socket address as the flow-filter driver reports it, 28 bytes: family (2 bytes, machine
// order), port (2 bytes, network order), then either the IPv4 address (4 bytes, network order)
// or the IPv6 flow information (4 bytes), the IPv6 address (16 bytes) and its scope id (4 bytes).
using SockaddrBytes = std::array<std::uint8_t, 28>;

inline constexpr std::uint16_t address_family_ipv4 = 2;
inline constexpr std::uint16_t address_family_ipv6 = 23;

// The identity of one captured flow: transport protocol and both endpoints as seen from this
// machine. Key of the redirect and owner tables and the text of most capture log lines.
struct ProxyConn {
    // The packet-filter direction of a packet sent by this machine: its source is the local side.
    static constexpr int direction_outbound = 1;

    std::uint8_t protocol = 0;
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    // The same two ports with their bytes in network order.
    std::uint16_t local_port_n = 0;
    std::uint16_t remote_port_n = 0;
    // The IPv4 address inside an IPv4-mapped remote address (::ffff:a.b.c.d), else 0.0.0.0.
    boost::asio::ip::address remote_ipv4;

    ProxyConn() = default;
    // Family 2 reads both socket addresses as IPv4, any other family as IPv6 with scope id 0.
    ProxyConn(std::uint16_t family, std::uint8_t protocol, const SockaddrBytes& local,
              const SockaddrBytes& remote);

    // A TCP connect request of the flow-filter driver: its address family and socket addresses.
    [[nodiscard]] static ProxyConn fromTcpConnInfo(std::uint16_t family, const SockaddrBytes& local,
                                                   const SockaddrBytes& remote);
    // Ports in host order; scope ids are kept.
    [[nodiscard]] static ProxyConn fromEndpoints(std::uint8_t protocol, std::uint16_t local_port,
                                                 std::uint16_t remote_port,
                                                 const boost::asio::ip::address& local_address,
                                                 const boost::asio::ip::address& remote_address);
    // Direction 1 (outbound): the packet's source is the local side; otherwise its destination.
    // A view without a header gives 0.0.0.0 addresses, a null transport header ports 0.
    [[nodiscard]] static ProxyConn fromTcpPacket(int direction, const IpPacketView& packet,
                                                 const std::uint8_t* tcp_header);
    [[nodiscard]] static ProxyConn fromUdpPacket(int direction, const IpPacketView& packet,
                                                 const std::uint8_t* udp_header);
    // A datagram of a flow-filter UDP socket. An IPv6 socket may carry IPv4 traffic in the IPv4
    // layout: when both addresses read as IPv6 are unspecified and the IPv4 reading has a
    // remote address, that reading is the flow.
    [[nodiscard]] static ProxyConn fromUdpDatagram(std::uint16_t socket_family,
                                                   const SockaddrBytes& socket_local,
                                                   const SockaddrBytes& remote);

    // Recomputes `remote_ipv4` from `remote_address`; the last step of every constructor.
    void set_remote_ipv4();

    // Protocol and both endpoints (scope ids included); the network-order twins and
    // `remote_ipv4` follow from those.
    [[nodiscard]] bool operator==(const ProxyConn& other) const noexcept;
};

// Over the endpoints: records that differ only by protocol hash alike; equality tells them apart.
[[nodiscard]] std::size_t hash_value(const ProxyConn& conn) noexcept;

// "[UDP] 192.168.1.5:50000 -> 203.0.113.7:27015"; "?" for a protocol other than ICMP, TCP, UDP.
[[nodiscard]] std::string to_string(const ProxyConn& conn);

// A flow with the id of the process that owns it, as the system TCP table lists it.
struct ConnectionInfo {
    ProxyConn connection;
    std::uint32_t process_id = 0;

    [[nodiscard]] bool operator==(const ConnectionInfo& other) const noexcept = default;
};

[[nodiscard]] std::size_t hash_value(const ConnectionInfo& info) noexcept;

// The process that owns a flow, passed around by shared pointer. The image name is the
// lower-cased executable file name without folders (may be empty).
struct ProxyConnOwner {
    std::uint32_t process_id = 0;
    std::u16string image_name;
    std::chrono::steady_clock::time_point creation_time = std::chrono::steady_clock::now();

    ProxyConnOwner() = default;
    ProxyConnOwner(std::uint32_t process_id, std::u16string image_name)
        : process_id(process_id)
        , image_name(std::move(image_name)) {}
};

// "game.exe (pid 1234)", the name narrowed with wstring_to_string.
[[nodiscard]] std::string to_string(const ProxyConnOwner& owner);

} // namespace quorvel

template <>
struct std::hash<quorvel::ProxyConn> {
    std::size_t operator()(const quorvel::ProxyConn& conn) const noexcept {
        return quorvel::hash_value(conn);
    }
};

template <>
struct std::hash<quorvel::ConnectionInfo> {
    std::size_t operator()(const quorvel::ConnectionInfo& info) const noexcept {
        return quorvel::hash_value(info);
    }
};

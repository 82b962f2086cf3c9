#include "client/proxy/proxy_conn.h"

#include "client/app/wide_text.h"

#include <boost/container_hash/hash.hpp>
#include <boost/endian/conversion.hpp>

#include <cstring>

namespace quorvel {

namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;

template <std::size_t N>
std::array<std::uint8_t, N> bytes_at(const std::uint8_t* data) {
    std::array<std::uint8_t, N> bytes;
    std::memcpy(bytes.data(), data, N);
    return bytes;
}

// Both layouts keep the port at offset 2; scope ids are not taken.
address sockaddr_address(std::uint16_t family, const SockaddrBytes& sockaddr) {
    if (family == address_family_ipv4) {
        return address_v4(bytes_at<4>(sockaddr.data() + 4));
    }
    return address_v6(bytes_at<16>(sockaddr.data() + 8));
}

std::uint16_t sockaddr_port_n(const SockaddrBytes& sockaddr) {
    std::uint16_t port;
    std::memcpy(&port, sockaddr.data() + 2, 2);
    return port;
}

address packet_address(const IpPacketView& packet, bool source) {
    if (packet.ipv4_header != nullptr) {
        return address_v4(bytes_at<4>(packet.ipv4_header + (source ? 12 : 16)));
    }
    if (packet.ipv6_header != nullptr) {
        return address_v6(bytes_at<16>(packet.ipv6_header + (source ? 8 : 24)));
    }
    return address_v4();
}

ProxyConn from_packet(std::uint8_t protocol, int direction, const IpPacketView& packet,
                      const std::uint8_t* transport_header) {
    const bool outbound = direction == ProxyConn::direction_outbound;
    std::uint16_t source_port = 0;
    std::uint16_t destination_port = 0;
    if (transport_header != nullptr) {
        source_port = transport_source_port(transport_header);
        destination_port = transport_destination_port(transport_header);
    }
    return ProxyConn::fromEndpoints(protocol, outbound ? source_port : destination_port,
                                    outbound ? destination_port : source_port,
                                    packet_address(packet, outbound), packet_address(packet, !outbound));
}

const char* protocol_name(std::uint8_t protocol) {
    switch (protocol) {
    case ip_protocol_icmp:
        return "ICMP";
    case ip_protocol_tcp:
        return "TCP";
    case ip_protocol_udp:
        return "UDP";
    default:
        return "?";
    }
}

} // namespace

ProxyConn::ProxyConn(std::uint16_t family, std::uint8_t protocol, const SockaddrBytes& local,
                     const SockaddrBytes& remote)
    : protocol(protocol)
    , local_address(sockaddr_address(family, local))
    , remote_address(sockaddr_address(family, remote))
    , local_port(read_u16(local.data() + 2))
    , remote_port(read_u16(remote.data() + 2))
    , local_port_n(sockaddr_port_n(local))
    , remote_port_n(sockaddr_port_n(remote)) {
    set_remote_ipv4();
}

ProxyConn ProxyConn::fromTcpConnInfo(std::uint16_t family, const SockaddrBytes& local,
                                     const SockaddrBytes& remote) {
    return ProxyConn(family, ip_protocol_tcp, local, remote);
}

ProxyConn ProxyConn::fromEndpoints(std::uint8_t protocol, std::uint16_t local_port, std::uint16_t remote_port,
                                   const address& local_address, const address& remote_address) {
    ProxyConn conn;
    conn.protocol = protocol;
    conn.local_address = local_address;
    conn.remote_address = remote_address;
    conn.local_port = local_port;
    conn.remote_port = remote_port;
    conn.local_port_n = boost::endian::native_to_big(local_port);
    conn.remote_port_n = boost::endian::native_to_big(remote_port);
    conn.set_remote_ipv4();
    return conn;
}

ProxyConn ProxyConn::fromTcpPacket(int direction, const IpPacketView& packet,
                                   const std::uint8_t* tcp_header) {
    return from_packet(ip_protocol_tcp, direction, packet, tcp_header);
}

ProxyConn ProxyConn::fromUdpPacket(int direction, const IpPacketView& packet,
                                   const std::uint8_t* udp_header) {
    return from_packet(ip_protocol_udp, direction, packet, udp_header);
}

ProxyConn ProxyConn::fromUdpDatagram(std::uint16_t socket_family, const SockaddrBytes& socket_local,
                                     const SockaddrBytes& remote) {
    ProxyConn conn(socket_family, ip_protocol_udp, socket_local, remote);
    if (socket_family == address_family_ipv6 && conn.local_address.is_unspecified() &&
        conn.remote_address.is_unspecified()) {
        ProxyConn ipv4(address_family_ipv4, ip_protocol_udp, socket_local, remote);
        if (!ipv4.remote_address.is_unspecified()) {
            return ipv4;
        }
    }
    return conn;
}

void ProxyConn::set_remote_ipv4() {
    if (remote_address.is_v6() && remote_address.to_v6().is_v4_mapped()) {
        remote_ipv4 = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, remote_address.to_v6());
    } else {
        remote_ipv4 = address_v4();
    }
}

bool ProxyConn::operator==(const ProxyConn& other) const noexcept {
    return protocol == other.protocol && local_port == other.local_port && remote_port == other.remote_port &&
           local_address == other.local_address && remote_address == other.remote_address;
}

std::size_t hash_value(const ProxyConn& conn) noexcept {
    // The endpoints only: records of one flow's endpoints under TCP, UDP or ICMP share a bucket
    // and are told apart by equality.
    std::size_t seed = 0;
    boost::hash_combine(seed, std::hash<address>()(conn.local_address));
    boost::hash_combine(seed, conn.local_port);
    boost::hash_combine(seed, std::hash<address>()(conn.remote_address));
    boost::hash_combine(seed, conn.remote_port);
    return seed;
}

std::string to_string(const ProxyConn& conn) {
    std::string text = "[";
    text += protocol_name(conn.protocol);
    text += "] ";
    text += conn.local_address.to_string();
    text += ':';
    text += std::to_string(conn.local_port);
    text += " -> ";
    text += conn.remote_address.to_string();
    text += ':';
    text += std::to_string(conn.remote_port);
    return text;
}

std::size_t hash_value(const ConnectionInfo& info) noexcept {
    std::size_t seed = hash_value(info.connection);
    boost::hash_combine(seed, info.process_id);
    return seed;
}

std::string to_string(const ProxyConnOwner& owner) {
    return wstring_to_string(owner.image_name) + " (pid " + std::to_string(owner.process_id) + ")";
}

} // namespace quorvel

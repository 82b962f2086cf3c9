#pragma once

#include <QHostAddress>
#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace libquorvel {
struct LoginResult;
}

namespace quorvel {

struct InitialData;
struct IpPacketView;

// The client's socket-address record for the capture layer: a family number and an IPv4 or
// IPv6 address, with the port and IPv6 flow information that the caller fills in.
struct SockaddrInet {
    static constexpr std::uint16_t family_ipv4 = 2;
    static constexpr std::uint16_t family_ipv6 = 23;

    std::uint16_t family = 0;
    std::uint16_t port = 0; // network byte order
    std::uint32_t flow_info = 0;
    std::array<std::uint8_t, 4> ipv4{}; // network byte order
    std::array<std::uint8_t, 16> ipv6{};
    std::uint32_t scope_id = 0;
};

// Fills family and address; port and flow information stay as they were. False for anything
// but an IPv4 or IPv6 address (a null address, the dual-stack any-address).
bool to_sockaddr_inet(const QHostAddress& address, SockaddrInet& out);

// A null address gives 0.0.0.0. False, with "Cannot convert source address to IPv4" or
// "Unknown type of source address" in `error` when given, for anything else.
bool to_asio_address(const QHostAddress& address, boost::asio::ip::address& out,
                     std::string* error = nullptr);

inline constexpr int packet_source = 1;

// The packet's source address (selector packet_source) or destination address (anything else);
// 0.0.0.0 for a view without a header.
[[nodiscard]] boost::asio::ip::address packet_ip_address(const IpPacketView& packet, int selector);

// The scope id of an IPv6 address is dropped.
[[nodiscard]] QHostAddress to_qhostaddress(const boost::asio::ip::address& address);

// Dotted text of an IPv4 address in host byte order and in network byte order.
[[nodiscard]] std::string ipv4_host_to_string(std::uint32_t host_order);
[[nodiscard]] std::string ipv4_to_string(std::uint32_t network_order);

// The account properties of a login. A result without a ping rule leaves `ping_rule` as it was.
void to_initial_data_properties(const libquorvel::LoginResult& result, InitialData& data);

} // namespace quorvel

/*
 * Converts addresses between Qt, Boost.Asio, raw packet headers and SockaddrInet, and copies a
 * login result into the client's properties. Byte order decides which path a value takes: Qt and
 * Asio exchange an IPv4 address as a host-order number, while packet headers and SockaddrInet hold
 * network-order bytes. The functions keep no state, and the two that can refuse an address leave
 * the output record or address untouched when they return false.
 */
#include "client/app/conversions.h"

#include "client/login/initial_data.h"
#include "client/proxy/ip_packet_view.h"
#include "libquorvel/api/login.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

std::array<std::uint8_t, 4> network_bytes(std::uint32_t host_order) {
    return {std::uint8_t(host_order >> 24), std::uint8_t(host_order >> 16), std::uint8_t(host_order >> 8),
            std::uint8_t(host_order)};
}

// Qt already holds the 16 bytes in network order, so they are copied without swapping.
std::array<std::uint8_t, 16> ipv6_bytes(const QHostAddress& address) {
    const Q_IPV6ADDR raw = address.toIPv6Address();
    std::array<std::uint8_t, 16> bytes{};
    std::copy(std::begin(raw.c), std::end(raw.c), bytes.begin());
    return bytes;
}

// Copying avoids reading a possibly unaligned field through a cast pointer. No length is checked:
// the caller must know that offset + N bytes are there.
template <std::size_t N>
std::array<std::uint8_t, N> read_bytes(const std::uint8_t* header, std::size_t offset) {
    std::array<std::uint8_t, N> bytes{};
    std::memcpy(bytes.data(), header + offset, N);
    return bytes;
}

// The explicit size keeps text after an embedded zero byte.
QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

bool to_sockaddr_inet(const QHostAddress& address, SockaddrInet& out) {
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        bool ok = false;
        const std::uint32_t host_order = address.toIPv4Address(&ok);
        if (!ok) {
            return false;
        }
        // Only this family's address is written; a reused record keeps its old IPv6 bytes, so
        // readers must go by the family.
        out.family = SockaddrInet::family_ipv4;
        out.ipv4 = network_bytes(host_order);
        return true;
    }
    case QAbstractSocket::IPv6Protocol:
        out.family = SockaddrInet::family_ipv6;
        out.ipv6 = ipv6_bytes(address);
        // An address such as fe80::1%eth0 loses its interface here; a caller that needs it sets
        // scope_id afterwards.
        out.scope_id = 0;
        return true;
    default:
        return false;
    }
}

bool to_asio_address(const QHostAddress& address, boost::asio::ip::address& out, std::string* error) {
    const auto fail = [error](const char* text) {
        if (error != nullptr) {
            *error = text;
        }
        return false;
    };
    // Tested before the switch, because a null address has no known protocol and would end in the
    // default case as a failure.
    if (address.isNull()) {
        out = boost::asio::ip::address();
        return true;
    }
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        bool ok = false;
        const std::uint32_t host_order = address.toIPv4Address(&ok);
        if (!ok) {
            return fail("Cannot convert source address to IPv4");
        }
        out = boost::asio::ip::address_v4(host_order);
        return true;
    }
    case QAbstractSocket::IPv6Protocol:
        out = boost::asio::ip::address_v6(ipv6_bytes(address));
        return true;
    default:
        return fail("Unknown type of source address");
    }
}

boost::asio::ip::address packet_ip_address(const IpPacketView& packet, int selector) {
    const bool source = selector == packet_source;
    if (packet.ipv4_header != nullptr) {
        // Source and destination lie at bytes 12 and 16 of an IPv4 header, and at 8 and 24 of an
        // IPv6 one. Asio takes the array in network order, so nothing is swapped.
        return boost::asio::ip::address_v4(read_bytes<4>(packet.ipv4_header, source ? 12 : 16));
    }
    if (packet.ipv6_header != nullptr) {
        return boost::asio::ip::address_v6(read_bytes<16>(packet.ipv6_header, source ? 8 : 24));
    }
    return {};
}

QHostAddress to_qhostaddress(const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        return QHostAddress(address.to_v4().to_uint());
    }
    if (address.is_v6()) {
        const auto bytes = address.to_v6().to_bytes();
        return QHostAddress(bytes.data());
    }
    return {};
}

std::string ipv4_host_to_string(std::uint32_t host_order) {
    return QHostAddress(host_order).toString().toStdString();
}

std::string ipv4_to_string(std::uint32_t network_order) {
    return ipv4_host_to_string(boost::endian::big_to_native(network_order));
}

void to_initial_data_properties(const libquorvel::LoginResult& result, InitialData& data) {
    InitialData::Properties& properties = data.properties;
    // The text fields are overwritten even by empty ones, so nothing of an earlier login stays in
    // them.
    properties.auth_error = from_utf8(result.failure_tag);
    properties.session_id = from_utf8(result.authentication_session_id);
    properties.email = from_utf8(result.email);
    properties.region = from_utf8(result.region);
    properties.country_code = from_utf8(result.country_code);
    properties.country = from_utf8(result.country);
    properties.city = from_utf8(result.city);
    properties.asn = from_utf8(result.asn);
    properties.isp = from_utf8(result.isp);
    properties.account_json = from_utf8(result.account_server_response_body);
    properties.token = from_utf8(result.authentication_token);
    properties.ip = from_utf8(result.ip);
    properties.user_id = result.user_id;
    if (result.ping_rule.present) {
        properties.ping_rule = result.ping_rule;
    }
}

} // namespace quorvel

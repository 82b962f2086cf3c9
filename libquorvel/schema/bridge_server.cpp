#include "libquorvel/schema/bridge_server.h"

#include "libquorvel/api/log.h"
#include "libquorvel/schema/message_bytes.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace libquorvel {
namespace {

constexpr std::uint32_t largest_port = std::numeric_limits<std::uint16_t>::max();

bool is_zero(const std::uint8_t (&bytes)[16]) noexcept {
    return std::all_of(std::begin(bytes), std::end(bytes), [](std::uint8_t b) { return b == 0; });
}

} // namespace

BridgeServer::BridgeServer(const void* data, std::uint32_t length, std::uint16_t user_country_code) {
    Quorvel_WebService_Protocol_L2::BridgeServer message;
    if (!parse_message_bytes(message, data, length)) {
        throw std::runtime_error("Cannot deserialize bridge.");
    }
    if (!message.has_id() || !message.has_tcp_port() || !message.has_udp_port()) {
        throw std::runtime_error("Bridge ID, TCP port, or/and UDP port is not specified");
    }
    if (message.tcp_port() > largest_port) {
        throw std::runtime_error("TCP port is out of range");
    }
    if (message.udp_port() > largest_port) {
        throw std::runtime_error("UDP port is out of range");
    }
    if (message.high_udp_port() > largest_port) {
        throw std::runtime_error("High UDP port is out of range");
    }
    id = BridgeServerID(message.id());
    tcp_port = static_cast<std::uint16_t>(message.tcp_port());
    udp_port = static_cast<std::uint16_t>(message.udp_port());
    high_udp_port = static_cast<std::uint16_t>(message.high_udp_port());

    if (message.has_ipv4()) {
        ipv4 = boost::asio::ip::make_address_v4(message.ipv4()).to_uint();
    }
    if (message.has_ipv6()) {
        const auto bytes = boost::asio::ip::make_address_v6(message.ipv6()).to_bytes();
        std::copy(bytes.begin(), bytes.end(), ipv6);
    }
    if (ipv4 == 0 && is_zero(ipv6)) {
        throw std::runtime_error("No valid IP address assigned");
    }

    const std::string& code = message.country_code();
    if (!code.empty()) {
        if (code.size() != 2) {
            throw std::runtime_error("Bad bridge country code");
        }
        country_code[0] = code[0];
        country_code[1] = code[1];
    }
    in_user_country = country_code[0] == static_cast<char>(user_country_code & 0xFFu) &&
                      country_code[1] == static_cast<char>(user_country_code >> 8);
    continent = continent_by_country_code(country_code[0], country_code[1]);
    if (continent == 0) {
        throw std::runtime_error("Cannot detect continent by country code");
    }

    tier_id = message.tier_id();
    name = message.name();
    group_alias = message.group_alias();
    git_branch = message.git_branch();
}

std::string BridgeServer::describe_address() const {
    std::string text;
    if (ipv4 != 0) {
        text =
            fmt::format("{}.{}.{}.{}", ipv4 >> 24, (ipv4 >> 16) & 0xFFu, (ipv4 >> 8) & 0xFFu, ipv4 & 0xFFu);
    }
    if (!is_zero(ipv6)) {
        char ipv6_text[ipv6_text_capacity];
        format_ipv6(ipv6, ipv6_text);
        if (!text.empty()) {
            text += " or ";
        }
        text += ipv6_text;
    }
    return text;
}

} // namespace libquorvel

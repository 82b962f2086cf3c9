#include "client/proxy/tcp_packet_log.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/tcp_redirect_state.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

std::string flag_words(std::uint16_t flags) {
    static constexpr std::array<std::pair<std::uint16_t, const char*>, 6> names = {{
        {tcp_flag_fin, "FIN"},
        {tcp_flag_syn, "SYN"},
        {tcp_flag_rst, "RST"},
        {tcp_flag_psh, "PSH"},
        {tcp_flag_ack, "ACK"},
        {tcp_flag_urg, "URG"},
    }};
    std::string text;
    for (const auto& [flag, name] : names) {
        if ((flags & flag) != 0) {
            if (!text.empty()) {
                text += ' ';
            }
            text += name;
        }
    }
    return text;
}

std::string options_text(const std::uint8_t* tcp) {
    const std::size_t length = tcp_header_length(tcp);
    if (length <= 20) {
        return {};
    }
    std::string text = "OPTIONS={ ";
    for (std::size_t i = 20; i < length; ++i) {
        text += (log_format("%1$#x ") % unsigned(tcp[i])).str();
    }
    return text + "}";
}

} // namespace

std::string ipv4_address_text(const std::uint8_t* at) {
    std::array<unsigned char, 4> bytes{};
    std::copy_n(at, bytes.size(), bytes.begin());
    return boost::asio::ip::address_v4(bytes).to_string();
}

std::string ipv6_address_text(const std::uint8_t* at) {
    std::array<unsigned char, 16> bytes{};
    std::copy_n(at, bytes.size(), bytes.begin());
    return boost::asio::ip::address_v6(bytes).to_string();
}

std::string tcp_packet_text(const std::string& message, const IpPacketView& packet,
                            const std::uint8_t* tcp_header) {
    const std::uint8_t* ipv4 = packet.ipv4_header;
    const std::uint8_t* ipv6 = packet.ipv6_header;
    if (tcp_header == nullptr) {
        if (ipv4 != nullptr) {
            return (log_format("[Proxy] %1%: SRC=%2%  DST=%3%  ID=%4%  FRAG=%5%  MF=%6%") % message %
                    ipv4_address_text(ipv4 + 12) % ipv4_address_text(ipv4 + 16) % ipv4_identification(ipv4) %
                    ipv4_fragment_offset(ipv4) % (ipv4_more_fragments(ipv4) ? 1 : 0))
                .str();
        }
        if (ipv6 != nullptr) {
            return (log_format("[Proxy] %1%: SRC=%2%  DST=%3%") % message % ipv6_address_text(ipv6 + 8) %
                    ipv6_address_text(ipv6 + 24))
                .str();
        }
        return "[Proxy] " + message;
    }
    const std::string flags = flag_words(tcp_flag_word(tcp_header));
    const auto source_port = transport_source_port(tcp_header);
    const auto destination_port = transport_destination_port(tcp_header);
    const auto sequence = read_u32(tcp_header + 4);
    const auto acknowledgment = read_u32(tcp_header + 8);
    const auto window = read_u16(tcp_header + 14);
    const auto checksum = read_u16(tcp_header + 16);
    const auto header_length = tcp_header_length(tcp_header);
    const std::string options = options_text(tcp_header);
    if (ipv4 != nullptr) {
        const long payload = long(ipv4_total_length(ipv4)) - 20 - long(header_length);
        if (ipv4_is_fragment(ipv4)) {
            return (log_format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  ID=%7%  FRAG=%8%  MF=%9%  "
                               "SEQ=%10%  ACK=%11%  WS=%12%  PS=%13%  CHK=%14%  %15%") %
                    message % flags % ipv4_address_text(ipv4 + 12) % source_port %
                    ipv4_address_text(ipv4 + 16) % destination_port % ipv4_identification(ipv4) %
                    ipv4_fragment_offset(ipv4) % (ipv4_more_fragments(ipv4) ? 1 : 0) % sequence %
                    acknowledgment % window % payload % checksum % options)
                .str();
        }
        return (log_format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  SEQ=%7%  ACK=%8%  WS=%9%  PS=%10%  "
                           "CHK=%11%  %12%") %
                message % flags % ipv4_address_text(ipv4 + 12) % source_port % ipv4_address_text(ipv4 + 16) %
                destination_port % sequence % acknowledgment % window % payload % checksum % options)
            .str();
    }
    const long payload = long(ipv6_upper_layer_length(ipv6, tcp_header)) - long(header_length);
    return (log_format("[Proxy] %1%: [%2%] SRC=[%3%]:%4%  DST=[%5%]:%6%  SEQ=%7%  ACK=%8%  WS=%9%  PS=%10%  "
                       "CHK=%11%  %12%") %
            message % flags % ipv6_address_text(ipv6 + 8) % source_port % ipv6_address_text(ipv6 + 24) %
            destination_port % sequence % acknowledgment % window % payload % checksum % options)
        .str();
}

void log_tcp_packet(const std::string& message, const IpPacketView& packet, const std::uint8_t* tcp_header) {
    if (logging_enabled()) {
        log_debug(tcp_packet_text(message, packet, tcp_header));
    }
}

} // namespace quorvel

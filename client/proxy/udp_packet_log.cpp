#include "client/proxy/udp_packet_log.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/tcp_packet_log.h"

namespace quorvel {

std::string udp_packet_text(const std::string& message, const IpPacketView& packet,
                            const std::uint8_t* udp_header) {
    if (udp_header == nullptr) {
        // The IP part reads the same for both transports.
        return tcp_packet_text(message, packet, nullptr);
    }
    const auto source_port = transport_source_port(udp_header);
    const auto destination_port = transport_destination_port(udp_header);
    const auto payload = udp_payload_length(udp_header);
    const auto checksum = read_u16(udp_header + 6);
    if (const std::uint8_t* ipv4 = packet.ipv4_header) {
        if (ipv4_is_fragment(ipv4)) {
            return (log_format(
                        "[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  ID=%6%  FRAG=%7%  MF=%8%  PS=%9%  CHK=%10%") %
                    message % ipv4_address_text(ipv4 + 12) % source_port % ipv4_address_text(ipv4 + 16) %
                    destination_port % ipv4_identification(ipv4) % ipv4_fragment_offset(ipv4) %
                    (ipv4_more_fragments(ipv4) ? 1 : 0) % payload % checksum)
                .str();
        }
        return (log_format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  PS=%6%  CHK=%7%") % message %
                ipv4_address_text(ipv4 + 12) % source_port % ipv4_address_text(ipv4 + 16) % destination_port %
                payload % checksum)
            .str();
    }
    const std::uint8_t* ipv6 = packet.ipv6_header;
    return (log_format("[Proxy] %1%: SRC=[%2%]:%3%  DST=[%4%]:%5%  PS=%6%  CHK=%7%") % message %
            ipv6_address_text(ipv6 + 8) % source_port % ipv6_address_text(ipv6 + 24) % destination_port %
            payload % checksum)
        .str();
}

void log_udp_packet(std::string_view message, const IpPacketView& packet, const std::uint8_t* udp_header) {
    if (logging_enabled()) {
        log_debug(udp_packet_text(std::string(message), packet, udp_header));
    }
}

} // namespace quorvel

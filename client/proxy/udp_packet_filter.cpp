#include "client/proxy/udp_packet_filter.h"

namespace quorvel {

std::optional<UdpPacketFilter::Verdict> UdpPacketFilter::on_outbound_packet(const ProxyConn&,
                                                                            std::span<std::uint8_t>) {
    return std::nullopt;
}

std::optional<UdpPacketFilter::Verdict> UdpPacketFilter::on_inbound_packet(const ProxyConn&,
                                                                           std::span<std::uint8_t>) {
    return std::nullopt;
}

} // namespace quorvel

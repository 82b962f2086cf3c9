// The capture engine's side of the DNS override: DNS queries of ordinary traffic go to the
// override server, and their answers are given back the address of the server that was asked.
// Only IPv4 is ever touched.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/dns_answer.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/flow_filter_sockets.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_checksum.h"
#include "client/proxy/winpk_filter_thread.h"

#include <boost/asio/ip/address_v4.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace quorvel {

namespace {

constexpr std::size_t ipv4_source_offset = 12;
constexpr std::size_t ipv4_destination_offset = 16;
constexpr std::size_t sockaddr_ipv4_offset = 4;

std::string ipv4_text(std::uint32_t network_order) {
    std::array<unsigned char, 4> bytes{};
    std::memcpy(bytes.data(), &network_order, bytes.size());
    return boost::asio::ip::address_v4(bytes).to_string();
}

std::uint32_t read_address(const std::uint8_t* at) noexcept {
    std::uint32_t address = 0;
    std::memcpy(&address, at, sizeof(address));
    return address;
}

// The DNS message id, present in a query and its answer alike.
std::uint16_t query_id(std::span<const std::uint8_t> payload) noexcept {
    return payload.size() >= 2 ? read_u16(payload.data()) : 0;
}

// The transport header of an unfragmented IPv4 packet with its fixed part captured, and the bytes
// captured from it.
struct TransportView {
    std::uint8_t protocol = 0;
    std::uint8_t* header = nullptr;
    std::size_t available = 0;
};

TransportView ipv4_transport(const IpPacketView& packet) noexcept {
    std::uint8_t* ip = packet.ipv4_header;
    if (ip == nullptr || ipv4_is_fragment(ip)) {
        return {};
    }
    const UpperLayer upper = packet.upper_layer();
    if (upper.header == nullptr) {
        return {};
    }
    const std::size_t offset = std::size_t(upper.header - ip);
    const std::size_t available = packet.captured_length > offset ? packet.captured_length - offset : 0;
    if (upper.protocol == ip_protocol_udp && available >= udp_header_length) {
        return {upper.protocol, upper.header, available};
    }
    if (upper.protocol == ip_protocol_tcp && available >= 20 && tcp_header_length(upper.header) >= 20 &&
        tcp_header_length(upper.header) <= available) {
        return {upper.protocol, upper.header, available};
    }
    return {};
}

std::span<const std::uint8_t> udp_payload_of(const TransportView& udp) noexcept {
    return {udp.header + udp_header_length,
            std::min(udp_payload_length(udp.header), udp.available - udp_header_length)};
}

// Writes the address at `at` and recomputes the checksums; on a packet whose lengths do not
// hold, the old address is put back and false answered.
bool rewrite_address(const IpPacketView& packet, const TransportView& transport, std::uint8_t* at,
                     std::uint32_t address) noexcept {
    const std::uint32_t old = read_address(at);
    std::memcpy(at, &address, sizeof(address));
    const bool done = transport.protocol == ip_protocol_udp
                          ? recalc_udp_ipv4_checksum(packet, transport.header)
                          : recalc_tcp_ipv4_checksum(packet, transport.header);
    if (!done) {
        std::memcpy(at, &old, sizeof(old));
        return false;
    }
    ipv4_header_checksum(packet.ipv4_header);
    return true;
}

bool is_ipv4_dns(const platform::FlowSockaddr& remote) noexcept {
    return platform::flow_sockaddr_family(remote) == platform::flow_family_ipv4 &&
           platform::flow_sockaddr_port(remote) == dns_port;
}

std::uint32_t sockaddr_ipv4(const platform::FlowSockaddr& remote) noexcept {
    return read_address(remote.data() + sockaddr_ipv4_offset);
}

platform::FlowSockaddr with_ipv4(platform::FlowSockaddr remote, std::uint32_t address) noexcept {
    std::memcpy(remote.data() + sockaddr_ipv4_offset, &address, sizeof(address));
    return remote;
}

} // namespace

void WinpkFilterThread::reset_dns_override_tables() {
    if (dns_override_address.load() == 0) {
        dns_udp_table.reset();
        dns_tcp_table.reset();
        return;
    }
    const auto clock = [this] { return steady_now(); };
    dns_udp_table = std::make_unique<DnsOverrideNatTable>(clock);
    dns_tcp_table = std::make_unique<DnsOverrideNatTable>(clock);
}

bool WinpkFilterThread::dns_override_outbound_frame(platform::PacketDriver& api,
                                                    const platform::PacketRequest& request,
                                                    IpPacketView& packet) {
    const std::uint32_t server = dns_override_address.load();
    const TransportView transport = ipv4_transport(packet);
    if (server == 0 || transport.header == nullptr) {
        return false;
    }
    std::uint8_t* destination = packet.ipv4_header + ipv4_destination_offset;
    const std::uint32_t requested = read_address(destination);
    if (requested == server) {
        return false;
    }
    const std::uint16_t source_port = transport_source_port(transport.header);
    const bool udp = transport.protocol == ip_protocol_udp;
    if (udp) {
        const auto payload = udp_payload_of(transport);
        if (!dns_udp_table || !is_dns_query(transport_destination_port(transport.header), payload)) {
            return false;
        }
        const std::uint16_t id = query_id(payload);
        if (!rewrite_address(packet, transport, destination, server)) {
            return false;
        }
        dns_udp_table->add(requested, source_port, server, id);
    } else {
        if (!dns_tcp_table || transport_destination_port(transport.header) != dns_port ||
            !rewrite_address(packet, transport, destination, server)) {
            return false;
        }
        dns_tcp_table->add(requested, source_port, server);
    }
    if (!api.send_packet_to_adapter(request)) {
        log_error(udp ? "[Proxy] DnsOverride: outbound UDP packet send failed"
                      : "[Proxy] DnsOverride: outbound TCP packet send failed");
        return false;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format(udp ? "[Proxy] DnsOverride: redirect UDP DNS query from %1% to %2%"
                                     : "[Proxy] DnsOverride: redirect TCP DNS from %1% to %2%") %
                      ipv4_text(requested) % ipv4_text(server));
    }
    return true;
}

bool WinpkFilterThread::dns_override_inbound_frame(platform::PacketDriver& api,
                                                   const platform::PacketRequest& request,
                                                   IpPacketView& packet) {
    const TransportView transport = ipv4_transport(packet);
    if (transport.header == nullptr) {
        return false;
    }
    std::uint8_t* source = packet.ipv4_header + ipv4_source_offset;
    const std::uint32_t server = read_address(source);
    const std::uint16_t source_port = transport_source_port(transport.header);
    const std::uint16_t destination_port = transport_destination_port(transport.header);
    const bool udp = transport.protocol == ip_protocol_udp;
    std::optional<std::uint32_t> requested;
    if (udp) {
        const auto payload = udp_payload_of(transport);
        if (dns_udp_table && is_dns_response(source_port, payload)) {
            requested = dns_udp_table->find(server, destination_port, query_id(payload));
        }
    } else if (dns_tcp_table && source_port == dns_port) {
        requested = dns_tcp_table->find(server, destination_port);
    }
    if (!requested || !rewrite_address(packet, transport, source, *requested)) {
        return false;
    }
    if (!api.send_packet_to_stack(request)) {
        log_error(udp ? "[Proxy] DnsOverride: inbound packet injection failed"
                      : "[Proxy] DnsOverride: inbound TCP packet injection failed");
        return false;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format(udp ? "[Proxy] DnsOverride: fixed DNS response from %1% to %2%"
                                     : "[Proxy] DnsOverride: fixed TCP DNS response from %1% to %2%") %
                      ipv4_text(server) % ipv4_text(*requested));
    }
    return true;
}

std::optional<platform::FlowSockaddr>
WinpkFilterThread::dns_override_datagram(const ProxyConn& connection, bool connected,
                                         const platform::FlowSockaddr& remote,
                                         std::span<const std::uint8_t> data) {
    const std::uint32_t server = dns_override_address.load();
    const std::lock_guard lock(dns_udp_mutex);
    if (dns_override_changed.exchange(false)) {
        if (server != 0) {
            dns_udp_table = std::make_unique<DnsOverrideNatTable>([this] { return steady_now(); });
        } else {
            dns_udp_table.reset();
        }
    }
    if (!is_dns_query(connection.remote_port, data) || !dns_udp_table || server == 0 || connected ||
        platform::flow_sockaddr_family(remote) != platform::flow_family_ipv4) {
        return std::nullopt;
    }
    const std::uint32_t requested = sockaddr_ipv4(remote);
    if (requested == server) {
        return std::nullopt;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Proxy] DnsOverride: redirect DNS query from %1%:%2% to %3%") %
                      ipv4_text(requested) % connection.remote_port % ipv4_text(server));
    }
    dns_udp_table->add(requested, connection.local_port, server, query_id(data));
    return with_ipv4(remote, server);
}

std::optional<platform::FlowSockaddr>
WinpkFilterThread::dns_override_answer(const ProxyConn& connection, const platform::FlowSockaddr& remote,
                                       std::span<const std::uint8_t> data) {
    if (platform::flow_sockaddr_family(remote) != platform::flow_family_ipv4 ||
        !is_dns_response(connection.remote_port, data)) {
        return std::nullopt;
    }
    const std::uint32_t server = sockaddr_ipv4(remote);
    std::optional<std::uint32_t> requested;
    {
        const std::lock_guard lock(dns_udp_mutex);
        if (!dns_udp_table) {
            return std::nullopt;
        }
        requested = dns_udp_table->find(server, connection.local_port, query_id(data));
    }
    if (!requested) {
        return std::nullopt;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Proxy] DnsOverride: fixed DNS response from %1% to %2%") %
                      ipv4_text(server) % ipv4_text(*requested));
    }
    return with_ipv4(remote, *requested);
}

bool WinpkFilterThread::dns_override_connect(platform::FlowSockaddr& remote, const char* what) {
    const std::uint32_t server = dns_override_address.load();
    if (server == 0 || !is_ipv4_dns(remote)) {
        return false;
    }
    const std::uint32_t requested = sockaddr_ipv4(remote);
    if (requested == server) {
        return false;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Proxy] DnsOverride: redirect %1% from %2% to %3%") % what %
                      ipv4_text(requested) % ipv4_text(server));
    }
    remote = with_ipv4(remote, server);
    return true;
}

} // namespace quorvel

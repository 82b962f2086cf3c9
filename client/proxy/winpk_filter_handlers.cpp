#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/wide_text.h"
#include "client/apps/app.h"
#include "client/apps/game_redirector_control.h"
#include "client/proxy/dns_override_nat_table.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_batch.h"
#include "client/proxy/packet_checksum.h"
#include "client/proxy/tcp_packet_log.h"
#include "client/proxy/tcp_redirect_state.h"
#include "client/proxy/udp_packet_log.h"
#include "client/proxy/winpk_filter_thread.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <string>

namespace quorvel {

namespace {

// An IPv4 address as it stands in a header, as the translation tables key it.
std::uint32_t network_order_u32(const std::uint8_t* bytes) noexcept {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Numbers every outbound frame of the process; the first is 1.
std::atomic<std::uint64_t> outbound_frame_counter{0};

// The transport header of a packet with at least its fixed part captured (TCP: the whole
// header as its data offset announces); none for a later IPv4 fragment.
UpperLayer transport_header(const IpPacketView& packet) noexcept {
    if (packet.ipv4_header != nullptr && ipv4_fragment_offset(packet.ipv4_header) != 0) {
        return {};
    }
    UpperLayer upper = packet.upper_layer();
    if (upper.header == nullptr) {
        // An IPv6 later fragment still names its transport.
        return {upper.protocol, nullptr};
    }
    const std::uint8_t* ip = packet.ipv4_header != nullptr ? packet.ipv4_header : packet.ipv6_header;
    const std::size_t available = packet.captured_length - std::size_t(upper.header - ip);
    if (upper.protocol == ip_protocol_tcp) {
        if (available < 20 || tcp_header_length(upper.header) < 20 ||
            tcp_header_length(upper.header) > available) {
            return {upper.protocol, nullptr};
        }
    } else if (upper.protocol == ip_protocol_udp && available < udp_header_length) {
        return {upper.protocol, nullptr};
    }
    return upper;
}

std::uint8_t ip_protocol_of(const IpPacketView& packet) noexcept {
    return packet.ipv4_header != nullptr ? ipv4_protocol(packet.ipv4_header)
                                         : ipv6_next_header(packet.ipv6_header);
}

} // namespace

bool WinpkFilterThread::handle_outbound_packet(platform::PacketDriver& api,
                                               const platform::PacketRequest& request, IpPacketView& packet,
                                               std::optional<std::uint64_t> batch_time,
                                               PacketBatch& stack_queue) {
    return on_outbound_frame(api, request, packet, batch_time, stack_queue);
}

bool WinpkFilterThread::handle_inbound_packet(platform::PacketDriver& api,
                                              const platform::PacketRequest& request, IpPacketView& packet) {
    return on_inbound_frame(api, request, packet);
}

std::uint16_t WinpkFilterThread::local_tcp_port_for(bool ipv4) const noexcept {
    return qFromBigEndian(ipv4 ? tcp_port_v4 : tcp_port_v6);
}

bool WinpkFilterThread::on_outbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                                          IpPacketView& packet, std::optional<std::uint64_t> batch_time,
                                          PacketBatch& stack_queue) {
    if (!packet.is_ip()) {
        return false;
    }
    const bool ipv4 = packet.ipv4_header != nullptr;
    const UpperLayer upper = transport_header(packet);
    std::uint8_t* tcp = upper.protocol == ip_protocol_tcp ? upper.header : nullptr;
    // A later IPv4 fragment locates no header; its protocol is still the IP header's.
    const std::uint8_t protocol = upper.protocol != 0 ? upper.protocol : ip_protocol_of(packet);
    const bool is_udp = protocol == ip_protocol_udp;
    const std::uint64_t frame_number = outbound_frame_counter.fetch_add(1) + 1;
    if (logging_enabled()) {
        const std::string message = "Intercepted outbound frame " + std::to_string(frame_number);
        if (is_udp) {
            log_udp_packet(message, packet, upper.header);
        } else {
            log_tcp_packet(message, packet, tcp);
        }
    }
    ProxyConn connection;
    std::uint8_t* udp = nullptr;
    std::span<std::uint8_t> udp_payload;
    if (is_udp) {
        if (const auto answer =
                outbound_udp_steps(api, request, packet, upper.header, connection, udp, udp_payload)) {
            return *answer;
        }
    } else if (tcp == nullptr) {
        if (protocol != ip_protocol_tcp && logging_enabled()) {
            log_debug_fmt(log_format("[Proxy] Not redirecting non TCP/UDP packet: %1%") %
                          (protocol == ip_protocol_icmp ? std::string("ICMP") : std::to_string(protocol)));
        }
        return false;
    } else {
        if (transport_source_port(tcp) == local_tcp_port_for(ipv4)) {
            if (FirewallDetector* detector = capture_firewall_detector.load()) {
                detector->answered.store(true);
            }
            return return_local_server_tcp_packet(request, packet, tcp, stack_queue);
        }
        if (ipv4 && redirect_to_game_server(api, request, packet, tcp)) {
            return true;
        }
        connection = ProxyConn::fromTcpPacket(ProxyConn::direction_outbound, packet, tcp);
    }
    // A connection the local server carries stays its own to the end: once the game has closed
    // its socket, no process owns the segments still to come (its FIN, the last ACKs, a reset),
    // and let out as they are they would leave the local server waiting for them.
    const auto carried = tcp != nullptr ? carried_tcp_flow(packet, connection, tcp) : std::nullopt;
    const std::shared_ptr<ProxyConnOwner> owner = carried ? carried->owner : owner_cache.find(connection);
    if (!owner || owner->process_id == own_process_id) {
        return false;
    }
    if (notifications.load()) {
        emit outbound_packet_intercepted(connection, owner,
                                         int(is_udp ? udp_payload.size() : packet.tcp_payload_length(tcp)));
    }
    if (carried && redirect_app_tcp_packet(*carried->app, connection, owner, carried->rule, request, packet,
                                           tcp, stack_queue)) {
        return true;
    }
    if (find_apps_by_process_path(owner->image_name, scratch_apps)) {
        for (App* app : scratch_apps) {
            if (is_udp) {
                const auto verdict = app->on_outbound_packet(connection, udp_payload);
                if (verdict == UdpPacketFilter::Verdict::pass) {
                    return false;
                }
                if (verdict == UdpPacketFilter::Verdict::drop) {
                    return true;
                }
            }
            if (app->should_drop_connection(connection.remote_address, connection.protocol)) {
                if (logging_enabled()) {
                    log_debug_fmt(log_format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") %
                                  frame_number % wstring_to_string(owner->image_name) % owner->process_id);
                }
                return true;
            }
            const auto rule = match_rule(*app, connection, owner->image_name);
            if (!rule) {
                continue;
            }
            if (rule->type == ProxyRule::Type::drop) {
                return true;
            }
            if (rule->type == ProxyRule::Type::pass) {
                break;
            }
            if (rule->type == ProxyRule::Type::proxify) {
                if (logging_enabled()) {
                    log_debug_fmt(log_format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") %
                                  frame_number % wstring_to_string(owner->image_name) % owner->process_id);
                }
                const bool consumed = is_udp ? redirect_app_udp_packet(*app, connection, owner, rule, api,
                                                                       request, packet, udp, batch_time)
                                             : redirect_app_tcp_packet(*app, connection, owner, rule, request,
                                                                       packet, tcp, stack_queue);
                if (consumed) {
                    return true;
                }
                break;
            }
        }
    }
    return dns_override_outbound_frame(api, request, packet);
}

bool WinpkFilterThread::redirect_to_game_server(platform::PacketDriver& api,
                                                const platform::PacketRequest& request, IpPacketView& packet,
                                                std::uint8_t* tcp) {
    std::array<unsigned char, 4> bytes{};
    std::copy_n(packet.ipv4_header + 16, 4, bytes.begin());
    const boost::asio::ip::address_v4 destination(bytes);
    for (const auto& redirector : game_redirectors) {
        if (!redirector || !redirector->is_started()) {
            continue;
        }
        const auto translated = redirector->translate(destination);
        if (!translated) {
            continue;
        }
        const auto target = translated->to_bytes();
        std::copy(target.begin(), target.end(), packet.ipv4_header + 16);
        (void)recalc_tcp_ipv4_checksums(packet, tcp);
        if (!api.send_packet_to_adapter(request)) {
            log_error("[Proxy] Cannot send outbound redirected packet to adapter");
            return false;
        }
        if (logging_enabled()) {
            log_tcp_packet("Redirected outbound packet of " + redirector->name(), packet, tcp);
        }
        if (DnsOverrideNatTable* table = redirector->translation_table()) {
            table->add(network_order_u32(bytes.data()), transport_source_port(tcp),
                       network_order_u32(target.data()));
        }
        return true;
    }
    return false;
}

bool WinpkFilterThread::on_inbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                                         IpPacketView& packet) {
    if (!packet.is_ip()) {
        return false;
    }
    const bool ipv4 = packet.ipv4_header != nullptr;
    const UpperLayer upper = transport_header(packet);
    if (upper.header == nullptr) {
        return false;
    }
    if (upper.protocol == ip_protocol_udp) {
        return on_inbound_udp_frame(api, request, packet, upper.header);
    }
    if (upper.protocol != ip_protocol_tcp) {
        return false;
    }
    std::uint8_t* tcp = upper.header;
    if (notifications.load() && transport_destination_port(tcp) != local_tcp_port_for(ipv4)) {
        const ProxyConn connection = ProxyConn::fromTcpPacket(0, packet, tcp);
        const std::shared_ptr<ProxyConnOwner> owner = owner_cache.find(connection);
        if (owner && owner->process_id != own_process_id) {
            emit inbound_packet_intercepted(connection, owner, int(packet.tcp_payload_length(tcp)));
        }
    }
    if (ipv4 && return_game_server_packet(api, request, packet, tcp)) {
        return true;
    }
    return dns_override_inbound_frame(api, request, packet);
}

bool WinpkFilterThread::return_game_server_packet(platform::PacketDriver& api,
                                                  const platform::PacketRequest& request,
                                                  IpPacketView& packet, std::uint8_t* tcp) {
    const std::uint32_t source = network_order_u32(packet.ipv4_header + 12);
    const std::uint16_t port = transport_destination_port(tcp);
    for (const auto& redirector : game_redirectors) {
        // A stopped redirector gives back no replies either: they reach the game from the
        // address they came from, and the game drops them.
        if (!redirector || !redirector->is_started()) {
            continue;
        }
        DnsOverrideNatTable* table = redirector->translation_table();
        if (table == nullptr) {
            continue;
        }
        const std::optional<std::uint32_t> requested = table->find(source, port);
        if (!requested) {
            continue;
        }
        std::memcpy(packet.ipv4_header + 12, &*requested, 4);
        (void)recalc_tcp_ipv4_checksums(packet, tcp);
        if (!api.send_packet_to_stack(request)) {
            log_error("[Proxy] Cannot send redirected inbound packet to MSTCP");
            return false;
        }
        if (logging_enabled()) {
            log_tcp_packet("Redirected inbound packet of " + redirector->name(), packet, tcp);
        }
        return true;
    }
    return false;
}

bool WinpkFilterThread::on_inbound_udp_frame(platform::PacketDriver& api,
                                             const platform::PacketRequest& request, IpPacketView& packet,
                                             std::uint8_t* udp) {
    // Datagrams for the local server are the program's own; every other one may be a game's.
    if (notifications.load() && transport_destination_port(udp) != local_udp_port()) {
        const ProxyConn connection = ProxyConn::fromUdpPacket(0, packet, udp);
        const std::shared_ptr<ProxyConnOwner> owner = owner_cache.find(connection);
        if (owner && owner->process_id != own_process_id) {
            emit inbound_packet_intercepted(connection, owner, int(udp_payload_length(udp)));
        }
    }
    switch (on_inbound_udp(packet, udp).value_or(UdpPacketFilter::Verdict::pass)) {
    case UdpPacketFilter::Verdict::drop:
        return true;
    case UdpPacketFilter::Verdict::modified:
        if (packet.ipv4_header != nullptr) {
            (void)recalc_udp_ipv4_checksum(packet, udp);
        } else {
            (void)recalc_udp_ipv6_checksum(packet, udp);
        }
        if (api.send_packet_to_stack(request)) {
            log_udp_packet("Redirected fixed inbound packet", packet, udp);
            return true;
        }
        log_error("[Proxy] Cannot inject modified inbound packet to MSTCP");
        return false;
    case UdpPacketFilter::Verdict::replaced:
        log_error("Injecting new packets is not implemented for the packet filter");
        break;
    case UdpPacketFilter::Verdict::pass:
        break;
    }
    return dns_override_inbound_frame(api, request, packet);
}

} // namespace quorvel

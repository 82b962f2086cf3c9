#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/dns_answer_rewriter.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_checksum.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/udp_packet_log.h"
#include "client/proxy/winpk_filter_thread.h"

#include <QtEndian>

#include <algorithm>
#include <exception>
#include <mutex>

namespace quorvel {

namespace {

using Verdict = UdpPacketFilter::Verdict;

void swap_frame_addresses(std::uint8_t* frame) noexcept {
    std::swap_ranges(frame, frame + 6, frame + 6);
}

std::uint8_t* ip_header_of(const IpPacketView& packet) noexcept {
    return packet.ipv4_header != nullptr ? packet.ipv4_header : packet.ipv6_header;
}

// Bytes captured from `at` to the end of the packet.
std::size_t captured_from(const IpPacketView& packet, const std::uint8_t* at) noexcept {
    const std::size_t offset = std::size_t(at - ip_header_of(packet));
    return packet.captured_length > offset ? packet.captured_length - offset : 0;
}

// The payload as the UDP length field announces it, clipped to what was captured.
std::span<std::uint8_t> udp_payload(const IpPacketView& packet, std::uint8_t* udp) noexcept {
    const std::size_t available = captured_from(packet, udp);
    if (available < udp_header_length) {
        return {};
    }
    return {udp + udp_header_length, std::min(udp_payload_length(udp), available - udp_header_length)};
}

void recalc_udp_checksums(const IpPacketView& packet, std::uint8_t* udp) noexcept {
    if (packet.ipv4_header != nullptr) {
        if (recalc_udp_ipv4_checksum(packet, udp)) {
            ipv4_header_checksum(packet.ipv4_header);
        }
    } else {
        (void)recalc_udp_ipv6_checksum(packet, udp);
    }
}

bool is_live(const UdpPcb& entry) {
    const auto carrier = entry.connection.lock();
    return carrier && !carrier->closing.load();
}

} // namespace

std::uint16_t WinpkFilterThread::local_udp_port() const noexcept {
    return qFromBigEndian(udp_port);
}

std::optional<bool> WinpkFilterThread::outbound_udp_steps(platform::PacketDriver& api,
                                                          const platform::PacketRequest& request,
                                                          IpPacketView& packet, std::uint8_t* udp_header,
                                                          ProxyConn& connection, std::uint8_t*& udp,
                                                          std::span<std::uint8_t>& payload) {
    const std::uint8_t* ipv4 = packet.ipv4_header;
    udp = udp_header;
    bool have_connection = false;
    std::uint16_t source_port = 0;
    if (ipv4 == nullptr) {
        if (udp == nullptr) {
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Not redirecting non TCP/UDP packet: %1%") %
                              int(ip_protocol_udp));
            }
            return false;
        }
        source_port = transport_source_port(udp);
    } else if (ipv4_is_fragment(ipv4)) {
        const FragmentKey key = FragmentKey::of(ipv4);
        if (ipv4_fragment_offset(ipv4) == 0) {
            if (udp == nullptr) {
                log_udp_packet("Source port is undefined", packet, nullptr);
                return false;
            }
            connection = ProxyConn::fromUdpPacket(ProxyConn::direction_outbound, packet, udp);
            udp_fragments.groups.start(key, steady_now()) = connection;
            have_connection = true;
            source_port = transport_source_port(udp);
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Created fragment group %1%") % key.identification);
            }
        } else {
            const ProxyConn* group = udp_fragments.groups.find(key);
            if (group == nullptr) {
                log_udp_packet("Source port is undefined", packet, nullptr);
                return false;
            }
            connection = *group;
            have_connection = true;
            source_port = connection.local_port;
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Found port %1% in fragment group %2%") % source_port %
                              key.identification);
            }
            if (!ipv4_more_fragments(ipv4)) {
                if (logging_enabled()) {
                    log_debug_fmt(log_format("[Proxy] Erase fragment group %1%") % key.identification);
                }
                udp_fragments.groups.erase(key);
            }
            // The fragment's data, read with the UDP header's offsets as a filter sees a datagram.
            udp = packet.ipv4_header + ipv4_header_length(ipv4);
        }
    } else {
        source_port = udp != nullptr ? transport_source_port(udp) : 0;
    }
    if (source_port == 0) {
        log_udp_packet("Source port is undefined", packet, udp);
        return false;
    }
    if (source_port == local_udp_port()) {
        return_local_server_udp_packet(api, request, packet, udp);
        return true;
    }
    if (!have_connection) {
        connection = ProxyConn::fromUdpPacket(ProxyConn::direction_outbound, packet, udp);
    }
    payload = udp_payload(packet, udp);
    return std::nullopt;
}

bool WinpkFilterThread::collect_udp_fragment(const platform::PacketRequest& request,
                                             const IpPacketView& packet) {
    std::uint8_t* ipv4 = packet.ipv4_header;
    const FragmentKey key = FragmentKey::of(ipv4);
    std::uint8_t* data = ipv4 + ipv4_header_length(ipv4);
    FragmentBuffer* buffer = nullptr;
    if (ipv4_fragment_offset(ipv4) == 0) {
        buffer = &udp_fragments.buffers.start(key, steady_now());
        buffer->source_port = transport_source_port(data);
        buffer->destination_port = transport_destination_port(data);
        buffer->connection = ProxyConn::fromUdpPacket(ProxyConn::direction_outbound, packet, data);
        buffer->datagram.reserve(udp_length(data));
    } else {
        buffer = udp_fragments.buffers.find(key);
        if (buffer == nullptr) {
            return false;
        }
    }
    const std::size_t length = std::min(ipv4_payload_length(ipv4), captured_from(packet, data));
    buffer->datagram.insert(buffer->datagram.end(), data, data + length);
    buffer->frames.push_back(*request.buffer);
    return true;
}

bool WinpkFilterThread::redirect_app_udp_packet(App& app, const ProxyConn& connection,
                                                const std::shared_ptr<ProxyConnOwner>& owner,
                                                const std::shared_ptr<ProxyRule>& rule,
                                                platform::PacketDriver& api,
                                                const platform::PacketRequest& request, IpPacketView& packet,
                                                std::uint8_t* udp, std::optional<std::uint64_t> batch_time) {
    const bool ipv4 = packet.ipv4_header != nullptr;
    const bool fragment = ipv4 && ipv4_is_fragment(packet.ipv4_header);
    std::optional<FragmentKey> key;
    if (fragment) {
        key = FragmentKey::of(packet.ipv4_header);
        if (!collect_udp_fragment(request, packet)) {
            // Its first fragment was never seen: it goes on unredirected.
            return false;
        }
        if (ipv4_more_fragments(packet.ipv4_header)) {
            return true;
        }
    }
    bool first_packet = false;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        const UdpPcbKey pcb_key{connection.local_port, connection.remote_address};
        UdpPcb& entry = redirect_table->udp[pcb_key];
        if (!is_live(entry)) {
            if (!ipv4 && !can_proxify_ipv6(app)) {
                if (entry.app == nullptr) {
                    redirect_table->udp.erase(pcb_key);
                }
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received UDP-frame of connection :%1%->[%2%]:%3% will not "
                                   "be proxified, because selected FS cannot proxify IPv6") %
                        connection.local_port % connection.remote_address.to_string() %
                        connection.remote_port);
                }
                return false;
            }
            const std::unique_lock creation(*entry.is_connection_being_created, std::try_to_lock);
            if (!creation.owns_lock()) {
                // The local server is making this flow's connection: the datagram joins the
                // others it serves once the connection exists, rather than being lost.
                log_warning(
                    "[Proxy] New connection creation will not be initiated, because already there is a "
                    "connection with the same endpoints under construction");
            } else {
                entry.app = &app;
                entry.conn = connection;
                entry.owner = owner;
                entry.rule = rule;
                entry.first_packet_time.reset();
                if (batch_time) {
                    entry.first_packet_time = std::chrono::steady_clock::time_point(
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::nanoseconds(*batch_time)));
                }
                first_packet = true;
            }
        }
    }
    if (first_packet && logging_enabled()) {
        log_debug_fmt(
            log_format("[Proxy] Received first UDP-packet from a proxified UDP-app from local port %1% to "
                       "[%2%]:%3%") %
            connection.local_port % connection.remote_address.to_string() % connection.remote_port);
    }
    swap_frame_addresses(request.buffer->frame);
    packet.swap_addresses();
    if (!fragment) {
        write_u16(udp + 2, local_udp_port());
        recalc_udp_checksums(packet, udp);
        if (api.send_packet_to_stack(request)) {
            log_udp_packet("Injected frame (UDP) to MSTCP", packet, udp);
        } else {
            log_error("[Proxy] Cannot inject packet to MSTCP (redirect UDP frame to LS)");
        }
        return true;
    }
    const FragmentBuffer* buffer = udp_fragments.buffers.find(*key);
    restore_udp_fragments(api, request.adapter, *key, buffer->source_port, local_udp_port(), true);
    return true;
}

void WinpkFilterThread::return_local_server_udp_packet(platform::PacketDriver& api,
                                                       const platform::PacketRequest& request,
                                                       IpPacketView& packet, std::uint8_t* udp) {
    const bool fragment = packet.ipv4_header != nullptr && ipv4_is_fragment(packet.ipv4_header);
    std::optional<FragmentKey> key;
    std::uint16_t game_port = 0;
    if (fragment) {
        key = FragmentKey::of(packet.ipv4_header);
        if (!collect_udp_fragment(request, packet) || ipv4_more_fragments(packet.ipv4_header)) {
            return;
        }
        game_port = udp_fragments.buffers.find(*key)->destination_port;
    } else {
        game_port = transport_destination_port(udp);
    }
    const ProxyConn reply =
        ProxyConn::fromUdpPacket(ProxyConn::direction_outbound, packet, fragment ? nullptr : udp);
    std::optional<std::uint16_t> remote_port;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        const auto found = redirect_table->udp.find(UdpPcbKey{game_port, reply.remote_address});
        if (found != redirect_table->udp.end()) {
            remote_port = found->second.conn.remote_port;
        }
    }
    if (!remote_port) {
        if (key) {
            udp_fragments.buffers.erase(*key);
        }
        return;
    }
    swap_frame_addresses(request.buffer->frame);
    packet.swap_addresses();
    if (fragment) {
        restore_udp_fragments(api, request.adapter, *key, *remote_port, game_port, false);
        return;
    }
    write_u16(udp, *remote_port);
    recalc_udp_checksums(packet, udp);
    if (api.send_packet_to_stack(request)) {
        log_udp_packet("Injected frame (UDP) to MSTCP", packet, udp);
        return;
    }
    log_error("Cannot send UDP-packet to MSTCP");
    report_on_gui_thread(QStringLiteral("[winpkf_thread] Cannot send UDP-packet to MSTCP"));
    stop(false);
}

void WinpkFilterThread::restore_udp_fragments(platform::PacketDriver& api, platform::AdapterHandle adapter,
                                              const FragmentKey& key, std::uint16_t source_port,
                                              std::uint16_t destination_port, bool from_game) {
    FragmentBuffer* buffer = udp_fragments.buffers.find(key);
    if (buffer == nullptr || buffer->frames.empty()) {
        return;
    }
    try {
        for (platform::IntermediateBuffer& frame : buffer->frames) {
            swap_frame_addresses(frame.frame);
            std::uint8_t* ip = frame.frame + ethernet_header_length;
            std::swap_ranges(ip + 12, ip + 16, ip + 16);
        }
        std::vector<std::uint8_t>& datagram = buffer->datagram;
        if (datagram.size() >= udp_header_length) {
            write_u16(datagram.data(), source_port);
            write_u16(datagram.data() + 2, destination_port);
            const std::uint8_t* last = buffer->frames.back().frame + ethernet_header_length;
            const std::uint32_t start =
                ipv4_pseudo_header_sum(last, ip_protocol_udp, std::uint16_t(datagram.size()));
            (void)set_udp_checksum(datagram.data(), datagram.size(), start);
            std::uint8_t* first = buffer->frames.front().frame + ethernet_header_length;
            std::uint8_t* header = first + ipv4_header_length(first);
            std::copy_n(datagram.data(), 4, header);
            std::copy_n(datagram.data() + 6, 2, header + 6);
        }
        bool first_frame = true;
        for (platform::IntermediateBuffer& frame : buffer->frames) {
            const IpPacketView view = IpPacketView::from_ethernet_frame(
                frame.frame, std::min<std::size_t>(frame.length, platform::max_frame_length));
            if (api.send_packet_to_stack({adapter, &frame})) {
                if (logging_enabled() && view.is_ip()) {
                    log_udp_packet("Injected restored frame (fragmented UDP) to MSTCP", view,
                                   first_frame ? view.ipv4_header + ipv4_header_length(view.ipv4_header)
                                               : nullptr);
                }
            } else {
                log_error(from_game ? "Cannot send fragmented restored UDP packet to MSTCP"
                                    : "Cannot send restored fragmented UDP-packet to MSTCP");
                report_on_gui_thread(
                    from_game ? QStringLiteral("[winpkf_thread] Cannot send fragmented restored UDP packet "
                                               "to MSTCP")
                              : QStringLiteral("[winpkf_thread] Cannot send restored fragmented UDP-packet "
                                               "to MSTCP"));
                stop(false);
            }
            first_frame = false;
        }
    } catch (...) {
        udp_fragments.buffers.erase(key);
        throw;
    }
    udp_fragments.buffers.erase(key);
}

std::optional<UdpPacketFilter::Verdict> WinpkFilterThread::on_inbound_udp(IpPacketView& packet,
                                                                          std::uint8_t* udp) {
    log_udp_packet("Intercepted inbound UDP-packet", packet, udp);
    if (udp == nullptr || (packet.ipv4_header != nullptr && ipv4_fragment_offset(packet.ipv4_header) != 0)) {
        return std::nullopt;
    }
    if (transport_destination_port(udp) == local_udp_port()) {
        return Verdict::pass;
    }
    const ProxyConn connection = ProxyConn::fromUdpPacket(0, packet, udp);
    const std::span<std::uint8_t> payload = udp_payload(packet, udp);
    for (const auto& filter : udp_packet_filters) {
        if (const auto verdict = filter->on_inbound_packet(connection, payload)) {
            return verdict;
        }
    }
    bool direct = false;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        const auto found =
            redirect_table->udp.find(UdpPcbKey{connection.local_port, connection.remote_address});
        direct = found != redirect_table->udp.end() && is_live(found->second);
    }
    if (direct) {
        log_udp_packet("Drop inbound UDP-frame because belongs to direct connection", packet, udp);
        return Verdict::drop;
    }
    const std::shared_ptr<ProxyConnOwner> owner = owner_cache.find(connection);
    if (!owner) {
        return std::nullopt;
    }
    if (owner->process_id == own_process_id) {
        return Verdict::pass;
    }
    if (find_apps_by_process_path(owner->image_name, scratch_apps)) {
        for (App* app : scratch_apps) {
            if (!app->is_enabled()) {
                continue;
            }
            if (const auto verdict = app->on_inbound_packet(connection, payload)) {
                return verdict;
            }
        }
    }
    if (environment.dns_answer_rewriter && connection.remote_port == 53) {
        return environment.dns_answer_rewriter->process_answer(payload, dns_replacement);
    }
    return std::nullopt;
}

} // namespace quorvel

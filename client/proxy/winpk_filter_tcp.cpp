#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_batch.h"
#include "client/proxy/packet_checksum.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/tcp_packet_log.h"
#include "client/proxy/tcp_redirect_state.h"
#include "client/proxy/winpk_filter_thread.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace quorvel {

namespace {

using State = TcpRedirectState;

constexpr std::uint32_t state_value(State state) noexcept {
    return std::uint32_t(state);
}

void swap_ethernet_addresses(std::uint8_t* frame) noexcept {
    std::swap_ranges(frame, frame + 6, frame + 6);
}

// Writes the address into the IP header field; an address of the other family is an entry that
// cannot belong to this packet.
void write_address(std::uint8_t* at, const boost::asio::ip::address& address, bool ipv4) {
    if (ipv4 != address.is_v4()) {
        throw std::runtime_error("Address family of the redirected connection does not match the packet");
    }
    if (ipv4) {
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), at);
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), at);
    }
}

void set_addresses(const IpPacketView& packet, const boost::asio::ip::address& source,
                   const boost::asio::ip::address& destination) {
    const bool ipv4 = packet.ipv4_header != nullptr;
    std::uint8_t* ip = ipv4 ? packet.ipv4_header : packet.ipv6_header;
    write_address(ip + (ipv4 ? 12 : 8), source, ipv4);
    write_address(ip + (ipv4 ? 16 : 24), destination, ipv4);
}

void recalc_checksums(const IpPacketView& packet, std::uint8_t* tcp) noexcept {
    if (packet.ipv4_header != nullptr) {
        (void)recalc_tcp_ipv4_checksums(packet, tcp);
    } else {
        (void)recalc_tcp_ipv6_checksum(packet, tcp);
    }
}

// A FIN of one side: the sequence number it takes up is remembered, so that its retransmission
// counts once and the other side's acknowledgment of it can be told.
void note_fin(TcpClosingSide& side, const IpPacketView& packet, const std::uint8_t* tcp) noexcept {
    side.fin = true;
    side.fin_sequence = read_u32(tcp + 4) + std::uint32_t(packet.tcp_payload_length(tcp));
}

// An acknowledgment from the other side that covers the FIN.
void note_ack(TcpClosingSide& side, std::uint16_t flags, const std::uint8_t* tcp) noexcept {
    if (side.fin && (flags & tcp_flag_ack) != 0 &&
        std::int32_t(read_u32(tcp + 8) - (side.fin_sequence + 1)) >= 0) {
        side.acked = true;
    }
}

// The state after a segment of either side: a FIN per direction (retransmissions do not count
// twice) and the end once both FINs are acknowledged.
void follow_close(TcpPcb& entry) noexcept {
    if (entry.state == state_value(State::closed)) {
        return;
    }
    if (entry.game_side.acked && entry.server_side.acked) {
        entry.state = state_value(State::closed);
    } else if (entry.game_side.fin && entry.server_side.fin) {
        entry.state = state_value(State::fin_twice);
    } else if (entry.game_side.fin || entry.server_side.fin) {
        entry.state = state_value(State::fin_once);
    }
}

bool carries_data(std::uint32_t state) noexcept {
    return state == state_value(State::established) || state == state_value(State::fin_once) ||
           state == state_value(State::fin_twice) || state == state_value(State::closed);
}

} // namespace

bool WinpkFilterThread::redirect_app_tcp_packet(App& app, const ProxyConn& connection,
                                                const std::shared_ptr<ProxyConnOwner>& owner,
                                                const std::shared_ptr<ProxyRule>& rule,
                                                const platform::PacketRequest& request, IpPacketView& packet,
                                                std::uint8_t* tcp, PacketBatch& stack_queue) {
    const bool ipv4 = packet.ipv4_header != nullptr;
    const std::uint16_t flags = tcp_flag_word(tcp);
    const TcpPcbKey key{std::uint8_t(ipv4 ? 1 : 0), connection.local_port};
    {
        std::unique_lock lock(redirect_table->tcp_lock);
        const auto found = redirect_table->tcp.find(key);
        if ((flags & tcp_flag_syn) != 0) {
            // A game accepting a connection answers SYN+ACK: that connection is not ours to carry.
            if ((flags & tcp_flag_ack) != 0) {
                return false;
            }
            if (!ipv4 && !can_proxify_ipv6(app)) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received SYN from app at :%1% will not be proxifed, because "
                                   "connection is IPv6, but assigned FS cannot proxify IPv6") %
                        connection.local_port);
                }
                return false;
            }
            if (logging_enabled()) {
                log_debug_fmt(
                    log_format("[Proxy] Received SYN from proxified application at local port %1% to %2%") %
                    connection.local_port % connection.remote_address.to_string());
            }
            TcpPcb& entry = found != redirect_table->tcp.end() ? found->second : redirect_table->tcp[key];
            // A retransmitted SYN is the same connection; any other SYN on the port starts anew.
            // The retransmission keeps the state: sent before the game saw the local server's
            // SYN+ACK, it may well arrive after it, and the game's ACK that follows must still
            // complete the handshake.
            const bool retransmitted = (entry.state == state_value(State::syn_sent) ||
                                        entry.state == state_value(State::syn_acked)) &&
                                       entry.conn == connection;
            if (!retransmitted) {
                entry = TcpPcb{};
                entry.serial = redirect_table->next_tcp_serial();
                entry.state = state_value(State::syn_sent);
            }
            entry.app = &app;
            entry.conn = connection;
            entry.owner = owner;
            entry.rule = rule;
        } else if (found == redirect_table->tcp.end()) {
            // No relayed connection on this port: a direct one, or one long over. Nothing is
            // recorded for it, so the local server's answer can never meet an empty entry.
            if ((flags & tcp_flag_rst) != 0) {
                return false;
            }
            if ((flags & tcp_flag_ack) == 0) {
                return false;
            }
            lock.unlock();
            if (!ipv4 && !can_proxify_ipv6(app)) {
                if (logging_enabled()) {
                    log_debug("[Proxy] Intercepted direct connection will not be interrupted, because "
                              "connection is IPv6, but assigned FS cannot proxify IPv6");
                }
                return false;
            }
            if (logging_enabled()) {
                log_debug("[Proxy] Intercepted direct connection will be interrupted because it should be "
                          "proxied");
            }
            reset_direct_connection(request, packet, tcp, stack_queue);
            return true;
        } else {
            TcpPcb& entry = found->second;
            if ((flags & (tcp_flag_rst | tcp_flag_ack)) == tcp_flag_ack &&
                entry.state == state_value(State::syn_acked)) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received ACK from proxied application at local port %1%") %
                        connection.local_port);
                }
                entry.state = state_value(State::established);
            }
            if ((flags & tcp_flag_rst) != 0) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received RST from proxied application at local port %1%") %
                        connection.local_port);
                }
                // The entry lingers: the local server's segments already on their way still need it.
                entry.state = state_value(State::closed);
            } else if ((flags & tcp_flag_ack) == 0 || !carries_data(entry.state)) {
                return false;
            } else if ((flags & tcp_flag_fin) != 0) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received FIN from proxied application at local port %1%") %
                        connection.local_port);
                }
                note_fin(entry.game_side, packet, tcp);
            }
            note_ack(entry.server_side, flags, tcp);
            follow_close(entry);
        }
    }
    swap_ethernet_addresses(request.buffer->frame);
    set_addresses(packet, connection.remote_address, connection.local_address);
    write_u16(tcp + 2, local_tcp_port_for(ipv4));
    recalc_checksums(packet, tcp);
    stack_queue.add(request.buffer);
    if (logging_enabled()) {
        log_tcp_packet("Injected frame (TCP) to MSTCP", packet, tcp);
    }
    return true;
}

std::optional<WinpkFilterThread::CarriedTcpFlow>
WinpkFilterThread::carried_tcp_flow(const IpPacketView& packet, const ProxyConn& connection,
                                    const std::uint8_t* tcp) {
    // A SYN may start another connection on the port: the owner and the rules decide it.
    if (!redirect_table || (tcp_flag_word(tcp) & tcp_flag_syn) != 0) {
        return std::nullopt;
    }
    const TcpPcbKey key{std::uint8_t(packet.ipv4_header != nullptr ? 1 : 0), connection.local_port};
    const std::lock_guard lock(redirect_table->tcp_lock);
    const auto found = redirect_table->tcp.find(key);
    if (found == redirect_table->tcp.end()) {
        return std::nullopt;
    }
    const TcpPcb& entry = found->second;
    const bool carried = entry.state == state_value(State::syn_acked) || carries_data(entry.state);
    if (!carried || entry.app == nullptr || !entry.owner || !entry.rule || !(entry.conn == connection)) {
        return std::nullopt;
    }
    return CarriedTcpFlow{entry.app, entry.owner, entry.rule};
}

void WinpkFilterThread::reset_direct_connection(const platform::PacketRequest& request, IpPacketView& packet,
                                                std::uint8_t* tcp, PacketBatch& stack_queue) {
    swap_ethernet_addresses(request.buffer->frame);
    packet.swap_addresses();
    std::swap_ranges(tcp, tcp + 2, tcp + 2);
    std::swap_ranges(tcp + 4, tcp + 8, tcp + 8);
    // CWR, ECE, ACK and RST stay; URG, PSH, SYN and FIN go; ACK and RST are set.
    tcp[13] = std::uint8_t((tcp[13] & 0xD4) | 0x14);
    recalc_checksums(packet, tcp);
    stack_queue.add(request.buffer);
    if (logging_enabled()) {
        log_tcp_packet("Injected frame (TCP RST) to MSTCP", packet, tcp);
    }
}

bool WinpkFilterThread::return_local_server_tcp_packet(const platform::PacketRequest& request,
                                                       IpPacketView& packet, std::uint8_t* tcp,
                                                       PacketBatch& stack_queue) {
    const bool ipv4 = packet.ipv4_header != nullptr;
    const std::uint16_t flags = tcp_flag_word(tcp);
    const std::uint16_t game_port = transport_destination_port(tcp);
    const TcpPcbKey key{std::uint8_t(ipv4 ? 1 : 0), game_port};
    ProxyConn connection;
    {
        const std::lock_guard lock(redirect_table->tcp_lock);
        const auto found = redirect_table->tcp.find(key);
        if (found == redirect_table->tcp.end()) {
            return false;
        }
        TcpPcb& entry = found->second;
        if ((flags & tcp_flag_syn) != 0 && (flags & tcp_flag_ack) != 0) {
            // A retransmitted SYN+ACK is rewritten like the first one.
            if (entry.state != state_value(State::syn_sent) && entry.state != state_value(State::syn_acked)) {
                return false;
            }
            entry.state = state_value(State::syn_acked);
            if (logging_enabled()) {
                log_debug_fmt(
                    log_format("[Proxy] Received SYN+ACK from LS to application at local port %1%") %
                    game_port);
            }
        } else if (entry.state == state_value(State::syn_sent) || entry.state == state_value(State::none)) {
            // A reset of a connection the local server never took: it goes back to the game too.
            if ((flags & tcp_flag_rst) == 0) {
                return false;
            }
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Received RST from LS to application at local port %1%") %
                              game_port);
            }
            entry.state = state_value(State::closed);
        } else {
            if ((flags & tcp_flag_fin) != 0) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received FIN from LS to application at local port %1%") %
                        game_port);
                }
                note_fin(entry.server_side, packet, tcp);
            } else if ((flags & tcp_flag_rst) != 0) {
                if (logging_enabled()) {
                    log_debug_fmt(
                        log_format("[Proxy] Received RST from LS to application at local port %1%") %
                        game_port);
                }
                entry.state = state_value(State::closed);
            }
            note_ack(entry.game_side, flags, tcp);
            follow_close(entry);
        }
        connection = entry.conn;
    }
    swap_ethernet_addresses(request.buffer->frame);
    set_addresses(packet, connection.remote_address, connection.local_address);
    write_u16(tcp, connection.remote_port);
    write_u16(tcp + 2, connection.local_port);
    recalc_checksums(packet, tcp);
    stack_queue.add(request.buffer);
    if (logging_enabled()) {
        log_tcp_packet("Injected frame (TCP) to MSTCP", packet, tcp);
    }
    return true;
}

} // namespace quorvel

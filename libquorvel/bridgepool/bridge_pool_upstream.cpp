#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/outbound_store.h"
#include "libquorvel/bridgepool/outbound_writer.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"

#include <stdexcept>

// What the game sends: numbered data messages stored until confirmed, the application's FIN and
// RST, and the pause of the application while too much waits for confirmation.
namespace libquorvel {

namespace {

namespace field = proxy_protocol::field;
namespace message = proxy_protocol::message;

constexpr std::size_t tcp_fin_reserve = 40;
constexpr std::size_t tcp_rst_reserve = 40;

void tell_upstream_state(BridgePool& pool, bool resume) {
    if (quorvel_callback_connection_upstream_buffer_state_changed == nullptr) {
        log_warning("Callback `quorvel_callback_connection_upstream_buffer_state_changed` is not defined");
        return;
    }
    quorvel_callback_connection_upstream_buffer_state_changed(pool, resume);
}

} // namespace

std::shared_ptr<OutboundPacket> BridgePool::make_shared_outbound_packet(std::uint32_t message_id,
                                                                        std::size_t reserve,
                                                                        Clock::time_point time,
                                                                        std::size_t* size) {
    auto packet = packet_cache.take(reserve);
    packet->created_time = time;
    OutboundWriter writer(*packet, 0);
    if (!writer.write(
            [&](auto& w) { proxy_protocol::append_uint_field(w, field::message_id, message_id); })) {
        throw std::runtime_error("Cannot add Field ID");
    }
    if (!writer.write([&](auto& w) {
            proxy_protocol::append_encoded_fields(w, BufferView(head_fields.bytes.data(), head_fields.size));
        })) {
        throw std::runtime_error("Cannot add Session GID");
    }
    if (size != nullptr) {
        *size = writer.buffer().size();
    } else {
        writer.finish();
    }
    return packet;
}

bool BridgePool::is_tcp_over_udp_bridges() const noexcept {
    return is_original_conn_tcp() && (flags & flag_tcp_routes) == 0;
}

int BridgePool::send_payload(const void* data, std::size_t length) {
    const auto now = Clock::now();
    if (is_original_conn_udp()) {
        last_app_payload_time = now;
    }
    const auto limit = upstream::piece_limit(is_tcp_over_udp_bridges());
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t offset = 0; offset < length;) {
        const auto piece = upstream::next_piece(length - offset, limit);
        if (last_packet_number == upstream::last_packet_number) {
            return lifetime_exceeded;
        }
        const auto number = ++last_packet_number;

        std::size_t head = 0;
        auto packet =
            make_shared_outbound_packet(message::data, piece + upstream::data_message_overhead, now, &head);
        OutboundWriter writer(*packet, head);
        if (!writer.write(
                [&](auto& w) { proxy_protocol::append_uint64_field(w, field::packet_number, number); })) {
            throw std::runtime_error("Cannot add packet number");
        }
        if (!writer.write([&](auto& w) {
                proxy_protocol::append_bytes_field(w, field::payload, bytes + offset, piece);
            })) {
            throw std::runtime_error("Cannot add payload");
        }
        if (!writer.write(
                [](auto& w) { proxy_protocol::append_uint8_field(w, field::confirmation_requested, 1); })) {
            throw std::runtime_error("Cannot add confirmation flag");
        }
        if (is_logging_enabled()) {
            print_packet_writer_usage(writer.buffer(), "data packet");
        }
        writer.finish();
        packet->packet_number = number;
        for (const auto& socket : sockets) {
            if (socket != nullptr) {
                packet->deliveries.push_back({.socket = socket});
            }
        }
        log_debug("[BridgePool #{}] Send new packet {} from original connection to BS ({} bytes of payload)",
                  id.value, number, piece);
        if (const int code = send_to_bridges(packet, now); code != success) {
            return and_log_error("Cannot enqueue data packet", code);
        }
        ++unconfirmed_count;
        offset += piece;
    }

    if (unconfirmed_count >= upstream::pause_threshold && is_original_conn_tcp() &&
        (flags & flag_upstream_paused) == 0) {
        flags |= flag_upstream_paused;
        log_debug("[BridgePool #{}] Pause getting data from app", id.value);
        tell_upstream_state(*this, false);
    }
    return success;
}

int BridgePool::send_to_bridges(const std::shared_ptr<OutboundPacket>& packet, Clock::time_point time) {
    if (packet->packet_number && !packet->stored) {
        auto stored = outbound_packets.write();
        stored->push_back(packet);
        packet->stored = true;
        // What the game sends is what the relay's requests may make the pool send again.
        resend_pacer.earn(packet->bytes.size() * socket_count());
    }
    // Keeps the pool alive should a socket's activation end its last outside reference.
    const auto self = shared_from_this();

    bool taken = false;
    bool failed = false;
    // By index: a socket's activation must not invalidate the walk.
    for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
        const auto socket = sockets[slot];
        if (socket == nullptr) {
            continue;
        }
        try {
            socket->enqueue(packet);
            if (sends_held == 0) {
                socket->activate_sender();
            }
            taken = true;
        } catch (const std::exception& e) {
            log_error(*socket, "Cannot active sender", e);
            failed = true;
        }
    }
    if (taken || !failed) {
        last_send_time = time;
        return success;
    }
    return and_log_error("No one socket sent the packet", 90);
}

void BridgePool::release_sends() {
    if (sends_held == 0 || --sends_held != 0) {
        return;
    }
    const auto self = shared_from_this();
    for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
        const auto socket = sockets[slot];
        if (socket == nullptr || socket->get_send_queue().empty()) {
            continue;
        }
        try {
            socket->activate_sender();
        } catch (const std::exception& e) {
            log_error(*socket, "Cannot active sender", e);
        }
    }
}

void BridgePool::resume_upstream_if_possible() {
    if ((flags & flag_upstream_paused) == 0 || unconfirmed_count >= upstream::pause_threshold) {
        return;
    }
    flags &= static_cast<std::uint8_t>(~flag_upstream_paused);
    log_debug("[BridgePool #{}] Resume getting data from a proxied app", id.value);
    tell_upstream_state(*this, true);
}

void BridgePool::send_tcp_fin() {
    flags |= flag_app_fin_sent;
    if (app_fin != AppFin::none) {
        return;
    }
    log_debug("[BridgePool #{}] Send TCP FIN to DS", id.value);
    app_fin = AppFin::held;
    if (unconfirmed_count != 0) {
        log_debug("[BridgePool #{}] Hold TCP FIN until {} data packets sent before it are confirmed",
                  id.value, unconfirmed_count);
        return;
    }
    send_held_tcp_fin(Clock::now());
    close_if_both_sides_finished("DS and app sent TCP FIN");
}

void BridgePool::send_tcp_fin_when_due(Clock::time_point now) {
    if (app_fin != AppFin::held || unconfirmed_count != 0 || is_closed()) {
        return;
    }
    log_debug("[BridgePool #{}] Data sent before TCP FIN is confirmed: send TCP FIN to DS", id.value);
    send_held_tcp_fin(now);
}

void BridgePool::send_held_tcp_fin(Clock::time_point now) {
    app_fin = AppFin::sent;
    auto packet = make_shared_outbound_packet(message::tcp_fin, tcp_fin_reserve, now);
    // Over TCP bridges the FIN travels in the stream like the data before it; a datagram may be
    // lost, and nothing would tell.
    if (is_tcp_over_udp_bridges()) {
        kept_tcp_fin = packet;
        // Its first copy is under way: a repeat waits a round trip like any resend.
        packet->resent_time = now;
    }
    if (const int code = send_to_bridges(packet, now); code != success) {
        libquorvel::log_error("[BridgePool #{}] Cannot send TCP FIN packet: {}", id.value,
                              quorvel_error_to_string(code));
    }
}

void BridgePool::send_tcp_rst() {
    log_debug("[BridgePool #{}] Send TCP RST to DS", id.value);
    const auto now = Clock::now();
    if (const int code =
            send_to_bridges(make_shared_outbound_packet(message::tcp_rst, tcp_rst_reserve, now), now);
        code != success) {
        libquorvel::log_error("[BridgePool #{}] Cannot send TCP RST packet: {}", id.value,
                              quorvel_error_to_string(code));
    }
    close("Sent TCP RST to DS");
}

void BridgePool::close_if_both_sides_finished(std::string_view reason) {
    // Both directions are over only once what each side sent before its FIN has arrived: our
    // data is confirmed (and our FIN, held until then, is out), and a remote FIN is taken in only
    // after the data before it.
    if ((flags & flag_app_fin_sent) == 0 || (flags & flag_remote_fin_received) == 0 ||
        unconfirmed_count != 0) {
        return;
    }
    close(reason);
}

} // namespace libquorvel

#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"

namespace libquorvel {

void BridgePool::close(std::string_view reason) {
    if (is_closed()) {
        return;
    }
    flags |= flag_closed;
    log_debug("[BridgePool #{}] Close: {}", id.value, reason);
    // A FIN still held goes nowhere: data sent before it may be missing at the relay, and a FIN
    // behind a gap would end the destination's stream as if it were whole.
    if (app_fin == AppFin::held) {
        log_debug("[BridgePool #{}] Drop TCP FIN held for {} unconfirmed data packets", id.value,
                  unconfirmed_count);
    }
    kept_tcp_fin.reset();
    if (idle_resend_requests != 0) {
        log_debug("[BridgePool #{}] {} resend requests resent nothing", id.value, idle_resend_requests);
    }
    report_dropped_lines();
    if (quorvel_callback_connection_close_initiated != nullptr) {
        quorvel_callback_connection_close_initiated(*this);
    }
    // Without a shared owner the pool is on its way out: its sockets go with it.
    const auto self = weak_from_this().lock();
    if (!self) {
        return;
    }

    bool confirmations_cancelled = false;
    for (auto& slot : sockets) {
        const auto socket = std::exchange(slot, nullptr);
        if (!socket) {
            continue;
        }
        if (is_original_conn_tcp()) {
            // The relay is about to lose these sockets: what it still receives must not wait
            // for confirmations that can no longer arrive.
            if (!confirmations_cancelled) {
                set_need_confirmation_to_false_in_all_outbound_data_packets();
                confirmations_cancelled = true;
            }
            socket->send_all_packets_synchronously();
        }
        socket->close();
    }

    if (const auto loop_timer = timer.lock()) {
        try {
            loop_timer->cancel();
        } catch (const boost::system::system_error& e) {
            log_error("Cannot cancel the timer: ", e.code());
        }
    }
    if (quorvel_callback_connection_closed != nullptr) {
        quorvel_callback_connection_closed(*this);
    }
}

void BridgePool::set_need_confirmation_to_false_in_all_outbound_data_packets() {
    const auto packets = outbound_packets.write();
    for (const auto& packet : *packets) {
        log_limited(LogLevel::debug, Clock::now(), "[BridgePool #{}] Cancel confirmation for packet {}",
                    id.value, packet->packet_number.value_or(0));
        const auto value = proxy_protocol::find_field(BufferView(packet->bytes),
                                                      proxy_protocol::field::confirmation_requested);
        if (value.present() && value.size > 0) {
            // The view points into the packet's own bytes.
            packet->bytes[static_cast<std::size_t>(value.data - packet->bytes.data())] = 0;
        }
    }
}

} // namespace libquorvel

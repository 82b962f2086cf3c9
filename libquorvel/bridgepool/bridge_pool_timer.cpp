#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>

namespace libquorvel {

namespace {

using namespace std::chrono_literals;

constexpr auto tick_period = 1s;
constexpr auto socket_silence_limit = 6s;
constexpr auto keep_alive_after = 1s;
constexpr auto no_alive_bridges_after = 10s;
constexpr auto no_udp_payload_after = 10s;
constexpr auto tcp_packet_kept_after_confirmation = 1s;
constexpr auto udp_packet_lifetime = 5s;
constexpr auto lost_after = 1s;
constexpr std::size_t keep_alive_reserve = 40;

} // namespace

void BridgePool::spawn_timer_loop() {
    boost::asio::co_spawn(
        *context(), [self = shared_from_this()] { return self->process_timer_events(); },
        [pool = id](const std::exception_ptr& failure) {
            if (!failure) {
                return;
            }
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                libquorvel::log_error("[BridgePool #{}] Cannot process timer events due to exception: {}",
                                      pool.value, e.what());
            } catch (...) {
                libquorvel::log_error("[BridgePool #{}] Cannot process timer events due to exception: {}",
                                      pool.value, "unknown exception");
            }
        });
}

boost::asio::awaitable<void> BridgePool::process_timer_events() {
    const auto loop_timer = std::make_shared<boost::asio::steady_timer>(*context());
    timer = loop_timer;
    while (!is_closed()) {
        loop_timer->expires_after(tick_period);
        boost::system::error_code error;
        co_await loop_timer->async_wait(boost::asio::redirect_error(boost::asio::use_awaitable, error));
        if (error) {
            // Closing cancels the wait: that ends the loop without a word.
            if (!is_closed()) {
                log_error("Cannot wait for the timer: ", error);
            }
            co_return;
        }
        process_timer_tick(Clock::now());
    }
}

void BridgePool::process_timer_tick(Clock::time_point now) {
    // A replacement lands in a free slot at or before the failed one, so walking by index
    // never examines it again in this tick.
    for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
        const auto socket = sockets[slot];
        if (!socket) {
            continue;
        }
        if (socket->is_broken()) {
            process_bridge_failure(slot, now);
            continue;
        }
        const auto silence = now - socket->get_last_receive_time();
        if (silence >= socket_silence_limit) {
            log_debug("[BridgePool #{}] Socket {} is inactive {} seconds", id.value, fmt::ptr(socket.get()),
                      std::chrono::duration_cast<std::chrono::seconds>(silence).count());
            process_bridge_failure(slot, now);
        }
    }

    const int erased = erase_obsolete_outbound_packets(now);
    if (is_logging_enabled()) {
        if (erased != success) {
            libquorvel::log_error("[BridgePool #{}] Cannot erase obsolete packets: {}", id.value,
                                  quorvel_error_to_string(erased));
        }
        print_outbound_packets_memory_usage();
    }

    if (const int code = ensure_data_sequences_integrity(now); code != success) {
        log_error("Cannot ensure data sequences integrity", code);
    }

    try {
        close_if_no_udp_payload(now);
    } catch (const std::exception& e) {
        libquorvel::log_error("[BridgePool #{}] Cannot check UDP payload existence: {}", id.value, e.what());
    }

    if (const auto session = api.lock(); session && session->on_packet_lost) {
        detect_lost_packets(*session, now);
    }
}

int BridgePool::erase_obsolete_outbound_packets(Clock::time_point now) {
    const auto packets = outbound_packets.write();
    const bool tcp = is_original_conn_tcp();
    const auto obsolete = [&](const std::shared_ptr<OutboundPacket>& packet) {
        const auto age = now - packet->created_time;
        if (tcp) {
            // A stream never gives up on data nobody confirmed: the receiver would see a gap.
            return age >= tcp_packet_kept_after_confirmation && packet->confirmed_by_any();
        }
        if (age < udp_packet_lifetime) {
            return false;
        }
        // One line a packet the game sent: within the pool's share like the lines relays cause.
        log_limited(LogLevel::warning, now, "[BridgePool #{}] Delete obsolete UDP data packet {}", id.value,
                    packet->packet_number.value_or(0));
        if (!packet->confirmed_by_any() && unconfirmed_count > 0) {
            --unconfirmed_count;
        }
        packet->stored = false;
        return true;
    };
    packets->erase(std::remove_if(packets->begin(), packets->end(), obsolete), packets->end());
    return success;
}

int BridgePool::ensure_data_sequences_integrity(Clock::time_point now) {
    const auto bridge_silence = now - last_bridge_packet_time;
    if (bridge_silence >= no_alive_bridges_after) {
        process_bridges_inactivity();
    } else if (const bool repeat_fin =
                   tcp_fin_unanswered() && fin_repeats_left != 0 && !is_closed() && is_tcp_over_udp_bridges();
               repeat_fin ||
               (bridge_silence >= keep_alive_after && now - last_send_time >= keep_alive_after)) {
        log_debug("[BridgePool #{}] Send keep-alive request", id.value);
        const auto request =
            make_shared_outbound_packet(proxy_protocol::message::keep_alive_request, keep_alive_reserve, now);
        // A request no socket could take is reported there; the next tick tries again.
        (void)send_to_bridges(request, now);
        if (repeat_fin) {
            repeat_unanswered_tcp_fin(now);
        }
    }

    if (const auto oldest = requested_retransmissions.first(); oldest && is_tcp_over_udp_bridges()) {
        if (const int code = send_retransmission_request(*oldest, *oldest, now); code != success) {
            return and_log_error("Cannot re-request lost TCP packets", code);
        }
    }
    return success;
}

void BridgePool::repeat_unanswered_tcp_fin(Clock::time_point now) {
    --fin_repeats_left;
    int code = success;
    bool sent = false;
    {
        const auto stored = outbound_packets.read();
        sent = resend_paced(kept_tcp_fin, now, resend_window(*stored), code);
    }
    if (sent) {
        log_debug("[BridgePool #{}] Send unanswered TCP FIN to DS again ({} more times at most)", id.value,
                  fin_repeats_left);
    } else if (code != success) {
        and_log_error("Cannot send TCP FIN packet again", code);
    }
}

void BridgePool::close_if_no_udp_payload(Clock::time_point now) {
    if (is_original_conn_udp() && now - last_app_payload_time >= no_udp_payload_after &&
        now - last_remote_payload_time >= no_udp_payload_after) {
        close("No UDP payload");
    }
}

void BridgePool::process_bridges_inactivity() {
    close("No alive bridges");
}

void BridgePool::detect_lost_packets(const API& session, Clock::time_point now) {
    const auto self = shared_from_this();
    const auto packets = outbound_packets.read();
    for (const auto& packet : *packets) {
        if (now - packet->created_time < lost_after) {
            continue;
        }
        for (auto& entry : packet->deliveries) {
            if (entry.confirmed || entry.lost_reported) {
                continue;
            }
            const auto socket = entry.socket.lock();
            if (!socket) {
                continue;
            }
            entry.lost_reported = true;
            try {
                session.on_packet_lost(self, socket, packet);
            } catch (const std::exception& e) {
                libquorvel::log_error("[BridgePool #{}] Exception in user handler for on-packet-lost: {}",
                                      id.value, e.what());
            }
        }
    }
}

} // namespace libquorvel

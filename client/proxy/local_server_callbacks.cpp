#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/connection.h"
#include "client/ping/spike_detector.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/steered_udp_socket.h"
#include "client/shaper/traffic_shaper.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"

#include <boost/format.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

// Runs the id-based handler on the server the library's callbacks reach, if one is alive.
template <typename Handler>
void on_current(libquorvel::BridgePool& pool, Handler&& handler) {
    if (const auto server = LocalServer::current()) {
        handler(*server, pool.get_id().value);
    }
}

} // namespace

void LocalServer::install_library_callbacks() noexcept {
    quorvel_callback_connection_rejected = &LocalServer::on_connection_rejected;
    quorvel_callback_connection_payload_received = &LocalServer::on_payload_received;
    quorvel_callback_connection_upstream_buffer_state_changed =
        &LocalServer::on_upstream_buffer_state_changed;
    quorvel_callback_connection_ping_measured = &LocalServer::on_connection_ping_measured;
    quorvel_callback_connection_tcp_fin_received = &LocalServer::on_tcp_fin_received;
    quorvel_callback_connection_close_initiated = &LocalServer::on_connection_close_initiated;
    quorvel_callback_connection_closed = &LocalServer::on_connection_closed;
    quorvel_callback_connection_socket_created = &LocalServer::on_socket_created;
    quorvel_callback_connection_socket_closed = &LocalServer::on_socket_closed;
    quorvel_callback_connection_socket_deleted = &LocalServer::on_socket_deleted;
    quorvel_callback_connection_socket_rtt_measured = &LocalServer::on_socket_rtt_measured;
}

void LocalServer::on_socket_created(const libquorvel::BridgePoolSocketStartupInfo* info) {
    const auto server = current();
    if (server && info != nullptr && server->socket_created_handler) {
        server->socket_created_handler(*info);
    }
}

void LocalServer::on_socket_closed(const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket) {
    const auto server = current();
    if (server && socket && server->socket_closed_handler) {
        server->socket_closed_handler(socket);
    }
}

void LocalServer::on_socket_deleted(const libquorvel::BridgePoolSocket* socket) {
    const auto server = current();
    if (server && socket != nullptr && server->socket_deleted_handler) {
        server->socket_deleted_handler(socket);
    }
}

void LocalServer::on_socket_rtt_measured(const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket,
                                         libquorvel::Ping rtt) {
    const auto server = current();
    if (server && socket && server->socket_rtt_handler) {
        server->socket_rtt_handler(socket, rtt);
    }
}

void LocalServer::on_connection_close_initiated(libquorvel::BridgePool& pool) {
    on_current(pool, [](LocalServer& server, std::uint32_t id) { server.on_connection_close_initiated(id); });
}

void LocalServer::on_connection_closed(libquorvel::BridgePool& pool) {
    on_current(pool, [](LocalServer& server, std::uint32_t id) { server.on_connection_closed(id); });
}

void LocalServer::on_connection_ping_measured(libquorvel::BridgePool& pool, libquorvel::Ping rtt) {
    on_current(pool,
               [rtt](LocalServer& server, std::uint32_t id) { server.on_connection_ping_measured(id, rtt); });
}

void LocalServer::on_connection_rejected(libquorvel::BridgePool& pool, const char* reason) {
    on_current(
        pool, [reason](LocalServer& server, std::uint32_t id) { server.on_connection_rejected(id, reason); });
}

void LocalServer::on_payload_received(libquorvel::BridgePool& pool, const char* data, std::size_t length) {
    on_current(pool, [data, length](LocalServer& server, std::uint32_t id) {
        server.on_payload_received(id, data, length);
    });
}

void LocalServer::on_tcp_fin_received(libquorvel::BridgePool& pool) {
    on_current(pool, [](LocalServer& server, std::uint32_t id) { server.on_tcp_fin_received(id); });
}

void LocalServer::on_upstream_buffer_state_changed(libquorvel::BridgePool& pool, bool resume) {
    on_current(pool, [resume](LocalServer& server, std::uint32_t id) {
        server.on_upstream_buffer_state_changed(id, resume);
    });
}

std::shared_ptr<Connection> LocalServer::live_connection(std::uint32_t id) const {
    auto connection = find_connection(id);
    if (connection && connection->closing) {
        return nullptr;
    }
    return connection;
}

void LocalServer::on_connection_close_initiated(std::uint32_t id) {
    const auto connection = find_connection(id);
    if (!connection || connection->close_announced) {
        return;
    }
    connection->close_announced = true;
    close_initiated_handler(connection);
}

void LocalServer::on_connection_closed(std::uint32_t id) {
    const auto found = connections.find(id);
    if (found == connections.end()) {
        return;
    }
    const std::shared_ptr<Connection> connection = std::move(found->second);
    connections.erase(found);
    if (connection->closing.exchange(true)) {
        return;
    }
    if (connection->announced) {
        closed_handler(connection);
    }

    if (connection->protocol == libquorvel::connection_protocol_tcp) {
        auto& tcp = std::get<tcp_side>(connection->side);
        if (tcp.shutdown_deferred && !tcp.downstream_queue.empty() && tcp.socket && tcp.socket->is_open()) {
            tcp.close_when_drained = true;
        } else if (tcp.socket && tcp.socket->is_open()) {
            boost::system::error_code ignored;
            if (tcp.send_shutdown) {
                tcp.socket->shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
            }
            tcp.socket->close(ignored);
        }
        const TcpPcbKey key{static_cast<std::uint8_t>(connection->conn.local_address.is_v4() ? 1 : 0),
                            connection->conn.app_port};
        if (mode == DivertDriver::packet_filter) {
            // The socket may still be sending its last segments and FIN: the capture engine
            // rewrites them until the close is over, then the sweep removes the entry.
            pcb->release_tcp_flow(key, tcp.redirect_serial);
            schedule_tcp_sweep();
        } else {
            pcb->remove_tcp_flow(key);
        }
    } else if (connection->protocol == libquorvel::connection_protocol_udp) {
        pcb->remove_udp_flow(UdpPcbKey{connection->conn.app_port, connection->conn.remote_address});
        // Its socket closes with it: the game's datagrams come through the engine again, to be
        // decided once more.
        if (const auto* udp = std::get_if<udp_side>(&connection->side);
            udp && udp->steered && udp_reply_sink) {
            udp_reply_sink->end_steer(udp->nf_endpoint_id, udp->steered->remote());
        }
    }
}

void LocalServer::on_connection_ping_measured(std::uint32_t id, libquorvel::Ping rtt) {
    try {
        const auto connection = live_connection(id);
        if (!connection) {
            return;
        }
        const auto milliseconds = static_cast<std::int32_t>(std::min<libquorvel::Ping>(
            rtt, static_cast<libquorvel::Ping>(std::numeric_limits<std::int32_t>::max())));
        connection->add_rtt_sample(milliseconds);
        if (traffic_shaper == nullptr || !traffic_shaper->isEnabled() || !traffic_shaper->onlyOnSlow()) {
            return;
        }
        if (!connection->spike_detector) {
            connection->spike_detector.emplace();
        }
        if (connection->spike_detector->addSample(milliseconds)) {
            if (logging_enabled()) {
                log_warning_fmt(boost::format("[BridgePool #%1%] Detected high RTT: %2% ms.") % id %
                                milliseconds);
            }
            high_rtt_handler();
        }
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error(std::string("[Proxy] Cannot process ping: ") + error.what());
        }
    }
}

void LocalServer::on_connection_rejected(std::uint32_t id, const char* reason) {
    if (const auto connection = live_connection(id)) {
        rejected_handler(connection, reason);
    }
}

void LocalServer::on_payload_received(std::uint32_t id, const char* data, std::size_t length) {
    const auto connection = live_connection(id);
    if (!connection) {
        return;
    }
    connection->downstream_bytes += length;
    connection->downstream_meter.add(static_cast<std::int32_t>(length));
    if (auto* tcp = std::get_if<tcp_side>(&connection->side)) {
        on_tcp_payload_received(connection, *tcp, data, length);
    } else if (const auto* udp = std::get_if<udp_side>(&connection->side)) {
        on_udp_payload_received(*connection, *udp, data, length);
    }
}

void LocalServer::on_tcp_fin_received(std::uint32_t id) {
    const auto connection = live_connection(id);
    if (!connection) {
        return;
    }
    auto* tcp = std::get_if<tcp_side>(&connection->side);
    if (tcp == nullptr) {
        return;
    }
    tcp->send_shutdown = true;
    if (!tcp->downstream_queue.empty()) {
        tcp->shutdown_deferred = true;
        return;
    }
    if (tcp->socket && tcp->socket->is_open()) {
        boost::system::error_code ignored;
        tcp->socket->shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    }
}

void LocalServer::on_upstream_buffer_state_changed(std::uint32_t id, bool resume) {
    const auto connection = live_connection(id);
    if (!connection) {
        return;
    }
    auto* tcp = std::get_if<tcp_side>(&connection->side);
    if (tcp == nullptr) {
        return;
    }
    tcp->reading_enabled = resume;
    if (resume) {
        async_receive_data_from_tcp_socket(connection);
    }
}

} // namespace quorvel

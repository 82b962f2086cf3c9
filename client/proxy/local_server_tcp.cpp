#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/accepted_peer_owner.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/relay_connection_setup.h"
#include "client/rules/proxy_rule.h"

#include <boost/asio/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>
#include <boost/system/system_error.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

using boost::asio::ip::tcp;

constexpr std::size_t initial_read_buffer_size = 2048;
constexpr std::size_t grown_read_buffer_size = 32768;
constexpr std::size_t max_write_size = 65536;
constexpr auto accept_retry_delay = std::chrono::milliseconds(100);

boost::asio::ip::address unmapped(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// Errors that free descriptors or memory may cure: retrying at once would spin.
bool is_resource_error(const boost::system::error_code& error) {
    return error == boost::asio::error::no_descriptors || error == boost::asio::error::no_buffer_space ||
           error == boost::asio::error::no_memory ||
           error == boost::system::errc::too_many_files_open_in_system;
}

// A socket step's failure as "step: message", without the source location Boost appends.
std::string failure_text(const std::exception& failure) {
    std::string text = failure.what();
    if (dynamic_cast<const boost::system::system_error*>(&failure) != nullptr) {
        if (const auto location = text.find(" ["); location != std::string::npos) {
            text.erase(location);
        }
    }
    return text;
}

void close_quietly(tcp::socket& socket) noexcept {
    boost::system::error_code ignored;
    socket.close(ignored);
}

} // namespace

void LocalServer::accept_next(int ip_version) {
    auto& listener = ip_version == 4 ? tcp4_listener : tcp6_listener;
    if (!listener || stopped) {
        return;
    }
    listener->async_accept(
        [self = shared_from_this(), ip_version](const boost::system::error_code& error, tcp::socket socket) {
            self->on_tcp_accepted(ip_version, std::move(socket), error);
        });
}

void LocalServer::on_tcp_accepted(int ip_version, tcp::socket accepted,
                                  const boost::system::error_code& error) {
    if (error) {
        if (error == boost::asio::error::operation_aborted || stopped) {
            return;
        }
        if (logging_enabled()) {
            log_error("[Proxy] Cannot accept LS TCP-connection: " + error.message());
        }
        // One failed accept must not end redirection for the rest of the run.
        if (!is_resource_error(error)) {
            accept_next(ip_version);
            return;
        }
        auto timer = std::make_shared<boost::asio::steady_timer>(*io_context, accept_retry_delay);
        timer->async_wait([self = shared_from_this(), timer, ip_version](const boost::system::error_code&) {
            self->accept_next(ip_version);
        });
        return;
    }

    if (!stopped) {
        accept_next(ip_version);
    }
    auto socket = boost::make_local_shared<tcp::socket>(std::move(accepted));
    try {
        static_cast<void>(socket->local_endpoint());
        serve_tcp_connection(socket);
    } catch (const std::exception& failure) {
        // One connection's socket failure ends that connection, not the I/O loop; an armed pool
        // guard has closed its pool on the way out.
        if (logging_enabled()) {
            log_error("[Proxy] Cannot serve LS's TCP-connection: " + failure_text(failure));
        }
        close_quietly(*socket);
    }
}

void LocalServer::serve_tcp_connection(const boost::local_shared_ptr<tcp::socket>& socket) {
    socket->set_option(tcp::no_delay(true));
    const tcp::endpoint peer = socket->remote_endpoint();
    const auto peer_address = unmapped(peer.address());

    const auto entry =
        pcb->find_tcp_flow(TcpPcbKey{static_cast<std::uint8_t>(peer_address.is_v4() ? 1 : 0), peer.port()});
    if (!entry || !entry->app || !entry->rule || !entry->owner) {
        if (logging_enabled()) {
            log_error_fmt(
                log_format("[Proxy] No app, rule, or owner found for local port %1% and remote address %2%") %
                peer.port() % peer_address.to_string());
        }
        return;
    }
    // The entry is found by port alone: only the redirected flow's own end may be relayed as that
    // flow. The packet-filter engine hands the game's packets over from the flow's remote address,
    // so that is where they come from. A flow-filter redirection is made by NAT, which leaves the
    // game's own address as the source; any other loopback address at the game's port is free for
    // every user to bind and connect from.
    const bool peer_matches = mode == DivertDriver::flow_filter
                                  ? peer_address == unmapped(entry->conn.local_address)
                                  : peer_address == unmapped(entry->conn.remote_address) ||
                                        peer_address == unmapped(entry->conn.local_address);
    if (!peer_matches) {
        if (logging_enabled()) {
            log_error_fmt(
                log_format("[Proxy] Peer %1% does not match the redirected flow of local port %2%") %
                peer_address.to_string() % peer.port());
        }
        return;
    }

    // The entry outlives the game's socket where no relay came of it, and the game's address and
    // port are then free for any user to bind and connect from.
    if (!accepted_peer_may_be_users(peer, socket->local_endpoint())) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[Proxy] Peer %1% at local port %2% is not a socket of the user's") %
                          peer_address.to_string() % peer.port());
        }
        return;
    }
    const auto destination = to_host_address(relay_destination_address(entry->conn));
    if (!destination) {
        if (logging_enabled()) {
            log_error("[Proxy] Cannot convert DS IP-address");
        }
        return;
    }
    const auto args = make_create_connection_args(*entry->app, entry->rule.get(), true, *destination,
                                                  entry->conn.remote_port, *entry->owner);
    if (!args) {
        return;
    }

    const std::shared_ptr<RelayPool> pool = new_relay_pool(*args, "TCP");
    if (!pool) {
        return;
    }
    PoolCloseGuard guard(pool);

    const auto log_duration =
        find_log_connection_duration(*entry->app, entry->conn, entry->owner->image_name);
    auto connection = std::make_shared<Connection>(
        *args, pool, entry->app, entry->owner, entry->conn.remote_address.is_v6(),
        (entry->rule->attributes & ProxyRule::attribute_launcher) != 0, log_duration);
    tcp_side side;
    side.socket = socket;
    side.redirect_serial = entry->serial;
    connection->side = std::move(side);
    connection->conn = ConnectionEndpoints(entry->conn);
    connections[pool->id()] = connection;

    if (const int code = pool->start(nullptr, 0); code != 0) {
        if (logging_enabled()) {
            log_error(std::string("[Proxy] Cannot start TCP-connection: ") + quorvel_get_error_string(code));
        }
        // The guard's close makes the library report the pool closed, which forgets the
        // connection, closes the socket and removes the table entry.
        connection.reset();
        return;
    }
    auto& tcp = std::get<tcp_side>(connection->side);
    for (auto& buffer : tcp.read_buffers) {
        buffer = boost::make_local_shared<std::vector<char>>(initial_read_buffer_size);
    }
    async_receive_data_from_tcp_socket(connection);
    created_handler(connection);
    connection->announced = true;
    guard.disarm();
}

void LocalServer::async_receive_data_from_tcp_socket(const std::shared_ptr<Connection>& connection) {
    if (stopped) {
        return;
    }
    auto& tcp = std::get<tcp_side>(connection->side);
    std::size_t slot = 0;
    if ((tcp.read_busy & 1U) == 0) {
        slot = 0;
    } else if ((tcp.read_busy & 2U) == 0) {
        slot = 1;
    } else {
        return;
    }
    const LocalBuffer buffer = tcp.read_buffers[slot];
    tcp.read_busy |= 1U << slot;
    tcp.socket->async_receive(boost::asio::buffer(*buffer),
                              [self = shared_from_this(), connection, buffer,
                               slot](const boost::system::error_code& error, std::size_t bytes) {
                                  self->on_tcp_data_from_app(connection, slot, error, bytes);
                              });
}

void LocalServer::on_tcp_data_from_app(const std::shared_ptr<Connection>& connection, std::size_t slot,
                                       const boost::system::error_code& error, std::size_t bytes) {
    if (stopped || connection->closing) {
        return;
    }
    auto& tcp = std::get<tcp_side>(connection->side);
    RelayPool& pool = *connection->bridge_pool;
    if (error) {
        // Reading has ended: not even the pool's resume may start another receive.
        tcp.read_busy = 3;
        if (error == boost::asio::error::eof) {
            if (logging_enabled()) {
                log_debug("[Proxy] Proxified app sent TCP FIN");
            }
            tcp.app_fin = true;
            pool.send_tcp_fin();
        } else if (error == boost::asio::error::operation_aborted) {
            pool.close("Reading payload from app socket was cancelled");
        } else if (error == boost::asio::error::connection_reset) {
            pool.send_tcp_rst();
        } else {
            if (logging_enabled()) {
                log_error_fmt(log_format("[BridgePool #%1%] Cannot receive payload from app socket: %2%") %
                              connection->id % error.message());
            }
            pool.close("Cannot receive payload from app socket");
        }
        return;
    }

    if (tcp.reading_enabled) {
        async_receive_data_from_tcp_socket(connection);
    }
    const LocalBuffer buffer = tcp.read_buffers[slot];
    if (bytes > 0) {
        if (const int code = pool.send_payload(buffer->data(), bytes); code == 0) {
            connection->upstream_bytes += bytes;
            connection->upstream_meter.add(static_cast<std::int32_t>(bytes));
        } else if (logging_enabled()) {
            log_error_fmt(log_format("[Connection #%1%] Cannot send upstream data: %2%") % connection->id %
                          quorvel_get_error_string(code));
        }
    }
    if (bytes == buffer->size() && buffer->size() < grown_read_buffer_size) {
        buffer->resize(grown_read_buffer_size);
    }
    tcp.read_busy &= ~(1U << slot);
}

void LocalServer::on_tcp_payload_received(const std::shared_ptr<Connection>& connection, tcp_side& tcp,
                                          const char* data, std::size_t length) {
    if (tcp.downstream_queued_bytes + length > max_downstream_queue_bytes) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[Connection #%1%] Downstream queue overflow") % connection->id);
        }
        connection->bridge_pool->close("Downstream queue overflow");
        return;
    }
    LocalBuffer buffer = acquire_downstream_buffer(length);
    buffer->assign(data, data + length);
    tcp.downstream_queue.push_back(std::move(buffer));
    tcp.downstream_queued_bytes += length;
    const std::size_t queued = tcp.downstream_queue.size();
    if (queued == 1) {
        send_next_tcp_downstream_packet(connection);
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Connection #%1%] Downstream queue is not empty (%2% packets), suspend "
                                 "downstream...") %
                      connection->id % queued);
    }
    connection->bridge_pool->suspend_downstream(queued);
}

void LocalServer::send_next_tcp_downstream_packet(const std::shared_ptr<Connection>& connection) {
    auto& tcp = std::get<tcp_side>(connection->side);
    if (tcp.downstream_queue.empty()) {
        return;
    }
    const LocalBuffer& front = tcp.downstream_queue.front();
    boost::asio::async_write(
        *tcp.socket, boost::asio::buffer(*front),
        [](const boost::system::error_code& error, std::size_t) -> std::size_t {
            return error ? 0 : max_write_size;
        },
        [self = shared_from_this(), connection, socket = tcp.socket](const boost::system::error_code& error,
                                                                     std::size_t) {
            self->on_tcp_downstream_written(connection, socket, error);
        });
}

void LocalServer::on_tcp_downstream_written(const std::shared_ptr<Connection>& connection,
                                            const boost::local_shared_ptr<tcp::socket>& socket,
                                            const boost::system::error_code& error) {
    auto& tcp = std::get<tcp_side>(connection->side);
    if (connection->closing) {
        if (tcp.close_when_drained) {
            finish_draining_write(connection, error);
        }
        return;
    }
    // The game's FIN closes only its sending side: what the relays sent before still reaches it.
    if (error) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[BridgePool #%1%] Cannot write payload to app socket: %2%") %
                          connection->id % error.message());
        }
        close_quietly(*socket);
        // A pending receive now ends as cancelled and closes the pool; once reading has ended or
        // while upstream is paused none is pending, and nothing else would.
        if (tcp.read_busy != 1 && tcp.read_busy != 2) {
            connection->bridge_pool->close("Cannot write payload to app socket");
        }
        return;
    }
    tcp.downstream_queued_bytes -= tcp.downstream_queue.front()->size();
    tcp.downstream_queue.pop_front();
    if (tcp.downstream_queue.empty() && tcp.shutdown_deferred) {
        tcp.shutdown_deferred = false;
        boost::system::error_code ignored;
        socket->shutdown(boost::asio::socket_base::shutdown_send, ignored);
        return;
    }
    send_next_tcp_downstream_packet(connection);
}

void LocalServer::finish_draining_write(const std::shared_ptr<Connection>& connection,
                                        const boost::system::error_code& error) {
    auto& tcp = std::get<tcp_side>(connection->side);
    boost::system::error_code ignored;
    if (!error) {
        tcp.downstream_queued_bytes -= tcp.downstream_queue.front()->size();
        tcp.downstream_queue.pop_front();
        if (!tcp.downstream_queue.empty()) {
            send_next_tcp_downstream_packet(connection);
            return;
        }
        tcp.socket->shutdown(boost::asio::socket_base::shutdown_both, ignored);
    }
    tcp.close_when_drained = false;
    tcp.downstream_queue.clear();
    tcp.downstream_queued_bytes = 0;
    tcp.socket->close(ignored);
}

LocalBuffer LocalServer::acquire_downstream_buffer(std::size_t size) {
    auto free = std::find_if(downstream_buffers.begin(), downstream_buffers.end(),
                             [](const LocalBuffer& buffer) { return buffer.local_use_count() == 1; });
    if (free == downstream_buffers.end()) {
        downstream_buffers.push_back(boost::make_local_shared<std::vector<char>>());
        free = std::prev(downstream_buffers.end());
    }
    (*free)->reserve(size);
    return *free;
}

} // namespace quorvel

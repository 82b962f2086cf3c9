#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/relay_connection_setup.h"
#include "client/proxy/steered_udp_socket.h"
#include "client/rules/proxy_rule.h"
#include "libquorvel/api/error.h"

#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

using boost::asio::ip::udp;

constexpr std::size_t udp_buffer_size = 16384;
constexpr auto drop_report_interval = std::chrono::seconds(1);
constexpr std::size_t udp_datagrams_per_turn = 64;
// Read in one system call; a longer burst takes a few.
constexpr std::size_t udp_datagrams_per_read = 16;

boost::asio::ip::address unmapped_sender(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// The destination of a queued datagram: a sockaddr_in for IPv4, else a sockaddr_in6 whose scope
// id tells link-local destinations apart.
boost::asio::ip::address remote_address(std::uint8_t ip_version, const SockaddrBytes& remote) {
    if (ip_version == 4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), remote.data() + 4, bytes.size());
        return boost::asio::ip::address_v4(bytes);
    }
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), remote.data() + 8, bytes.size());
    std::uint32_t scope_id = 0;
    std::memcpy(&scope_id, remote.data() + 24, sizeof scope_id);
    return boost::asio::ip::address_v6(bytes, scope_id);
}

void log_serve_failure(const std::exception& failure) noexcept {
    if (logging_enabled()) {
        log_error(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + failure.what());
    }
}

} // namespace

std::uint64_t LocalServer::DropCounter::count() {
    ++unreported;
    const auto now = std::chrono::steady_clock::now();
    if (last_report != std::chrono::steady_clock::time_point{} && now - last_report < drop_report_interval) {
        return 0;
    }
    last_report = now;
    return std::exchange(unreported, 0);
}

void LocalServer::async_read_udp_socket() {
    if (!udp_socket || !udp_socket->is_open() || stopped) {
        return;
    }
    if (udp_batch.empty()) {
        // The first slot takes the datagram that ends the wait, the others what follows it.
        udp_slots.resize(1 + udp_datagrams_per_read);
        for (UdpSlot& slot : udp_slots) {
            slot.buffer.resize(udp_buffer_size);
        }
        for (std::size_t i = 1; i < udp_slots.size(); ++i) {
            udp_batch.push_back(
                {std::span(reinterpret_cast<std::uint8_t*>(udp_slots[i].buffer.data()), udp_buffer_size)});
        }
    }
    UdpSlot& receive = udp_slots.front();
    udp_socket->async_receive_from(
        boost::asio::buffer(receive.buffer), receive.sender,
        [self = shared_from_this()](const boost::system::error_code& error, std::size_t bytes) {
            self->on_udp_datagram(error, bytes);
        });
}

void LocalServer::on_udp_datagram(const boost::system::error_code& error, std::size_t bytes) {
    if (error) {
        if (error == boost::asio::error::operation_aborted || stopped) {
            return;
        }
        if (logging_enabled()) {
            log_error("[Proxy] Cannot receive UDP-packet via LS: " + error.message());
        }
        // An ICMP error about an earlier reply surfaces here; it says nothing about the
        // datagrams still to come.
        async_read_udp_socket();
        return;
    }
    try {
        UdpSlot& received = udp_slots.front();
        const UdpPcbKey key{received.sender.port(), unmapped_sender(received.sender.address())};
        serve_udp_datagram(UdpDatagram{key, &received.sender, nullptr, received.buffer.data(), bytes});
    } catch (const std::exception& failure) {
        log_serve_failure(failure);
    }
    read_udp_datagrams();
}

void LocalServer::read_udp_datagrams() {
    if (!udp_socket || !udp_socket->is_open() || stopped) {
        return;
    }
    try {
        // What else already waits is served in this turn, in batches, up to a bound that keeps
        // the thread's other work going: at game rates a reactor round per datagram costs more
        // than serving it.
        for (std::size_t served = 0; served < udp_datagrams_per_turn && !stopped;) {
            const platform::BatchOutcome read =
                platform::receive_datagrams(udp_socket->native_handle(), udp_batch);
            const auto sends = upstream_sends.turn_for(read.count);
            for (std::size_t i = 0; i < read.count && !stopped; ++i) {
                serve_received_udp_datagram(udp_slots[i + 1], udp_batch[i]);
            }
            served += read.count;
            if (read.error != 0 && logging_enabled()) {
                log_error("[Proxy] Cannot receive UDP-packet via LS: " +
                          boost::system::error_code(read.error, boost::system::system_category()).message());
            }
            if (read.error != 0 || read.count < udp_batch.size()) {
                // None waits any more (or the error ended the read): the receive waits again.
                async_read_udp_socket();
                return;
            }
        }
        if (!stopped) {
            // More may wait: read on in the next turn, after the thread's other work.
            boost::asio::post(*io_context, [self = shared_from_this()] { self->read_udp_datagrams(); });
        }
    } catch (const std::exception& failure) {
        log_serve_failure(failure);
        async_read_udp_socket();
    }
}

void LocalServer::serve_received_udp_datagram(UdpSlot& received, const platform::BatchDatagram& datagram) {
    // The socket is of both families: every sender is a sockaddr_in6, an IPv4 one mapped.
    if (datagram.peer.length == 0 || datagram.peer.length > received.sender.capacity()) {
        return;
    }
    std::memcpy(received.sender.data(), datagram.peer.bytes.data(), datagram.peer.length);
    received.sender.resize(datagram.peer.length);
    // The engine re-injects the game's datagram from the destination's address and the game's
    // port: the sender names the flow.
    const UdpPcbKey key{received.sender.port(), unmapped_sender(received.sender.address())};
    serve_udp_datagram(UdpDatagram{key, &received.sender, nullptr, received.buffer.data(), datagram.length});
}

void LocalServer::drain_upstream_queue() {
    try {
        // What the engine queued is served in this turn, up to a bound that keeps the thread's
        // other work going; the rest in the next turn, after what else waits.
        bool more = true;
        std::optional<UpstreamSendBatch::Turn> sends;
        for (std::size_t served = 0; more && served < udp_datagrams_per_turn && !stopped; ++served) {
            const UpstreamDatagramPtr datagram = pcb->dequeue_upstream(more);
            if (!datagram) {
                return;
            }
            // Held from the first datagram that others follow.
            if (more && !sends) {
                sends.emplace(upstream_sends);
            }
            const UdpPcbKey key{datagram->app_port, remote_address(datagram->ip_version, datagram->remote)};
            serve_udp_datagram(UdpDatagram{key, nullptr, &datagram->remote, datagram->data,
                                           static_cast<std::size_t>(std::max(datagram->length, 0))});
        }
        if (more && !stopped) {
            boost::asio::post(*io_context, [self = weak_from_this()] {
                if (const auto server = self.lock()) {
                    server->drain_upstream_queue();
                }
            });
        }
    } catch (const std::exception& failure) {
        log_serve_failure(failure);
    }
}

void LocalServer::read_steered_socket(const std::weak_ptr<SteeredUdpSocket>& steered) {
    const auto socket = steered.lock();
    if (!socket || stopped) {
        return;
    }
    if (!socket->readable) {
        // One wait for the socket's life, queued again after each emptying without a system call.
        socket->readable = platform::ReadableWait::make(
            [self = weak_from_this(), steered](const boost::system::error_code& error) {
                // Aborted once the socket closed with the last flow it served.
                const auto server = self.lock();
                if (server && !error && !server->stopped) {
                    server->drain_steered_socket(steered);
                }
            });
    }
    socket->readable->wait(socket->socket(), shared_from_this());
}

void LocalServer::drain_steered_socket(const std::weak_ptr<SteeredUdpSocket>& steered) {
    const auto socket = steered.lock();
    if (!socket || stopped) {
        return;
    }
    if (steered_batch.empty()) {
        steered_buffers.resize(udp_datagrams_per_read);
        for (auto& buffer : steered_buffers) {
            buffer.resize(udp_buffer_size);
            steered_batch.push_back(
                {std::span(reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size())});
        }
    }
    try {
        // As the server's own socket: what waits is served in batches, up to a bound per turn.
        // Only a short read says the queue is empty; an error (an ICMP report about an earlier
        // answer) says nothing of what still waits behind it, so the read is tried once more.
        bool retried = false;
        for (std::size_t served = 0; served < udp_datagrams_per_turn && !stopped;) {
            const platform::BatchOutcome read = socket->receive(steered_batch);
            const auto sends = upstream_sends.turn_for(read.count);
            for (std::size_t i = 0; i < read.count && !stopped; ++i) {
                serve_udp_datagram(UdpDatagram{socket->flow(), nullptr, &socket->remote(),
                                               steered_buffers[i].data(), steered_batch[i].length});
            }
            served += read.count;
            if (read.error != 0 && read.count == 0 && !std::exchange(retried, true)) {
                continue;
            }
            if (read.error != 0 || read.count < steered_batch.size()) {
                read_steered_socket(steered);
                return;
            }
        }
        boost::asio::post(*io_context,
                          [self = shared_from_this(), steered] { self->drain_steered_socket(steered); });
    } catch (const std::exception& failure) {
        log_serve_failure(failure);
        // What waits behind the datagram that failed makes no new edge: read on in the next turn.
        boost::asio::post(*io_context,
                          [self = shared_from_this(), steered] { self->drain_steered_socket(steered); });
    }
}

void LocalServer::serve_udp_datagram(const UdpDatagram& datagram) {
    if (stopped) {
        return;
    }
    try {
        while (true) {
            std::shared_ptr<Connection> connection;
            std::shared_ptr<std::mutex> creation;
            std::optional<std::uint64_t> reattached_endpoint;
            {
                const std::lock_guard lock(pcb->udp_mutex);
                // Looked up, never created: datagrams of flows nobody registered would fill the
                // table with entries nothing removes.
                const auto found = pcb->udp.find(datagram.key);
                if (found == pcb->udp.end()) {
                    report_unmatched_udp_datagram();
                    return;
                }
                const UdpPcb& entry = found->second;
                connection = entry.connection.lock();
                if (!connection) {
                    creation = entry.is_connection_being_created;
                } else if (connection->reattach_pending.exchange(false)) {
                    connection->detached = false;
                    auto& udp = std::get<udp_side>(connection->side);
                    udp.nf_endpoint_id = entry.nf_endpoint_id;
                    udp.nf_udp_options = entry.nf_udp_options;
                    udp.steered = entry.steered;
                    reattached_endpoint = entry.nf_endpoint_id;
                }
            }
            if (connection) {
                if (reattached_endpoint && logging_enabled()) {
                    log_debug_fmt(log_format("[Connection #%1%] Reattach to endpoint: %2%") % connection->id %
                                  *reattached_endpoint);
                }
                send_udp_upstream(*connection, datagram);
                return;
            }
            if (!creation) {
                throw std::logic_error("Null pointer to is_connection_being_created");
            }
            // The engine holds the mutex only while it checks the entry: it is free again at once.
            std::unique_lock creating(*creation, std::try_to_lock);
            if (!creating.owns_lock()) {
                std::this_thread::yield();
                continue;
            }
            create_udp_connection(datagram, creating);
            return;
        }
    } catch (const std::exception& failure) {
        log_serve_failure(failure);
    }
}

void LocalServer::create_udp_connection(const UdpDatagram& datagram, std::unique_lock<std::mutex>& creating) {
    UdpPcb entry;
    {
        // Read again under the creation mutex: the engine may have rewritten the entry between
        // the look-up and the lock, but cannot any more.
        const std::lock_guard lock(pcb->udp_mutex);
        const auto found = pcb->udp.find(datagram.key);
        if (found == pcb->udp.end()) {
            report_unmatched_udp_datagram();
            return;
        }
        entry.app = found->second.app;
        entry.conn = found->second.conn;
        entry.owner = found->second.owner;
        entry.rule = found->second.rule;
        entry.first_packet_time = found->second.first_packet_time;
        entry.nf_udp_options = found->second.nf_udp_options;
        entry.nf_endpoint_id = found->second.nf_endpoint_id;
        entry.steered = found->second.steered;
    }

    std::optional<std::int64_t> delay_ms;
    if (logging_enabled() && entry.first_packet_time) {
        delay_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                         *entry.first_packet_time)
                       .count();
    }
    if (!entry.app || !entry.rule || !entry.owner) {
        report_unmatched_udp_datagram();
        return;
    }
    if (!entry.app->is_enabled()) {
        if (logging_enabled()) {
            log_debug("[Proxy] ignoring disabled app datagram");
        }
        return;
    }
    const auto destination = to_host_address(relay_destination_address(entry.conn));
    if (!destination) {
        if (logging_enabled()) {
            log_error("[Proxy] Cannot convert DS IP-address");
        }
        return;
    }
    const auto args = make_create_connection_args(*entry.app, entry.rule.get(), false, *destination,
                                                  entry.conn.remote_port, *entry.owner);
    if (!args) {
        return;
    }

    const std::shared_ptr<RelayPool> pool = new_relay_pool(*args, "UDP");
    if (!pool) {
        return;
    }
    PoolCloseGuard guard(pool);

    const auto log_duration = find_log_connection_duration(*entry.app, entry.conn, entry.owner->image_name);
    auto connection = std::make_shared<Connection>(
        *args, pool, entry.app, entry.owner, entry.conn.remote_address.is_v6(),
        (entry.rule->attributes & ProxyRule::attribute_launcher) != 0, log_duration);
    udp_side side;
    if (mode == DivertDriver::flow_filter) {
        side.nf_endpoint_id = entry.nf_endpoint_id;
        side.nf_udp_options = entry.nf_udp_options;
        side.steered = entry.steered;
        if (datagram.remote != nullptr) {
            side.nf_remote = *datagram.remote;
        }
    } else if (datagram.sender != nullptr) {
        side.app_endpoint = *datagram.sender;
    }
    connection->side = std::move(side);
    connection->conn = ConnectionEndpoints(entry.conn);
    connections[pool->id()] = connection;
    {
        const std::lock_guard lock(pcb->udp_mutex);
        if (const auto found = pcb->udp.find(datagram.key); found != pcb->udp.end()) {
            found->second.connection = connection;
        }
    }
    creating.unlock();

    if (delay_ms) {
        log_debug_fmt(log_format("[Connection #%1%] Time to initiate construction: %2% ms. (thread %3%)") %
                      connection->id % *delay_ms % std::this_thread::get_id());
    }
    // The first datagram travels inside the set-up request, so it is not counted as sent.
    if (const int code = pool->start(datagram.data, datagram.length); code != 0) {
        if (logging_enabled()) {
            log_error(std::string("[Proxy] Cannot start UDP-connection: ") + quorvel_error_to_string(code));
        }
        // The guard's close makes the library report the pool closed, which forgets the
        // connection and removes the flow's entry.
        connection.reset();
        return;
    }
    created_handler(connection);
    connection->announced = true;
    guard.disarm();
}

void LocalServer::send_udp_upstream(Connection& connection, const UdpDatagram& datagram) {
    upstream_sends.hold(connection.bridge_pool);
    if (const int code = connection.bridge_pool->send_payload(datagram.data, datagram.length); code == 0) {
        connection.upstream_bytes += datagram.length;
        connection.upstream_meter.add(static_cast<std::int32_t>(datagram.length));
    } else if (logging_enabled()) {
        log_error_fmt(log_format("[Connection #%1%] Cannot send upstream data: %2%") % connection.id %
                      quorvel_get_error_string(code));
    }
}

void LocalServer::report_unmatched_udp_datagram() {
    const std::uint64_t dropped = unmatched_udp_drops.count();
    if (dropped == 0 || !logging_enabled()) {
        return;
    }
    if (dropped == 1) {
        log_error("[Proxy] No app or/and rule found to proxify an UDP connection");
    } else {
        log_error_fmt(
            log_format("[Proxy] No app or/and rule found to proxify an UDP connection (%1% datagrams "
                       "dropped)") %
            dropped);
    }
}

void LocalServer::on_udp_payload_received(Connection& connection, const udp_side& udp, const char* data,
                                          std::size_t length) {
    if (mode == DivertDriver::flow_filter) {
        if (connection.detached) {
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Connection #%1%] Ignore downstream for detatched connection") %
                              connection.id);
            }
            return;
        }
        if (udp.steered) {
            // Back the way the game's datagrams came: the kernel gives it the destination's
            // address. What this turn answers leaves together as it ends.
            if (udp.steered->queue_for_game(data, length)) {
                boost::asio::post(*io_context, [steered = udp.steered] { steered->send_queued(); });
            }
            return;
        }
        if (udp_reply_sink) {
            udp_reply_sink->post_receive(udp.nf_endpoint_id, udp.nf_remote, data, length,
                                         udp.nf_udp_options.get());
        }
        return;
    }

    if (!udp_socket || !udp_socket->is_open()) {
        return;
    }
    if (pending_udp_replies >= max_pending_udp_replies) {
        if (const std::uint64_t dropped = udp_reply_drops.count(); dropped != 0 && logging_enabled()) {
            log_debug_fmt(log_format("[Proxy] Too many UDP replies waiting to be sent, %1% dropped") %
                          dropped);
        }
        return;
    }
    LocalBuffer buffer = acquire_downstream_buffer(length);
    buffer->assign(data, data + length);
    ++pending_udp_replies;
    udp_socket->async_send_to(
        boost::asio::buffer(*buffer), udp.app_endpoint,
        [self = shared_from_this(), buffer](const boost::system::error_code&, std::size_t) {
            --self->pending_udp_replies;
        });
}

} // namespace quorvel

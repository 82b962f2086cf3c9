#include "libquorvel/bridgepool/bridge_connection.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_connection_rules.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/datagram_reception.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/bridgepool/outbound_writer.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "libquorvel/bridgepool/setup_request.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/community_server.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>

// Opening one relay socket of a pool (bind, connect, set-up request, resend, process
// information) and keeping it reading packets for the pool's dispatcher.
namespace libquorvel {

namespace {

namespace field = proxy_protocol::field;
using proxy_protocol::PacketBuffer;
// The pool's member of the same name hides the namespace inside member functions.
namespace setup_codec = setup_request;

// Expedited forwarding: the DSCP class routers keep for latency-sensitive traffic.
constexpr int qualitative_traffic_class = 46 << 2;
constexpr std::size_t process_information_extra = 60;

bool has_ipv6(const BridgeServer& bridge) noexcept {
    return std::any_of(std::begin(bridge.ipv6), std::end(bridge.ipv6), [](std::uint8_t b) { return b != 0; });
}

std::int32_t protocol_code(BridgeProtocol protocol) noexcept {
    switch (protocol) {
    case BridgeProtocol::tcp:
        return connection_protocol_tcp;
    case BridgeProtocol::udp:
        return connection_protocol_udp;
    }
    return 0;
}

const char* protocol_name(BridgeProtocol protocol) noexcept {
    switch (protocol) {
    case BridgeProtocol::tcp:
        return "TCP";
    case BridgeProtocol::udp:
        return "UDP";
    }
    return "";
}

// Binds a relay socket, opening it first if need be, to `local` with a port of the system's choice.
template <typename Socket>
Error bind_to(Socket& socket, const boost::asio::ip::address& local, const char* protocol) {
    const typename Socket::endpoint_type endpoint(local, 0);
    boost::system::error_code error;
    if (!socket.is_open()) {
        socket.open(endpoint.protocol(), error);
        if (error) {
            return make_error("Cannot open socket ({}): {}", protocol, error.message());
        }
    }
    socket.bind(endpoint, error);
    if (error) {
        return make_error("Cannot bind: {}", error.message());
    }
    return Error();
}

std::optional<boost::asio::ip::address> local_address(const NetworkInterface& network_interface,
                                                      std::uint8_t version) {
    if (version == 4 && network_interface.has_ipv4()) {
        return network_interface.ipv4_address();
    }
    if (version == 6 && network_interface.has_ipv6()) {
        return network_interface.ipv6_address();
    }
    return std::nullopt;
}

std::optional<boost::asio::ip::address> remote_address(const BridgeServer& bridge, std::uint8_t version) {
    if (version == 4 && bridge.ipv4 != 0) {
        return boost::asio::ip::address_v4(bridge.ipv4);
    }
    if (version == 6 && has_ipv6(bridge)) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::copy(std::begin(bridge.ipv6), std::end(bridge.ipv6), bytes.begin());
        return boost::asio::ip::address_v6(bytes);
    }
    return std::nullopt;
}

// Holds the pool's sends for a scope (BridgePool::hold_sends).
class SendsHeld {
public:
    explicit SendsHeld(BridgePool& pool) noexcept : pool(pool) { pool.hold_sends(); }
    ~SendsHeld() { pool.release_sends(); }
    SendsHeld(const SendsHeld&) = delete;
    SendsHeld& operator=(const SendsHeld&) = delete;

private:
    BridgePool& pool;
};

// Marks the socket's traffic for routers that honour DSCP. Best effort: failures are logged.
void mark_qualitative(boost::asio::ip::tcp::socket& socket, bool ipv6) {
    const int traffic_class = qualitative_traffic_class;
    const int level = ipv6 ? IPPROTO_IPV6 : IPPROTO_IP;
    const int option = ipv6 ? IPV6_TCLASS : IP_TOS;
    if (::setsockopt(socket.native_handle(), level, option, &traffic_class, sizeof(traffic_class)) != 0) {
        log_error_printf("setsockopt(%s) failed with error code %d", ipv6 ? "IPV6_TCLASS" : "IP_TOS", errno);
    }
}

} // namespace

Error BridgePool::initiate_new_bridge_connection(
    const NetworkMap& map, const Route& route, BridgeProtocol protocol, const std::uint8_t* ip_version,
    const std::shared_ptr<const NetworkInterface>& network_interface) {
    const auto slot = std::find(sockets.begin(), sockets.end(), nullptr);
    if (slot == sockets.end()) {
        return Error("Not enough space to allocate new bridge socket");
    }
    auto socket = std::make_shared<BridgePoolSocket>(context(), id, protocol, route, network_interface);
    const auto bridge = map.find_bs(route.first_bridge);
    if (!bridge) {
        return make_error("Bridge #{} not found", route.first_bridge.value);
    }
    socket->bridge = bridge;

    std::optional<std::uint8_t> fixed;
    if (ip_version != nullptr) {
        fixed = *ip_version;
    }
    std::optional<DualStackPing> ping;
    if (!fixed && !route.is_ipv6()) {
        auto measured = map.get_ping_from_client_to_bridge(network_interface->id, bridge->id);
        if (const auto* found = std::get_if<DualStackPing>(&measured)) {
            ping = *found;
        }
    }
    const auto choice = bridge_connection::choose_ip_version(fixed, route.is_ipv6(), has_ipv6(*bridge), ping);
    if (choice.without_ping) {
        log_warning("[BridgePool #{}] Best ping to bridge #{} was not found, use IPv4 by default", id.value,
                    bridge->id.value);
    }
    socket->set_flag(choice.version == 6 ? BridgePoolSocket::flag_ipv6 : BridgePoolSocket::flag_ipv4);

    if (quorvel_callback_connection_socket_created != nullptr) {
        const BridgePoolSocketStartupInfo info{
            shared_from_this(),      socket,        route, BridgePoolSocket::Clock::now(),
            protocol_code(protocol), choice.version};
        quorvel_callback_connection_socket_created(&info);
    }

    const auto local = local_address(*network_interface, choice.version);
    if (is_logging_enabled()) {
        log_debug("[BridgePool #{}] Connect bridge #{} via {}{}-socket {}{}{}...", id.value, bridge->id.value,
                  protocol_name(protocol), choice.version, fmt::ptr(socket.get()), local ? " via " : "",
                  local ? local->to_string() : std::string());
    }

    if (local) {
        if (auto* tcp = socket->as_nullable_tcp()) {
            if (auto bound = bind_to(*tcp, *local, "TCP"); bound.failed()) {
                return bound;
            }
        } else if (auto* udp = socket->as_nullable_udp()) {
            if (auto bound = bind_to(*udp, *local, "UDP"); bound.failed()) {
                return bound;
            }
        } else {
            return Error("Cannot bind empty underlying socket.");
        }
    }

    const auto remote = remote_address(*bridge, choice.version);
    if (!remote) {
        return make_error("IP-address of requested protocol of socket {} was not found",
                          fmt::ptr(socket.get()));
    }

    auto on_connected = [pool = shared_from_this(), socket](const boost::system::error_code& result) {
        pool->on_bridge_socket_connected(socket, result);
    };
    if (auto* tcp = socket->as_nullable_tcp()) {
        tcp->async_connect({*remote, bridge->tcp_port}, std::move(on_connected));
    } else if (auto* udp = socket->as_nullable_udp()) {
        const auto session = api.lock();
        if (!session) {
            return Error("Pointer to the API is undefined or expired.");
        }
        const bool high_ports = (session->get_settings().flags.load() & Settings::high_udp_ports) != 0;
        const auto port = bridge_connection::udp_port(bridge->udp_port, bridge->high_udp_port, high_ports);
        udp->async_connect({*remote, port}, std::move(on_connected));
    } else {
        return Error("Cannot connect empty underlying socket.");
    }

    *slot = std::move(socket);
    return Error();
}

void BridgePool::on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                            const boost::system::error_code& error) {
    if (is_closed()) {
        return;
    }
    try {
        if (error) {
            log_error(*socket, "Cannot connect", error);
            socket->set_flag(BridgePoolSocket::flag_broken);
            return;
        }
        log_debug("[BridgePool #{}] Bridge #{} has been connected via socket {}", id.value,
                  socket->bridge ? socket->bridge->id.value : 0, fmt::ptr(socket.get()));

        if (auto* tcp = socket->as_nullable_tcp()) {
            boost::system::error_code option_error;
            tcp->set_option(boost::asio::ip::tcp::no_delay(true), option_error);
            if (option_error) {
                log_error(*socket, "Cannot disable delay", option_error);
                return;
            }
            const auto session = api.lock();
            if (!session) {
                log_error("Pointer to the API is undefined or expired.", null_pointer);
                return;
            }
            if (session->get_settings().qualitative_socket_qos.load()) {
                mark_qualitative(*tcp, socket->has_flag(BridgePoolSocket::flag_ipv6));
            }
        } else if (auto* udp = socket->as_nullable_udp()) {
            // The system's default holds only a few hundred datagrams; what overflows it is lost
            // until the next retransmission request, a second later. The system may grant less.
            boost::system::error_code option_error;
            udp->set_option(
                boost::asio::socket_base::receive_buffer_size(bridge_connection::udp_socket_receive_buffer),
                option_error);
            if (option_error) {
                log_debug("[BridgePool #{}] Cannot enlarge the receive buffer of socket {}: {}", id.value,
                          fmt::ptr(socket.get()), option_error.message());
            }
            // Its datagrams may be read a wake-up after they came: the kernel's stamp keeps the
            // time they arrived.
            if (const int stamp_error = platform::stamp_receptions(udp->native_handle()); stamp_error != 0) {
                log_debug("[BridgePool #{}] Cannot stamp the receptions of socket {}: {}", id.value,
                          fmt::ptr(socket.get()), std::strerror(stamp_error));
            }
        }

        BufferView request = setup_request.view();
        const auto& route = socket->route;
        if (route.second_bridge.value != 0) {
            const auto code = setup_codec::encode_with_bridge_pair(socket->setup_request, request,
                                                                   route.first_bridge, route.second_bridge);
            if (code != success) {
                log_error("Bad dual-bridge request size", code);
                return;
            }
            request = socket->setup_request.view();
        }

        auto on_sent = [pool = shared_from_this(), socket](const boost::system::error_code& result,
                                                           std::size_t bytes) {
            pool->on_connection_setup_request_sent(socket, result, bytes);
        };
        const auto bytes = boost::asio::buffer(request.data, request.size);
        if (auto* tcp = socket->as_nullable_tcp()) {
            boost::asio::async_write(*tcp, bytes, std::move(on_sent));
        } else {
            socket->as_udp().async_send(bytes, std::move(on_sent));
        }
    } catch (const std::exception& e) {
        log_error(*socket, "Cannot handle event libquorvel::BridgePool::on_bridge_socket_connected", e);
        socket->set_flag(BridgePoolSocket::flag_broken);
    }
}

void BridgePool::on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                                  const boost::system::error_code& error,
                                                  std::size_t /*bytes*/) {
    if (is_closed()) {
        return;
    }
    try {
        if (error) {
            log_error(*socket, "Cannot send authentication request", error);
            socket->set_flag(BridgePoolSocket::flag_broken);
            return;
        }
        log_debug("[BridgePool #{}] Authentication request has been sent via socket {}", id.value,
                  fmt::ptr(socket.get()));
        socket->set_flag(BridgePoolSocket::flag_setup_request_sent);

        {
            const auto stored = outbound_packets.read();
            for (const auto& packet : *stored) {
                if (packet->confirmed_by_any()) {
                    continue;
                }
                log_debug("[BridgePool #{}] Send data packets starting from {} via socket {}...", id.value,
                          packet->packet_number.value_or(0), fmt::ptr(socket.get()));
                socket->enqueue(packet);
            }
        }
        queue_process_information(*socket);
        socket->activate_sender();

        socket->receive_buffer.resize(0);
        if (socket->as_nullable_tcp() != nullptr) {
            on_tcp_bridge_sent_data(socket, boost::system::error_code(), 0, 0);
        } else if (const auto code = receive_data_from_bridge_now_or_later(socket); code != success) {
            libquorvel::log_error(
                "[BridgePool #{}] Cannot receive authentication response from socket {}: {}", id.value,
                fmt::ptr(socket.get()), quorvel_error_to_string(code));
            socket->set_flag(BridgePoolSocket::flag_broken);
        }
    } catch (const std::exception& e) {
        log_error(*socket, "Cannot handle event libquorvel::BridgePool::on_connection_setup_request_sent", e);
        socket->set_flag(BridgePoolSocket::flag_broken);
    }
}

void BridgePool::queue_process_information(BridgePoolSocket& socket) {
    try {
        std::size_t head = 0;
        auto packet = make_shared_outbound_packet(proxy_protocol::message::process_information,
                                                  process->name.size() + process_information_extra,
                                                  Clock::now(), &head);
        OutboundWriter writer(*packet, head);
        const bool written = writer.write([&](auto& w) {
            proxy_protocol::append_uint_field(w, field::app_id, app->id.value);
        }) && (!community_server || writer.write([&](auto& w) {
                                 proxy_protocol::append_uint_field(w, field::community_server_id,
                                                                   community_server->id.value);
                             })) &&
                             writer.write([&](auto& w) {
                                 proxy_protocol::append_string_field(w, field::process_name, process->name);
                             }) &&
                             writer.write([&](auto& w) {
                                 proxy_protocol::append_uint_field(w, field::process_id, process->pid);
                             });
        if (!written) {
            throw std::length_error("The message does not fit its reserve");
        }
        writer.finish();
        socket.enqueue(std::move(packet));
    } catch (const std::exception& e) {
        log_exception("Cannot send process information", e);
    }
}

int BridgePool::receive_data_from_bridge_now_or_later(const std::shared_ptr<BridgePoolSocket>& socket) {
    if (socket->receive_not_before <= Clock::time_point{}) {
        if (socket->as_nullable_tcp() != nullptr) {
            return receive_data_from_tcp_bridge(socket);
        }
        if (socket->as_nullable_udp() != nullptr) {
            return receive_data_from_udp_bridge(socket);
        }
        return bad_protocol;
    }

    const auto resume_at = std::exchange(socket->receive_not_before, Clock::time_point{});
    log_limited(LogLevel::debug, resume_at, "[BridgePool #{}] Schedule receiving data for socket {} later...",
                id.value, fmt::ptr(socket.get()));
    if (!socket->receive_timer) {
        socket->receive_timer = std::make_unique<boost::asio::steady_timer>(*context());
    }
    socket->receive_timer->cancel();
    socket->receive_timer->expires_at(resume_at);
    socket->receive_timer->async_wait(
        [pool = shared_from_this(), socket](const boost::system::error_code& error) {
            if (pool->is_closed()) {
                return;
            }
            if (error) {
                pool->log_limited(LogLevel::debug, Clock::now(),
                                  "[BridgePool #{}] Do not continue receiving data for socket {}: {}",
                                  pool->id.value, fmt::ptr(socket.get()), error.message());
                return;
            }
            pool->log_limited(LogLevel::debug, Clock::now(),
                              "[BridgePool #{}] Continue receiving data for socket {}...", pool->id.value,
                              fmt::ptr(socket.get()));
            if (const auto code = pool->receive_data_from_bridge_now_or_later(socket); code != success) {
                pool->log_limited(LogLevel::error, Clock::now(),
                                  "[BridgePool #{}] Cannot continue receiving data from socket {}: {}",
                                  pool->id.value, fmt::ptr(socket.get()), quorvel_error_to_string(code));
                socket->set_flag(BridgePoolSocket::flag_broken);
            }
        });
    return success;
}

int BridgePool::receive_data_from_tcp_bridge(const std::shared_ptr<BridgePoolSocket>& socket) {
    if (socket->is_closed()) {
        return closed;
    }
    auto& buffer = socket->receive_buffer;
    const auto held = buffer.size();
    if (buffer.capacity() < bridge_connection::tcp_receive_block) {
        buffer.reserve(bridge_connection::tcp_receive_block);
    }
    if (const auto code = bridge_connection::make_tcp_receive_room(buffer); code != success) {
        return code;
    }
    socket->as_tcp().async_read_some(
        boost::asio::buffer(buffer.data() + held, buffer.size() - held),
        in_memory(socket->receive_memory, [pool = shared_from_this(), socket, held](
                                              const boost::system::error_code& error, std::size_t received) {
            pool->on_tcp_bridge_sent_data(socket, error, held, received);
        }));
    return success;
}

void BridgePool::on_tcp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const boost::system::error_code& error, std::uint64_t held,
                                         std::uint64_t received) {
    if (is_closed()) {
        return;
    }
    try {
        if (error) {
            // A bridge that ends its stream before our FIN reached it fails like any other; one
            // that had our FIN is done with the connection.
            if (error == boost::asio::error::eof && tcp_fin_on_wire()) {
                close("Bridge closed connection with TCP FIN and app has sent TCP FIN");
            } else if (is_logging_enabled()) {
                log_error(*socket, "Cannot receive packet", error);
            }
            socket->set_flag(BridgePoolSocket::flag_broken);
            return;
        }
        const auto now = Clock::now();
        socket->last_receive_time = now;
        socket->bytes_received.fetch_add(received);
        auto& buffer = socket->receive_buffer;
        buffer.resize(held + received);

        const auto cut = bridge_connection::cut_stream_packets(
            buffer,
            [&](BufferView packet, PacketBuffer::CompletePacket complete) {
                process_packet_from_bridge(socket, packet, complete, now);
            },
            [this] { return !is_closed(); });
        switch (cut) {
        case bridge_connection::StreamCut::need_more:
            if (const auto code = receive_data_from_bridge_now_or_later(socket); code != success) {
                log_limited(LogLevel::error, now, "[BridgePool #{}] Cannot receive data from socket {}: {}",
                            id.value, fmt::ptr(socket.get()), quorvel_error_to_string(code));
                socket->set_flag(BridgePoolSocket::flag_broken);
            }
            return;
        case bridge_connection::StreamCut::corrupted:
            log_limited(LogLevel::error, now, "[BridgePool #{}] Received packet from socket {} is corrupted",
                        id.value, fmt::ptr(socket.get()));
            socket->set_flag(BridgePoolSocket::flag_broken);
            return;
        case bridge_connection::StreamCut::stopped:
            return;
        }
    } catch (const std::exception& e) {
        log_error(*socket, "Cannot process incoming data", e);
        socket->set_flag(BridgePoolSocket::flag_broken);
    }
}

int BridgePool::receive_data_from_udp_bridge(const std::shared_ptr<BridgePoolSocket>& socket) {
    if (socket->is_closed()) {
        return closed;
    }
    if (!socket->datagram_reception) {
        socket->datagram_reception = std::make_unique<DatagramReception>(bridge_connection::udp_receive_size);
        // Kept for every wait of the socket: it holds neither the pool nor the socket, which a
        // queued wait keeps instead.
        socket->datagram_reception->wait = platform::ReadableWait::make(
            [weak_pool = weak_from_this(),
             weak_socket = std::weak_ptr<BridgePoolSocket>(socket)](const boost::system::error_code& error) {
                const auto pool = weak_pool.lock();
                const auto waited = weak_socket.lock();
                if (pool && waited) {
                    pool->on_udp_bridge_readable(waited, error);
                }
            });
    }
    auto& reception = *socket->datagram_reception;
    auto& udp = socket->as_udp();
    const platform::BatchOutcome read = platform::receive_datagrams(udp.native_handle(), reception.batch);
    try {
        // What a batch makes the pool send (a confirmation for each data message) leaves
        // together once it is served, a call a socket rather than a call a message; a lone
        // datagram's answer leaves as it is made.
        std::optional<SendsHeld> held;
        if (read.count > 1) {
            held.emplace(*this);
        }
        if (read.count != 0) {
            process_datagrams_from_bridge(socket, read.count);
        }
    } catch (const std::exception& e) {
        log_exception("Cannot receive data from UDP bridge", e);
        return success;
    }
    if (is_closed() || socket->is_closed()) {
        return success;
    }
    if (read.error != 0) {
        log_error(*socket, "Cannot receive packet",
                  boost::system::error_code(read.error, boost::system::system_category()));
        socket->set_flag(BridgePoolSocket::flag_broken);
        return success;
    }
    if (read.count == reception.batch.size()) {
        // More may wait: read on after the thread's other work.
        boost::asio::post(udp.get_executor(), [pool = shared_from_this(), socket] {
            pool->on_udp_bridge_readable(socket, boost::system::error_code());
        });
        return success;
    }
    // The queue is empty: the next arrival ends the wait.
    if (!reception.wait->waiting()) {
        reception.wait->wait(udp, shared_from_this());
    }
    return success;
}

void BridgePool::process_datagrams_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                               std::size_t count) {
    auto& reception = *socket->datagram_reception;
    const auto now = Clock::now();
    const auto system_now = std::chrono::system_clock::now();
    socket->last_receive_time = now;
    socket->joined_runs->peer_heard();
    for (std::size_t i = 0; i < count && !is_closed() && !socket->is_closed(); ++i) {
        const platform::BatchDatagram& datagram = reception.batch[i];
        socket->bytes_received.fetch_add(datagram.length);
        const BufferView bytes(datagram.data.data(), datagram.length);
        const auto detection = PacketBuffer::find_complete_packet(bytes);
        if (detection.state == PacketBuffer::State::complete) {
            // One packet per datagram: whatever follows it is ignored. A datagram read later in
            // the batch (or with a later wake-up) keeps the time it arrived, which the RTT of a
            // confirmation is measured to.
            process_packet_from_bridge(socket, BufferView(bytes.data, detection.packet.size),
                                       detection.packet,
                                       DatagramReception::reception_time(datagram, now, system_now));
        } else {
            log_limited(LogLevel::warning, now,
                        "[BridgePool #{}] Received packet from UDP-socket {} is incomplete or/and corrupted",
                        id.value, fmt::ptr(socket.get()));
        }
    }
}

void BridgePool::on_udp_bridge_readable(const std::shared_ptr<BridgePoolSocket>& socket,
                                        const boost::system::error_code& error) {
    if (is_closed() || error == boost::asio::error::operation_aborted) {
        return;
    }
    if (error) {
        log_error(*socket, "Cannot receive packet", error);
        socket->set_flag(BridgePoolSocket::flag_broken);
        return;
    }
    if (const auto code = receive_data_from_bridge_now_or_later(socket); code != success) {
        log_error(*socket, "Cannot receive packet (initiation)", code);
        socket->set_flag(BridgePoolSocket::flag_broken);
    }
}

} // namespace libquorvel

#include "client/proxy/local_server.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/steered_udp_socket.h"
#include "libquorvel/api/api.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/format.hpp>
#include <boost/system/system_error.hpp>

#include <mutex>
#include <stdexcept>
#include <sys/socket.h>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

// Written by start on the proxy's thread, read by every library callback on the I/O thread.
std::mutex current_server_mutex;
std::weak_ptr<LocalServer> current_local_server;

void check(const boost::system::error_code& error, const char* step) {
    if (error) {
        throw boost::system::system_error(error, step);
    }
}

// Every redirected datagram of every game passes this one socket (in flow-filter mode, each
// steered flow its own): a short stall of the I/O thread at tens of thousands of datagrams a
// second must not overflow it. Past the system's limit where
// the program may (it runs elevated), within it otherwise.
constexpr int udp_socket_buffer_size = 8 << 20;

void enlarge_buffers(boost::asio::ip::udp::socket& socket) {
    for (const auto& [forced, plain] :
         {std::pair{SO_RCVBUFFORCE, SO_RCVBUF}, std::pair{SO_SNDBUFFORCE, SO_SNDBUF}}) {
        if (::setsockopt(socket.native_handle(), SOL_SOCKET, forced, &udp_socket_buffer_size,
                         sizeof udp_socket_buffer_size) != 0) {
            ::setsockopt(socket.native_handle(), SOL_SOCKET, plain, &udp_socket_buffer_size,
                         sizeof udp_socket_buffer_size);
        }
    }
}

std::shared_ptr<ClientBase> application_client_base() {
    const QuorvelApp* application = QuorvelApp::instance();
    return application ? application->clientBase() : nullptr;
}

TrafficShaper* application_traffic_shaper() {
    const QuorvelApp* application = QuorvelApp::instance();
    return application ? application->trafficShaper() : nullptr;
}

} // namespace

LocalServer::LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb)
    : LocalServer(mode, std::move(pcb), application_client_base(), application_traffic_shaper()) {
}

LocalServer::LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb,
                         std::shared_ptr<ClientBase> client_base, TrafficShaper* traffic_shaper)
    : mode(mode)
    , client_base(std::move(client_base))
    , pcb(std::move(pcb))
    , traffic_shaper(traffic_shaper) {
    if (!this->client_base) {
        throw std::runtime_error("[Proxy] Client base is not available");
    }
    io_context = this->client_base->io_context();
    create_relay_pool = [api = this->client_base->api()](const libquorvel::CreateConnectionArgs& args)
        -> std::variant<libquorvel::Error, std::shared_ptr<RelayPool>> {
        auto result = api->create_bridge_pool(args);
        if (auto* error = std::get_if<libquorvel::Error>(&result)) {
            return std::move(*error);
        }
        auto* pool = std::get_if<std::shared_ptr<libquorvel::BridgePool>>(&result);
        if (pool == nullptr || !*pool) {
            return std::shared_ptr<RelayPool>();
        }
        return make_relay_pool(std::move(*pool));
    };
}

LocalServer::~LocalServer() = default;

std::shared_ptr<LocalServer> LocalServer::current() {
    const std::lock_guard lock(current_server_mutex);
    return current_local_server.lock();
}

LocalServerPorts LocalServer::start() {
    // A handler found empty on the I/O thread would only surface there, deep in a callback.
    if (!created_handler || !close_initiated_handler || !closed_handler || !rejected_handler ||
        !high_rtt_handler || !create_relay_pool) {
        throw std::logic_error("Local server handlers are not set");
    }
    const std::weak_ptr<LocalServer> self = weak_from_this();
    if (self.expired()) {
        throw std::bad_weak_ptr();
    }
    {
        const std::lock_guard lock(current_server_mutex);
        current_local_server = self;
    }

    LocalServerPorts ports;
    ports.tcp_ipv4_port = listen_tcp(4);
    ports.tcp_ipv6_port = listen_tcp(6);
    accept_next(4);
    accept_next(6);

    if (mode == DivertDriver::flow_filter) {
        pcb->on_upstream_datagram = [self, context = io_context] {
            boost::asio::dispatch(*context, [self] {
                if (const auto server = self.lock()) {
                    server->drain_upstream_queue();
                }
            });
        };
        pcb->open_steered_socket = [self, context = io_context](const boost::asio::ip::udp::endpoint& game,
                                                                const UdpPcbKey& flow,
                                                                const SockaddrBytes& remote) {
            auto steered = SteeredUdpSocket::open(*context, game, flow, remote);
            if (steered) {
                // One game's datagrams all pass it: a stall of the I/O thread must not lose them.
                enlarge_buffers(steered->socket());
                boost::asio::post(*context, [self, socket = std::weak_ptr(steered)] {
                    if (const auto server = self.lock()) {
                        server->read_steered_socket(socket);
                    }
                });
            }
            return steered;
        };
    } else {
        using boost::asio::ip::udp;
        udp_socket.reset();
        udp_socket.emplace(*io_context);
        boost::system::error_code error;
        udp_socket->open(udp::v6(), error);
        check(error, "open");
        // One socket for both families: the engine diverts IPv4 datagrams here too.
        udp_socket->set_option(boost::asio::ip::v6_only(false), error);
        check(error, "set_option");
        udp_socket->bind(udp::endpoint(boost::asio::ip::address_v6::any(), 0), error);
        check(error, "bind");
        enlarge_buffers(*udp_socket);
        // Datagrams are read in batches until none waits (see read_udp_datagrams), which must
        // not block.
        udp_socket->non_blocking(true, error);
        check(error, "non_blocking");
        const auto local = udp_socket->local_endpoint(error);
        check(error, "local_endpoint");
        async_read_udp_socket();
        ports.udp_port = local.port();
        if (logging_enabled()) {
            log_debug_fmt(boost::format("[Proxy] UDP LS started at port %1%") % ports.udp_port);
        }
    }

    install_library_callbacks();
    return ports;
}

std::uint16_t LocalServer::listen_tcp(int ip_version) {
    using boost::asio::ip::tcp;
    auto& listener = ip_version == 4 ? tcp4_listener : tcp6_listener;
    listener.reset();
    listener.emplace(*io_context);

    boost::system::error_code error;
    listener->open(ip_version == 4 ? tcp::v4() : tcp::v6(), error);
    check(error, "open");
    boost::asio::ip::address address;
    if (ip_version == 4) {
        address = mode == DivertDriver::flow_filter
                      ? boost::asio::ip::address(boost::asio::ip::address_v4::loopback())
                      : boost::asio::ip::address(boost::asio::ip::address_v4::any());
    } else {
        listener->set_option(boost::asio::ip::v6_only(false), error);
        check(error, "set_option");
        address = mode == DivertDriver::flow_filter
                      ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
                      : boost::asio::ip::address(boost::asio::ip::address_v6::any());
    }
    if (bind_tcp_listener) {
        bind_tcp_listener(*listener, tcp::endpoint(address, 0), error);
    } else {
        listener->bind(tcp::endpoint(address, 0), error);
    }
    check(error, "bind");
    listener->listen(tcp::socket::max_listen_connections, error);
    check(error, "listen");
    const auto local = listener->local_endpoint(error);
    check(error, "local_endpoint");
    if (logging_enabled()) {
        log_debug_fmt(boost::format("TCP%1% proxy listening on port %2%") % ip_version % local.port());
    }
    return local.port();
}

void LocalServer::stop() {
    if (stopped.exchange(true)) {
        return;
    }
    boost::asio::post(*io_context, [self = shared_from_this()] { self->shutdown_on_io_thread(); });
}

void LocalServer::shutdown_on_io_thread() {
    boost::system::error_code ignored;
    if (tcp4_listener) {
        tcp4_listener->close(ignored);
    }
    if (tcp6_listener) {
        tcp6_listener->close(ignored);
    }
    if (udp_socket) {
        udp_socket->close(ignored);
    }
    if (tcp_sweep_timer) {
        tcp_sweep_timer->cancel();
    }

    // From here on the library's callbacks find no connection.
    auto closing_connections = std::move(connections);
    connections.clear();
    for (const auto& [id, connection] : closing_connections) {
        if (!connection->close_announced) {
            close_initiated_handler(connection);
        }
        if (const auto* tcp = std::get_if<tcp_side>(&connection->side);
            tcp && tcp->socket && tcp->socket->is_open()) {
            tcp->socket->close(ignored);
        }
        if (!connection->closing) {
            connection->bridge_pool->close("Local server stopped");
        }
        closed_handler(connection);
    }
}

void LocalServer::schedule_tcp_sweep() {
    if (stopped || tcp_sweep_timer) {
        return;
    }
    tcp_sweep_timer.emplace(*io_context, std::chrono::seconds(1));
    tcp_sweep_timer->async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        self->tcp_sweep_timer.reset();
        if (error || self->stopped) {
            return;
        }
        if (self->pcb->sweep_tcp_flows() != 0) {
            self->schedule_tcp_sweep();
        }
    });
}

std::shared_ptr<RelayPool> LocalServer::new_relay_pool(const libquorvel::CreateConnectionArgs& args,
                                                       const char* kind) {
    auto result = create_relay_pool(args);
    if (const auto* error = std::get_if<libquorvel::Error>(&result)) {
        if (logging_enabled()) {
            log_error("[Proxy] Cannot create " + std::string(kind) +
                      "-connection: " + std::string(error->text()));
        }
        return nullptr;
    }
    const auto* created = std::get_if<std::shared_ptr<RelayPool>>(&result);
    if (created == nullptr || !*created) {
        if (logging_enabled()) {
            log_error("[Proxy] Result does not contain a bridge pool");
        }
        return nullptr;
    }
    return *created;
}

std::shared_ptr<Connection> LocalServer::find_connection(std::uint32_t id) const {
    const auto found = connections.find(id);
    return found == connections.end() ? nullptr : found->second;
}

void LocalServer::add_connection(std::shared_ptr<Connection> connection) {
    const std::uint32_t id = connection->id;
    connections[id] = std::move(connection);
}

} // namespace quorvel

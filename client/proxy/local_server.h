#pragma once

#include "client/app/divert_driver.h"
#include "client/apps/connection_sides.h"
#include "client/proxy/relay_pool.h"
#include "client/proxy/udp_reply_sink.h"
#include "client/proxy/upstream_send_batch.h"
#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/types.h"
#include "platform/datagram_batch.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace libquorvel {
class BridgePool;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
} // namespace libquorvel

namespace quorvel {

class ClientBase;
class Connection;
class TrafficShaper;
struct ProtocolControlBlocks;
struct UdpPcbKey;

// Host order; `udp_port` is 0 in flow-filter mode.
struct LocalServerPorts {
    std::uint16_t tcp_ipv4_port = 0;
    std::uint16_t tcp_ipv6_port = 0;
    std::uint16_t udp_port = 0;
};

// The end point of every redirected game flow inside the client: it accepts the diverted flows,
// binds each to a relay pool and tells its owner what becomes of the connections. One per proxy
// run, always owned by a shared pointer. Construction, start and stop run on the thread that
// drives the proxy; everything else, every library callback included, on the routing library's
// I/O thread, which is why the connection map and the connections' flags need no lock.
class LocalServer : public std::enable_shared_from_this<LocalServer> {
public:
    using ConnectionHandler = std::function<void(const std::shared_ptr<Connection>&)>;
    using RejectedHandler = std::function<void(const std::shared_ptr<Connection>&, const char* reason)>;
    // Makes the relay pool of one accepted flow: an error text, a pool, or (never from the
    // library) neither.
    using RelayPoolFactory = std::function<std::variant<libquorvel::Error, std::shared_ptr<RelayPool>>(
        const libquorvel::CreateConnectionArgs&)>;

    // Beyond this many bytes waiting for a game that does not read, its connection is closed:
    // the relays' suspension only slows them down.
    static constexpr std::size_t max_downstream_queue_bytes = std::size_t{8} << 20;
    // Packet-filter replies on their way out of the UDP socket at once; more are dropped, so that
    // a socket that cannot keep up does not take the server's memory with it.
    static constexpr std::size_t max_pending_udp_replies = 1024;

    // Takes the running session's client base and traffic shaper from the application object.
    // Throws std::runtime_error "[Proxy] Client base is not available" without a session.
    LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb);
    // The same with the session's objects given; the shaper may be null.
    LocalServer(DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> pcb,
                std::shared_ptr<ClientBase> client_base, TrafficShaper* traffic_shaper);
    ~LocalServer();

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the listeners (and the packet-filter UDP socket), points the routing library's
    // connection callbacks at this server and returns the ports. Throws std::logic_error "Local
    // server handlers are not set" before opening anything when a handler is empty,
    // boost::system::system_error naming the failed socket step, std::bad_weak_ptr when the
    // object is not shared-owned.
    LocalServerPorts start();
    // Only the first call acts; the sockets and connections are closed on the I/O thread.
    void stop();

    // The server the library's callbacks reach: the one started last, while it lives.
    [[nodiscard]] static std::shared_ptr<LocalServer> current();

    // The connection carried by the pool with this id, or null. I/O thread.
    [[nodiscard]] std::shared_ptr<Connection> find_connection(std::uint32_t id) const;
    // Takes a connection into the map under its id. I/O thread.
    void add_connection(std::shared_ptr<Connection> connection);

    // The library's callbacks, by pool id. I/O thread.
    void on_connection_close_initiated(std::uint32_t id);
    void on_connection_closed(std::uint32_t id);
    void on_connection_ping_measured(std::uint32_t id, libquorvel::Ping rtt);
    void on_connection_rejected(std::uint32_t id, const char* reason);
    void on_payload_received(std::uint32_t id, const char* data, std::size_t length);
    void on_tcp_fin_received(std::uint32_t id);
    void on_upstream_buffer_state_changed(std::uint32_t id, bool resume);

    // Assigned by the owner between construction and start; called on the I/O thread.
    ConnectionHandler created_handler;
    ConnectionHandler close_initiated_handler;
    ConnectionHandler closed_handler;
    RejectedHandler rejected_handler;
    std::function<void()> high_rtt_handler;
    // The relay sockets of the pools; optional, called on the I/O thread.
    std::function<void(const libquorvel::BridgePoolSocketStartupInfo&)> socket_created_handler;
    std::function<void(const std::shared_ptr<const libquorvel::BridgePoolSocket>&)> socket_closed_handler;
    // From the socket's destructor, on whichever thread let it go: the address is a key only.
    std::function<void(const libquorvel::BridgePoolSocket*)> socket_deleted_handler;
    std::function<void(const std::shared_ptr<const libquorvel::BridgePoolSocket>&, libquorvel::Ping)>
        socket_rtt_handler;
    // The routing library's own pools unless replaced before start.
    RelayPoolFactory create_relay_pool;
    // Flow-filter mode: where replies of UDP flows go; without it they are dropped.
    std::shared_ptr<UdpReplySink> udp_reply_sink;
    // Binds a TCP listener to its address; a plain bind unless replaced before start (a test
    // makes a bind fail this way, which no free port number can provoke).
    std::function<void(boost::asio::ip::tcp::acceptor&, const boost::asio::ip::tcp::endpoint&,
                       boost::system::error_code&)>
        bind_tcp_listener;

private:
    // A pool from `create_relay_pool`, or null after logging why there is none; `kind` names the
    // connection ("TCP" or "UDP") in the log line.
    std::shared_ptr<RelayPool> new_relay_pool(const libquorvel::CreateConnectionArgs& args, const char* kind);

    struct UdpSlot {
        std::vector<char> buffer;
        boost::asio::ip::udp::endpoint sender;
    };

    // One game datagram to relay: its flow, the socket address it came with (the sender seen by
    // the UDP socket, or the driver's remote) and its payload.
    struct UdpDatagram {
        const UdpPcbKey& key;
        const boost::asio::ip::udp::endpoint* sender = nullptr;
        const SockaddrBytes* remote = nullptr;
        const char* data = nullptr;
        std::size_t length = 0;
    };

    // Counts dropped datagrams so that a flood of them is logged at most once a second.
    struct DropCounter {
        std::chrono::steady_clock::time_point last_report{};
        std::uint64_t unreported = 0;
        // The number of drops to report now (this one included), or 0 while the second lasts.
        std::uint64_t count();
    };

    // The routing library's callback variables point here.
    static void on_connection_close_initiated(libquorvel::BridgePool& pool);
    static void on_connection_closed(libquorvel::BridgePool& pool);
    static void on_connection_ping_measured(libquorvel::BridgePool& pool, libquorvel::Ping rtt);
    static void on_connection_rejected(libquorvel::BridgePool& pool, const char* reason);
    static void on_payload_received(libquorvel::BridgePool& pool, const char* data, std::size_t length);
    static void on_tcp_fin_received(libquorvel::BridgePool& pool);
    static void on_upstream_buffer_state_changed(libquorvel::BridgePool& pool, bool resume);
    static void on_socket_created(const libquorvel::BridgePoolSocketStartupInfo* info);
    static void on_socket_closed(const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket);
    static void on_socket_deleted(const libquorvel::BridgePoolSocket* socket);
    static void on_socket_rtt_measured(const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket,
                                       libquorvel::Ping rtt);
    static void install_library_callbacks() noexcept;

    std::uint16_t listen_tcp(int ip_version);
    void accept_next(int ip_version);
    void on_tcp_accepted(int ip_version, boost::asio::ip::tcp::socket accepted,
                         const boost::system::error_code& error);
    void serve_tcp_connection(const boost::local_shared_ptr<boost::asio::ip::tcp::socket>& socket);
    void async_receive_data_from_tcp_socket(const std::shared_ptr<Connection>& connection);
    void on_tcp_data_from_app(const std::shared_ptr<Connection>& connection, std::size_t slot,
                              const boost::system::error_code& error, std::size_t bytes);
    void on_tcp_payload_received(const std::shared_ptr<Connection>& connection, tcp_side& tcp,
                                 const char* data, std::size_t length);
    void send_next_tcp_downstream_packet(const std::shared_ptr<Connection>& connection);
    // A write that ends after the pool has closed: the next one, or the socket's close once the
    // queue is empty or a write failed.
    void finish_draining_write(const std::shared_ptr<Connection>& connection,
                               const boost::system::error_code& error);
    void on_tcp_downstream_written(const std::shared_ptr<Connection>& connection,
                                   const boost::local_shared_ptr<boost::asio::ip::tcp::socket>& socket,
                                   const boost::system::error_code& error);
    LocalBuffer acquire_downstream_buffer(std::size_t size);
    void async_read_udp_socket();
    void serve_received_udp_datagram(UdpSlot& received, const platform::BatchDatagram& datagram);
    void on_udp_datagram(const boost::system::error_code& error, std::size_t bytes);
    void read_udp_datagrams();
    void drain_upstream_queue();
    // Flow-filter mode: serves what arrives on a flow's steered socket while the socket lives.
    void read_steered_socket(const std::weak_ptr<SteeredUdpSocket>& steered);
    void drain_steered_socket(const std::weak_ptr<SteeredUdpSocket>& steered);
    void serve_udp_datagram(const UdpDatagram& datagram);
    void create_udp_connection(const UdpDatagram& datagram, std::unique_lock<std::mutex>& creating);
    void send_udp_upstream(Connection& connection, const UdpDatagram& datagram);
    void report_unmatched_udp_datagram();
    void on_udp_payload_received(Connection& connection, const udp_side& udp, const char* data,
                                 std::size_t length);
    void shutdown_on_io_thread();
    // Packet-filter mode: sweeps the redirect table's closed and released TCP entries once a
    // second while any remain.
    void schedule_tcp_sweep();
    // The connection for the id unless it is closing.
    [[nodiscard]] std::shared_ptr<Connection> live_connection(std::uint32_t id) const;

    const DivertDriver mode;
    std::shared_ptr<ClientBase> client_base;
    std::shared_ptr<ProtocolControlBlocks> pcb;
    std::shared_ptr<boost::asio::io_context> io_context;
    TrafficShaper* const traffic_shaper;
    std::atomic<bool> stopped{false};
    std::optional<boost::asio::ip::tcp::acceptor> tcp4_listener;
    std::optional<boost::asio::ip::tcp::acceptor> tcp6_listener;
    std::optional<boost::asio::ip::udp::socket> udp_socket;
    std::optional<boost::asio::steady_timer> tcp_sweep_timer;
    // Where the UDP socket's datagrams are read into: the first slot by the waiting receive, the
    // others by the batches that follow it (`udp_batch`, one system call each).
    std::vector<UdpSlot> udp_slots;
    std::vector<platform::BatchDatagram> udp_batch;
    // The same for the steered sockets, read one at a time on the I/O thread.
    std::vector<std::vector<char>> steered_buffers;
    std::vector<platform::BatchDatagram> steered_batch;
    // The pools a turn of the game's datagrams went to, which send them together as it ends.
    UpstreamSendBatch upstream_sends;
    // Reused for payload on its way to the games; a buffer is free again once no queue holds it.
    std::vector<LocalBuffer> downstream_buffers;
    std::unordered_map<std::uint32_t, std::shared_ptr<Connection>> connections;
    std::size_t pending_udp_replies = 0;
    DropCounter unmatched_udp_drops;
    DropCounter udp_reply_drops;
};

} // namespace quorvel

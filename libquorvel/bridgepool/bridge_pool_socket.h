#pragma once

#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"
#include "libquorvel/bridgepool/handler_memory.h"
#include "libquorvel/bridgepool/outbound_packet.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/networkmap/route.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace platform {
class JoinedRuns;
class WritableWait;
}

namespace libquorvel {

class BridgePool;
class BridgeServer;
struct DatagramReception;
struct NetworkInterface;

// Transport of one relay socket.
enum class BridgeProtocol : std::uint8_t { tcp = 0, udp = 1 };

// One relay connection of a bridge pool to the first bridge of a route. Packets queued on it leave
// in queue order, one send at a time, once its set-up request is out. It knows its pool only by
// ID: the program may keep it after the pool has let it go.
class QUORVEL_API BridgePoolSocket : public std::enable_shared_from_this<BridgePoolSocket> {
public:
    using Clock = std::chrono::steady_clock;
    using Socket = std::variant<std::monostate, boost::asio::ip::tcp::socket, boost::asio::ip::udp::socket>;

    // Bits of the state flags.
    static constexpr std::uint8_t flag_ipv4 = 0x01;
    static constexpr std::uint8_t flag_ipv6 = 0x02;
    static constexpr std::uint8_t flag_setup_request_sent = 0x04;
    static constexpr std::uint8_t flag_accepted = 0x08;
    static constexpr std::uint8_t flag_closed = 0x10;
    static constexpr std::uint8_t flag_broken = 0x20;
    static constexpr std::uint8_t flag_sender_running = 0x40;
    // An IPv6 socket whose IPv4 retry could not be started: its next failover searches spares.
    static constexpr std::uint8_t flag_ipv4_retry_failed = 0x80;

    // Creates an unopened socket of the protocol on `context`.
    BridgePoolSocket(const std::shared_ptr<boost::asio::io_context>& context, BridgePoolID pool_id,
                     BridgeProtocol protocol, const Route& route,
                     std::shared_ptr<const NetworkInterface> network_interface);
    ~BridgePoolSocket();

    BridgePoolSocket(const BridgePoolSocket&) = delete;
    BridgePoolSocket& operator=(const BridgePoolSocket&) = delete;

    // Starts sending the next queued packet unless a send is in flight, the set-up request is
    // not out yet, the socket is closed or nothing is queued.
    void activate_sender();
    // Sends everything still queued before the socket closes, bounded by synchronous_send_limit.
    // A packet whose send is in flight is finished first, so nothing interleaves on the stream.
    void send_all_packets_synchronously();
    // Closes once, cancelling pending operations, and reports the socket as closed.
    void close();

    // Appends to the send queue; the caller starts the sender.
    void enqueue(std::shared_ptr<OutboundPacket> packet) { send_queue.push_back(std::move(packet)); }
    [[nodiscard]] const OutboundPacketQueue& get_send_queue() const noexcept { return send_queue; }

    [[nodiscard]] bool has_flag(std::uint8_t flag) const noexcept { return (flags & flag) != 0; }
    void set_flag(std::uint8_t flag) noexcept { flags |= flag; }
    void clear_flag(std::uint8_t flag) noexcept { flags &= static_cast<std::uint8_t>(~flag); }
    [[nodiscard]] bool is_closed() const noexcept { return has_flag(flag_closed); }
    [[nodiscard]] bool is_broken() const noexcept { return has_flag(flag_broken); }

    // Throw std::bad_variant_access when the socket is of the other kind or closed.
    [[nodiscard]] boost::asio::ip::tcp::socket& as_tcp() {
        return std::get<boost::asio::ip::tcp::socket>(socket);
    }
    [[nodiscard]] boost::asio::ip::udp::socket& as_udp() {
        return std::get<boost::asio::ip::udp::socket>(socket);
    }
    [[nodiscard]] boost::asio::ip::tcp::socket* as_nullable_tcp() noexcept {
        return std::get_if<boost::asio::ip::tcp::socket>(&socket);
    }
    [[nodiscard]] boost::asio::ip::udp::socket* as_nullable_udp() noexcept {
        return std::get_if<boost::asio::ip::udp::socket>(&socket);
    }

    [[nodiscard]] BridgePoolID get_pool_id() const noexcept { return pool_id; }
    [[nodiscard]] const Route& get_route() const noexcept { return route; }
    [[nodiscard]] BridgeProtocol get_protocol() const noexcept { return protocol; }
    [[nodiscard]] const std::shared_ptr<const BridgeServer>& get_bridge() const noexcept { return bridge; }
    [[nodiscard]] const std::shared_ptr<const NetworkInterface>& get_network_interface() const noexcept {
        return network_interface;
    }
    [[nodiscard]] Clock::time_point get_last_receive_time() const noexcept { return last_receive_time; }
    [[nodiscard]] std::uint64_t get_bytes_sent() const noexcept { return bytes_sent.load(); }
    [[nodiscard]] std::uint64_t get_bytes_received() const noexcept { return bytes_received.load(); }

    // Live sockets counted while logging was on.
    [[nodiscard]] static std::int64_t total() noexcept;

private:
    friend class BridgePool;
    friend class BridgePoolSocketTestAccess;

    // One send in flight: packets taken from the front of the queue together (several only on a
    // stream, where they leave in one gathered write) and how many of their bytes have left.
    // The list keeps its storage from send to send.
    struct Sending {
        std::vector<std::shared_ptr<OutboundPacket>> packets;
        std::size_t written = 0;
        // Tells a completion of this send from one of an earlier send.
        std::uint64_t number = 0;
    };

    // Writes as much of the send in flight as the socket takes now, and waits for room for the
    // rest; the completion always arrives later through the I/O context.
    void continue_sending();
    void finish_sending(const boost::system::error_code& error);
    // Non-blocking write or send of the bytes of `packets` after the first `offset` on the open
    // socket; a datagram socket sends the first packet whole.
    std::size_t write_some(std::span<const std::shared_ptr<OutboundPacket>> packets, std::size_t offset,
                           boost::system::error_code& error);
    // Writes the rest, waiting for room at most until `deadline`.
    void write_until(std::span<const std::shared_ptr<OutboundPacket>> packets, std::size_t offset,
                     Clock::time_point deadline, boost::system::error_code& error);

    BridgePoolID pool_id;
    Route route;
    // Resolved when the pool connects.
    std::shared_ptr<const BridgeServer> bridge;
    // Its addresses may be unspecified: then the socket binds none.
    std::shared_ptr<const NetworkInterface> network_interface;
    // Bytes received and not yet consumed (a stream).
    proxy_protocol::PacketBufferWriter receive_buffer;
    // The batched reads of a datagram socket; made with its first read.
    std::unique_ptr<DatagramReception> datagram_reception;
    // This socket's own set-up request, used only on a dual-bridge route.
    proxy_protocol::PacketBufferWriter setup_request;
    Clock::time_point last_receive_time;
    BridgeProtocol protocol;
    Socket socket;
    std::uint8_t flags = 0;
    // A receive suspension; the epoch means none.
    Clock::time_point receive_not_before{};
    // Waits out a receive suspension; made on first use.
    std::unique_ptr<boost::asio::steady_timer> receive_timer;
    OutboundPacketQueue send_queue;
    Sending sending;
    // The memory of the pending receive and of a send's posted completion.
    HandlerMemory receive_memory;
    HandlerMemory send_memory;
    // Updated atomically: the program reads them from its own threads.
    std::atomic<std::uint64_t> bytes_sent{0};
    std::atomic<std::uint64_t> bytes_received{0};
    // How long the flush at close may hold the I/O thread on this socket when its bridge stopped
    // reading.
    std::chrono::milliseconds synchronous_send_limit{1000};
    // Counted in the live-socket total, so that only a counted socket lowers it.
    bool counted = false;
    // Whether a datagram socket's queued packets of one size cross the stack joined: the relay is
    // heard on its reception, a port change makes a new flow.
    const std::unique_ptr<platform::JoinedRuns> joined_runs;
    // A datagram socket's wait for room after its send buffer filled.
    const std::unique_ptr<platform::WritableWait> writable_wait;
};

} // namespace libquorvel

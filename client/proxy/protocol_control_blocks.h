#pragma once

#include "client/proxy/proxy_conn.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace quorvel {

class App;
class Connection;
class SteeredUdpSocket;
struct ProxyRule;

// A redirected TCP connection, as the capture engine and the local relay server both name it.
struct TcpPcbKey {
    std::uint8_t is_ipv4 = 0;
    // Host order.
    std::uint16_t app_port = 0;

    [[nodiscard]] bool operator==(const TcpPcbKey& other) const noexcept = default;
};

struct TcpPcbKeyHash {
    [[nodiscard]] std::size_t operator()(const TcpPcbKey& key) const noexcept;
};

// One direction's close of a redirected connection, as the packet-filter engine sees it.
struct TcpClosingSide {
    bool fin = false;
    // The other side has acknowledged the FIN.
    bool acked = false;
    // The sequence number the FIN takes up.
    std::uint32_t fin_sequence = 0;
};

struct TcpPcb {
    // Not owned: apps live for the whole process.
    App* app = nullptr;
    ProxyConn conn;
    // Handshake and close tracking of the packet-filter engine (TcpRedirectState).
    std::uint32_t state = 0;
    // Packet-filter mode: tells this connection from a later one on the same game port.
    std::uint64_t serial = 0;
    TcpClosingSide game_side;
    TcpClosingSide server_side;
    // Sweeps of the local server since the connection closed; the entry goes after a few.
    std::uint32_t closed_sweeps = 0;
    // The local server has let go of the connection (its relay closed): sweeps since then. An
    // entry whose close the engine never sees goes after a bounded number.
    bool released = false;
    std::uint32_t released_sweeps = 0;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    // The flow-filter driver's id of the connection; 0 in packet-filter mode.
    std::uint64_t nf_connection_id = 0;
};

struct UdpPcbKey {
    // Host order.
    std::uint16_t app_port = 0;
    boost::asio::ip::address remote_address;

    // Family, then the IPv4 address or the IPv6 bytes with their scope id.
    [[nodiscard]] bool operator==(const UdpPcbKey& other) const noexcept;
};

struct UdpPcbKeyHash {
    [[nodiscard]] std::size_t operator()(const UdpPcbKey& key) const noexcept;
};

struct UdpPcb {
    App* app = nullptr;
    ProxyConn conn;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    // The connection that carries the flow now; expired when there is none.
    std::weak_ptr<Connection> connection;
    // Held by whoever is creating the flow's connection; never null.
    std::shared_ptr<std::mutex> is_connection_being_created = std::make_shared<std::mutex>();
    // Only while logging: lets the local server log how long its connection took.
    std::optional<std::chrono::steady_clock::time_point> first_packet_time;
    // Flow-filter mode: the driver's options record of the first datagram, copied whole and
    // handed back unchanged with every reply.
    std::shared_ptr<char[]> nf_udp_options;
    std::uint64_t nf_endpoint_id = 0;
    // Flow-filter mode: the local server's socket the driver steers the flow's later datagrams
    // to; null while they come through the engine.
    std::shared_ptr<SteeredUdpSocket> steered;
    // The driver could not steer it: its datagrams keep coming through the engine.
    bool steer_refused = false;
};

// One outbound datagram of the flow-filter mode; the payload follows the header in one block.
struct UpstreamDatagram {
    std::uint8_t ip_version = 0;
    std::uint16_t app_port = 0;
    // The destination as the driver reported it.
    SockaddrBytes remote{};
    char* data = nullptr;
    std::int32_t length = 0;
};

struct FreeDatagram {
    void operator()(UpstreamDatagram* datagram) const noexcept { std::free(datagram); }
};
using UpstreamDatagramPtr = std::unique_ptr<UpstreamDatagram, FreeDatagram>;

// The redirect table of one proxy run: what each redirected flow really is, written by the
// capture engine's threads before the flow reaches the local relay server, read and removed by
// the server on its I/O thread; in flow-filter mode also the hand-over of outbound datagrams.
// Three sections, each under its own lock; `udp_mutex` and `upstream_mutex` are never held
// together, and a holder of `udp_mutex` only try_locks an entry's creation mutex.
struct ProtocolControlBlocks {
    static constexpr std::size_t max_queued_datagrams = 1024;
    static constexpr std::size_t max_datagram_length = 16384;

    std::mutex tcp_lock;
    std::unordered_map<TcpPcbKey, TcpPcb, TcpPcbKeyHash> tcp;
    std::mutex udp_mutex;
    std::unordered_map<UdpPcbKey, UdpPcb, UdpPcbKeyHash> udp;
    std::mutex upstream_mutex;
    std::deque<UpstreamDatagramPtr> upstream_queue;
    // The consumer's wake-up; installed before capture starts and not changed while it runs.
    std::function<void()> on_upstream_datagram;
    // Flow-filter mode, installed likewise by the local server: opens its end of a flow the
    // driver is to steer to it (the game socket's address, the flow's entry, its destination as
    // the driver reported it), which it reads from then on; null when it cannot.
    std::function<std::shared_ptr<SteeredUdpSocket>(const boost::asio::ip::udp::endpoint& game,
                                                    const UdpPcbKey& flow, const SockaddrBytes& remote)>
        open_steered_socket;

    // Engine side. Overwrites the entry's description in place; the tracking state stays.
    void register_tcp_flow(const TcpPcbKey& key, App* app, const ProxyConn& conn,
                           std::shared_ptr<ProxyConnOwner> owner, std::shared_ptr<ProxyRule> rule,
                           std::uint64_t nf_connection_id = 0);
    // Server side: a copy of the entry, if any.
    [[nodiscard]] std::optional<TcpPcb> find_tcp_flow(const TcpPcbKey& key);
    void remove_tcp_flow(const TcpPcbKey& key);

    // Packet-filter mode. The engine follows a redirected connection to its end; the local server
    // must not remove the entry while its socket is still closing, or the last segments would
    // leave unrewritten. It releases the entry instead and sweeps the table once a second.
    static constexpr std::uint32_t closed_linger_sweeps = 3;
    static constexpr std::uint32_t released_limit_sweeps = 120;
    // Server side: the connection of this serial is no longer carried; nothing for another one.
    void release_tcp_flow(const TcpPcbKey& key, std::uint64_t serial);
    // Server side, once a second: removes entries closed for `closed_linger_sweeps` sweeps and
    // released ones after `released_limit_sweeps`; answers how many closed or released remain.
    std::size_t sweep_tcp_flows();
    // Engine side, under tcp_lock: a serial no entry of this table has had.
    [[nodiscard]] std::uint64_t next_tcp_serial() noexcept { return ++last_tcp_serial; }

    // Engine side: finds or creates the entry and, unless a live connection carries it or its
    // connection is being created, overwrites its description. False when left unchanged.
    bool register_udp_flow(const UdpPcbKey& key, const UdpPcb& description);
    void remove_udp_flow(const UdpPcbKey& key);

    // Engine side, any thread: copies the datagram into the queue and wakes the consumer when the
    // queue was empty. False when it was dropped (too long, no memory or queue full).
    bool enqueue_upstream(std::uint8_t ip_version, std::uint16_t app_port, const SockaddrBytes& remote,
                          const void* data, std::size_t length);

    // What became of a datagram handed to push_upstream.
    enum class Push { queued_into_empty, queued, too_long, no_memory, queue_full };
    // Any thread: copies the datagram into the queue, logging and waking nobody; callers say why
    // a datagram was dropped and wake the consumer in their own way.
    Push push_upstream(std::uint8_t ip_version, std::uint16_t app_port, const SockaddrBytes& remote,
                       const void* data, std::size_t length);
    // Consumer side: the front datagram, or null; `more` tells whether others wait behind it.
    UpstreamDatagramPtr dequeue_upstream(bool& more);

private:
    // Datagrams dropped because the queue was full; only the first drop is logged.
    std::uint64_t dropped_datagrams = 0;
    std::uint64_t last_tcp_serial = 0;
};

} // namespace quorvel

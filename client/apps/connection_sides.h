#pragma once

#include "client/proxy/proxy_conn.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <variant>
#include <vector>

namespace quorvel {

class SteeredUdpSocket;

// The transport state of a redirected connection, as the local relay server keeps it. The
// sockets and buffers are touched only on the server's I/O thread, hence the local pointers.
using LocalBuffer = boost::local_shared_ptr<std::vector<char>>;

// A redirected TCP connection: the game's socket and what is on its way to and from it.
struct tcp_side {
    boost::local_shared_ptr<boost::asio::ip::tcp::socket> socket;
    // The remote peer's FIN has arrived: the socket's send side is shut down, or will be once
    // shutdown_deferred is cleared.
    bool send_shutdown = false;
    // The remote FIN came while payload still waited for the game: shutting the send side down
    // then would cut that payload off, so it waits until the queue has drained.
    bool shutdown_deferred = false;
    // The pool closed after the remote FIN while payload still waited for the game: the socket
    // closes once that payload is written, not before.
    bool close_when_drained = false;
    // The game has sent its FIN.
    bool app_fin = false;
    // Payload waiting to be written to the game, front first, and its bytes.
    std::deque<LocalBuffer> downstream_queue;
    std::size_t downstream_queued_bytes = 0;
    // False while the pool has paused upstream.
    bool reading_enabled = true;
    // Receive buffers, made when the pool has started.
    std::array<LocalBuffer, 2> read_buffers;
    // Bit i is set while a receive into read_buffers[i] is pending.
    std::uint32_t read_busy = 0;
    // Packet-filter capture: which redirect-table entry of the game's port is this connection's.
    std::uint64_t redirect_serial = 0;
};

// A redirected UDP flow: where replies go back to the game.
struct udp_side {
    // Packet-filter capture: the sender endpoint of the flow's first datagram.
    boost::asio::ip::udp::endpoint app_endpoint;
    // Flow-filter capture: the driver's options record of the flow, its id of the game's socket
    // and the flow's destination as the driver reported it (the sender of replies).
    std::shared_ptr<char[]> nf_udp_options;
    std::uint64_t nf_endpoint_id = 0;
    SockaddrBytes nf_remote{};
    // Flow-filter capture, a flow the kernel steers to the local server: where its datagrams
    // arrive and its replies go, and the server's reader of it.
    std::shared_ptr<SteeredUdpSocket> steered;
    std::shared_ptr<boost::asio::ip::udp::socket> steered_reader;
};

using ConnectionSide = std::variant<tcp_side, udp_side>;

} // namespace quorvel

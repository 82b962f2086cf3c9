#pragma once

#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy_conn.h"
#include "platform/datagram_batch.h"
#include "platform/readable_wait.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quorvel {

// The local relay server's end of one relayed UDP flow the kernel steers to it: a socket on
// loopback (of the game's family), connected to the game socket's own address, so that only the
// game's datagrams arrive on it, and what it sends reaches the game as from the flow's
// destination. The capture engine has one opened to tell the driver where the flow goes; the
// server reads and answers on it, on its I/O thread.
class SteeredUdpSocket {
    struct Opened {};

public:
    // Null when the system refuses one. `flow` names the flow in the redirect table, `remote` is
    // its destination as the driver reported it.
    [[nodiscard]] static std::shared_ptr<SteeredUdpSocket> open(boost::asio::io_context& context,
                                                                const boost::asio::ip::udp::endpoint& game,
                                                                const UdpPcbKey& flow,
                                                                const SockaddrBytes& remote);
    SteeredUdpSocket(Opened, boost::asio::ip::udp::socket socket, std::uint16_t port,
                     const boost::asio::ip::udp::endpoint& game, const UdpPcbKey& flow,
                     const SockaddrBytes& remote);
    SteeredUdpSocket(const SteeredUdpSocket&) = delete;
    SteeredUdpSocket& operator=(const SteeredUdpSocket&) = delete;

    // Host order.
    [[nodiscard]] std::uint16_t port() const noexcept { return local_port; }
    // The game socket's address it is connected to.
    [[nodiscard]] const boost::asio::ip::udp::endpoint& game() const noexcept { return game_end; }
    [[nodiscard]] const UdpPcbKey& flow() const noexcept { return key; }
    [[nodiscard]] const SockaddrBytes& remote() const noexcept { return destination; }
    // The server's, on its I/O thread only.
    [[nodiscard]] boost::asio::ip::udp::socket& socket() noexcept { return connected; }
    // The server's wait for its datagrams, made with its first read; its I/O thread's only.
    std::shared_ptr<platform::ReadableWait> readable;

    // The server's answers to the game, on its I/O thread: what one turn answers leaves in one
    // system call when the turn ends. `queue_for_game` copies the datagram and says whether it is
    // the turn's first (the caller then schedules `send_queued`); a full queue is sent at once.
    [[nodiscard]] bool queue_for_game(const char* data, std::size_t length);
    // A full send buffer loses what it does not take, as a wire would.
    void send_queued();
    // The server's read of what the game sent, on its I/O thread (platform::receive_datagrams).
    [[nodiscard]] platform::BatchOutcome receive(std::span<platform::BatchDatagram> batch) noexcept;

private:
    boost::asio::ip::udp::socket connected;
    const std::uint16_t local_port;
    const boost::asio::ip::udp::endpoint game_end;
    const UdpPcbKey key;
    const SockaddrBytes destination;
    // Rooms keep their storage from turn to turn.
    std::vector<std::vector<std::uint8_t>> outgoing;
    std::vector<platform::BatchDatagram> outgoing_batch;
    std::size_t queued = 0;
    // A turn's answers of one size cross the stack joined where the socket can send them so, once
    // the game has been heard on it.
    platform::JoinedRuns joined;
};

} // namespace quorvel

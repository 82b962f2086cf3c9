#pragma once

#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <memory>

namespace quorvel {

// The local relay server's end of one relayed UDP flow the kernel steers to it: a socket on
// loopback (of the game's family), connected to the game socket's own address, so that only the
// game's datagrams arrive on it, and what it sends reaches the game as from the flow's
// destination. The capture engine opens it to tell the driver where the flow goes; the server
// reads and answers on it.
class SteeredUdpSocket {
public:
    // Null when the system refuses one.
    [[nodiscard]] static std::shared_ptr<SteeredUdpSocket> open(const boost::asio::ip::udp::endpoint& game);
    ~SteeredUdpSocket();
    SteeredUdpSocket(const SteeredUdpSocket&) = delete;
    SteeredUdpSocket& operator=(const SteeredUdpSocket&) = delete;

    // Host order.
    [[nodiscard]] std::uint16_t port() const noexcept { return local_port; }
    [[nodiscard]] int descriptor() const noexcept { return fd; }
    [[nodiscard]] const boost::asio::ip::udp::endpoint& game() const noexcept { return game_end; }

private:
    struct Opened {};

public:
    SteeredUdpSocket(Opened, int fd, std::uint16_t port, boost::asio::ip::udp::endpoint game) noexcept;

private:
    int fd;
    std::uint16_t local_port;
    boost::asio::ip::udp::endpoint game_end;
};

} // namespace quorvel

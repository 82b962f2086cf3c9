#include "client/proxy/steered_udp_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

std::shared_ptr<SteeredUdpSocket> SteeredUdpSocket::open(const boost::asio::ip::udp::endpoint& game) {
    const bool ipv6 = game.address().is_v6();
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return nullptr;
    }
    const boost::asio::ip::udp::endpoint loopback(
        ipv6 ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
             : boost::asio::ip::address(boost::asio::ip::address_v4::loopback()),
        0);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::bind(fd, loopback.data(), loopback.size()) != 0 ||
        ::connect(fd, game.data(), game.size()) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        ::close(fd);
        return nullptr;
    }
    const std::uint16_t port = ntohs(ipv6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                          : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    return std::make_shared<SteeredUdpSocket>(Opened{}, fd, port, game);
}

SteeredUdpSocket::SteeredUdpSocket(Opened, int fd, std::uint16_t port, boost::asio::ip::udp::endpoint game) noexcept
    : fd(fd)
    , local_port(port)
    , game_end(std::move(game)) {}

SteeredUdpSocket::~SteeredUdpSocket() {
    ::close(fd);
}

} // namespace quorvel

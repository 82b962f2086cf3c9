#include "client/proxy/steered_udp_socket.h"

namespace quorvel {

std::shared_ptr<SteeredUdpSocket> SteeredUdpSocket::open(boost::asio::io_context& context,
                                                         const boost::asio::ip::udp::endpoint& game,
                                                         const UdpPcbKey& flow, const SockaddrBytes& remote) {
    using boost::asio::ip::udp;
    const bool ipv6 = game.address().is_v6();
    udp::socket socket(context);
    boost::system::error_code error;
    socket.open(ipv6 ? udp::v6() : udp::v4(), error);
    if (!error) {
        socket.bind(udp::endpoint(ipv6 ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
                                       : boost::asio::ip::address(boost::asio::ip::address_v4::loopback()),
                                  0),
                    error);
    }
    if (!error) {
        socket.connect(game, error);
    }
    if (!error) {
        socket.non_blocking(true, error);
    }
    const udp::endpoint bound = error ? udp::endpoint() : socket.local_endpoint(error);
    if (error) {
        return nullptr;
    }
    return std::make_shared<SteeredUdpSocket>(Opened{}, std::move(socket), bound.port(), game, flow, remote);
}

SteeredUdpSocket::SteeredUdpSocket(Opened, boost::asio::ip::udp::socket socket, std::uint16_t port,
                                   const boost::asio::ip::udp::endpoint& game, const UdpPcbKey& flow,
                                   const SockaddrBytes& remote)
    : connected(std::move(socket))
    , local_port(port)
    , game_end(game)
    , key(flow)
    , destination(remote) {
}

namespace {

// Answers one turn sends together; more leave at once.
constexpr std::size_t queued_answers_limit = 64;

} // namespace

bool SteeredUdpSocket::queue_for_game(const char* data, std::size_t length) {
    if (queued == queued_answers_limit) {
        send_queued();
    }
    if (outgoing.size() == queued) {
        outgoing.emplace_back();
    }
    auto& room = outgoing[queued++];
    room.assign(reinterpret_cast<const std::uint8_t*>(data),
                reinterpret_cast<const std::uint8_t*>(data) + length);
    return queued == 1;
}

platform::BatchOutcome SteeredUdpSocket::receive(std::span<platform::BatchDatagram> batch) noexcept {
    const platform::BatchOutcome read = platform::receive_datagrams(connected.native_handle(), batch);
    if (read.count != 0) {
        joined.peer_heard();
    }
    return read;
}

void SteeredUdpSocket::send_queued() {
    if (queued == 0) {
        return;
    }
    outgoing_batch.clear();
    for (std::size_t i = 0; i < queued; ++i) {
        outgoing_batch.push_back({outgoing[i], outgoing[i].size(), {}, false, 0});
    }
    queued = 0;
    if (connected.is_open()) {
        const int fd = connected.native_handle();
        joined.sent(
            platform::send_datagrams(fd, outgoing_batch, platform::Refusal::skip, joined.for_send(fd)));
    }
}

} // namespace quorvel

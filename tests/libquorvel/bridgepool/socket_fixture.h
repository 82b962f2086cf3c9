#pragma once

#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace libquorvel::test {

inline std::shared_ptr<OutboundPacket> make_packet(std::size_t size, std::uint8_t fill) {
    auto packet = std::make_shared<OutboundPacket>();
    packet->bytes.assign(size, fill);
    return packet;
}

// Relay sockets connected over loopback to peers the test reads from directly.
struct LoopbackSockets {
    explicit LoopbackSockets(
        std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>())
        : io(std::move(context))
        , acceptor(*io, {boost::asio::ip::address_v4::loopback(), 0}) {}

    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::ip::tcp::acceptor acceptor;
    std::vector<boost::asio::ip::tcp::socket> tcp_peers;
    std::vector<boost::asio::ip::udp::socket> udp_peers;

    std::shared_ptr<BridgePoolSocket> make(BridgeProtocol protocol, BridgePoolID pool_id = BridgePoolID(1)) {
        auto socket = std::make_shared<BridgePoolSocket>(io, pool_id, protocol, Route{},
                                                         std::make_shared<NetworkInterface>());
        if (protocol == BridgeProtocol::tcp) {
            socket->as_tcp().connect(acceptor.local_endpoint());
            tcp_peers.push_back(acceptor.accept());
        } else {
            auto& peer = udp_peers.emplace_back(
                *io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
            socket->as_udp().open(boost::asio::ip::udp::v4());
            socket->as_udp().connect(peer.local_endpoint());
        }
        return socket;
    }

    // Runs completions until the socket has no send in flight.
    void drain(BridgePoolSocket& socket) {
        while (socket.has_flag(BridgePoolSocket::flag_sender_running)) {
            io->run_one();
        }
    }

    std::vector<std::uint8_t> read_tcp(std::size_t peer, std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        boost::asio::read(tcp_peers.at(peer), boost::asio::buffer(bytes));
        return bytes;
    }
};

// Everything the peer receives until the other side closes.
inline std::vector<std::uint8_t> read_to_end(boost::asio::ip::tcp::socket& peer) {
    std::vector<std::uint8_t> bytes;
    boost::system::error_code error;
    std::array<std::uint8_t, 65536> chunk{};
    while (!error) {
        const auto n = peer.read_some(boost::asio::buffer(chunk), error);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return bytes;
}

inline std::vector<std::uint8_t> concat(const std::vector<std::shared_ptr<OutboundPacket>>& packets) {
    std::vector<std::uint8_t> bytes;
    for (const auto& packet : packets) {
        bytes.insert(bytes.end(), packet->bytes.begin(), packet->bytes.end());
    }
    return bytes;
}

} // namespace libquorvel::test

#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>

namespace testing_support {

// The far end of relayed game connections: a TCP and a UDP echo on one loopback address. A TCP
// peer that half-closes gets the rest of its echo and then the server's FIN.
class EchoServer {
public:
    explicit EchoServer(boost::asio::io_context& context,
                        const boost::asio::ip::address& address = boost::asio::ip::make_address("127.0.0.1"));
    ~EchoServer();
    EchoServer(const EchoServer&) = delete;
    EchoServer& operator=(const EchoServer&) = delete;

    [[nodiscard]] boost::asio::ip::address address() const;
    [[nodiscard]] std::uint16_t tcp_port() const noexcept { return tcp; }
    [[nodiscard]] std::uint16_t udp_port() const noexcept { return udp; }

    // Resets every open TCP connection (RST, not FIN).
    void reset_connections();
    [[nodiscard]] std::uint64_t connections_accepted() const;

    struct State;

private:
    boost::asio::io_context& context;
    std::shared_ptr<State> state;
    std::uint16_t tcp = 0;
    std::uint16_t udp = 0;
};

} // namespace testing_support

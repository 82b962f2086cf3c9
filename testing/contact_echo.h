#pragma once

#include "testing/capture_network.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Who reached a namespace's services, in arrival order; any thread may read it.
class ContactLog {
public:
    void note(const char* service, const boost::asio::ip::address& local,
              const boost::asio::ip::address& peer, std::uint16_t port);
    [[nodiscard]] std::vector<PeerContact> contacts() const;
    void clear();

private:
    mutable std::mutex mutex;
    std::vector<PeerContact> entries;
};

// A TCP and UDP echo on one port of some addresses, noting each connection ("tcp") and datagram
// ("udp") in a log. Its sockets belong to the namespace of the thread that opens them; it runs
// and closes on its I/O context's thread.
class ContactEcho {
public:
    ContactEcho(boost::asio::io_context& context, ContactLog& log) : context(context), log(log) {}
    ContactEcho(const ContactEcho&) = delete;
    ContactEcho& operator=(const ContactEcho&) = delete;

    // Throws the socket error when an address cannot be served.
    void open(const std::vector<boost::asio::ip::address>& addresses, std::uint16_t port);
    // Starts answering; on the context's thread.
    void start();
    // Closes every socket; on the context's thread.
    void close();
    // The UDP socket of that family (for datagrams from the echo's own address and port).
    [[nodiscard]] boost::asio::ip::udp::socket& datagram_socket(bool ipv6);

    // A TCP listener on the address, IPv6 ones for IPv6 only.
    [[nodiscard]] static std::unique_ptr<boost::asio::ip::tcp::acceptor>
    listen(boost::asio::io_context& context, const boost::asio::ip::address& address, std::uint16_t port);

private:
    void accept(boost::asio::ip::tcp::acceptor& acceptor);
    void echo_datagrams(boost::asio::ip::udp::socket& socket,
                        std::shared_ptr<std::array<std::uint8_t, 65536>> buffer = nullptr,
                        std::shared_ptr<boost::asio::ip::udp::endpoint> from = nullptr);

    boost::asio::io_context& context;
    ContactLog& log;
    std::vector<std::unique_ptr<boost::asio::ip::tcp::acceptor>> acceptors;
    std::vector<std::unique_ptr<boost::asio::ip::udp::socket>> sockets;
};

} // namespace testing_support

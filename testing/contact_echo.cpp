#include "testing/contact_echo.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/write.hpp>

#include <array>

namespace testing_support {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

void ContactLog::note(const char* service, const asio::ip::address& local, const asio::ip::address& peer,
                      std::uint16_t port) {
    const std::lock_guard lock(mutex);
    entries.push_back({service, local.to_string(), peer, port});
}

std::vector<PeerContact> ContactLog::contacts() const {
    const std::lock_guard lock(mutex);
    return entries;
}

void ContactLog::clear() {
    const std::lock_guard lock(mutex);
    entries.clear();
}

std::unique_ptr<tcp::acceptor> ContactEcho::listen(asio::io_context& context,
                                                   const asio::ip::address& address, std::uint16_t port) {
    auto acceptor = std::make_unique<tcp::acceptor>(context);
    const tcp::endpoint endpoint(address, port);
    acceptor->open(endpoint.protocol());
    if (address.is_v6()) {
        acceptor->set_option(asio::ip::v6_only(true));
    }
    acceptor->set_option(tcp::acceptor::reuse_address(true));
    acceptor->bind(endpoint);
    acceptor->listen();
    return acceptor;
}

void ContactEcho::open(const std::vector<asio::ip::address>& addresses, std::uint16_t port) {
    for (const auto& address : addresses) {
        acceptors.push_back(listen(context, address, port));
        const udp::endpoint endpoint(address, port);
        auto socket = std::make_unique<udp::socket>(context);
        socket->open(endpoint.protocol());
        if (address.is_v6()) {
            socket->set_option(asio::ip::v6_only(true));
        }
        socket->bind(endpoint);
        sockets.push_back(std::move(socket));
    }
}

void ContactEcho::start() {
    for (auto& acceptor : acceptors) {
        accept(*acceptor);
    }
    for (auto& socket : sockets) {
        echo_datagrams(*socket);
    }
}

void ContactEcho::close() {
    acceptors.clear();
    sockets.clear();
}

udp::socket& ContactEcho::datagram_socket(bool ipv6) {
    for (auto& socket : sockets) {
        boost::system::error_code ignored;
        if (socket->local_endpoint(ignored).address().is_v6() == ipv6) {
            return *socket;
        }
    }
    return *sockets.front();
}

namespace {

void echo_stream(const std::shared_ptr<tcp::socket>& socket) {
    auto buffer = std::make_shared<std::array<std::uint8_t, 16384>>();
    socket->async_read_some(
        asio::buffer(*buffer), [socket, buffer](boost::system::error_code error, std::size_t n) {
            if (error) {
                boost::system::error_code ignored;
                socket->shutdown(tcp::socket::shutdown_send, ignored);
                return;
            }
            asio::async_write(*socket, asio::buffer(*buffer, n),
                              [socket, buffer](boost::system::error_code write_error, std::size_t) {
                                  if (!write_error) {
                                      echo_stream(socket);
                                  }
                              });
        });
}

} // namespace

void ContactEcho::accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([this, &acceptor](boost::system::error_code error, tcp::socket socket) {
        if (error) {
            return;
        }
        boost::system::error_code ignored;
        const auto remote = socket.remote_endpoint(ignored);
        log.note("tcp", acceptor.local_endpoint(ignored).address(), remote.address(), remote.port());
        echo_stream(std::make_shared<tcp::socket>(std::move(socket)));
        accept(acceptor);
    });
}

void ContactEcho::echo_datagrams(udp::socket& socket, std::shared_ptr<std::array<std::uint8_t, 65536>> buffer,
                                 std::shared_ptr<udp::endpoint> from) {
    // The room is the socket's from datagram to datagram: a fresh zeroed 64 KiB each would be
    // counted among the costs of the paths the benchmarks measure.
    if (!buffer) {
        buffer = std::make_shared<std::array<std::uint8_t, 65536>>();
        from = std::make_shared<udp::endpoint>();
    }
    socket.async_receive_from(asio::buffer(*buffer), *from,
                              [this, &socket, buffer, from](boost::system::error_code error, std::size_t n) {
                                  if (error == asio::error::operation_aborted) {
                                      return;
                                  }
                                  if (!error) {
                                      boost::system::error_code ignored;
                                      log.note("udp", socket.local_endpoint(ignored).address(),
                                               from->address(), from->port());
                                      socket.send_to(asio::buffer(*buffer, n), *from, 0, ignored);
                                  }
                                  echo_datagrams(socket, buffer, from);
                              });
}

} // namespace testing_support

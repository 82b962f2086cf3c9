#include "testing/echo_server.h"

#include "testing/run_on_context.h"
#include "testing/stream_writer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <list>

namespace testing_support {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

struct EchoConnection : std::enable_shared_from_this<EchoConnection> {
    explicit EchoConnection(tcp::socket socket) : socket(std::move(socket)), writer(this->socket) {}

    void read() {
        socket.async_read_some(
            asio::buffer(buffer),
            [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
                if (error == asio::error::eof) {
                    // Half-close: finish the echo, then close our side too. No read is pending
                    // any more to keep the connection alive, and dropping it now would cut off
                    // the echo still queued behind a slow reader: it keeps itself until drained.
                    self->peer_finished = true;
                    self->keep_until_drained = self;
                    self->finish_when_drained();
                    return;
                }
                if (error) {
                    return;
                }
                self->writer.write({self->buffer.data(), self->buffer.data() + count});
                self->read();
            });
    }
    void finish_when_drained() {
        if (peer_finished && writer.idle()) {
            boost::system::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_send, ignored);
            keep_until_drained.reset();
        }
    }

    tcp::socket socket;
    StreamWriter writer;
    std::array<std::uint8_t, 16384> buffer{};
    bool peer_finished = false;
    std::shared_ptr<EchoConnection> keep_until_drained;
};

} // namespace

struct EchoServer::State : std::enable_shared_from_this<EchoServer::State> {
    State(asio::io_context& context, const asio::ip::address& address)
        : acceptor(context, {address, 0})
        , datagrams(context, {address, 0}) {}

    void accept() {
        acceptor.async_accept(
            [self = shared_from_this()](const boost::system::error_code& error, tcp::socket socket) {
                if (error) {
                    return;
                }
                ++self->accepted;
                auto connection = std::make_shared<EchoConnection>(std::move(socket));
                connection->writer.on_drained = [weak = std::weak_ptr<EchoConnection>(connection)] {
                    if (const auto open = weak.lock()) {
                        open->finish_when_drained();
                    }
                };
                // A failed write drops the rest of the echo: nothing is left to wait for.
                connection->writer.on_error =
                    [weak = std::weak_ptr<EchoConnection>(connection)](const boost::system::error_code&) {
                        if (const auto open = weak.lock()) {
                            open->keep_until_drained.reset();
                        }
                    };
                std::erase_if(self->connections, [](const auto& weak) { return weak.expired(); });
                self->connections.push_back(connection);
                connection->read();
                self->accept();
            });
    }

    void receive() {
        datagrams.async_receive_from(
            asio::buffer(datagram), peer,
            [self = shared_from_this()](const boost::system::error_code& error, std::size_t count) {
                if (error == asio::error::operation_aborted || !self->datagrams.is_open()) {
                    return;
                }
                if (!error) {
                    boost::system::error_code ignored;
                    self->datagrams.send_to(asio::buffer(self->datagram.data(), count), self->peer, 0,
                                            ignored);
                }
                self->receive();
            });
    }

    tcp::acceptor acceptor;
    udp::socket datagrams;
    udp::endpoint peer;
    std::array<std::uint8_t, 65536> datagram{};
    std::list<std::weak_ptr<EchoConnection>> connections;
    std::uint64_t accepted = 0;
};

EchoServer::EchoServer(asio::io_context& context, const asio::ip::address& address) : context(context) {
    run_on_context(context, [&] {
        state = std::make_shared<State>(context, address);
        tcp = state->acceptor.local_endpoint().port();
        udp = state->datagrams.local_endpoint().port();
        state->accept();
        state->receive();
    });
}

EchoServer::~EchoServer() {
    run_on_context(context, [&] {
        boost::system::error_code ignored;
        state->acceptor.close(ignored);
        state->datagrams.close(ignored);
        for (const auto& weak : state->connections) {
            if (const auto connection = weak.lock()) {
                connection->socket.close(ignored);
                connection->keep_until_drained.reset();
            }
        }
    });
}

asio::ip::address EchoServer::address() const {
    return state->acceptor.local_endpoint().address();
}

void EchoServer::reset_connections() {
    run_on_context(context, [&] {
        for (const auto& weak : state->connections) {
            if (const auto connection = weak.lock()) {
                boost::system::error_code ignored;
                connection->socket.set_option(tcp::socket::linger(true, 0), ignored);
                connection->socket.close(ignored);
                connection->keep_until_drained.reset();
            }
        }
    });
}

std::uint64_t EchoServer::connections_accepted() const {
    std::uint64_t count = 0;
    run_on_context(context, [&] { count = state->accepted; });
    return count;
}

} // namespace testing_support

#include "testing/probe_responder.h"

#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/io_thread.h"
#include "testing/run_on_context.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <deque>
#include <mutex>
#include <system_error>

namespace testing_support {
namespace {

namespace asio = boost::asio;
namespace pp = libquorvel::proxy_protocol;
using asio::ip::tcp;
using asio::ip::udp;
using Answer = ProbeResponder::Answer;
using libquorvel::BufferView;

constexpr std::uint32_t wrong_message_id = pp::message::setup_request;

std::vector<std::uint8_t> bytes_of(BufferView view) {
    return {view.data, view.data + view.size};
}

std::optional<std::uint32_t> probe_number(BufferView packet) {
    const auto number = pp::find_field(packet, pp::field::probe_number);
    if (!number.present()) {
        return std::nullopt;
    }
    return pp::read_uint<std::uint32_t>(number);
}

bool is_probe(BufferView packet) {
    const auto id = pp::find_field(packet, pp::field::message_id);
    return id.present() && pp::read_uint<std::uint32_t>(id) == pp::message::ping_request;
}

// Binds one socket per address, all on the same (system-chosen) port, as a bridge record has a
// single port for both families; a port the second family finds taken makes it try another.
template <typename Socket>
std::vector<std::shared_ptr<Socket>>
bind_on_one_port(asio::io_context& io, const std::vector<asio::ip::address>& addresses, std::uint16_t& port) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::vector<std::shared_ptr<Socket>> sockets;
        boost::system::error_code error;
        std::uint16_t chosen = 0;
        for (const auto& address : addresses) {
            auto socket = std::make_shared<Socket>(io);
            const typename Socket::protocol_type::endpoint endpoint(address, chosen);
            socket->open(endpoint.protocol(), error);
            if (!error) {
                socket->bind(endpoint, error);
            }
            if (error) {
                break;
            }
            chosen = socket->local_endpoint().port();
            sockets.push_back(std::move(socket));
        }
        if (!error) {
            port = chosen;
            return sockets;
        }
        if (error != asio::error::address_in_use) {
            throw std::system_error(error, "bridge socket");
        }
    }
    throw std::system_error(std::make_error_code(std::errc::address_in_use), "bridge socket");
}

} // namespace

std::vector<std::uint8_t> probe_packet(std::uint32_t message_id, std::optional<std::uint32_t> number) {
    libquorvel::Buffer buffer;
    pp::append_uint_field(buffer, pp::field::message_id, message_id);
    if (number) {
        pp::append_uint_field(buffer, pp::field::probe_number, *number);
    }
    return bytes_of(buffer.view());
}

class TcpSession;

struct UdpPort {
    std::shared_ptr<udp::socket> socket;
    std::uint16_t port = 0;
    std::array<std::uint8_t, 2048> area{};
    udp::endpoint sender;
};

struct BridgeState {
    ProbeResponder::Endpoints endpoints;
    std::vector<std::shared_ptr<tcp::acceptor>> acceptors;
    std::vector<std::shared_ptr<UdpPort>> udp_ports;
    std::vector<std::weak_ptr<TcpSession>> sessions;
    // Guarded by the responder's mutex from here on: the test's thread reads and writes them.
    std::deque<ProbeResponder::Reply> script;
    ProbeResponder::Reply fallback;
    std::vector<ProbeResponder::TcpConnection> connections;
    std::vector<ProbeResponder::UdpProbe> probes;
};

struct ProbeResponder::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(asio::io_context& io) : io(io) {}

    ProbeResponder::Reply next_reply(std::size_t bridge) {
        const std::lock_guard lock(mutex);
        auto& state = bridges[bridge];
        if (state.script.empty()) {
            return state.fallback;
        }
        const auto reply = state.script.front();
        state.script.pop_front();
        return reply;
    }

    PacketHandler packet_handler() {
        const std::lock_guard lock(mutex);
        return handler;
    }

    // Runs `action` on the responder's thread after `delay`.
    void after(std::chrono::milliseconds delay, std::function<void()> action) {
        auto timer = std::make_shared<asio::steady_timer>(io, delay);
        timer->async_wait([timer, action = std::move(action)](const boost::system::error_code& error) {
            if (!error) {
                action();
            }
        });
    }

    void accept(std::size_t bridge, const std::shared_ptr<tcp::acceptor>& acceptor);
    void receive(std::size_t bridge, const std::shared_ptr<UdpPort>& port);
    void answer_udp(std::size_t bridge, const std::shared_ptr<UdpPort>& port, const udp::endpoint& to,
                    BufferView packet);
    void close(BridgeState& state);

    asio::io_context& io;
    mutable std::mutex mutex;
    // A deque keeps references to its elements valid as bridges are added.
    std::deque<BridgeState> bridges;
    PacketHandler handler;
    std::uint8_t next_ipv4_host = 2;
};

// One accepted connection: reads packets off the stream and writes answers in order.
class TcpSession : public std::enable_shared_from_this<TcpSession> {
public:
    TcpSession(std::shared_ptr<ProbeResponder::Impl> impl, std::size_t bridge, std::size_t index,
               tcp::socket socket)
        : impl(std::move(impl))
        , bridge(bridge)
        , index(index)
        , socket(std::move(socket)) {}

    void read() {
        socket.async_read_some(
            asio::buffer(area),
            [self = shared_from_this()](const boost::system::error_code& error, std::size_t n) {
                if (error) {
                    self->close();
                    return;
                }
                self->take(n);
            });
    }

    void close() {
        boost::system::error_code ignored;
        socket.close(ignored);
        const std::lock_guard lock(impl->mutex);
        impl->bridges[bridge].connections[index].open = false;
    }

private:
    struct Outgoing {
        std::vector<std::uint8_t> bytes;
        // The last part of an answer to a probe.
        bool ends_answer = false;
    };

    void take(std::size_t n) {
        const auto old_size = received.size();
        received.resize(old_size + n);
        std::copy_n(area.begin(), n, received.data() + old_size);
        for (;;) {
            const auto detection = pp::PacketBuffer::find_complete_packet(received.view());
            if (detection.state == pp::PacketBuffer::State::corrupted) {
                close();
                return;
            }
            if (detection.state == pp::PacketBuffer::State::incomplete) {
                break;
            }
            on_packet(BufferView(received.data(), detection.packet.size));
            pp::PacketBuffer::consume_packet(received, detection);
        }
        read();
    }

    void on_packet(BufferView packet) {
        if (!is_probe(packet)) {
            if (auto handler = impl->packet_handler()) {
                handler(bridge, packet, [self = shared_from_this()](std::vector<std::uint8_t> bytes) {
                    self->send({std::move(bytes), false});
                });
            }
            return;
        }
        {
            const std::lock_guard lock(impl->mutex);
            ++impl->bridges[bridge].connections[index].probes;
        }
        const auto reply = impl->next_reply(bridge);
        const auto pong = pp::pong;
        const auto wrong = pp::fixed_packet(wrong_message_id);
        switch (reply.answer) {
        case Answer::silence:
            return;
        case Answer::wrong_message:
        case Answer::wrong_number:
            send_after(reply.delay, {{wrong.begin(), wrong.end()}, true});
            return;
        case Answer::split:
            send({{pong.begin(), pong.begin() + 3}, false});
            send_after(reply.delay, {{pong.begin() + 3, pong.end()}, true});
            return;
        case Answer::pong:
        case Answer::no_number:
            send_after(reply.delay, {{pong.begin(), pong.end()}, true});
            return;
        }
    }

    void send_after(std::chrono::milliseconds delay, Outgoing outgoing) {
        if (delay.count() == 0) {
            send(std::move(outgoing));
            return;
        }
        impl->after(delay, [self = shared_from_this(), outgoing = std::move(outgoing)]() mutable {
            self->send(std::move(outgoing));
        });
    }

    void send(Outgoing outgoing) {
        if (outgoing.ends_answer) {
            // Counted before the bytes leave, so a client that has read them sees the count.
            const std::lock_guard lock(impl->mutex);
            ++impl->bridges[bridge].connections[index].answers;
        }
        queue.push_back(std::move(outgoing));
        if (queue.size() == 1) {
            write_front();
        }
    }

    void write_front() {
        asio::async_write(socket, asio::buffer(queue.front().bytes),
                          [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                              if (error) {
                                  self->queue.clear();
                                  return;
                              }
                              self->queue.pop_front();
                              if (!self->queue.empty()) {
                                  self->write_front();
                              }
                          });
    }

    std::shared_ptr<ProbeResponder::Impl> impl;
    std::size_t bridge;
    std::size_t index;
    tcp::socket socket;
    std::array<std::uint8_t, 2048> area{};
    libquorvel::Buffer received;
    std::deque<Outgoing> queue;
};

void ProbeResponder::Impl::accept(std::size_t bridge, const std::shared_ptr<tcp::acceptor>& acceptor) {
    acceptor->async_accept([self = shared_from_this(), bridge,
                            acceptor](const boost::system::error_code& error, tcp::socket socket) {
        if (error) {
            return;
        }
        boost::system::error_code ignored;
        const auto peer = socket.remote_endpoint(ignored);
        std::size_t index = 0;
        {
            const std::lock_guard lock(self->mutex);
            auto& connections = self->bridges[bridge].connections;
            index = connections.size();
            connections.push_back({peer, 0, 0, true});
        }
        auto session = std::make_shared<TcpSession>(self, bridge, index, std::move(socket));
        self->bridges[bridge].sessions.push_back(session);
        session->read();
        self->accept(bridge, acceptor);
    });
}

void ProbeResponder::Impl::receive(std::size_t bridge, const std::shared_ptr<UdpPort>& port) {
    port->socket->async_receive_from(
        asio::buffer(port->area), port->sender,
        [self = shared_from_this(), bridge, port](const boost::system::error_code& error, std::size_t n) {
            if (error == asio::error::operation_aborted || !port->socket->is_open()) {
                return;
            }
            if (!error) {
                const BufferView datagram(port->area.data(), n);
                const auto detection = pp::PacketBuffer::find_complete_packet(datagram);
                if (detection.state == pp::PacketBuffer::State::complete) {
                    self->answer_udp(bridge, port, port->sender, datagram);
                }
            }
            self->receive(bridge, port);
        });
}

void ProbeResponder::Impl::answer_udp(std::size_t bridge, const std::shared_ptr<UdpPort>& port,
                                      const udp::endpoint& to, BufferView packet) {
    auto send = [port, to](std::vector<std::uint8_t> bytes) {
        auto owned = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
        port->socket->async_send_to(asio::buffer(*owned), to,
                                    [owned, port](const boost::system::error_code&, std::size_t) {});
    };
    if (!is_probe(packet)) {
        if (auto other = packet_handler()) {
            other(bridge, packet, send);
        }
        return;
    }
    const auto number = probe_number(packet);
    {
        const std::lock_guard lock(mutex);
        bridges[bridge].probes.push_back({to, port->port, number});
    }
    const auto reply = next_reply(bridge);
    std::vector<std::uint8_t> answer;
    switch (reply.answer) {
    case Answer::silence:
        return;
    case Answer::wrong_message:
        answer = probe_packet(wrong_message_id, number);
        break;
    case Answer::wrong_number:
        answer = probe_packet(pp::message::pong, number.value_or(0) - 1);
        break;
    case Answer::no_number:
        answer = probe_packet(pp::message::pong, std::nullopt);
        break;
    case Answer::pong:
    case Answer::split:
        answer = probe_packet(pp::message::pong, number);
        break;
    }
    if (reply.delay.count() == 0) {
        send(std::move(answer));
    } else {
        after(reply.delay, [send, answer = std::move(answer)]() mutable { send(std::move(answer)); });
    }
}

void ProbeResponder::Impl::close(BridgeState& state) {
    boost::system::error_code ignored;
    for (const auto& acceptor : state.acceptors) {
        acceptor->close(ignored);
    }
    for (const auto& port : state.udp_ports) {
        port->socket->close(ignored);
    }
    for (const auto& weak : state.sessions) {
        if (const auto session = weak.lock()) {
            session->close();
        }
    }
}

ProbeResponder::ProbeResponder()
    : thread(std::make_unique<IoThread>())
    , impl(std::make_shared<Impl>(thread->io_context())) {
}

ProbeResponder::~ProbeResponder() {
    // Closing on the responder's thread ends every pending operation there; what the context
    // still holds goes with it when the thread stops.
    run_on_thread([this] {
        for (auto& state : impl->bridges) {
            impl->close(state);
        }
        impl.reset();
    });
}

void ProbeResponder::run_on_thread(const std::function<void()>& task) const {
    run_on_context(thread->io_context(), task);
}

std::size_t ProbeResponder::add_bridge(bool ipv4, bool ipv6) {
    std::size_t index = 0;
    run_on_thread([&] {
        std::vector<asio::ip::address> addresses;
        Endpoints endpoints;
        if (ipv4) {
            endpoints.ipv4 = asio::ip::address_v4({127, 0, 0, impl->next_ipv4_host++});
            addresses.emplace_back(*endpoints.ipv4);
        }
        if (ipv6) {
            endpoints.ipv6 = asio::ip::address_v6::loopback();
            addresses.emplace_back(*endpoints.ipv6);
        }
        auto acceptors = bind_on_one_port<tcp::acceptor>(impl->io, addresses, endpoints.tcp_port);
        auto udp_sockets = bind_on_one_port<udp::socket>(impl->io, addresses, endpoints.udp_port);
        auto high_sockets = bind_on_one_port<udp::socket>(impl->io, addresses, endpoints.high_udp_port);

        BridgeState state;
        state.endpoints = endpoints;
        for (const auto& acceptor : acceptors) {
            acceptor->listen();
            state.acceptors.push_back(acceptor);
        }
        for (auto& socket : udp_sockets) {
            state.udp_ports.push_back(std::make_shared<UdpPort>(UdpPort{socket, endpoints.udp_port, {}, {}}));
        }
        for (auto& socket : high_sockets) {
            state.udp_ports.push_back(
                std::make_shared<UdpPort>(UdpPort{socket, endpoints.high_udp_port, {}, {}}));
        }
        {
            const std::lock_guard lock(impl->mutex);
            index = impl->bridges.size();
            impl->bridges.push_back(std::move(state));
        }
        for (const auto& acceptor : impl->bridges[index].acceptors) {
            impl->accept(index, acceptor);
        }
        for (const auto& port : impl->bridges[index].udp_ports) {
            impl->receive(index, port);
        }
    });
    return index;
}

ProbeResponder::Endpoints ProbeResponder::endpoints(std::size_t bridge) const {
    const std::lock_guard lock(impl->mutex);
    return impl->bridges.at(bridge).endpoints;
}

std::shared_ptr<libquorvel::BridgeServer> ProbeResponder::record(std::size_t bridge,
                                                                 libquorvel::BridgeServerID id) const {
    const auto at = endpoints(bridge);
    Quorvel_WebService_Protocol_L2::BridgeServer message;
    message.set_id(id.value);
    message.set_tcp_port(at.tcp_port);
    message.set_udp_port(at.udp_port);
    message.set_high_udp_port(at.high_udp_port);
    message.set_country_code("DE");
    if (at.ipv4) {
        message.set_ipv4(at.ipv4->to_string());
    }
    if (at.ipv6) {
        message.set_ipv6(at.ipv6->to_string());
    }
    const std::string bytes = message.SerializeAsString();
    return std::make_shared<libquorvel::BridgeServer>(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                                                      0);
}

void ProbeResponder::script(std::size_t bridge, std::vector<Reply> replies) {
    const std::lock_guard lock(impl->mutex);
    auto& queue = impl->bridges.at(bridge).script;
    queue.insert(queue.end(), replies.begin(), replies.end());
}

void ProbeResponder::set_default_reply(std::size_t bridge, Reply reply) {
    const std::lock_guard lock(impl->mutex);
    impl->bridges.at(bridge).fallback = reply;
}

void ProbeResponder::close_bridge(std::size_t bridge) {
    run_on_thread([&] { impl->close(impl->bridges.at(bridge)); });
}

std::vector<ProbeResponder::TcpConnection> ProbeResponder::tcp_connections(std::size_t bridge) const {
    const std::lock_guard lock(impl->mutex);
    return impl->bridges.at(bridge).connections;
}

std::vector<ProbeResponder::UdpProbe> ProbeResponder::udp_probes(std::size_t bridge) const {
    const std::lock_guard lock(impl->mutex);
    return impl->bridges.at(bridge).probes;
}

void ProbeResponder::on_other_packet(PacketHandler handler) {
    const std::lock_guard lock(impl->mutex);
    impl->handler = std::move(handler);
}

} // namespace testing_support

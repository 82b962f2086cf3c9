#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"
#include "testing/relay_state.h"

#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>

namespace testing_support::relay {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using libquorvel::proxy_protocol::PacketBuffer;

constexpr std::size_t datagram_capacity = 65536;
// Datagrams one read takes, and the most one socket's turn serves.
constexpr std::size_t datagrams_per_read = 16;
constexpr std::size_t datagrams_per_turn = 64;
constexpr std::uint64_t read_step = 16384;

} // namespace

void Link::write(Bytes bytes) {
    if (!open) {
        return;
    }
    if (tcp) {
        writer->write(std::move(bytes));
        return;
    }
    if (const auto owner = bridge.lock()) {
        owner->send_datagram(datagram_socket, peer, std::move(bytes));
    }
}

void Link::close() {
    if (!open) {
        return;
    }
    open = false;
    if (stream) {
        boost::system::error_code ignored;
        stream->close(ignored);
    }
}

Bridge::Bridge(asio::io_context& context, std::weak_ptr<State> state, RelayServer::BridgeInfo info,
               bool listen_ipv6)
    : context(context)
    , state(std::move(state))
    , info(info)
    , listen_ipv6(listen_ipv6)
    , outbound(context.get_executor(), ImpairedPath::Kind::datagrams)
    , inbound(context.get_executor(), ImpairedPath::Kind::datagrams) {
}

void Bridge::open() {
    killed = false;
    std::vector<asio::ip::address> addresses{info.ipv4};
    if (listen_ipv6) {
        addresses.emplace_back(asio::ip::address_v6::loopback());
    }
    for (const auto& address : addresses) {
        auto acceptor = std::make_shared<tcp::acceptor>(context);
        const tcp::endpoint endpoint(address, info.tcp_port);
        acceptor->open(endpoint.protocol());
        acceptor->set_option(tcp::acceptor::reuse_address(true));
        if (address.is_v6()) {
            acceptor->set_option(asio::ip::v6_only(true));
        }
        acceptor->bind(endpoint);
        acceptor->listen();
        acceptors.push_back(acceptor);
        accept(acceptor);
        open_udp(address, info.udp_port);
        if (info.high_udp_port != 0) {
            open_udp(address, info.high_udp_port);
        }
    }
}

void Bridge::open_udp(const asio::ip::address& address, std::uint16_t port) {
    const udp::endpoint endpoint(address, port);
    auto socket = std::make_shared<udp::socket>(context, endpoint.protocol());
    if (address.is_v6()) {
        socket->set_option(asio::ip::v6_only(true));
    }
    // A relay server takes a pool's bursts (a window of stream pieces and their confirmations)
    // without dropping them at the system's default buffer; the system may grant less.
    boost::system::error_code ignored;
    // Past the system's limit where the stand-in may (it runs as root in the capture tests), so a
    // whole path measured through it is not measured against its buffer.
    const int size = 8 << 20;
    if (::setsockopt(socket->native_handle(), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0) {
        socket->set_option(asio::socket_base::receive_buffer_size(size), ignored);
    }
    socket->bind(endpoint);
    // A run a pool joined stays one arrival, as it crossed the stack: the run's delivery and its
    // wake-up are paid once, as a relay on its own machine would pay them. Where the system
    // cannot, each datagram arrives alone.
    (void)platform::take_joined_arrivals(socket->native_handle());
    udp_sockets.push_back(socket);
    receive(socket);
}

void Bridge::close() {
    killed = true;
    boost::system::error_code ignored;
    for (const auto& acceptor : acceptors) {
        acceptor->close(ignored);
    }
    for (const auto& socket : udp_sockets) {
        socket->close(ignored);
    }
    for (const auto& link : tcp_links) {
        link->close();
    }
    for (const auto& [key, link] : udp_links) {
        link->close();
    }
    acceptors.clear();
    udp_sockets.clear();
    // A wait knows its socket: a reopened bridge makes its own.
    waits.clear();
    outboxes.clear();
    tcp_links.clear();
    udp_links.clear();
}

void Bridge::accept(const std::shared_ptr<tcp::acceptor>& acceptor) {
    acceptor->async_accept(
        [self = shared_from_this(), acceptor](const boost::system::error_code& error, tcp::socket socket) {
            if (error || !acceptor->is_open()) {
                return;
            }
            auto link = std::make_shared<Link>();
            link->bridge = self;
            link->tcp = true;
            boost::system::error_code unknown;
            link->peer_address = socket.remote_endpoint(unknown).address();
            link->stream.emplace(std::move(socket));
            link->stream->set_option(tcp::no_delay(true));
            link->writer.emplace(*link->stream);
            link->connection = ++self->tcp_connections;
            self->impair_stream(*link);
            link->writer->on_error = [weak = std::weak_ptr<Link>(link)](const boost::system::error_code&) {
                if (const auto failed = weak.lock()) {
                    failed->close();
                }
            };
            self->tcp_links.push_back(link);
            self->read(link);
            self->accept(acceptor);
        });
}

void Bridge::read(const std::shared_ptr<Link>& link) {
    const auto held = link->received.size();
    if (held + read_step > link->received.capacity()) {
        link->received.reserve(std::max(2 * link->received.capacity(), held + read_step));
    }
    link->received.resize(held + read_step);
    link->stream->async_read_some(
        asio::buffer(link->received.data() + held, read_step),
        [self = shared_from_this(), link, held](const boost::system::error_code& error, std::size_t count) {
            link->received.resize(held + count);
            if (error || !link->open) {
                link->close();
                std::erase(self->tcp_links, link);
                return;
            }
            while (link->open) {
                const auto found = PacketBuffer::find_complete_packet(link->received.view());
                if (found.state == PacketBuffer::State::incomplete) {
                    break;
                }
                if (found.state == PacketBuffer::State::corrupted) {
                    if (const auto state = self->state.lock()) {
                        state->log("bridge #{}: corrupted bytes on a TCP connection, closing it",
                                   self->info.id);
                    }
                    link->write(error_report("Corrupted packet"));
                    link->open = false;
                    link->stream->shutdown(tcp::socket::shutdown_receive);
                    return;
                }
                self->received(link, {link->received.data(), found.packet.size});
                PacketBuffer::consume_packet(link->received, found);
            }
            if (link->open) {
                self->read(link);
            }
        });
}

void Bridge::receive(const std::shared_ptr<udp::socket>& socket) {
    if (datagram_batch.empty()) {
        datagram_room.assign(datagrams_per_read, Bytes(datagram_capacity));
        for (auto& room : datagram_room) {
            datagram_batch.push_back({room, 0, {}, false, 0});
        }
    }
    auto& wait = waits[socket.get()];
    if (!wait) {
        wait = platform::ReadableWait::make([weak = weak_from_this(), weak_socket = std::weak_ptr(socket)](
                                                const boost::system::error_code& error) {
            const auto self = weak.lock();
            const auto waited = weak_socket.lock();
            if (self && waited && !error && waited->is_open()) {
                self->receive(waited);
            }
        });
    }
    // Up to a bound a turn, so that the other sockets and the timers keep their turns in a flood.
    for (std::size_t served = 0; served < datagrams_per_turn && socket->is_open();) {
        const platform::BatchOutcome read =
            platform::receive_datagrams(socket->native_handle(), datagram_batch);
        const auto shared = state.lock();
        if (shared) {
            shared->serving_batch = true;
        }
        // A bridge answers only peers it has heard, each on the flow it heard them on.
        if (read.count != 0) {
            outboxes[socket.get()].peer_heard();
        }
        for (std::size_t i = 0; i < read.count && socket->is_open(); ++i) {
            const platform::BatchDatagram& datagram = datagram_batch[i];
            udp::endpoint from;
            if (datagram.peer.length == 0 || datagram.peer.length > from.capacity()) {
                continue;
            }
            std::memcpy(from.data(), datagram.peer.bytes.data(), datagram.peer.length);
            from.resize(datagram.peer.length);
            const std::size_t step = datagram.segment != 0 ? datagram.segment : datagram.length;
            std::size_t at = 0;
            do {
                const std::size_t piece = std::min(step, datagram.length - at);
                on_datagram(socket, from, {datagram.data.data() + at, piece});
                at += piece;
            } while (at < datagram.length && socket->is_open());
        }
        // What the batch's datagrams made the relay send leaves now, a call a socket, rather than
        // after another round of the reactor.
        if (shared) {
            shared->end_batch();
        }
        served += read.count;
        // A short read leaves the queue empty; an error (an ICMP report about an earlier answer)
        // is the socket's, not the next datagram's, and the read goes on.
        if (read.error == 0 && read.count < datagram_batch.size()) {
            if (socket->is_open()) {
                wait->wait(*socket, shared_from_this());
            }
            return;
        }
    }
    if (socket->is_open()) {
        asio::post(context, [self = shared_from_this(), socket] { self->receive(socket); });
    }
}

void Bridge::send_datagram(const std::shared_ptr<udp::socket>& socket, const udp::endpoint& to, Bytes bytes) {
    if (outboxes[socket.get()].queue(&to, std::move(bytes))) {
        auto flush_socket = [self = shared_from_this(), socket] { self->flush(socket); };
        if (const auto shared = state.lock()) {
            shared->send_after_batch(std::move(flush_socket));
        } else {
            asio::post(context, std::move(flush_socket));
        }
    }
}

void Bridge::flush(const std::shared_ptr<udp::socket>& socket) {
    auto found = outboxes.find(socket.get());
    if (found == outboxes.end()) {
        return;
    }
    if (found->second.flush(*socket)) {
        socket->async_wait(udp::socket::wait_write,
                           [self = shared_from_this(), socket](const boost::system::error_code& error) {
                               if (!error) {
                                   self->flush(socket);
                               }
                           });
        return;
    }
    if (!socket->is_open()) {
        outboxes.erase(found);
    }
}

void Bridge::on_datagram(const std::shared_ptr<udp::socket>& socket, const udp::endpoint& from,
                         libquorvel::BufferView datagram) {
    if (udp_links.size() >= 4096) {
        // Peers of ended sessions (and those that never set one up) are forgotten.
        std::erase_if(udp_links, [](const auto& entry) {
            const auto session = entry.second->session.lock();
            return !session || session->phase == Session::Phase::ended;
        });
    }
    auto& link = udp_links[{socket.get(), from}];
    if (!link) {
        link = std::make_shared<Link>();
        link->bridge = weak_from_this();
        link->datagram_socket = socket;
        link->peer = from;
        link->peer_address = from.address();
    }
    // One packet per datagram; what follows it is ignored, as a pool does.
    const auto found = PacketBuffer::find_complete_packet(datagram);
    if (found.state == PacketBuffer::State::complete) {
        received(link, {datagram.data, found.packet.size});
    }
}

void Bridge::received(const std::shared_ptr<Link>& link, libquorvel::BufferView packet) {
    if (muted || killed) {
        return;
    }
    auto& path = link->inbound_stream ? *link->inbound_stream : inbound;
    // A path that a link owns must not keep that link alive.
    path.push([weak_state = state, weak_link = std::weak_ptr<Link>(link),
               bytes = Bytes(packet.data, packet.data + packet.size)] {
        const auto live_state = weak_state.lock();
        const auto live_link = weak_link.lock();
        if (live_state && !live_state->stopped && live_link && live_link->open) {
            live_state->on_packet(live_link, {bytes.data(), bytes.size()});
        }
    });
}

void Bridge::send(const std::shared_ptr<Link>& link, Bytes bytes) {
    if (muted || killed || !link->open) {
        return;
    }
    auto& path = link->outbound_stream ? *link->outbound_stream : outbound;
    path.push([weak_link = std::weak_ptr<Link>(link), bytes = std::make_shared<Bytes>(std::move(bytes))] {
        if (const auto live_link = weak_link.lock()) {
            live_link->write(*bytes);
        }
    });
}

void Bridge::impair(const ImpairmentSettings& settings) {
    impairments = settings;
    outbound.configure(settings);
    auto back = settings;
    ++back.seed;
    inbound.configure(back);
    for (const auto& link : tcp_links) {
        impair_stream(*link);
    }
}

void Bridge::impair_stream(Link& link) const {
    // Seeded per connection, as the datagram paths are per bridge, so that a run repeats.
    auto settings = impairments;
    settings.seed += 2 * link.connection;
    if (!link.outbound_stream) {
        link.outbound_stream =
            std::make_unique<ImpairedPath>(context.get_executor(), ImpairedPath::Kind::stream);
        link.inbound_stream =
            std::make_unique<ImpairedPath>(context.get_executor(), ImpairedPath::Kind::stream);
    }
    link.outbound_stream->configure(settings);
    ++settings.seed;
    link.inbound_stream->configure(settings);
}

std::uint16_t Bridge::change_udp_port() {
    // A fresh port taken on ::1 first (when used) and then on the IPv4 address.
    std::shared_ptr<udp::socket> v6;
    std::shared_ptr<udp::socket> v4;
    for (int attempt = 0; attempt < 20 && !v4; ++attempt) {
        std::uint16_t port = 0;
        if (listen_ipv6) {
            v6 = std::make_shared<udp::socket>(context, udp::v6());
            v6->set_option(asio::ip::v6_only(true));
            v6->bind({asio::ip::address_v6::loopback(), 0});
            port = v6->local_endpoint().port();
        }
        v4 = std::make_shared<udp::socket>(context, udp::v4());
        boost::system::error_code error;
        v4->bind({info.ipv4, port}, error);
        if (error) {
            v4.reset();
        }
    }
    if (!v4) {
        throw std::runtime_error("no free UDP port for the bridge");
    }
    const auto port = v4->local_endpoint().port();
    for (const auto& socket : {v4, v6}) {
        if (socket) {
            udp_sockets.push_back(socket);
            receive(socket);
        }
    }
    std::map<std::pair<udp::socket*, udp::endpoint>, std::shared_ptr<Link>> moved;
    for (auto& [key, link] : udp_links) {
        const auto session = link->session.lock();
        if (!session || !link->joined) {
            moved.emplace(key, link);
            continue;
        }
        // The notice leaves from the old port; what follows comes from the new one.
        if (!muted && !killed) {
            auto notice = std::make_shared<Bytes>(server_port_changed(session->setup.session, port));
            outbound.push([old = link->datagram_socket, peer = link->peer, notice] {
                old->async_send_to(asio::buffer(*notice), peer,
                                   [notice](const boost::system::error_code&, std::size_t) {});
            });
        }
        const auto& target = link->peer.address().is_v6() ? v6 : v4;
        link->datagram_socket = target;
        moved.emplace(std::pair{target.get(), link->peer}, link);
    }
    udp_links = std::move(moved);
    return port;
}

} // namespace testing_support::relay

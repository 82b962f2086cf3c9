#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "testing/relay_state.h"

#include <boost/asio/buffer.hpp>

namespace testing_support::relay {
namespace {

namespace asio = boost::asio;
namespace pp = libquorvel::proxy_protocol;
using asio::ip::tcp;
using asio::ip::udp;
using libquorvel::BufferView;

// What a client does with a stream over datagram routes: pieces that fit any datagram path.
constexpr std::size_t datagram_route_piece = 444;
constexpr std::size_t stream_piece = 8192;
constexpr std::size_t destination_datagram_capacity = 16000;
// Unconfirmed downstream packets at which the relay stops reading from the destination.
constexpr std::size_t kept_limit = 512;
constexpr auto missing_forget_after = std::chrono::milliseconds(5001);

} // namespace

Session::Session(asio::io_context& context, std::weak_ptr<State> state, SetupRequest setup)
    : context(context)
    , state(std::move(state))
    , setup(std::move(setup))
    , timer(context) {
    counters.id = this->setup.session;
    counters.alias = this->setup.alias;
    counters.email = this->setup.email;
    counters.asn = this->setup.asn;
    counters.flags = this->setup.flags;
}

void Session::connect(const asio::ip::address& address, std::uint16_t port) {
    const auto finish = [self = shared_from_this()](const boost::system::error_code& error) {
        if (self->phase == Phase::ended) {
            return;
        }
        const auto waiting = std::exchange(self->waiting, {});
        const auto held = std::exchange(self->held, {});
        if (error) {
            if (const auto state = self->state.lock()) {
                state->log("session to destination failed: {}", error.message());
                state->sessions.erase(self->setup.session);
            }
            for (const auto& weak : waiting) {
                if (const auto link = weak.lock()) {
                    self->send(link, setup_response(self->setup.session, status::destination_offline));
                }
            }
            self->phase = Phase::ended;
            self->counters.ended = true;
            return;
        }
        self->phase = Phase::open;
        for (const auto& weak : waiting) {
            if (const auto link = weak.lock()) {
                self->accept_link(link);
            }
        }
        for (const auto& [weak, bytes] : held) {
            const auto link = weak.lock();
            if (link && link->joined && link->open && self->phase == Phase::open) {
                const BufferView packet{bytes.data(), bytes.size()};
                self->on_packet(link, packet, message_of(packet));
            }
        }
        self->read_destination();
        self->tick();
    };
    if (tcp_connection()) {
        destination_tcp.emplace(context);
        destination_writer.emplace(*destination_tcp);
        destination_writer->on_error = [weak = weak_from_this()](const boost::system::error_code& error) {
            if (const auto self = weak.lock()) {
                self->on_destination_closed(error);
            }
        };
        destination_writer->on_drained = [weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->shutdown_destination_when_flushed();
            }
        };
        boost::system::error_code bind_error;
        if (const auto source = outgoing_source(address)) {
            destination_tcp->open(address.is_v6() ? tcp::v6() : tcp::v4(), bind_error);
            if (!bind_error) {
                destination_tcp->bind({*source, 0}, bind_error);
            }
        }
        if (bind_error) {
            asio::post(context, [finish, bind_error] { finish(bind_error); });
            return;
        }
        destination_tcp->async_connect({address, port}, finish);
        return;
    }
    boost::system::error_code error;
    destination_udp.emplace(context);
    destination_udp->open(address.is_v6() ? udp::v6() : udp::v4(), error);
    if (const auto source = outgoing_source(address); source && !error) {
        destination_udp->bind({*source, 0}, error);
    }
    if (!error) {
        destination_udp->connect({address, port}, error);
    }
    asio::post(context, [finish, error] { finish(error); });
}

std::optional<asio::ip::address> Session::outgoing_source(const asio::ip::address& destination) const {
    const auto shared = state.lock();
    if (!shared) {
        return std::nullopt;
    }
    if (destination.is_v4() && shared->options.outgoing_ipv4) {
        return asio::ip::address(*shared->options.outgoing_ipv4);
    }
    if (destination.is_v6() && shared->options.outgoing_ipv6) {
        return asio::ip::address(*shared->options.outgoing_ipv6);
    }
    return std::nullopt;
}

void Session::join(const std::shared_ptr<Link>& link) {
    link->session = weak_from_this();
    if (phase == Phase::connecting) {
        waiting.push_back(link);
    } else if (phase == Phase::open) {
        accept_link(link);
    } else {
        send(link, setup_response(setup.session, status::refused));
    }
}

void Session::hold(const std::shared_ptr<Link>& link, BufferView packet) {
    if (held.size() >= held_limit) {
        if (const auto shared = state.lock()) {
            shared->log("session still connecting: {} packets held, dropping more", held_limit);
        }
        return;
    }
    held.emplace_back(link, Bytes(packet.data, packet.data + packet.size));
}

void Session::accept_link(const std::shared_ptr<Link>& link) {
    link->joined = true;
    links.push_back(link);
    counters.joined_from.push_back(link->peer_address);
    send(link, setup_response(setup.session, status::accepted));
    // A socket that joins late (another route, a replacement) gets what is still unconfirmed,
    // and the FIN behind it.
    if (!kept.empty()) {
        resend_kept(link, kept.begin()->first, kept.rbegin()->first);
    }
    if (counters.fin_to_client) {
        send(link, head_only(pp::message::tcp_fin, setup.session));
    }
}

void Session::send(const std::shared_ptr<Link>& link, Bytes bytes) {
    if (const auto bridge = link->bridge.lock()) {
        last_sent = Clock::now();
        bridge->send(link, std::move(bytes));
    }
}

void Session::send_all(const Bytes& bytes) {
    std::erase_if(links, [](const std::weak_ptr<Link>& weak) {
        const auto link = weak.lock();
        return !link || !link->open;
    });
    for (const auto& weak : links) {
        send(weak.lock(), bytes);
    }
}

void Session::resend_kept(const std::shared_ptr<Link>& link, std::uint64_t first, std::uint64_t last) {
    for (auto it = kept.lower_bound(first); it != kept.end() && it->first <= last; ++it) {
        if (link) {
            send(link, it->second.packet);
        } else {
            send_all(it->second.packet);
        }
    }
}

void Session::resend_unconfirmed() {
    if (!kept.empty()) {
        resend_kept(nullptr, kept.begin()->first, kept.rbegin()->first);
    }
    if (counters.fin_to_client) {
        send_all(head_only(pp::message::tcp_fin, setup.session));
    }
}

void Session::on_packet(const std::shared_ptr<Link>& link, BufferView packet, std::uint32_t message) {
    last_received = Clock::now();
    if (phase == Phase::ended) {
        send(link, error_report("Session has ended"));
        return;
    }
    if (!link->joined || phase != Phase::open) {
        return;
    }
    switch (message) {
    case pp::message::keep_alive_request:
        ++counters.keep_alive_requests;
        if (stream_over_datagrams() && (!kept.empty() || counters.fin_to_client)) {
            resend_unconfirmed();
        } else {
            send(link, head_only(pp::message::keep_alive_response, setup.session));
        }
        break;
    case pp::message::data:
        on_data(link, packet);
        break;
    case pp::message::confirmation:
        on_confirmation(packet);
        break;
    case pp::message::tcp_fin:
        on_client_fin();
        break;
    case pp::message::tcp_rst:
        on_client_rst();
        break;
    case pp::message::retransmission_request:
        if (const auto first = pp::find_field(packet, pp::field::first_missing_packet),
            last = pp::find_field(packet, pp::field::last_missing_packet);
            first.present() && last.present()) {
            resend_kept(nullptr, pp::read_uint<std::uint64_t>(first), pp::read_uint<std::uint64_t>(last));
        }
        break;
    case pp::message::process_information: {
        const auto read32 = [&packet](std::uint32_t field) -> std::optional<std::uint32_t> {
            const auto value = pp::find_field(packet, field);
            return value.present() ? std::optional(pp::read_uint<std::uint32_t>(value)) : std::nullopt;
        };
        counters.app_id = read32(pp::field::app_id);
        counters.community_server_id = read32(pp::field::community_server_id);
        counters.process_name = std::string(pp::find_field(packet, pp::field::process_name).text());
        counters.process_id = read32(pp::field::process_id);
        counters.upstream_packets_before_process_information = counters.upstream_packets;
        break;
    }
    default:
        break;
    }
}

void Session::on_data(const std::shared_ptr<Link>& link, BufferView packet) {
    const auto number = read_field(packet, pp::field::packet_number);
    const auto payload = pp::find_field(packet, pp::field::payload);
    const auto confirm = pp::find_field(packet, pp::field::confirmation_requested);
    if (number != 0 && payload.size != 0) {
        if (tcp_connection()) {
            if (number == next_expected) {
                deliver_upstream(payload);
                ++next_expected;
                while (!pending.empty() && pending.begin()->first == next_expected) {
                    deliver_upstream({pending.begin()->second.data(), pending.begin()->second.size()});
                    pending.erase(pending.begin());
                    ++next_expected;
                }
            } else if (number > next_expected) {
                if (pending.emplace(number, Bytes(payload.data, payload.data + payload.size)).second) {
                    request_missing(next_expected, pending.begin()->first - 1);
                } else {
                    ++counters.duplicates;
                }
            } else {
                ++counters.duplicates;
            }
            requested.erase(number);
        } else if (number == next_expected) {
            next_expected = number + 1;
            deliver_upstream(payload);
        } else if (number > next_expected) {
            const auto now = Clock::now();
            std::erase_if(missing,
                          [now](const auto& entry) { return now - entry.second >= missing_forget_after; });
            for (auto skipped = next_expected; skipped < number; ++skipped) {
                missing[skipped] = now;
            }
            next_expected = number + 1;
            deliver_upstream(payload);
        } else if (missing.erase(number) != 0) {
            deliver_upstream(payload);
        } else {
            ++counters.duplicates;
        }
    }
    // Each socket confirms what it carried, duplicates included.
    if (confirm.size != 0 && confirm.data[0] != 0) {
        ++counters.confirmations_sent;
        send(link, confirmation(setup.session, number));
    }
}

void Session::deliver_upstream(BufferView payload) {
    if (counters.fin_from_client) {
        counters.upstream_bytes_after_fin += payload.size;
        return;
    }
    counters.upstream_bytes += payload.size;
    ++counters.upstream_packets;
    Bytes bytes(payload.data, payload.data + payload.size);
    if (destination_writer) {
        destination_writer->write(std::move(bytes));
    } else if (destination_udp && destination_outbox.queue(nullptr, std::move(bytes))) {
        // What a batch carries to the destination leaves together once it is served.
        auto flush = [self = shared_from_this()] { self->flush_destination(); };
        if (const auto shared = state.lock()) {
            shared->send_after_batch(std::move(flush));
        } else {
            asio::post(context, std::move(flush));
        }
    }
}

void Session::flush_destination() {
    if (!destination_udp || !destination_outbox.flush(*destination_udp)) {
        return;
    }
    destination_udp->async_wait(udp::socket::wait_write,
                                [self = shared_from_this()](const boost::system::error_code& error) {
                                    if (!error) {
                                        self->flush_destination();
                                    }
                                });
}

void Session::request_missing(std::uint64_t first, std::uint64_t last) {
    // Each number is asked for once here; the tick asks again for what is still missing.
    auto run_start = first;
    for (auto number = first; number <= last + 1; ++number) {
        if (number > last || requested.contains(number)) {
            if (run_start < number) {
                send_all(retransmission_request(setup.session, run_start, number - 1));
                for (auto asked = run_start; asked < number; ++asked) {
                    requested.insert(asked);
                }
            }
            run_start = number + 1;
        }
    }
}

void Session::request_again() {
    // Every run still missing is asked for again, not only the first number: a burst lost at once
    // would otherwise come back one number a tick.
    constexpr int runs_per_tick = 16;
    int runs = 0;
    for (auto it = requested.begin(); it != requested.end() && runs < runs_per_tick; ++runs) {
        const auto first = *it;
        auto last = first;
        while (++it != requested.end() && *it == last + 1) {
            ++last;
        }
        send_all(retransmission_request(setup.session, first, last));
    }
}

void Session::on_confirmation(BufferView packet) {
    const auto number = read_field(packet, pp::field::confirmed_packet_number);
    kept.erase(number);
    if (destination_paused && kept.size() < kept_limit / 2) {
        destination_paused = false;
        read_destination();
    }
    send_fin_when_confirmed();
}

void Session::on_client_fin() {
    if (counters.fin_from_client) {
        return;
    }
    counters.fin_from_client = true;
    shutdown_destination_when_flushed();
}

void Session::shutdown_destination_when_flushed() {
    // The FIN is applied as it comes, whatever is still missing before it: what was passed on
    // before it is written out, then the destination sees the end of the stream.
    if (!counters.fin_from_client || !destination_tcp || !destination_writer->idle()) {
        return;
    }
    boost::system::error_code ignored;
    destination_tcp->shutdown(tcp::socket::shutdown_send, ignored);
    end_when_both_fins_are_out();
}

void Session::send_fin_when_confirmed() {
    // The destination's FIN follows the data it sent before it: sent right behind that data over
    // datagrams, it could overtake a lost packet and end the client's stream short.
    if (!counters.fin_from_destination || counters.fin_to_client || !kept.empty() || phase != Phase::open) {
        return;
    }
    counters.fin_to_client = true;
    send_all(head_only(pp::message::tcp_fin, setup.session));
    end_when_both_fins_are_out();
}

void Session::end_when_both_fins_are_out() {
    // Over datagram routes nothing tells whether our FIN arrived: the session stays to send it
    // again with every resend until the client falls silent.
    if (!counters.fin_from_client || !counters.fin_to_client || !destination_writer->idle() ||
        stream_over_datagrams()) {
        return;
    }
    end("FIN both ways");
}

void Session::on_client_rst() {
    if (counters.rst) {
        return;
    }
    counters.rst = true;
    if (destination_tcp) {
        boost::system::error_code ignored;
        destination_tcp->set_option(tcp::socket::linger(true, 0), ignored);
        destination_tcp->close(ignored);
    }
    end("RST from the client");
}

void Session::read_destination() {
    if (phase != Phase::open || destination_paused || destination_reading) {
        return;
    }
    if (destination_tcp && kept.size() >= kept_limit) {
        destination_paused = true;
        return;
    }
    const auto piece = destination_udp ? destination_datagram_capacity
                                       : (stream_over_datagrams() ? datagram_route_piece : stream_piece);
    destination_buffer.resize(piece);
    destination_reading = true;
    const auto on_read = [self = shared_from_this()](const boost::system::error_code& error,
                                                     std::size_t count) {
        self->destination_reading = false;
        if (self->phase != Phase::open) {
            return;
        }
        if (error) {
            if (self->destination_tcp) {
                self->on_destination_closed(error);
            } else {
                // A datagram destination that is not there reports it; keep listening.
                self->read_destination();
            }
            return;
        }
        self->on_destination_bytes({self->destination_buffer.data(), count});
        self->read_destination();
    };
    if (destination_tcp) {
        destination_tcp->async_read_some(asio::buffer(destination_buffer), on_read);
    } else {
        destination_udp->async_receive(asio::buffer(destination_buffer), on_read);
    }
}

void Session::on_destination_bytes(std::span<const std::uint8_t> bytes) {
    destination_outbox.peer_heard();
    auto packet = data_message(setup.session, ++last_number, bytes);
    ++counters.downstream_packets;
    send_all(packet);
    kept.emplace(last_number, Kept{std::move(packet), Clock::now()});
}

void Session::on_destination_closed(const boost::system::error_code& error) {
    if (phase != Phase::open) {
        return;
    }
    if (error == asio::error::eof) {
        if (!counters.fin_from_destination) {
            counters.fin_from_destination = true;
            send_fin_when_confirmed();
        }
        return;
    }
    counters.rst = true;
    send_all(head_only(pp::message::tcp_rst, setup.session));
    end("destination reset");
}

void Session::tick() {
    const auto limits = state.lock();
    if (!limits || phase != Phase::open) {
        return;
    }
    const auto& options = limits->options;
    timer.expires_after(options.tick);
    timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        const auto state = self->state.lock();
        if (error || !state || self->phase != Phase::open) {
            return;
        }
        const auto now = Clock::now();
        if (now - self->last_received >= state->options.idle_limit) {
            self->end("no packet from the client");
            return;
        }
        if (now - self->last_received >= state->options.tick &&
            now - self->last_sent >= state->options.tick) {
            // A quiet stream over datagram routes may have lost its last packets or their
            // confirmations, with nothing after them to show the client a gap; and the client,
            // answering these requests, never falls silent long enough to ask. So the relay
            // sends what is unconfirmed along with it, as the client does when asked.
            if (self->stream_over_datagrams()) {
                self->resend_unconfirmed();
            }
            self->send_all(head_only(pp::message::keep_alive_request, self->setup.session));
        }
        if (self->tcp_connection()) {
            self->request_again();
        }
        if (!self->tcp_connection()) {
            std::erase_if(self->kept, [&](const auto& entry) {
                return now - entry.second.created >= state->options.udp_keep;
            });
        }
        self->tick();
    });
}

void Session::end(std::string_view why) {
    if (phase == Phase::ended) {
        return;
    }
    phase = Phase::ended;
    counters.ended = true;
    if (const auto state = this->state.lock()) {
        state->log("session ends: {}", why);
    }
    boost::system::error_code ignored;
    timer.cancel();
    if (destination_tcp) {
        destination_tcp->close(ignored);
    }
    if (destination_udp) {
        destination_udp->close(ignored);
    }
    kept.clear();
    pending.clear();
}

RelayServer::SessionInfo Session::snapshot() const {
    auto info = counters;
    info.unconfirmed = kept.size();
    for (const auto& weak : links) {
        if (const auto link = weak.lock()) {
            RelayServer::LinkInfo entry;
            entry.tcp = link->tcp;
            entry.open = link->open;
            entry.bridge_pair = link->bridge_pair;
            entry.peer = link->peer_address;
            if (const auto bridge = link->bridge.lock()) {
                entry.bridge = bridge->info.id;
            }
            info.links.push_back(entry);
        }
    }
    return info;
}

} // namespace testing_support::relay

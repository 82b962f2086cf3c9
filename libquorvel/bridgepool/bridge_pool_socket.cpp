#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/datagram_reception.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/schema/bridge_server.h"
#include "platform/datagram_batch.h"
#include "platform/writable_wait.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <poll.h>
#include <stdexcept>

namespace libquorvel {
namespace {

// Atomic although only the I/O thread constructs sockets: the program may drop the last
// reference on its own thread.
std::atomic<std::int64_t> sockets_alive{0};

// Largest piece handed to the system in one write, and the most packets gathered into it.
constexpr std::size_t max_write_size = 65536;
constexpr std::size_t max_gathered_packets = 64;

std::size_t total_size(std::span<const std::shared_ptr<OutboundPacket>> packets) noexcept {
    std::size_t size = 0;
    for (const auto& packet : packets) {
        size += packet->bytes.size();
    }
    return size;
}

BridgePoolSocket::Socket make_socket(boost::asio::io_context& context, BridgeProtocol protocol) {
    switch (protocol) {
    case BridgeProtocol::tcp:
        return BridgePoolSocket::Socket(std::in_place_type<boost::asio::ip::tcp::socket>, context);
    case BridgeProtocol::udp:
        return BridgePoolSocket::Socket(std::in_place_type<boost::asio::ip::udp::socket>, context);
    }
    return {};
}

bool send_buffer_full(const boost::system::error_code& error) noexcept {
    return error == boost::asio::error::would_block || error == boost::asio::error::try_again;
}

// Waits until the descriptor takes more bytes or the deadline passes.
void wait_writable(int descriptor, BridgePoolSocket::Clock::time_point deadline,
                   boost::system::error_code& error) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - BridgePoolSocket::Clock::now());
        if (left.count() <= 0) {
            error = boost::asio::error::timed_out;
            return;
        }
        pollfd entry{descriptor, POLLOUT, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            return;
        }
        if (ready < 0 && errno != EINTR) {
            error = boost::system::error_code(errno, boost::system::system_category());
            return;
        }
    }
}

} // namespace

BridgePoolSocket::BridgePoolSocket(const std::shared_ptr<boost::asio::io_context>& context, BridgePoolID pool,
                                   BridgeProtocol socket_protocol, const Route& socket_route,
                                   std::shared_ptr<const NetworkInterface> interface)
    : pool_id(pool)
    , route(socket_route)
    , network_interface(std::move(interface))
    , last_receive_time(Clock::now())
    , protocol(socket_protocol)
    , socket(make_socket(*context, socket_protocol))
    , joined_runs(std::make_unique<platform::JoinedRuns>())
    , writable_wait(std::make_unique<platform::WritableWait>()) {
    if (is_logging_enabled()) {
        counted = true;
        const auto total = sockets_alive.fetch_add(1) + 1;
        log_debug("[BridgePool #{}] Constructed socket {} (total: {})", pool_id.value, fmt::ptr(this), total);
    }
}

BridgePoolSocket::~BridgePoolSocket() {
    if (quorvel_callback_connection_socket_deleted != nullptr) {
        try {
            quorvel_callback_connection_socket_deleted(this);
        } catch (const std::exception& e) {
            libquorvel::log_error("Exception in on-socket-deleted handler: {}", e.what());
        }
    }
    if (counted) {
        const auto total = sockets_alive.fetch_sub(1) - 1;
        log_debug("[BridgePool #{}] [Socket {}] Destructed (total: {})", pool_id.value, fmt::ptr(this),
                  total);
    }
}

std::int64_t BridgePoolSocket::total() noexcept {
    return sockets_alive.load();
}

void BridgePoolSocket::activate_sender() {
    if (is_closed()) {
        log_debug("[BridgePool #{}] [Socket {}] Ignore activation, because socket is closed", pool_id.value,
                  fmt::ptr(this));
        return;
    }
    if (has_flag(flag_sender_running)) {
        log_debug_printf("[BridgePoolSocket 0x%p] Sender is running, ignore activation",
                         static_cast<void*>(this));
        return;
    }
    if (!has_flag(flag_setup_request_sent)) {
        log_debug("[BridgePool #{}] [Socket {}] Not connected yet, the packet will be sent later",
                  pool_id.value, fmt::ptr(this));
        return;
    }
    if (send_queue.empty()) {
        log_debug("[BridgePool #{}] [Socket {}] No more outbound packets to send", pool_id.value,
                  fmt::ptr(this));
        return;
    }
    if (std::holds_alternative<std::monostate>(socket)) {
        throw std::logic_error("Socket is undefined.");
    }
    // The queued packets leave together, a system call for many small ones (the confirmations of
    // a burst) rather than one each: on a stream in one gathered write, on a datagram socket in
    // one `sendmmsg`, still a datagram per packet.
    sending.packets.clear();
    sending.written = 0;
    ++sending.number;
    const bool stream = as_nullable_tcp() != nullptr;
    std::size_t size = 0;
    do {
        size += send_queue.front()->bytes.size();
        sending.packets.push_back(std::move(send_queue.front()));
        send_queue.pop_front();
    } while (!send_queue.empty() && sending.packets.size() < max_gathered_packets &&
             (!stream || size + send_queue.front()->bytes.size() <= max_write_size));
    set_flag(flag_sender_running);
    continue_sending();
}

// The bytes always leave through our own non-blocking writes, never through a composed
// asynchronous write, so the flush at close knows exactly where the packet in flight stands.
void BridgePoolSocket::continue_sending() {
    const auto number = sending.number;
    const auto size = total_size(sending.packets);
    boost::system::error_code error;
    for (;;) {
        const auto written = write_some(sending.packets, sending.written, error);
        if (send_buffer_full(error)) {
            auto wait = [self = shared_from_this(), number](const boost::system::error_code& wait_error) {
                if (self->sending.number != number || self->sending.packets.empty()) {
                    return; // the flush at close took the send over
                }
                if (wait_error) {
                    self->finish_sending(wait_error);
                } else {
                    self->continue_sending();
                }
            };
            if (auto* tcp = as_nullable_tcp()) {
                tcp->async_wait(boost::asio::socket_base::wait_write, std::move(wait));
            } else {
                writable_wait->wait(as_udp(), std::move(wait));
            }
            return;
        }
        if (!error) {
            sending.written += written;
        }
        if (error || sending.written >= size) {
            break;
        }
    }
    // A send that left whole with nothing queued behind it is done: a posted completion would
    // only cost the I/O thread another round of its reactor (a non-blocking epoll_wait) for each
    // datagram.
    if (!error && send_queue.empty()) {
        finish_sending(error);
        return;
    }
    // Otherwise, like any asynchronous completion, the result arrives later, so that a queue of
    // packets that all fit at once is not drained by recursion.
    // The pending operations hold the socket, so it holds no reference to the context: the
    // context's end must be able to free them both.
    const auto executor = as_nullable_tcp() ? as_tcp().get_executor() : as_udp().get_executor();
    post_in_memory(executor, send_memory, [self = shared_from_this(), number, error] {
        if (self->sending.number == number && !self->sending.packets.empty()) {
            self->finish_sending(error);
        }
    });
}

void BridgePoolSocket::finish_sending(const boost::system::error_code& error) {
    const auto size = total_size(sending.packets);
    if (error && as_nullable_udp() != nullptr) {
        // Datagrams are sent whole: those before the refused one left, and those after it stay
        // queued, as when each packet was a send of its own.
        std::size_t left = 0;
        std::size_t index = 0;
        for (;
             index < sending.packets.size() && left + sending.packets[index]->bytes.size() <= sending.written;
             ++index) {
            left += sending.packets[index]->bytes.size();
        }
        bytes_sent.fetch_add(left);
        for (std::size_t rest = sending.packets.size(); rest > index + 1; --rest) {
            send_queue.push_front(std::move(sending.packets[rest - 1]));
        }
    }
    sending.packets.clear();
    sending.written = 0;
    try {
        clear_flag(flag_sender_running);
        if (error) {
            libquorvel::log_error("[BridgePool #{}] [Socket {}] Cannot send packet: {}", pool_id.value,
                                  fmt::ptr(this), error.message());
            set_flag(flag_broken);
            return;
        }
        bytes_sent.fetch_add(size);
        activate_sender();
    } catch (const std::exception& e) {
        libquorvel::log_error("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}",
                              pool_id.value, fmt::ptr(this), e.what());
        set_flag(flag_broken);
    }
}

std::size_t BridgePoolSocket::write_some(std::span<const std::shared_ptr<OutboundPacket>> packets,
                                         std::size_t offset, boost::system::error_code& error) {
    error.clear();
    if (auto* tcp = as_nullable_tcp()) {
        if (tcp->is_open() && !tcp->non_blocking()) {
            tcp->non_blocking(true, error);
        }
        if (error) {
            return 0;
        }
        std::array<boost::asio::const_buffer, max_gathered_packets> pieces;
        std::size_t count = 0;
        std::size_t length = 0;
        for (const auto& packet : packets) {
            const auto size = packet->bytes.size();
            if (offset >= size) {
                offset -= size;
                continue;
            }
            const auto piece = std::min(size - offset, max_write_size - length);
            pieces[count++] = boost::asio::buffer(packet->bytes.data() + offset, piece);
            length += piece;
            offset = 0;
            if (count == pieces.size() || length == max_write_size) {
                break;
            }
        }
        return tcp->write_some(std::span(pieces.data(), count), error);
    }
    if (auto* udp = as_nullable_udp()) {
        if (udp->is_open() && !udp->non_blocking()) {
            udp->non_blocking(true, error);
        }
        if (error) {
            return 0;
        }
        // Datagrams leave whole, so what has left ends on a packet's end.
        std::size_t first = 0;
        for (; first < packets.size() && offset >= packets[first]->bytes.size(); ++first) {
            offset -= packets[first]->bytes.size();
        }
        if (first == packets.size()) {
            first = packets.size() - 1; // an empty datagram still leaves
        }
        const auto rest = packets.subspan(first);
        if (rest.size() == 1) {
            return udp->send(boost::asio::buffer(rest.front()->bytes), 0, error);
        }
        std::array<platform::BatchDatagram, max_gathered_packets> batch;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            auto& bytes = rest[i]->bytes;
            batch[i].data = std::span(bytes.data(), bytes.size());
            batch[i].length = bytes.size();
        }
        const auto sent =
            platform::send_datagrams(udp->native_handle(), std::span(batch.data(), rest.size()),
                                     platform::Refusal::stop, joined_runs->for_send(udp->native_handle()));
        joined_runs->sent(sent);
        if (sent.count != 0) {
            // A refusal after these is the next write's to report.
            return total_size(rest.first(sent.count));
        }
        if (sent.error != 0 || sent.first_refusal != 0) {
            // Refused by the socket itself (an ICMP report of the route, a datagram too large):
            // the route fails as a single send's refusal fails it.
            error = boost::system::error_code(sent.error != 0 ? sent.error : sent.first_refusal,
                                              boost::system::system_category());
            return 0;
        }
        error = boost::asio::error::would_block;
        return 0;
    }
    error = boost::asio::error::bad_descriptor;
    return 0;
}

void BridgePoolSocket::write_until(std::span<const std::shared_ptr<OutboundPacket>> packets,
                                   std::size_t offset, Clock::time_point deadline,
                                   boost::system::error_code& error) {
    const auto size = total_size(packets);
    // A datagram leaves whole, even when it is empty: the first write always happens.
    bool wrote = false;
    while (!wrote || offset < size) {
        const auto written = write_some(packets, offset, error);
        if (send_buffer_full(error)) {
            error.clear();
            const int descriptor = as_nullable_tcp() ? as_tcp().native_handle() : as_udp().native_handle();
            wait_writable(descriptor, deadline, error);
            if (error) {
                return;
            }
            continue;
        }
        if (error) {
            return;
        }
        wrote = true;
        offset += written;
    }
}

void BridgePoolSocket::send_all_packets_synchronously() {
    if (is_closed()) {
        return;
    }
    const auto deadline = Clock::now() + synchronous_send_limit;
    boost::system::error_code error;
    // A send already on its way is finished from where it stands: starting the queue over it
    // would interleave two packets on the stream.
    if (!sending.packets.empty()) {
        clear_flag(flag_sender_running);
        const auto in_flight = std::move(sending.packets);
        sending.packets.clear();
        write_until(in_flight, std::exchange(sending.written, 0), deadline, error);
        if (!error) {
            bytes_sent.fetch_add(total_size(in_flight));
        }
    }
    while (!error && !send_queue.empty()) {
        log_debug_printf("[BridgePoolSocket 0x%p] Send queued packet immediately ...",
                         static_cast<void*>(this));
        const auto packet = std::move(send_queue.front());
        send_queue.pop_front();
        write_until(std::span(&packet, 1), 0, deadline, error);
        if (!error) {
            bytes_sent.fetch_add(packet->bytes.size());
        }
    }
    if (error) {
        libquorvel::log_error("[BridgePool #{}] [Socket {}] Cannot send packet synchronously: {}",
                              pool_id.value, fmt::ptr(this), error.message());
        set_flag(flag_broken);
    }
}

void BridgePoolSocket::close() {
    if (is_closed()) {
        return;
    }
    set_flag(flag_closed);
    log_debug_printf("[BridgePoolSocket 0x%p] Close...", static_cast<void*>(this));
    if (receive_timer) {
        receive_timer->cancel();
        receive_timer.reset();
    }
    writable_wait->cancel();
    std::visit(
        [](auto& open_socket) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(open_socket)>, std::monostate>) {
                boost::system::error_code ignored;
                open_socket.close(ignored);
            }
        },
        socket);
    socket = std::monostate{};
    if (quorvel_callback_connection_socket_closed != nullptr) {
        if (auto self = weak_from_this().lock()) {
            quorvel_callback_connection_socket_closed(self);
        }
    }
}

} // namespace libquorvel

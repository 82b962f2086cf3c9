/*
 * Sends ICMP echo requests and reports asynchronously how each one ended: a reply, an ICMP error,
 * a time-out or a failure. Opening a channel creates a raw or datagram socket and wraps it in an
 * exchange; sending passes that exchange to the pending socket and timer operations, while the
 * channel keeps only a weak reference for abandoning it. The stored handler is the state that
 * decides everything: whichever of answer, time-out or abandonment takes it first ends the echo,
 * and later completions find it empty and do nothing. Results arrive only while the executor's
 * context is being run.
 */
#include "platform/icmp_echo.h"

#include "platform/icmp_packet.h"
#include "platform/posix_io.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/generic/raw_protocol.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <linux/errqueue.h>
#include <linux/icmp.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

// Our requests carry short payloads; this bounds the stack space of one send and one receive.
constexpr std::size_t max_payload = 1024;
// Leaves room for the largest echoed payload of 1024 bytes plus the ICMP header and an IPv4
// header, which is at most 60 bytes.
constexpr std::size_t receive_capacity = 2048;
// Messages read per wake-up, so that a raw socket on a busy host cannot starve the context.
constexpr int reads_per_wakeup = 64;

// Returns -1 with errno set on failure; SystemIcmpEcho::open reads errno straight afterwards to
// decide on its fallback.
int open_socket(bool ipv6, bool raw) noexcept {
    return ::socket(ipv6 ? AF_INET6 : AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    ipv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
}

// Raw sockets see every ICMP message of the host: let through only what can answer an echo.
void filter_raw_socket(int fd, bool ipv6) noexcept {
    if (ipv6) {
        icmp6_filter filter;
        // Everything is blocked first and the four wanted types are then let through. The result
        // of setting the filter is ignored because icmp::classify still judges each message read;
        // without the filter there are just more messages to read.
        ICMP6_FILTER_SETBLOCKALL(&filter);
        for (const int type : {icmp::echo_reply_v6, icmp::unreachable_v6, icmp::time_exceeded_v6,
                               icmp::parameter_problem_v6}) {
            ICMP6_FILTER_SETPASS(type, &filter);
        }
        (void)::setsockopt(fd, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof filter);
    } else {
        // Set bits block their type.
        icmp_filter filter{~((1u << icmp::echo_reply_v4) | (1u << icmp::unreachable_v4) |
                             (1u << icmp::time_exceeded_v4) | (1u << icmp::parameter_problem_v4))};
        (void)::setsockopt(fd, SOL_RAW, ICMP_FILTER, &filter, sizeof filter);
    }
}

// Datagram sockets report ICMP errors about their requests through the error queue.
void ask_for_error_reports(int fd, bool ipv6) noexcept {
    // Without this option the error queue stays empty and read_error_report has nothing to find.
    const int on = 1;
    if (ipv6) {
        (void)::setsockopt(fd, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof on);
    } else {
        (void)::setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
    }
}

asio::ip::address address_of(const sockaddr_storage& name) noexcept {
    if (name.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(name);
        return asio::ip::address_v4(ntohl(in.sin_addr.s_addr));
    }
    if (name.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(name);
        asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), in6.sin6_addr.s6_addr, bytes.size());
        return asio::ip::address_v6(bytes, in6.sin6_scope_id);
    }
    return {};
}

std::error_code set_hop_limit(int fd, bool ipv6, std::uint8_t hop_limit) noexcept {
    // The socket options take an int, so the byte is widened before its address is passed.
    const int value = hop_limit;
    const int result = ipv6 ? ::setsockopt(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &value, sizeof value)
                            : ::setsockopt(fd, IPPROTO_IP, IP_TTL, &value, sizeof value);
    return result == 0 ? std::error_code() : last_error();
}

// One echo: its socket, its time-out and its handler. Pending operations own it, so that it
// outlives the channel that started it until they have all completed.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    // Takes ownership of fd in either case: the asio socket closes it later, or it is closed here
    // when assign fails. After such a failure the socket is not open, and send reports
    // bad_file_descriptor.
    Exchange(const asio::any_io_executor& executor, int fd, bool ipv6, bool raw, std::uint16_t identifier,
             std::uint16_t sequence)
        : socket(executor)
        , timer(executor)
        , ipv6(ipv6)
        , raw(raw) {
        boost::system::error_code ignored;
        socket.assign(asio::generic::raw_protocol(ipv6 ? AF_INET6 : AF_INET,
                                                  ipv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP}),
                      fd, ignored);
        if (ignored) {
            ::close(fd);
        }
        expected.ipv6 = ipv6;
        expected.sequence = sequence;
        // A datagram socket's identifier is the system's choice, and the system filters on it.
        if (raw) {
            expected.identifier = identifier;
        }
    }

    // An error returned here means that on_result will never be called, because it is stored only
    // once sendto has succeeded. The checks come first, then the socket's settings, then the
    // packet, since hop limit and source address must be in force before the request leaves.
    std::error_code send(const IcmpEchoRequest& request, IcmpEchoHandler on_result) {
        if (!socket.is_open()) {
            return std::make_error_code(std::errc::bad_file_descriptor);
        }
        // The socket's family was fixed when it was opened, so both addresses must match it; an
        // unspecified source of either family means that the system chooses.
        if (request.destination.is_v6() != ipv6 ||
            (!request.source.is_unspecified() && request.source.is_v6() != ipv6)) {
            return std::make_error_code(std::errc::address_family_not_supported);
        }
        // The packet is built in a fixed stack buffer with room for max_payload bytes after the
        // header.
        if (request.payload.size() > max_payload) {
            return std::make_error_code(std::errc::message_size);
        }
        const auto fd = socket.native_handle();
        if (request.hop_limit) {
            if (auto error = set_hop_limit(fd, ipv6, *request.hop_limit)) {
                return error;
            }
        }
        if (!request.source.is_unspecified()) {
            // Port 0 asks for no particular one; for a datagram ICMP socket the port is the echo
            // identifier, which is thus left to the system.
            const asio::ip::udp::endpoint source(request.source, 0);
            if (::bind(fd, source.data(), static_cast<socklen_t>(source.size())) != 0) {
                return last_error();
            }
        }
        std::array<std::uint8_t, icmp::header_size + max_payload> packet;
        // On a datagram socket no identifier is expected, so 0 is written and the system puts its
        // own in place.
        const auto length = icmp::write_echo_request(ipv6, expected.identifier.value_or(0), expected.sequence,
                                                     request.payload, packet);
        const asio::ip::udp::endpoint destination(request.destination, 0);
        expected.destination = request.destination;
        // Taken before sendto, so that a very quick reply cannot seem to precede its request.
        sent_at = Clock::now();
        if (::sendto(fd, packet.data(), length, 0, destination.data(),
                     static_cast<socklen_t>(destination.size())) < 0) {
            if (errno == ENETUNREACH) {
                return std::make_error_code(std::errc::network_unreachable);
            }
            return last_error();
        }
        // Stored before the waiting is dispatched, because start_waiting treats an empty handler
        // as an abandoned echo.
        handler = std::move(on_result);
        // Waiting starts on the executor, so that a sender on another thread never races the
        // completions; on the executor's own thread it starts right here.
        asio::dispatch(socket.get_executor(), [self = shared_from_this(), timeout = request.timeout] {
            self->start_waiting(timeout);
        });
        return {};
    }

    // Ends a pending echo without calling its handler.
    void abandon() noexcept {
        // The handler is cleared explicitly because a moved-from object need not be empty. What it
        // captured is released when this method returns, after the socket and timer have been
        // closed.
        auto dropped = std::move(handler);
        handler = nullptr;
        close();
    }

private:
    void start_waiting(std::chrono::milliseconds timeout) {
        // The channel may have been destroyed between send and this dispatched call; no operation
        // is started then, and the exchange goes away with the last reference.
        if (!handler) {
            return;
        }
        timer.expires_after(timeout);
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
            // Cancelling completes this wait with an error, which is ignored. A timer that had
            // already expired when cancelled still arrives without one; finish then finds no
            // handler to call.
            if (!error) {
                self->finish({IcmpEchoStatus::no_reply, std::chrono::milliseconds(0), {}});
            }
        });
        wait_for_answer();
    }

    void wait_for_answer() {
        // Waits for readiness only and leaves the reading to read_answers, which needs the
        // sender's address and the error queue. The wait is good for one wake-up, and the captured
        // pointer keeps the exchange alive meanwhile.
        socket.async_wait(asio::socket_base::wait_read,
                          [self = shared_from_this()](const boost::system::error_code& error) {
                              self->on_readable(error);
                          });
    }

    void on_readable(const boost::system::error_code& error) {
        // Closing the socket completes the pending wait with an error. This test comes before the
        // error test so that an echo already ended is not reported as failed.
        if (!handler) {
            return;
        }
        if (error) {
            finish({IcmpEchoStatus::failed, std::chrono::milliseconds(0), std::error_code(error)});
            return;
        }
        if (auto result = read_answers()) {
            finish(*result);
        } else {
            wait_for_answer();
        }
    }

    // Reads until something answers our request, the socket is drained or the read limit is
    // reached. An empty result means that nothing has been decided and on_readable should wait
    // again; a failed read is a result of its own and ends the echo.
    std::optional<IcmpEchoResult> read_answers() {
        for (int i = 0; i < reads_per_wakeup; ++i) {
            if (!raw) {
                // Checked before each ordinary read, so that a queued ICMP error ends the echo
                // with its type, code and sender rather than a bare errno.
                if (auto reported = read_error_report()) {
                    return reported;
                }
            }
            std::array<std::uint8_t, receive_capacity> received;
            sockaddr_storage sender{};
            socklen_t sender_length = sizeof sender;
            const auto n = ::recvfrom(socket.native_handle(), received.data(), received.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&sender), &sender_length);
            if (n < 0) {
                // An interrupted read is tried again, but uses up one of the rounds, so the loop
                // stays bounded.
                if (errno == EINTR) {
                    continue;
                }
                // The socket is drained and no message was ours.
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    return std::nullopt;
                }
                // A datagram socket also reports a queued error here: prefer its details.
                if (!raw) {
                    if (auto reported = read_error_report()) {
                        return reported;
                    }
                }
                return IcmpEchoResult{IcmpEchoStatus::failed, std::chrono::milliseconds(0), last_error()};
            }
            const std::span<const std::uint8_t> packet(received.data(), static_cast<std::size_t>(n));
            const auto from = address_of(sender);
            // Only raw IPv4 sockets deliver the IP header in front of the ICMP message; raw IPv6
            // and datagram sockets start at the ICMP header. The flag tells both calls whether to
            // skip it. Messages that do not concern our request yield no status and the loop reads
            // on.
            if (auto status = icmp::classify(packet, raw && !ipv6, from, expected)) {
                const auto message = icmp::message_of(packet, raw && !ipv6);
                // The first two bytes of an ICMP message are its type and code.
                return result(*status, from, message[0], message[1]);
            }
        }
        // The limit was reached without an answer: other work of the context gets its turn before
        // the rest is read.
        return std::nullopt;
    }

    // An ICMP error about our request from a datagram socket's error queue, if one is there.
    std::optional<IcmpEchoResult> read_error_report() {
        std::array<std::uint8_t, receive_capacity> quoted;
        // The CMSG macros read cmsghdr structures in place, so the buffer needs their alignment.
        alignas(cmsghdr) std::array<char, 512> control;
        iovec vector{quoted.data(), quoted.size()};
        msghdr message{};
        message.msg_iov = &vector;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        for (;;) {
            const auto n = ::recvmsg(socket.native_handle(), &message, MSG_ERRQUEUE | MSG_DONTWAIT);
            // Usually the queue is simply empty. Other failures are treated alike here, and the
            // ordinary read that follows in read_answers shows them if they persist.
            if (n < 0) {
                return std::nullopt;
            }
            for (auto* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
                const bool report = (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_RECVERR) ||
                                    (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_RECVERR);
                if (!report) {
                    continue;
                }
                sock_extended_err error;
                // Copied out because control data is not guaranteed to be aligned for this
                // structure.
                std::memcpy(&error, CMSG_DATA(c), sizeof error);
                const std::span<const std::uint8_t> request(quoted.data(), static_cast<std::size_t>(n));
                // The queue holds reports about this socket's own requests; a quoted request must still be
                // ours.
                if (request.size() >= icmp::header_size && !icmp::is_expected_request(request, expected)) {
                    break;
                }
                if (error.ee_origin == SO_EE_ORIGIN_ICMP || error.ee_origin == SO_EE_ORIGIN_ICMP6) {
                    return result(icmp::status_of_error(ipv6, error.ee_type, error.ee_code), offender(c),
                                  error.ee_type, error.ee_code);
                }
                // The report did not come from an ICMP message, for example an error raised by
                // this host, so there is no sender, type or code to pass on.
                return result(IcmpEchoStatus::other_error, {}, 0, 0);
            }
            // recvmsg replaced this with the length it filled in; without the reset the next
            // report might not fit.
            message.msg_controllen = control.size();
        }
    }

    // The router that sent the report: the address that follows the extended error.
    static asio::ip::address offender(const cmsghdr* report) noexcept {
        const auto* data = CMSG_DATA(report);
        const auto offset = static_cast<std::size_t>(data - reinterpret_cast<const unsigned char*>(report));
        // The payload is what remains after the control header. On a 64-bit system an IPv4 report
        // has cmsg_len 48: 16 bytes of header, 16 of extended error and 16 of address. That leaves
        // 32 available, of which the last 16 are copied.
        const auto available = report->cmsg_len > offset ? report->cmsg_len - offset : 0;
        // The address family must at least be present, since address_of decides by it.
        if (available < sizeof(sock_extended_err) + sizeof(sa_family_t)) {
            return {};
        }
        // Zeroed first, so that a shorter address leaves defined bytes behind it.
        sockaddr_storage name{};
        std::memcpy(&name, data + sizeof(sock_extended_err),
                    std::min(available - sizeof(sock_extended_err), sizeof name));
        return address_of(name);
    }

    // The elapsed time is cut to whole milliseconds, so an answer after 0.9 ms is reported as 0.
    IcmpEchoResult result(IcmpEchoStatus status, const asio::ip::address& from, std::uint8_t type,
                          std::uint8_t code) const noexcept {
        return {status, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent_at),
                {},     from,
                type,   code};
    }

    void finish(const IcmpEchoResult& result) {
        // The handler is taken and everything closed before the call, which comes last. The
        // callback may therefore destroy the channel: abandon then finds no handler left. A second
        // finish calls nothing.
        auto on_result = std::move(handler);
        handler = nullptr;
        close();
        if (on_result) {
            on_result(result);
        }
    }

    // Pending operations complete with an error after this, and dropping their references is what
    // finally frees the exchange. Closing again has no further effect.
    void close() noexcept {
        boost::system::error_code ignored;
        timer.cancel();
        socket.close(ignored);
    }

    asio::generic::raw_protocol::socket socket;
    asio::steady_timer timer;
    bool ipv6;
    bool raw;
    // What an answer must match. The identifier stays empty for datagram sockets, where the system
    // does that matching.
    icmp::EchoExpectation expected;
    Clock::time_point sent_at;
    // Non-empty exactly while an echo is pending.
    IcmpEchoHandler handler;
};

// Good for one successful send: the exchange is held in idle before it and only observed through
// active afterwards. Destroying the channel drops a pending echo without calling its handler.
class SocketChannel final : public IcmpEchoChannel {
public:
    explicit SocketChannel(std::shared_ptr<Exchange> exchange) : idle(std::move(exchange)) {}

    ~SocketChannel() override {
        // The lock fails when nothing was sent or when the exchange has already completed and
        // gone.
        if (auto pending = active.lock()) {
            pending->abandon();
        }
    }

    std::error_code send(const IcmpEchoRequest& request, IcmpEchoHandler handler) override {
        // Empty once a send has succeeded, and it stays so after the echo ends; another echo needs
        // another channel.
        if (!idle) {
            return std::make_error_code(std::errc::operation_in_progress);
        }
        if (auto error = idle->send(request, std::move(handler))) {
            return error;
        }
        // From here on the pending operations keep the exchange alive, not the channel.
        active = std::exchange(idle, nullptr);
        return {};
    }

private:
    std::shared_ptr<Exchange> idle;
    // Weak, so that a finished exchange is freed without waiting for the channel.
    std::weak_ptr<Exchange> active;
};

class SystemIcmpEcho final : public IcmpEcho {
public:
    SystemIcmpEcho(asio::any_io_executor executor, IcmpSocketKind kind)
        : executor(std::move(executor))
        , kind(kind) {}

    std::unique_ptr<IcmpEchoChannel> open(bool ipv6, std::error_code& error) override {
        // Automatic starts with a datagram socket and turns to a raw one only when the error says
        // that this kind is forbidden or not supported. Other errors, such as having no
        // descriptors left, are returned as they are.
        bool raw = kind == IcmpSocketKind::raw;
        int fd = open_socket(ipv6, raw);
        if (fd < 0 && kind == IcmpSocketKind::automatic &&
            (errno == EACCES || errno == EPERM || errno == EPROTONOSUPPORT)) {
            // This group may not use datagram sockets (net.ipv4.ping_group_range).
            raw = true;
            // The flag changes along with the socket, as it later decides on filtering,
            // identifiers and header parsing. If this attempt fails too, its error is the one
            // reported.
            fd = open_socket(ipv6, raw);
        }
        if (fd < 0) {
            error = last_error();
            return nullptr;
        }
        if (raw) {
            filter_raw_socket(fd, ipv6);
        } else {
            ask_for_error_reports(fd, ipv6);
        }
        // Open descriptors are distinct, and multiplying by an odd number keeps them so modulo
        // 2^16: concurrent raw echoes of this process never share an identifier.
        const auto identifier = static_cast<std::uint16_t>(static_cast<unsigned>(fd) * 40503u +
                                                           static_cast<unsigned>(::getpid()));
        // A descriptor is reused by later echoes; a sequence number that changes every few
        // microseconds keeps a late reply to an earlier one from passing for theirs.
        const auto sequence = static_cast<std::uint16_t>(Clock::now().time_since_epoch().count() >> 12);
        // The descriptor belongs to the exchange from here on and must not be closed here.
        auto exchange = std::make_shared<Exchange>(executor, fd, ipv6, raw, identifier, sequence);
        error.clear();
        return std::make_unique<SocketChannel>(std::move(exchange));
    }

private:
    asio::any_io_executor executor;
    IcmpSocketKind kind;
};

} // namespace

// The executor is where waiting takes place and handlers are called; each exchange receives a copy
// of it.
std::shared_ptr<IcmpEcho> make_system_icmp_echo(asio::any_io_executor executor, IcmpSocketKind kind) {
    return std::make_shared<SystemIcmpEcho>(std::move(executor), kind);
}

} // namespace platform

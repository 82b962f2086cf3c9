/*
 * Sends echo requests through a platform backend and turns each outcome into Qt signals. Every
 * call to ping opens its own channel and takes a call number, under which the channel waits in
 * outstanding. The backend's handler goes through the shared Relay to post the result to the GUI
 * thread, where on_send_echo_completed retires the channel and emits the signals. The map and the
 * call counter are used without a lock because the handler itself leaves them alone; only the
 * pinger pointer in Relay is shared between threads.
 */
#include "client/ping/icmp_pinger.h"

#include "client/app/conversions.h"
#include "client/app/gui_thread.h"
#include "client/app/log_format.h"
#include "client/ping/ping_io_thread.h"

#include <boost/asio/post.hpp>

#include <array>
#include <exception>
#include <limits>
#include <mutex>
#include <span>
#include <utility>

namespace quorvel {
namespace {

constexpr std::array<std::uint8_t, 32> payload{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
                                               'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v',
                                               'w', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'};

// Picks out the errors that mean the system denies this process ICMP sockets. Only these are
// logged, as other open errors just end in OperationError.
bool is_refusal(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::protocol_not_supported;
}

QHostAddress answering_address(const boost::asio::ip::address& from) {
    // An unspecified address means that nobody answered. Converted as it is, it would give a
    // QHostAddress that is not null, and receivers could take it for an answer.
    return from.is_unspecified() ? QHostAddress() : to_qhostaddress(from);
}

// Used for results other than a reply. A status of failed counts as a time-out too, while the
// remaining ones, the ICMP errors, become NetworkError.
QAbstractSocket::SocketError failure_of(platform::IcmpEchoStatus status) {
    switch (status) {
    case platform::IcmpEchoStatus::no_reply:
    case platform::IcmpEchoStatus::failed:
        return QAbstractSocket::SocketTimeoutError;
    default:
        return QAbstractSocket::NetworkError;
    }
}

} // namespace

// The pinger's address for handlers on the I/O thread. The lock keeps the pinger alive while a
// handler hands a result to the GUI thread with the pinger as guard.
struct IcmpPinger::Relay {
    std::mutex mutex;
    IcmpPinger* pinger = nullptr;
};

IcmpPinger::IcmpPinger(QObject* parent) : IcmpPinger(nullptr, ping_executor(), parent) {
}

// A null backend selects the system's. Members are initialized in the order of their declaration,
// so backend reads the executor parameter before the next initializer moves from it.
IcmpPinger::IcmpPinger(std::shared_ptr<platform::IcmpEcho> backend, boost::asio::any_io_executor executor,
                       QObject* parent)
    : Pinger(parent)
    , backend(backend ? std::move(backend) : platform::make_system_icmp_echo(executor))
    , executor(std::move(executor))
    , relay(std::make_shared<Relay>()) {
    // Registered once per process, so that echoSendCompleted can also carry the reply over queued
    // connections.
    static const int registered = qRegisterMetaType<IcmpEchoReply>();
    (void)registered;
    relay->pinger = this;
}

IcmpPinger::~IcmpPinger() {
    {
        // Waits for a handler that is just posting its result. Handlers that come later find null
        // and drop theirs.
        const std::lock_guard lock(relay->mutex);
        relay->pinger = nullptr;
    }
    for (auto& [call, channel] : outstanding) {
        release(std::move(channel));
    }
}

// Each path either emits failed before returning or leaves exactly one entry in outstanding, whose
// completion reports the outcome later. Callers must therefore be ready for failed while still
// inside this call.
void IcmpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    try {
        const auto protocol = address.protocol();
        boost::asio::ip::address destination;
        if ((protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol) ||
            !to_asio_address(address, destination)) {
            emit failed(QAbstractSocket::OperationError);
            return;
        }
        const bool ipv6 = protocol == QAbstractSocket::IPv6Protocol;
        std::error_code error;
        auto channel = backend->open(ipv6, error);
        if (!channel) {
            if (is_refusal(error)) {
                log_error_fmt(log_format("[IcmpPing] Cannot open an ICMP socket (%1%): this process may use "
                                         "neither ICMP datagram sockets (see net.ipv4.ping_group_range) nor "
                                         "raw sockets") %
                              error.message());
            }
            emit failed(QAbstractSocket::OperationError);
            return;
        }
        const auto call = next_call++;
        const auto request_ttl = ttl;
        platform::IcmpEchoRequest request;
        request.destination = destination;
        // The span does not own the bytes. They have static storage, so it stays valid while the
        // echo is under way.
        request.payload = std::span<const std::uint8_t>(payload);
        request.timeout = timeout;
        request.hop_limit = request_ttl;
        error = channel->send(
            request, [relay = relay, call, request_ttl](const platform::IcmpEchoResult& result) {
                const std::lock_guard lock(relay->mutex);
                if (relay->pinger == nullptr) {
                    return;
                }
                post_to_gui_thread(relay->pinger, [pinger = relay->pinger, call, request_ttl, result] {
                    pinger->on_send_echo_completed(call, request_ttl, result);
                });
            });
        if (error) {
            // Nothing was sent, so the channel never enters outstanding and echoSendCompleted is
            // not emitted for this call.
            release(std::move(channel));
            const bool no_route =
                error == std::errc::network_unreachable || error == std::errc::host_unreachable;
            emit failed(no_route ? QAbstractSocket::HostNotFoundError : QAbstractSocket::OperationError);
            return;
        }
        // Storing the channel after the send is early enough, because its completion is posted to
        // the GUI thread and handled only once ping has returned.
        outstanding.emplace(call, std::move(channel));
    } catch (const std::exception&) {
        emit failed(QAbstractSocket::OperationError);
    }
}

void IcmpPinger::on_send_echo_completed(std::uint64_t call, std::uint8_t request_ttl,
                                        const platform::IcmpEchoResult& result) {
    try {
        // The channel is retired before any signal, so a slot that starts the next ping finds this
        // echo already gone.
        if (const auto found = outstanding.find(call); found != outstanding.end()) {
            release(std::move(found->second));
            outstanding.erase(found);
        }
        const IcmpEchoReply reply{result.status, answering_address(result.from), result.round_trip,
                                  request_ttl};
        emit echoSendCompleted(reply);
        if (result.status == platform::IcmpEchoStatus::reply) {
            // The signal carries an int, so a longer round trip is capped at 2,147,483,647 ms
            // instead of wrapping.
            const auto rtt = std::min<std::chrono::milliseconds::rep>(result.round_trip.count(),
                                                                      std::numeric_limits<int>::max());
            emit success(static_cast<int>(rtt));
        } else {
            emit failed(failure_of(result.status));
        }
    } catch (const std::exception&) {
        emit failed(QAbstractSocket::OperationError);
    }
}

// Channels end on the executor that runs their handlers, so that abandoning an echo never races
// its completion.
void IcmpPinger::release(std::unique_ptr<platform::IcmpEchoChannel> channel) {
    if (channel) {
        // The task owns the channel and holds no pointer to the pinger, so it can run after the
        // pinger has been destroyed.
        boost::asio::post(executor, [channel = std::move(channel)]() mutable { channel.reset(); });
    }
}

} // namespace quorvel

#include "moc_icmp_pinger.cpp"

#pragma once

#include "client/ping/pinger.h"
#include "platform/icmp_echo.h"

#include <QHostAddress>
#include <QMetaType>
#include <boost/asio/any_io_executor.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace quorvel {

// How one echo ended, for receivers that look past success and failure (the route tracer reads
// who answered a probe of a given time-to-live).
struct IcmpEchoReply {
    platform::IcmpEchoStatus status = platform::IcmpEchoStatus::no_reply;
    // The destination for a reply, the reporting router for an ICMP error; null without an
    // answer.
    QHostAddress from;
    std::chrono::milliseconds round_trip{0};
    // The time-to-live the request was sent with.
    std::uint8_t request_ttl = 0;
};

// Pings with ICMP (IPv4) or ICMPv6 echo requests carrying a 32-byte payload, without blocking
// the Qt thread. Unless a backend is given, every pinger sends through the system's ICMP on the
// ping layer's one shared I/O thread (ping_executor()); answers come back to the pinger's thread
// through post_to_gui_thread, so a deleted pinger receives nothing and its echoes are abandoned.
// Outcomes: a reply gives success; no answer within the timeout SocketTimeoutError; an ICMP error
// (time exceeded, unreachable) NetworkError; a null address, or sockets the system refuses,
// OperationError; no route HostNotFoundError. The last three are reported inside ping.
class IcmpPinger : public Pinger {
    Q_OBJECT

public:
    explicit IcmpPinger(QObject* parent = nullptr);
    // Sends through `backend`, whose handlers run on `executor`; its channels are released there.
    IcmpPinger(std::shared_ptr<platform::IcmpEcho> backend, boost::asio::any_io_executor executor,
               QObject* parent = nullptr);
    ~IcmpPinger() override;

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The time-to-live of the next echo requests; each call copies it when it starts.
    std::uint8_t ttl = 128;

signals:
    // Every echo that was sent and has ended (reply, ICMP error or time-out), before success or
    // failed; never for a call that failed inside ping.
    void echoSendCompleted(const quorvel::IcmpEchoReply& reply);

private:
    struct Relay;

    void on_send_echo_completed(std::uint64_t call, std::uint8_t request_ttl,
                                const platform::IcmpEchoResult& result);
    void release(std::unique_ptr<platform::IcmpEchoChannel> channel);

    std::shared_ptr<platform::IcmpEcho> backend;
    boost::asio::any_io_executor executor;
    // Handlers on the I/O thread reach the pinger only through this, and not after its end.
    std::shared_ptr<Relay> relay;
    // The echoes still outstanding, by call number.
    std::map<std::uint64_t, std::unique_ptr<platform::IcmpEchoChannel>> outstanding;
    std::uint64_t next_call = 0;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::IcmpEchoReply)

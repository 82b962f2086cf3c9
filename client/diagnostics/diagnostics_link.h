#pragma once

#include "platform/tcp_listener_owner.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace quorvel {

// How long connecting (name resolution included) and waiting for the greeting may take.
struct DiagnosticsLimits {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds greeting{5000};
};

// The result of one connection attempt.
struct DiagnosticsAttempt {
    bool connected = false;
    // Why it failed, for the user.
    std::string error;
    // Whether the server it reached is on this machine.
    bool loopback = false;
};

// The socket side of the diagnostics link: the handshake, then a bounded queue of frames that a
// thread of its own writes out, so that producers never wait for the network. Qt-free.
class DiagnosticsLink {
public:
    using Clock = std::function<std::int64_t()>;
    using FailureHandler = std::function<void(const std::string& description)>;
    // Whose listener a connection on this machine reached; tests stand in for the kernel's tables.
    using ListenerCheck =
        std::function<platform::ListenerOwner(const boost::asio::ip::address& address, std::uint16_t port)>;

    static constexpr std::size_t queue_limit = 512;

    // `clock` gives the milliseconds since 1970 that each frame carries (default: the system
    // clock); `on_write_failure` runs on the send thread when the link goes down while streaming.
    explicit DiagnosticsLink(Clock clock = {}, FailureHandler on_write_failure = {});
    // Stops the send thread, also one blocked by a server that stopped reading; frames still
    // waiting are dropped.
    ~DiagnosticsLink();
    DiagnosticsLink(const DiagnosticsLink&) = delete;
    DiagnosticsLink& operator=(const DiagnosticsLink&) = delete;

    // Connects to the IPv4 addresses of host and port in turn and makes the handshake, blocking
    // the calling thread (one attempt at a time). On success the link streams from then on. A
    // server on this machine is only answered when its listening socket is this user's: any
    // other user could listen on the port and read the log.
    DiagnosticsAttempt attempt(const std::string& host, const std::string& port,
                               const DiagnosticsLimits& limits);

    // Stops streaming and closes the connection; frames still waiting are dropped.
    void close();

    // Call before an attempt.
    void set_listener_check(ListenerCheck check) { listener_check = std::move(check); }

    // Any thread: ends an attempt under way as failed, and makes attempts fail until `rearm`.
    void cancel();
    void rearm() noexcept { cancelled = false; }

    // True from a successful handshake until a write fails.
    [[nodiscard]] bool connected() const;

    // Numbers and queues one event; false when it was dropped (not connected, or the queue full,
    // which still uses up its number so that the receiver sees the gap).
    bool queue_event(std::string_view event, std::string_view payload);

    [[nodiscard]] std::size_t waiting_frames() const;

private:
    template <typename Start>
    boost::system::error_code run_step(Start&& start, std::chrono::milliseconds limit);
    void abort_operations() noexcept;
    void send_loop();

    Clock clock;
    FailureHandler on_write_failure;
    ListenerCheck listener_check;

    // Only the attempting thread runs the context; blocking writes after it need no running.
    boost::asio::io_context context;
    std::atomic<bool> cancelled{false};
    boost::asio::ip::tcp::resolver* attempt_resolver = nullptr;
    boost::asio::ip::tcp::socket* attempt_socket = nullptr;
    boost::asio::steady_timer* attempt_timer = nullptr;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::string> queue;
    std::uint64_t sequence = 0;
    bool running = false;
    // Set once the handshake succeeded; dropped by the send thread when a write fails.
    std::unique_ptr<boost::asio::ip::tcp::socket> socket;
    std::thread sender;
};

} // namespace quorvel

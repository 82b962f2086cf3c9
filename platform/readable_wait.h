#pragma once

#include <boost/asio/basic_socket.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/system/error_code.hpp>

#include <functional>
#include <memory>

// Waiting for a hot socket's next datagrams the way its I/O thread should pay for them: the socket
// stays registered with its I/O context's reactor as it was opened, and a wait is queued there
// without a system call. An asynchronous wait for readiness re-registers the socket's interest
// each time (`epoll_ctl`), and an outstanding single receive pays a read that finds nothing
// after each datagram; with this wait a wake-up costs the reactor's `epoll_wait` and the caller's
// one batched read, which tells by coming back short that the queue is empty.
namespace platform {

class ReadableWait : public std::enable_shared_from_this<ReadableWait> {
public:
    // Called on the socket's I/O thread once datagrams (or an error) wait on the socket, or with
    // operation_aborted once the socket was closed or its operations cancelled.
    using Handler = std::function<void(const boost::system::error_code& error)>;

    // The handler is kept for every wait.
    [[nodiscard]] static std::shared_ptr<ReadableWait> make(Handler handler);
    ~ReadableWait();

    ReadableWait(const ReadableWait&) = delete;
    ReadableWait& operator=(const ReadableWait&) = delete;

    // Waits for the socket's next arrival. Call it only once a read came back short (the queue
    // empty): what still waits on the socket makes no new edge, so a wait queued over it would
    // only end with the next arrival. `keep` is held until the handler has run. One wait at a
    // time.
    void wait(boost::asio::ip::udp::socket& socket, std::shared_ptr<void> keep = nullptr);
    [[nodiscard]] bool waiting() const noexcept;

private:
    struct Operation;
    explicit ReadableWait(Handler handler);

    std::unique_ptr<Operation> operation;
    Handler handler;
};

} // namespace platform

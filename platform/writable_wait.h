#pragma once

#include <boost/asio/ip/udp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/system/error_code.hpp>

#include <functional>
#include <memory>

// Waiting for room in a datagram socket's send buffer without leaving the socket asking for it.
// Once one wait has asked the reactor for a socket's room, the socket's registration keeps asking
// (EPOLLOUT), and a datagram socket gains room each time a datagram it sent is let go: from then
// on every send would make the I/O thread's next epoll_wait return once more for nothing. This
// wait asks through a copy of the descriptor registered for the wait alone and closed when it
// ends, so the socket's own registration stays as it was opened.
namespace platform {

class WritableWait {
public:
    // Called on the socket's I/O thread once the socket takes datagrams again (or reports an
    // error), or with operation_aborted after cancel() or when the context goes first.
    using Handler = std::function<void(const boost::system::error_code& error)>;

    WritableWait() = default;
    ~WritableWait();
    WritableWait(const WritableWait&) = delete;
    WritableWait& operator=(const WritableWait&) = delete;

    // One wait at a time: a new one cancels the one before.
    void wait(boost::asio::ip::udp::socket& socket, Handler handler);
    // Ends a wait under way with operation_aborted and lets its copy of the descriptor go, which
    // would otherwise keep the socket's port after the socket itself was closed.
    void cancel() noexcept;
    [[nodiscard]] bool waiting() const noexcept;

private:
    std::weak_ptr<boost::asio::posix::stream_descriptor> copy;
};

} // namespace platform

#include "platform/readable_wait.h"

#include "platform/translatable.h"

#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>

#include <stdexcept>

namespace platform {
namespace {

using boost::asio::detail::reactor;
using boost::asio::detail::reactor_op;
using boost::asio::ip::udp;

// The reactor's registration of a socket is its implementation's, which the socket keeps to its
// subclasses; a member pointer taken through one reads it without any object of that kind.
struct SocketImplementation : udp::socket {
    static auto& of(udp::socket& socket) {
        return (socket.*(&SocketImplementation::impl_)).get_implementation();
    }
};

} // namespace

// What the reactor performs on the socket's readiness: nothing but to report it, as exhausted, so
// that the reactor queues the next wait behind the registration as it stands instead of trying
// it first. Until an edge comes the wait stays queued; one that came while no wait was queued
// makes the next one end at once.
struct ReadableWait::Operation : reactor_op {
    Operation()
        : reactor_op(boost::system::error_code(), &Operation::perform_wait, &Operation::complete_wait) {}

    static status perform_wait(reactor_op* /*base*/) { return done_and_exhausted; }

    // With no owner the context is being destroyed with the wait still queued: nothing is called.
    static void complete_wait(void* owner, boost::asio::detail::operation* base,
                              const boost::system::error_code& /*ignored*/, std::size_t /*ignored*/) {
        auto* self = static_cast<Operation*>(base);
        const std::shared_ptr<ReadableWait> wait = std::move(self->wait);
        const std::shared_ptr<void> kept = std::move(self->keep);
        if (owner == nullptr || !wait) {
            return;
        }
        wait->handler(self->ec_);
    }

    // Holds the wait and the caller's objects while the reactor holds the operation.
    std::shared_ptr<ReadableWait> wait;
    std::shared_ptr<void> keep;
};

ReadableWait::ReadableWait(Handler wait_handler)
    : operation(std::make_unique<Operation>())
    , handler(std::move(wait_handler)) {
}

ReadableWait::~ReadableWait() = default;

std::shared_ptr<ReadableWait> ReadableWait::make(Handler handler) {
    return std::shared_ptr<ReadableWait>(new ReadableWait(std::move(handler)));
}

bool ReadableWait::waiting() const noexcept {
    return operation->wait != nullptr;
}

void ReadableWait::wait(udp::socket& socket, std::shared_ptr<void> keep) {
    if (waiting()) {
        throw std::logic_error(QUORVEL_UNSHOWN("A readable wait is queued once at a time"));
    }
    if (!socket.is_open()) {
        throw std::logic_error(QUORVEL_UNSHOWN("A readable wait needs an open socket"));
    }
    auto& implementation = SocketImplementation::of(socket);
    operation->ec_ = boost::system::error_code();
    operation->wait = shared_from_this();
    operation->keep = std::move(keep);
    auto& io_reactor = boost::asio::use_service<reactor>(socket.get_executor().context());
    io_reactor.start_op(reactor::read_op, implementation.socket_, implementation.reactor_data_,
                        operation.get(), false, true);
}

} // namespace platform

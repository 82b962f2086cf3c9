#include "platform/writable_wait.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

WritableWait::~WritableWait() {
    cancel();
}

namespace {

// A copy of the socket's descriptor registered with its context, or nothing when the process has
// no descriptor to spare.
std::shared_ptr<boost::asio::posix::stream_descriptor> copy_of(boost::asio::ip::udp::socket& socket) {
    const int duplicate = ::fcntl(socket.native_handle(), F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) {
        return nullptr;
    }
    auto descriptor = std::make_shared<boost::asio::posix::stream_descriptor>(socket.get_executor());
    boost::system::error_code error;
    descriptor->assign(duplicate, error);
    if (error) {
        ::close(duplicate);
        return nullptr;
    }
    return descriptor;
}

} // namespace

void WritableWait::wait(boost::asio::ip::udp::socket& socket, Handler handler) {
    cancel();
    const auto descriptor = copy_of(socket);
    if (!descriptor) {
        // Wait on the socket itself, which then keeps asking for room.
        socket.async_wait(boost::asio::ip::udp::socket::wait_write, std::move(handler));
        return;
    }
    copy = descriptor;
    // The pending operation holds the copy, so the copy goes with it, whoever ends the wait.
    descriptor->async_wait(boost::asio::posix::stream_descriptor::wait_write,
                           [descriptor, done = std::move(handler)](const boost::system::error_code& result) {
                               boost::system::error_code ignored;
                               descriptor->close(ignored);
                               done(result);
                           });
}

void WritableWait::cancel() noexcept {
    if (const auto descriptor = copy.lock()) {
        boost::system::error_code ignored;
        descriptor->close(ignored);
    }
    copy.reset();
}

bool WritableWait::waiting() const noexcept {
    const auto descriptor = copy.lock();
    return descriptor && descriptor->is_open();
}

} // namespace platform

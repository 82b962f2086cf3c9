#include "platform/manual_reset_event.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace platform {

ManualResetEvent::ManualResetEvent(ManualResetEvent&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)) {
}

ManualResetEvent& ManualResetEvent::operator=(ManualResetEvent&& other) noexcept {
    if (this != &other) {
        close();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

ManualResetEvent::~ManualResetEvent() {
    close();
}

ManualResetEvent ManualResetEvent::create(std::error_code& error) noexcept {
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        error = std::error_code(errno, std::system_category());
        return {};
    }
    error.clear();
    return ManualResetEvent(fd);
}

void ManualResetEvent::set() const noexcept {
    set_event(descriptor);
}

void ManualResetEvent::reset() const noexcept {
    reset_event(descriptor);
}

bool ManualResetEvent::is_set() const noexcept {
    return event_is_set(descriptor);
}

void ManualResetEvent::close() noexcept {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

void set_event(int fd) noexcept {
    if (fd < 0) {
        return;
    }
    // The counter only has to be non-zero: a write that would overflow it (EAGAIN) finds the
    // event set already.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
}

void reset_event(int fd) noexcept {
    if (fd < 0) {
        return;
    }
    // A non-semaphore eventfd read takes the whole counter; EAGAIN means it was not set.
    std::uint64_t counter = 0;
    [[maybe_unused]] const auto read = ::read(fd, &counter, sizeof counter);
}

bool event_is_set(int fd) noexcept {
    if (fd < 0) {
        return false;
    }
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}

bool is_event_descriptor(int fd) noexcept {
    if (fd < 0) {
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_NONBLOCK) == 0) {
        return false;
    }
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[64];
    const auto length = ::readlink(link, target, sizeof target);
    return std::string_view(target, length > 0 ? std::size_t(length) : 0) == "anon_inode:[eventfd]";
}

} // namespace platform

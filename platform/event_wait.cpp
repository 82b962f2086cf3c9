#include "platform/event_wait.h"

#include <cerrno>
#include <poll.h>
#include <vector>

namespace platform {

EventWait wait_for_any_event(std::span<const int> events) noexcept {
    if (events.empty()) {
        return {EventWait::Outcome::failed, 0, EINVAL};
    }
    std::vector<pollfd> descriptors;
    try {
        descriptors.reserve(events.size());
    } catch (...) {
        return {EventWait::Outcome::failed, 0, ENOMEM};
    }
    for (const int fd : events) {
        if (fd < 0) {
            return {EventWait::Outcome::failed, 0, EBADF};
        }
        descriptors.push_back(pollfd{fd, POLLIN, 0});
    }
    for (;;) {
        const int ready = ::poll(descriptors.data(), nfds_t(descriptors.size()), -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {EventWait::Outcome::failed, 0, errno};
        }
        for (std::size_t i = 0; i < descriptors.size(); ++i) {
            if ((descriptors[i].revents & POLLNVAL) != 0) {
                return {EventWait::Outcome::failed, i, EBADF};
            }
        }
        for (std::size_t i = 0; i < descriptors.size(); ++i) {
            if ((descriptors[i].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
                return {EventWait::Outcome::signalled, i, 0};
            }
        }
    }
}

} // namespace platform

#include "platform/posix_io.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

Descriptor::~Descriptor() {
    if (fd >= 0) {
        ::close(fd);
    }
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

int Descriptor::close() noexcept {
    const int result = ::close(fd);
    fd = -1;
    return result == 0 ? 0 : errno;
}

int write_all(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            // Nothing taken and no reason given: trying again would spin forever.
            return EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::error_code last_error() noexcept {
    return {errno, std::system_category()};
}

} // namespace platform

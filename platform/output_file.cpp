#include "platform/output_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<OutputFile> OutputFile::open(const std::string& path, bool append,
                                           std::string* error) noexcept {
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error != nullptr) {
            try {
                *error = std::strerror(errno);
            } catch (...) {
            }
        }
        return std::nullopt;
    }
    return OutputFile(fd);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : fd(std::exchange(other.fd, -1)) {
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

OutputFile::~OutputFile() {
    if (fd >= 0) {
        ::close(fd);
    }
}

bool OutputFile::write(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace platform

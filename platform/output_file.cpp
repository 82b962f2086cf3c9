#include "platform/output_file.h"

#include "platform/error_text.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<OutputFile> OutputFile::open(const std::string& path, bool append,
                                           std::string* error) noexcept {
    const auto fail = [error](const char* why) {
        tell_error(error, why);
        return std::nullopt;
    };
    // Not truncated before it is known to be ours; never blocking on a FIFO or device.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0);
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A FIFO nobody reads, or a device without its hardware, refuses a non-blocking open.
        return fail(errno == ELOOP   ? QUORVEL_TRANSLATABLE("platform", "it is a symbolic link")
                    : errno == ENXIO ? QUORVEL_TRANSLATABLE("platform", "it is not a regular file")
                                     : platform::system_error_words(errno));
    }
    OutputFile opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return fail(platform::system_error_words(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return fail(QUORVEL_TRANSLATABLE("platform", "it is not a regular file"));
    }
    if (status.st_uid != ::geteuid()) {
        return fail(QUORVEL_TRANSLATABLE("platform", "it belongs to another user"));
    }
    // A file of an older version, or of a wide umask, may be open to others: what is written now
    // is for its owner alone.
    if ((status.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0) {
        return fail(platform::system_error_words(errno));
    }
    if (!append && ::ftruncate(fd, 0) != 0) {
        return fail(platform::system_error_words(errno));
    }
    return opened;
}

bool OutputFile::write(std::string_view bytes) noexcept {
    return write_all(file.get(), bytes) == 0;
}

} // namespace platform

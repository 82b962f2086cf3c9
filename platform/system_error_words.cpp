#include "platform/system_error_words.h"

#include "platform/translatable.h"

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

struct Words {
    int number;
    const char* words;
};

// The errors a system call of the platform layer or of the capture helper may end in: files and
// folders, sockets and netlink, devices, processes. The words are the C library's, so that a message
// made with them reads as the system's everywhere else.
constexpr Words known[] = {
    {EPERM, QUORVEL_TRANSLATABLE("platform", "Operation not permitted")},
    {ENOENT, QUORVEL_TRANSLATABLE("platform", "No such file or directory")},
    {ESRCH, QUORVEL_TRANSLATABLE("platform", "No such process")},
    {EINTR, QUORVEL_TRANSLATABLE("platform", "Interrupted system call")},
    {EIO, QUORVEL_TRANSLATABLE("platform", "Input/output error")},
    {ENXIO, QUORVEL_TRANSLATABLE("platform", "No such device or address")},
    {E2BIG, QUORVEL_TRANSLATABLE("platform", "Argument list too long")},
    {ENOEXEC, QUORVEL_TRANSLATABLE("platform", "Exec format error")},
    {EBADF, QUORVEL_TRANSLATABLE("platform", "Bad file descriptor")},
    {ECHILD, QUORVEL_TRANSLATABLE("platform", "No child processes")},
    {EAGAIN, QUORVEL_TRANSLATABLE("platform", "Resource temporarily unavailable")},
    {ENOMEM, QUORVEL_TRANSLATABLE("platform", "Cannot allocate memory")},
    {EACCES, QUORVEL_TRANSLATABLE("platform", "Permission denied")},
    {EFAULT, QUORVEL_TRANSLATABLE("platform", "Bad address")},
    {EBUSY, QUORVEL_TRANSLATABLE("platform", "Device or resource busy")},
    {EEXIST, QUORVEL_TRANSLATABLE("platform", "File exists")},
    {EXDEV, QUORVEL_TRANSLATABLE("platform", "Invalid cross-device link")},
    {ENODEV, QUORVEL_TRANSLATABLE("platform", "No such device")},
    {ENOTDIR, QUORVEL_TRANSLATABLE("platform", "Not a directory")},
    {EISDIR, QUORVEL_TRANSLATABLE("platform", "Is a directory")},
    {EINVAL, QUORVEL_TRANSLATABLE("platform", "Invalid argument")},
    {ENFILE, QUORVEL_TRANSLATABLE("platform", "Too many open files in system")},
    {EMFILE, QUORVEL_TRANSLATABLE("platform", "Too many open files")},
    {ETXTBSY, QUORVEL_TRANSLATABLE("platform", "Text file busy")},
    {EFBIG, QUORVEL_TRANSLATABLE("platform", "File too large")},
    {ENOSPC, QUORVEL_TRANSLATABLE("platform", "No space left on device")},
    {EROFS, QUORVEL_TRANSLATABLE("platform", "Read-only file system")},
    {EPIPE, QUORVEL_TRANSLATABLE("platform", "Broken pipe")},
    {ENAMETOOLONG, QUORVEL_TRANSLATABLE("platform", "File name too long")},
    {ENOSYS, QUORVEL_TRANSLATABLE("platform", "Function not implemented")},
    {ENOTEMPTY, QUORVEL_TRANSLATABLE("platform", "Directory not empty")},
    {ELOOP, QUORVEL_TRANSLATABLE("platform", "Too many levels of symbolic links")},
    {EPROTO, QUORVEL_TRANSLATABLE("platform", "Protocol error")},
    {EBADMSG, QUORVEL_TRANSLATABLE("platform", "Bad message")},
    {EMSGSIZE, QUORVEL_TRANSLATABLE("platform", "Message too long")},
    {ENOTSOCK, QUORVEL_TRANSLATABLE("platform", "Socket operation on non-socket")},
    {ENOPROTOOPT, QUORVEL_TRANSLATABLE("platform", "Protocol not available")},
    {EPROTONOSUPPORT, QUORVEL_TRANSLATABLE("platform", "Protocol not supported")},
    {EOPNOTSUPP, QUORVEL_TRANSLATABLE("platform", "Operation not supported")},
    {EAFNOSUPPORT, QUORVEL_TRANSLATABLE("platform", "Address family not supported by protocol")},
    {EADDRINUSE, QUORVEL_TRANSLATABLE("platform", "Address already in use")},
    {EADDRNOTAVAIL, QUORVEL_TRANSLATABLE("platform", "Cannot assign requested address")},
    {ENETDOWN, QUORVEL_TRANSLATABLE("platform", "Network is down")},
    {ENETUNREACH, QUORVEL_TRANSLATABLE("platform", "Network is unreachable")},
    {ECONNABORTED, QUORVEL_TRANSLATABLE("platform", "Software caused connection abort")},
    {ECONNRESET, QUORVEL_TRANSLATABLE("platform", "Connection reset by peer")},
    {ENOBUFS, QUORVEL_TRANSLATABLE("platform", "No buffer space available")},
    {ENOTCONN, QUORVEL_TRANSLATABLE("platform", "Transport endpoint is not connected")},
    {ETIMEDOUT, QUORVEL_TRANSLATABLE("platform", "Connection timed out")},
    {ECONNREFUSED, QUORVEL_TRANSLATABLE("platform", "Connection refused")},
    {EHOSTUNREACH, QUORVEL_TRANSLATABLE("platform", "No route to host")},
    {EDQUOT, QUORVEL_TRANSLATABLE("platform", "Disk quota exceeded")},
};

} // namespace

const char* system_error_words(int number) noexcept {
    for (const Words& entry : known) {
        if (entry.number == number) {
            return entry.words;
        }
    }
    // The C library's English words, which live as long as the program: strerror's would be in the
    // locale's language, and those of a number it does not know only until its next call.
    const char* const words = ::strerrordesc_np(number);
    return words != nullptr ? words : QUORVEL_TRANSLATABLE("platform", "Unknown error");
}

std::string system_error_words(const std::error_code& error) {
    if (error.category() == std::system_category() || error.category() == std::generic_category()) {
        return system_error_words(error.value());
    }
    return error.message();
}

} // namespace platform

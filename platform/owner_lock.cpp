#include "platform/owner_lock.h"

#include "platform/error_text.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

std::optional<OwnerLock> OwnerLock::take(const std::string& name, std::string* error) noexcept {
    const auto fail = [error](const char* why) {
        tell_error(error, why);
        return std::nullopt;
    };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The leading zero byte makes the address abstract: no file, gone with the socket.
    constexpr std::string_view prefix = "quorvel-owner/";
    if (1 + prefix.size() + name.size() > sizeof address.sun_path) {
        return fail("the owner lock's name is too long");
    }
    std::memcpy(address.sun_path + 1, prefix.data(), prefix.size());
    std::memcpy(address.sun_path + 1 + prefix.size(), name.data(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + prefix.size() + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int cause = errno;
        ::close(fd);
        return fail(cause == EADDRINUSE ? "another instance holds it" : std::strerror(cause));
    }
    return OwnerLock(fd);
}

} // namespace platform

#include "platform/owner_lock.h"

#include "platform/error_text.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// A name another user holds gives way to the next of these; a user who holds them all still
// blocks, and is named.
constexpr int own_stand_ins = 16;

struct Address {
    sockaddr_un address{};
    socklen_t length = 0;
};

// The abstract address of a lock: the leading zero byte makes it abstract (no file, gone with the
// socket). Nothing when the name does not fit.
std::optional<Address> address_of(const std::string& name, int stand_in) noexcept {
    constexpr std::string_view prefix = "quorvel-owner/";
    std::array<char, 16> suffix{};
    if (stand_in > 0) {
        std::snprintf(suffix.data(), suffix.size(), "#%d", stand_in);
    }
    const std::size_t suffix_length = std::strlen(suffix.data());
    Address result;
    if (1 + prefix.size() + name.size() + suffix_length > sizeof result.address.sun_path) {
        return std::nullopt;
    }
    result.address.sun_family = AF_UNIX;
    char* out = result.address.sun_path + 1;
    std::memcpy(out, prefix.data(), prefix.size());
    std::memcpy(out + prefix.size(), name.data(), name.size());
    std::memcpy(out + prefix.size() + name.size(), suffix.data(), suffix_length);
    result.length =
        socklen_t(offsetof(sockaddr_un, sun_path) + 1 + prefix.size() + name.size() + suffix_length);
    return result;
}

// A listening socket at the address, or -errno.
int listen_at(const Address& at) noexcept {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -errno;
    }
    // Listening, so that a later taker can connect and read who holds it. Nothing is ever
    // accepted: each look waits in the backlog until this socket goes.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at.address), at.length) != 0 ||
        ::listen(fd, SOMAXCONN) != 0) {
        const int cause = errno;
        ::close(fd);
        return -cause;
    }
    return fd;
}

// Who listens at the address; nothing when nobody does, or the holder cannot be asked (not a
// listening socket of ours, or one whose backlog is full: the look must never wait).
std::optional<ucred> holder_at(const Address& at) noexcept {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<ucred> holder;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&at.address), at.length) == 0 &&
        ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0) {
        holder = credentials;
    }
    ::close(fd);
    return holder;
}

// "held by user NAME (uid N), pid P"; the name is left out where the user database has none.
void tell_holder(std::string* error, const ucred& holder) noexcept {
    std::array<char, 1024> names{};
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(holder.uid, &entry, names.data(), names.size(), &found);
    std::array<char, 512> text{};
    if (found != nullptr && found->pw_name != nullptr) {
        std::snprintf(text.data(), text.size(), "held by user %s (uid %u), pid %d", found->pw_name,
                      unsigned(holder.uid), int(holder.pid));
    } else {
        std::snprintf(text.data(), text.size(), "held by uid %u, pid %d", unsigned(holder.uid),
                      int(holder.pid));
    }
    tell_error(error, text.data());
}

// The capture helper holds locks of its users under an identity of its own, which counts as theirs.
bool counts_for(const ucred& holder, std::uint32_t user) noexcept {
    return holder.uid == user || holder.uid == 0 || holder.uid == ::geteuid();
}

} // namespace

std::optional<OwnerLock> OwnerLock::take(const std::string& name, std::string* error) noexcept {
    const auto at = address_of(name, 0);
    if (!at) {
        tell_error(error, "the owner lock's name is too long");
        return std::nullopt;
    }
    const int fd = listen_at(*at);
    if (fd >= 0) {
        return OwnerLock(fd);
    }
    if (fd != -EADDRINUSE) {
        tell_error(error, std::strerror(-fd));
    } else if (const auto holder = holder_at(*at)) {
        tell_holder(error, *holder);
    } else {
        tell_error(error, "another instance holds it");
    }
    return std::nullopt;
}

std::optional<OwnerLock> OwnerLock::take_own(const std::string& name, std::uint32_t user,
                                             std::string* error) noexcept {
    std::array<Address, own_stand_ins> addresses{};
    for (int i = 0; i < own_stand_ins; ++i) {
        const auto at = address_of(name, i);
        if (!at) {
            tell_error(error, "the owner lock's name is too long");
            return std::nullopt;
        }
        addresses[std::size_t(i)] = *at;
    }
    // A live owner may sit at any stand-in: the one before it was held by someone else when it
    // started.
    const auto owner_elsewhere = [&](int except) -> std::optional<ucred> {
        for (int i = 0; i < own_stand_ins; ++i) {
            if (i != except) {
                if (const auto holder = holder_at(addresses[std::size_t(i)]);
                    holder && counts_for(*holder, user)) {
                    return holder;
                }
            }
        }
        return std::nullopt;
    };
    if (const auto holder = owner_elsewhere(-1)) {
        tell_holder(error, *holder);
        return std::nullopt;
    }
    std::optional<ucred> stranger;
    for (int i = 0; i < own_stand_ins; ++i) {
        const int fd = listen_at(addresses[std::size_t(i)]);
        if (fd == -EADDRINUSE) {
            if (!stranger) {
                stranger = holder_at(addresses[std::size_t(i)]);
            }
            continue;
        }
        if (fd < 0) {
            tell_error(error, std::strerror(-fd));
            return std::nullopt;
        }
        OwnerLock lock(fd);
        // Another start of this user's may have taken an earlier stand-in meanwhile: then
        // neither is sure to be alone, and this one gives way.
        if (const auto holder = owner_elsewhere(i)) {
            tell_holder(error, *holder);
            return std::nullopt;
        }
        return lock;
    }
    if (stranger) {
        tell_holder(error, *stranger);
    } else {
        tell_error(error, "other users hold every name of the lock");
    }
    return std::nullopt;
}

} // namespace platform

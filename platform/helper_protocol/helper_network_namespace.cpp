#include "platform/helper_protocol/helper_network_namespace.h"

#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/nsfs.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// Newer than Debian 12's headers: the kernel's values (include/uapi/asm-generic/socket.h,
// include/uapi/linux/pidfd.h). An older kernel refuses them, and the caller's word stands.
#ifndef SO_NETNS_COOKIE
#define SO_NETNS_COOKIE 71
#endif
#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif
#ifndef PIDFD_GET_NET_NAMESPACE
#define PIDFD_GET_NET_NAMESPACE _IO(0xFF, 4)
#endif

namespace platform {
namespace {

// The network namespace the caller's process runs in, as the kernel says it (from Linux 6.11, and
// where the service may look at that process); none where it cannot say.
Descriptor kernel_network_namespace_of_caller(int socket) {
    int process = -1;
    socklen_t length = sizeof process;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERPIDFD, &process, &length) != 0 || process < 0) {
        return Descriptor(-1);
    }
    const Descriptor pidfd(process);
    Descriptor network(::ioctl(pidfd.get(), PIDFD_GET_NET_NAMESPACE, 0));
    if (network.get() >= 0 && ::ioctl(network.get(), NS_GET_NSTYPE) != CLONE_NEWNET) {
        return Descriptor(-1);
    }
    return network;
}

// The cookie of the network namespace a socket was made in (from Linux 5.14); none where the kernel
// cannot say. Of a caller's connection it is the caller's socket's.
std::optional<std::uint64_t> namespace_cookie(int socket) {
    std::uint64_t cookie = 0;
    socklen_t length = sizeof cookie;
    if (::getsockopt(socket, SOL_SOCKET, SO_NETNS_COOKIE, &cookie, &length) != 0) {
        return std::nullopt;
    }
    return cookie;
}

std::string namespace_name(const struct stat& status) {
    return "net:[" + std::to_string(status.st_ino) + "]";
}

// The one descriptor a message passed, taken over; -1 when it passed none or more than one (any
// others are closed).
int passed_descriptor(msghdr& message) {
    int passed = -1;
    int count = 0;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
            continue;
        }
        const std::size_t descriptors = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t index = 0; index < descriptors; ++index) {
            int descriptor = -1;
            std::memcpy(&descriptor, CMSG_DATA(header) + index * sizeof(int), sizeof descriptor);
            if (count++ == 0) {
                passed = descriptor;
            } else {
                ::close(descriptor);
            }
        }
    }
    if (count > 1) {
        ::close(passed);
        return -1;
    }
    return passed;
}

} // namespace

std::string send_network_namespace(int socket, int* error) {
    const Descriptor own(::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC));
    if (own.get() < 0) {
        if (error != nullptr) {
            *error = errno;
        }
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot open this program's network namespace: %1"),
                      {platform::system_error_words(errno)});
    }
    return send_network_namespace_of(socket, own.get(), error);
}

std::string send_network_namespace_of(int socket, int descriptor, int* error) {
    auto bytes = HelperWriter(HelperMessage::network_namespace, 0).finish();
    iovec part{bytes.data(), bytes.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
    // The socket is new and empty: the message fits at once, or the service is gone.
    if (::sendmsg(socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(bytes.size())) {
        if (error != nullptr) {
            *error = errno;
        }
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot reach the capture helper: %1"),
                      {platform::system_error_words(errno)});
    }
    return {};
}

std::string check_caller_network_namespace(int socket, std::chrono::milliseconds limit) {
    struct stat own {};
    if (::stat("/proc/self/ns/net", &own) != 0) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot tell its own network namespace: %1"),
            {platform::system_error_words(errno)});
    }
    pollfd readable{socket, POLLIN, 0};
    if (::poll(&readable, 1, int(limit.count())) != 1) {
        return QUORVEL_TRANSLATABLE("platform", "the program did not say which network namespace it runs in");
    }
    std::array<std::uint8_t, capture_helper_header_size + 1> bytes{};
    iovec part{bytes.data(), bytes.size()};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(4 * sizeof(int))> control{};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    const ssize_t got = ::recvmsg(socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (got < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the program's first message could not be read: %1"),
                      {platform::system_error_words(errno)});
    }
    const Descriptor passed(passed_descriptor(message));
    std::string error;
    const auto frame = read_helper_frame({bytes.data(), std::size_t(got)}, error);
    if (!frame || frame->header.type != HelperMessage::network_namespace ||
        (message.msg_flags & MSG_CTRUNC) != 0 || passed.get() < 0 ||
        ::ioctl(passed.get(), NS_GET_NSTYPE) != CLONE_NEWNET) {
        return QUORVEL_TRANSLATABLE(
            "platform", "the program did not begin by passing its network namespace (it may be of "
                        "another version than the capture helper)");
    }
    // The kernel's word where it gives one; the caller's passed descriptor only where it cannot.
    const Descriptor said_by_kernel = kernel_network_namespace_of_caller(socket);
    const int judged = said_by_kernel.get() >= 0 ? said_by_kernel.get() : passed.get();
    struct stat theirs {};
    if (::fstat(judged, &theirs) != 0) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper cannot read the program's network namespace: %1"),
                      {platform::system_error_words(errno)});
    }
    if (theirs.st_dev != own.st_dev || theirs.st_ino != own.st_ino) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper serves the network namespace %1 only, and this "
                                      "program runs in %2: start a capture helper inside that namespace "
                                      "(as root: quorvel-capture-helper --listen PATH) and point the "
                                      "program at it with QUORVEL_CAPTURE_HELPER_SOCKET=PATH"),
                      {namespace_name(own), namespace_name(theirs)});
    }
    // However the namespace was told, the caller's socket must have been made in this one: a
    // descriptor of it opened elsewhere (from /run/netns) passes no program that runs elsewhere.
    const Descriptor mine(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    const auto own_cookie = namespace_cookie(mine.get());
    const auto caller_cookie = namespace_cookie(socket);
    if (own_cookie && caller_cookie && *own_cookie != *caller_cookie) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper serves the network namespace %1 only, and this "
                                      "program's socket was made in another one"),
                      {namespace_name(own)});
    }
    return {};
}

} // namespace platform

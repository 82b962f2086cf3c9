/*
 * Finds out who is behind a socket: the kernel's socket diagnostics turn addresses and ports into
 * an identity with inode, cookie and user id, and /proc turns an inode into a process and a
 * process into its executable. Single lookups read one answer, while listings walk a dump of many
 * messages and hand each socket to a callback. The UDP sharing test is built on those listings.
 * Nothing is kept between calls, so a result describes the moment it was read, and the socket or
 * process may be gone when it is used.
 */
#include "platform/socket_owner.h"

#include "platform/posix_io.h"
#include "platform/sock_diag_dump.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <span>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Owns one opendir handle and closes it on every way out of a scan. The handle is null when
// opening failed, so get() is tested before readdir; a copy would close the same handle twice.
class Directory {
public:
    explicit Directory(const std::string& path) : handle(::opendir(path.c_str())) {}
    ~Directory() {
        if (handle != nullptr) {
            ::closedir(handle);
        }
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    [[nodiscard]] DIR* get() const noexcept { return handle; }

private:
    DIR* handle;
};

// Accepts only a whole decimal number that fits 32 bits: "4321" gives 4321, while "self", "12a"
// and "4294967296" give nothing. This separates the process folders from the other entries of
// /proc.
std::optional<std::uint32_t> number(const char* text) {
    std::uint32_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || last != end || text == end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

namespace {

// An exact lookup: the kernel answers one message, the socket or an error.
std::optional<SocketIdentity> find_socket(std::uint8_t protocol, const SocketTuple& tuple) {
    const Descriptor socket(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (socket.get() < 0) {
        return std::nullopt;
    }
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = static_cast<std::uint8_t>(tuple.family);
    message.request.sdiag_protocol = protocol;
    message.request.idiag_states = ~0U;
    // The UDP lookup reads the two ends the other way round: it finds the socket a datagram from
    // the first end to the second would reach.
    const bool udp = protocol == IPPROTO_UDP;
    const std::size_t address_length = tuple.family == AF_INET6 ? 16 : 4;
    // For local port 5000 and remote port 53, a UDP request carries 53 as source and 5000 as
    // destination, a TCP request the reverse. The addresses below must be swapped together with
    // the ports, or the lookup describes a different flow.
    message.request.id.idiag_sport = htons(udp ? tuple.remote_port : tuple.local_port);
    message.request.id.idiag_dport = htons(udp ? tuple.local_port : tuple.remote_port);
    std::memcpy(message.request.id.idiag_src, (udp ? tuple.remote_ip : tuple.local_ip).data(),
                address_length);
    std::memcpy(message.request.id.idiag_dst, (udp ? tuple.local_ip : tuple.remote_ip).data(),
                address_length);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (::send(socket.get(), &message, sizeof message, 0) != static_cast<ssize_t>(sizeof message)) {
        return std::nullopt;
    }
    char answer[8192];
    const ssize_t length = ::recv(socket.get(), answer, sizeof answer, 0);
    if (length < 0) {
        return std::nullopt;
    }
    nlmsghdr header{};
    if (static_cast<std::size_t>(length) < sizeof header) {
        return std::nullopt;
    }
    // Copied out because a char array does not guarantee the header's alignment. An error answer
    // has another type and is turned away below, where the lengths also prove that a whole
    // inet_diag_msg arrived before it is copied.
    std::memcpy(&header, answer, sizeof header);
    if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY || header.nlmsg_len > static_cast<std::size_t>(length) ||
        header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        return std::nullopt;
    }
    inet_diag_msg found{};
    std::memcpy(&found, answer + NLMSG_HDRLEN, sizeof found);
    // The second cookie word becomes the upper half: words 1 and 2 give 0x200000001.
    SocketIdentity identity{found.idiag_inode,
                            std::uint64_t(found.id.idiag_cookie[0]) | std::uint64_t(found.id.idiag_cookie[1])
                                                                          << 32,
                            found.idiag_uid,
                            {}};
    identity.bound.family = tuple.family;
    std::memcpy(identity.bound.local_ip.data(), found.id.idiag_src, address_length);
    std::memcpy(identity.bound.remote_ip.data(), found.id.idiag_dst, address_length);
    identity.bound.local_port = ntohs(found.id.idiag_sport);
    identity.bound.remote_port = ntohs(found.id.idiag_dport);
    return identity;
}

} // namespace

namespace {

// One listing; nothing when the kernel refused it, otherwise whether the table's changes cut it
// short.
std::optional<bool> list_sockets(int netlink, const SockDiagDump& message,
                                 const std::function<void(const SocketIdentity&)>& visit) {
    if (::send(netlink, &message, message.header.nlmsg_len, 0) != ssize_t(message.header.nlmsg_len)) {
        return std::nullopt;
    }
    bool interrupted = false;
    std::vector<char> buffer(32 * 1024);
    while (true) {
        const ssize_t length = ::recv(netlink, buffer.data(), buffer.size(), 0);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            return std::nullopt;
        }
        auto left = std::size_t(length);
        for (std::size_t at = 0; left >= sizeof(nlmsghdr);) {
            nlmsghdr header{};
            std::memcpy(&header, buffer.data() + at, sizeof header);
            // A length below the header's own could stop the walk from advancing (0 steps by 0),
            // and one above `left` would read beyond what was received.
            if (header.nlmsg_len < sizeof header || header.nlmsg_len > left) {
                return std::nullopt;
            }
            // Once seen, the flag holds for the whole listing: later messages without it do not
            // fill the earlier gap.
            interrupted = interrupted || (header.nlmsg_flags & NLM_F_DUMP_INTR) != 0;
            if (header.nlmsg_type == NLMSG_DONE) {
                return interrupted;
            }
            if (header.nlmsg_type == NLMSG_ERROR) {
                return std::nullopt;
            }
            if (header.nlmsg_type == SOCK_DIAG_BY_FAMILY &&
                header.nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                inet_diag_msg found{};
                std::memcpy(&found, buffer.data() + at + NLMSG_HDRLEN, sizeof found);
                SocketIdentity identity{found.idiag_inode,
                                        std::uint64_t(found.id.idiag_cookie[0]) |
                                            std::uint64_t(found.id.idiag_cookie[1]) << 32,
                                        found.idiag_uid,
                                        {}};
                const std::size_t address_length = found.idiag_family == AF_INET6 ? 16 : 4;
                identity.bound.family = found.idiag_family;
                std::memcpy(identity.bound.local_ip.data(), found.id.idiag_src, address_length);
                std::memcpy(identity.bound.remote_ip.data(), found.id.idiag_dst, address_length);
                identity.bound.local_port = ntohs(found.id.idiag_sport);
                identity.bound.remote_port = ntohs(found.id.idiag_dport);
                visit(identity);
            }
            // Messages start at multiples of 4, so a length of 73 steps by 76. The last one may
            // lack its padding; the minimum then keeps the unsigned `left` from wrapping.
            const std::size_t step = std::min<std::size_t>(NLMSG_ALIGN(header.nlmsg_len), left);
            at += step;
            left -= step;
        }
    }
}

} // namespace

// True only after a listing that ran to its end undisturbed. An interrupted one is repeated from
// the start, five attempts in all, so `visit` can be given the same socket more than once, and may
// have been given some even when the result is false.
bool for_each_socket(std::uint8_t protocol, int family, std::uint32_t states,
                     std::optional<std::uint16_t> local_port,
                     const std::function<void(const SocketIdentity&)>& visit) {
    const Descriptor netlink(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (netlink.get() < 0) {
        return false;
    }
    const SockDiagDump message = sock_diag_dump(family, protocol, states, local_port);
    for (int attempt = 0; attempt < 5; ++attempt) {
        // An interrupted listing was still read up to its closing message, so the same netlink
        // socket can carry the next request.
        const auto interrupted = list_sockets(netlink.get(), message, visit);
        if (!interrupted) {
            return false;
        }
        if (!*interrupted) {
            return true;
        }
    }
    return false;
}

namespace {

// A socket's local address as the kernel's port table compares it: an IPv4 address mapped into
// IPv6 (also 0.0.0.0, the IPv4 wildcard) is that IPv4 address.
std::pair<int, std::span<const std::uint8_t>> port_table_address(const SocketTuple& tuple) {
    constexpr std::array<std::uint8_t, 12> mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    // The returned span points into `tuple`, which must outlive it.
    const auto& ip = tuple.local_ip;
    if (tuple.family == AF_INET6 && std::equal(mapped.begin(), mapped.end(), ip.begin())) {
        return {AF_INET, std::span(ip).subspan(12, 4)};
    }
    return {tuple.family, std::span(ip).first(tuple.family == AF_INET6 ? 16 : 4)};
}

// Whether UDP sockets at `local` and `other` (the same port) share it on one address: the same
// address, or the wildcard address of either family on either side.
bool addresses_shared(const SocketTuple& local, const SocketTuple& other) {
    const auto [own_family, own] = port_table_address(local);
    const auto [other_family, theirs] = port_table_address(other);
    // A mapped IPv4 wildcard is already down to four zero bytes here; in its 16-byte form the two
    // 0xff bytes would hide it from this test.
    const auto wildcard = [](std::span<const std::uint8_t> address) {
        return std::all_of(address.begin(), address.end(), [](std::uint8_t byte) { return byte == 0; });
    };
    return wildcard(own) || wildcard(theirs) ||
           (own_family == other_family && std::equal(own.begin(), own.end(), theirs.begin(), theirs.end()));
}

} // namespace

// An empty map means no such socket was listed, no map that a listing failed; callers have to tell
// the two apart. A repeated listing may enter a socket twice, which does not change a yes-or-no
// answer drawn from the map.
std::optional<std::multimap<std::uint16_t, SocketIdentity>>
udp_sockets_at(const std::set<std::uint16_t>& ports) {
    std::multimap<std::uint16_t, SocketIdentity> sockets;
    if (ports.empty()) {
        return sockets;
    }
    // One port is filtered by the kernel itself.
    const auto only = ports.size() == 1 ? std::optional(*ports.begin()) : std::nullopt;
    for (const int family : {AF_INET, AF_INET6}) {
        if (!for_each_socket(IPPROTO_UDP, family, ~0U, only, [&](const SocketIdentity& socket) {
                if (ports.contains(socket.bound.local_port)) {
                    sockets.emplace(socket.bound.local_port, socket);
                }
            })) {
            return std::nullopt;
        }
    }
    return sockets;
}

bool udp_port_shared_with_another_user(const SocketTuple& local, std::uint32_t user,
                                       const std::multimap<std::uint16_t, SocketIdentity>& sockets) {
    // Sockets of `user` never count, so the caller's own socket in the map does no harm.
    const auto [first, last] = sockets.equal_range(local.local_port);
    return std::any_of(first, last, [&](const auto& other) {
        return other.second.uid != user && addresses_shared(local, other.second.bound);
    });
}

bool udp_port_shared_with_another_user(const SocketTuple& local, std::uint32_t user) {
    const auto sockets = udp_sockets_at({local.local_port});
    // A failed listing counts as shared: when the kernel gives no answer, the port is not taken to
    // be the user's alone.
    return !sockets || udp_port_shared_with_another_user(local, user, *sockets);
}

std::optional<SocketIdentity> tcp_socket(const SocketTuple& tuple) {
    return find_socket(IPPROTO_TCP, tuple);
}

std::optional<SocketIdentity> udp_socket(const SocketTuple& tuple) {
    return find_socket(IPPROTO_UDP, tuple);
}

namespace {

// Whether a descriptor of the process is the socket `wanted` ("socket:[INODE]").
bool holds(std::uint32_t process_id, const std::string& wanted) {
    const Directory table("/proc/" + std::to_string(process_id) + "/fd");
    if (table.get() == nullptr) {
        return false; // ended meanwhile, or not ours to look at
    }
    char target[64];
    while (const dirent* entry = ::readdir(table.get())) {
        const ssize_t length = ::readlinkat(::dirfd(table.get()), entry->d_name, target, sizeof target);
        // readlinkat writes no terminator, so the lengths are compared first. 64 bytes are enough:
        // the longest wanted text has 8 + 20 + 1 = 29, and a longer target cut at 64 cannot equal
        // it. The entries "." and ".." are not links, give -1 and are passed over.
        if (length > 0 && static_cast<std::size_t>(length) == wanted.size() &&
            std::memcmp(target, wanted.data(), wanted.size()) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// The likely processes go first because the full scan may read the descriptors of every process.
// When several hold the socket, the first one met is returned. Finding nothing can also mean that
// the owner's descriptors are not readable for this user.
std::optional<std::uint32_t> socket_inode_owner(std::uint64_t inode, std::span<const std::uint32_t> likely) {
    const std::string wanted = "socket:[" + std::to_string(inode) + "]";
    for (const std::uint32_t process_id : likely) {
        if (holds(process_id, wanted)) {
            return process_id;
        }
    }
    const Directory processes("/proc");
    if (processes.get() == nullptr) {
        return std::nullopt;
    }
    while (const dirent* process = ::readdir(processes.get())) {
        const auto process_id = number(process->d_name);
        if (process_id && std::find(likely.begin(), likely.end(), *process_id) == likely.end() &&
            holds(*process_id, wanted)) {
            return process_id;
        }
    }
    return std::nullopt;
}

std::optional<std::string> process_executable(std::uint32_t process_id) {
    const std::string link = "/proc/" + std::to_string(process_id) + "/exe";
    std::string path(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size());
    // readlink cuts without notice, so a result that fills all 4096 bytes may be incomplete and is
    // refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

} // namespace platform

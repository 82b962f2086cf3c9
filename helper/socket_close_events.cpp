/*
 * Subscribes to the kernel's socket diagnostics over netlink and turns its notices of destroyed
 * TCP and UDP sockets into events. The socket must be opened before events are read; reading
 * drains what is queued without blocking, hands each usable event to one callback and reports a
 * loss through another. Separately, a full listing of the cookies of sockets still alive lets a
 * caller find out what closed without relying on the events.
 */
#include "helper/socket_close_events.h"

#include "platform/socket_owner.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Netlink groups count from 1 while the bind mask counts bits from 0, so group 3 becomes 1 << 2 =
// 4. Group 0 has no bit and must not be passed.
constexpr unsigned group_bit(unsigned group) {
    return 1U << (group - 1);
}

} // namespace

SocketCloseEvents::~SocketCloseEvents() {
    close();
}

std::string SocketCloseEvents::open() {
    fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_SOCK_DIAG);
    if (fd < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "socket diagnostics: %1"),
                      {platform::system_error_words(errno)});
    }
    // Closes come in bursts when a program ends: a lost one would leave its socket announced.
    const int buffer = 4 << 20;
    // The forced size may exceed the system's limit but needs CAP_NET_ADMIN; the plain option is
    // capped at that limit. Failure of both is tolerated, as a smaller buffer only makes losses
    // likelier.
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer) != 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = group_bit(SKNLGRP_INET_TCP_DESTROY) | group_bit(SKNLGRP_INET_UDP_DESTROY) |
                        group_bit(SKNLGRP_INET6_TCP_DESTROY) | group_bit(SKNLGRP_INET6_UDP_DESTROY);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Worded before close(), which may overwrite errno.
        std::string error = filled(QUORVEL_TRANSLATABLE("platform", "listening for socket closes: %1"),
                                   {platform::system_error_words(errno)});
        close();
        return error;
    }
    return {};
}

// Resetting the descriptor makes repeated calls harmless, including the destructor's after a
// failed open().
void SocketCloseEvents::close() noexcept {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Loops until the queue is empty (EAGAIN) or another error ends it. `lost` runs at most once per
// call, after the remaining events were delivered, however many overflows occurred.
void SocketCloseEvents::read(const std::function<void(const Closed&)>& closed,
                             const std::function<void()>& lost) {
    std::vector<char> buffer(64 * 1024);
    bool missed = false;
    while (true) {
        const ssize_t length = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (length < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == ENOBUFS) {
                missed = true; // the next ones are still told
                continue;
            }
            if (missed) {
                lost();
            }
            return;
        }
        const auto* message = reinterpret_cast<const nlmsghdr*>(buffer.data());
        for (auto left = int(length); mnl_nlmsg_ok(message, left); message = mnl_nlmsg_next(message, &left)) {
            // The length check keeps the copy below inside the message.
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                continue;
            }
            inet_diag_msg socket{};
            std::memcpy(&socket, mnl_nlmsg_get_payload(message), sizeof socket);
            Closed event;
            event.family = socket.idiag_family;
            // The kernel gives the cookie as two 32-bit words, low one first: {5, 1} becomes
            // 4294967301.
            event.cookie = std::uint64_t(socket.id.idiag_cookie[0]) | std::uint64_t(socket.id.idiag_cookie[1])
                                                                          << 32;
            std::memcpy(event.local_ip.data(), socket.id.idiag_src, event.family == AF_INET6 ? 16 : 4);
            event.local_port = ntohs(socket.id.idiag_sport);
            // The protocol travels as an attribute after the record.
            const auto find_protocol = [](const nlattr* attribute, void* protocol) {
                if (mnl_attr_get_type(attribute) == INET_DIAG_PROTOCOL &&
                    mnl_attr_get_payload_len(attribute) >= 1) {
                    *static_cast<std::uint8_t*>(protocol) = mnl_attr_get_u8(attribute);
                }
                return MNL_CB_OK;
            };
            // Parsing starts past the fixed record; without a protocol attribute the event is
            // dropped below.
            mnl_attr_parse(message, sizeof(inet_diag_msg), find_protocol, &event.protocol);
            if (event.protocol != 0) {
                closed(event);
            }
        }
    }
}

std::optional<std::set<std::uint64_t>> live_socket_cookies() {
    constexpr std::uint32_t all_states = ~0U;
    // A TCP socket in TIME_WAIT (or a connection not yet accepted) keeps the cookie of the
    // socket that has ended.
    constexpr std::uint32_t tcp_states = all_states & ~(1U << 6) & ~(1U << 12);
    std::set<std::uint64_t> cookies;
    for (const std::uint8_t protocol : {std::uint8_t(IPPROTO_TCP), std::uint8_t(IPPROTO_UDP)}) {
        for (const int family : {AF_INET, AF_INET6}) {
            if (!for_each_socket(
                    protocol, family, protocol == IPPROTO_TCP ? tcp_states : all_states, std::nullopt,
                    [&cookies](const SocketIdentity& socket) { cookies.insert(socket.cookie); })) {
                // One failed listing voids the whole result: a partial set would make live sockets
                // look closed.
                return std::nullopt;
            }
        }
    }
    return cookies;
}

} // namespace platform

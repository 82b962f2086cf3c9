#pragma once

#include <cstddef>
#include <cstdint>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <optional>
#include <sys/socket.h>

// The request that lists the kernel's sockets of one protocol and family (socket diagnostics),
// or only those bound to one local port: the kernel then skips the others itself, which keeps a
// lookup cheap on a machine with many sockets.
namespace platform {

// The kernel's host condition without its trailing address, which a port-only test leaves out.
struct SockDiagPortCondition {
    std::uint8_t family;
    std::uint8_t prefix_len;
    int port;
};
static_assert(sizeof(SockDiagPortCondition) == sizeof(inet_diag_hostcond) &&
              offsetof(SockDiagPortCondition, port) == offsetof(inet_diag_hostcond, port));

// Sent as its header's length says: without a port, the filter's part is left off.
struct SockDiagDump {
    nlmsghdr header;
    inet_diag_req_v2 request;
    nlattr filter_attribute;
    inet_diag_bc_op operation;
    SockDiagPortCondition condition;
};
static_assert(sizeof(SockDiagDump) == NLMSG_LENGTH(sizeof(inet_diag_req_v2)) + NLA_HDRLEN +
                                          sizeof(inet_diag_bc_op) + sizeof(SockDiagPortCondition));

// `states`: the TCP states listed, bit 1 << state (a UDP socket is TCP_ESTABLISHED once
// connected, TCP_CLOSE before).
inline SockDiagDump sock_diag_dump(int family, std::uint8_t protocol, std::uint32_t states,
                                   std::optional<std::uint16_t> local_port) {
    SockDiagDump message{};
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = static_cast<std::uint8_t>(family);
    message.request.sdiag_protocol = protocol;
    message.request.idiag_states = states;
    if (!local_port) {
        message.header.nlmsg_len = NLMSG_LENGTH(sizeof(inet_diag_req_v2));
        return message;
    }
    message.header.nlmsg_len = sizeof(SockDiagDump);
    constexpr auto filter_length =
        static_cast<std::uint16_t>(sizeof(inet_diag_bc_op) + sizeof(SockDiagPortCondition));
    message.filter_attribute.nla_type = INET_DIAG_REQ_BYTECODE;
    message.filter_attribute.nla_len = NLA_HDRLEN + filter_length;
    // One test: a match runs off the end of the program (accept), a miss jumps 4 bytes beyond it
    // (reject). Any address of either family; only the port counts.
    message.operation.code = INET_DIAG_BC_S_COND;
    message.operation.yes = filter_length;
    message.operation.no = filter_length + 4;
    message.condition.family = AF_UNSPEC;
    message.condition.prefix_len = 0;
    message.condition.port = *local_port;
    return message;
}

} // namespace platform

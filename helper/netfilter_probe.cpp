#include "helper/netfilter_probe.h"

#include "helper/netfilter_ruleset.h"
#include "platform/acting_user.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>
#include <linux/capability.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables_compat.h>
#include <linux/netfilter/nfnetlink.h>
#include <memory>
#include <nftables/libnftables.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::size_t probe_buffer_size = 8192;
// nf_tables' compatibility subsystem; the queue library's older copy of the netlink header, read
// first, lacks the name.
constexpr std::uint16_t subsystem_nft_compat = 11;

bool has_capability(unsigned capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (::syscall(SYS_capget, &header, data.data()) != 0) {
        return false;
    }
    return (data[capability / 32].effective & (1U << (capability % 32))) != 0;
}

// Sends one netfilter request and reads the kernel's first answer: 0 for an answer or an
// acknowledgement, otherwise the error number.
int ask_netfilter(nlmsghdr* request) {
    const std::unique_ptr<mnl_socket, decltype(&mnl_socket_close)> socket(
        mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC), &mnl_socket_close);
    if (!socket || mnl_socket_bind(socket.get(), 0, MNL_SOCKET_AUTOPID) < 0) {
        return errno;
    }
    request->nlmsg_flags |= NLM_F_ACK;
    request->nlmsg_seq = 1;
    if (mnl_socket_sendto(socket.get(), request, request->nlmsg_len) < 0) {
        return errno;
    }
    std::array<char, probe_buffer_size> answer{};
    const ssize_t length = mnl_socket_recvfrom(socket.get(), answer.data(), answer.size());
    if (length < 0) {
        return errno;
    }
    const int run = mnl_cb_run(answer.data(), std::size_t(length), 1, mnl_socket_get_portid(socket.get()),
                               nullptr, nullptr);
    return run < 0 ? errno : 0;
}

// The queue's netlink side answers a command that binds nothing (kept by the kernel for old
// programs); without the module the netfilter core refuses the subsystem.
int queue_answers() {
    std::array<char, probe_buffer_size> buffer{};
    nlmsghdr* request = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, 0);
    nfq_nlmsg_cfg_put_cmd(request, AF_INET, NFQNL_CFG_CMD_PF_BIND);
    return ask_netfilter(request);
}

// The classic NFQUEUE target the driver's queue rule uses, asked of nf_tables' compatibility layer.
int queue_target_answers() {
    std::array<char, probe_buffer_size> buffer{};
    nlmsghdr* request = mnl_nlmsg_put_header(buffer.data());
    request->nlmsg_type = (subsystem_nft_compat << 8) | NFNL_MSG_COMPAT_GET;
    request->nlmsg_flags = NLM_F_REQUEST;
    auto* header = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(request, sizeof(nfgenmsg)));
    header->nfgen_family = NFPROTO_IPV4;
    header->version = NFNETLINK_V0;
    mnl_attr_put_strz(request, NFTA_COMPAT_NAME, "NFQUEUE");
    mnl_attr_put_u32(request, NFTA_COMPAT_REV, htonl(3));
    mnl_attr_put_u32(request, NFTA_COMPAT_TYPE, htonl(1)); // a target
    return ask_netfilter(request);
}

// The table the driver builds, checked by the kernel and thrown away (nft's check mode sends the
// batch without committing it).
std::string nat_refusal() {
    const std::unique_ptr<nft_ctx, decltype(&nft_ctx_free)> context(nft_ctx_new(NFT_CTX_DEFAULT),
                                                                    &nft_ctx_free);
    if (!context) {
        return QUORVEL_TRANSLATABLE("platform", "the nftables library did not start");
    }
    nft_ctx_buffer_output(context.get());
    nft_ctx_buffer_error(context.get());
    nft_ctx_set_dry_run(context.get(), true);
    const std::string probe = netfilter_table_text("nfqvorl_probe", AF_INET, acting_user_id(), 0);
    if (nft_run_cmd_from_buffer(context.get(), probe.c_str()) == 0) {
        return {};
    }
    // The first line says what was refused; the rest quotes the table.
    std::string error = nft_ctx_get_error_buffer(context.get());
    error = error.substr(0, error.find('\n'));
    return error.empty() ? QUORVEL_TRANSLATABLE("platform", "nf_tables refused the table") : error;
}

} // namespace

std::string netfilter_flow_refusal() {
    // The queues and the table need the first; the datagrams the driver sends on as posted go out
    // through raw sockets.
    if (!has_capability(CAP_NET_ADMIN) || !has_capability(CAP_NET_RAW)) {
        return QUORVEL_TRANSLATABLE(
            "platform", "the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities");
    }
    if (const int error = queue_answers(); error != 0) {
        return error == EOPNOTSUPP || error == ENOENT
                   ? std::string(QUORVEL_TRANSLATABLE(
                         "platform", "the kernel has no netfilter user-space queue (nfnetlink_queue)"))
                   : filled(QUORVEL_TRANSLATABLE("platform",
                                                 "the netfilter user-space queue does not answer: %1"),
                            {platform::system_error_words(error)});
    }
    if (const int error = queue_target_answers(); error != 0) {
        return error == EOPNOTSUPP || error == ENOENT
                   ? std::string(QUORVEL_TRANSLATABLE(
                         "platform", "the kernel's nf_tables has no NFQUEUE target (nft_compat, xt_NFQUEUE)"))
                   : filled(QUORVEL_TRANSLATABLE("platform",
                                                 "nf_tables' compatibility layer does not answer: %1"),
                            {platform::system_error_words(error)});
    }
    if (auto refusal = nat_refusal(); !refusal.empty()) {
        return filled(
            QUORVEL_TRANSLATABLE("platform", "the kernel's nf_tables lacks connection tracking or NAT: %1"),
            {refusal});
    }
    return {};
}

} // namespace platform

#include "platform/netfilter_ruleset.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <libmnl/libmnl.h>
#include <libnftnl/expr.h>
#include <libnftnl/rule.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/x_tables.h>
#include <linux/netfilter/xt_NFQUEUE.h>
#include <memory>
#include <nftables/libnftables.h>
#include <vector>

namespace platform {
namespace {

// The chain whose only rule hands a packet to the queue.
constexpr const char* queue_chain = "queue_connect";

std::string dotted(const std::array<std::uint8_t, 4>& ip) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, ip.data(), text, sizeof text);
    return text;
}

// The kernel here has no native queue expression, only the classic target through the
// compatibility layer, which the nft language cannot write: the rule is built as netlink.
std::string add_queue_rule(const std::string& table, std::uint16_t queue_number) {
    const std::unique_ptr<nftnl_rule, decltype(&nftnl_rule_free)> rule(nftnl_rule_alloc(), &nftnl_rule_free);
    if (!rule) {
        return "out of memory";
    }
    nftnl_rule_set_u32(rule.get(), NFTNL_RULE_FAMILY, NFPROTO_IPV4);
    nftnl_rule_set_str(rule.get(), NFTNL_RULE_TABLE, table.c_str());
    nftnl_rule_set_str(rule.get(), NFTNL_RULE_CHAIN, queue_chain);
    nftnl_expr* target = nftnl_expr_alloc("target");
    if (target == nullptr) {
        return "out of memory";
    }
    // The expression owns its data and frees it with free().
    constexpr std::size_t info_size = XT_ALIGN(sizeof(xt_NFQ_info_v3));
    auto* info = static_cast<xt_NFQ_info_v3*>(std::calloc(1, info_size));
    if (info == nullptr) {
        nftnl_expr_free(target);
        return "out of memory";
    }
    info->queuenum = queue_number;
    info->queues_total = 1;
    info->flags = NFQ_FLAG_BYPASS;
    nftnl_expr_set_str(target, NFTNL_EXPR_TG_NAME, "NFQUEUE");
    nftnl_expr_set_u32(target, NFTNL_EXPR_TG_REV, 3);
    nftnl_expr_set(target, NFTNL_EXPR_TG_INFO, info, info_size);
    nftnl_rule_add_expr(rule.get(), target);

    std::vector<char> buffer(MNL_SOCKET_BUFFER_SIZE);
    std::uint32_t sequence = 1;
    mnl_nlmsg_batch* batch = mnl_nlmsg_batch_start(buffer.data(), buffer.size());
    nftnl_batch_begin(static_cast<char*>(mnl_nlmsg_batch_current(batch)), sequence++);
    mnl_nlmsg_batch_next(batch);
    const std::uint32_t rule_sequence = sequence++;
    nlmsghdr* header =
        nftnl_rule_nlmsg_build_hdr(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFT_MSG_NEWRULE,
                                   NFPROTO_IPV4, NLM_F_APPEND | NLM_F_CREATE | NLM_F_ACK, rule_sequence);
    nftnl_rule_nlmsg_build_payload(header, rule.get());
    mnl_nlmsg_batch_next(batch);
    nftnl_batch_end(static_cast<char*>(mnl_nlmsg_batch_current(batch)), sequence++);
    mnl_nlmsg_batch_next(batch);

    const std::unique_ptr<mnl_socket, decltype(&mnl_socket_close)> socket(mnl_socket_open(NETLINK_NETFILTER),
                                                                          &mnl_socket_close);
    std::string failure;
    if (!socket || mnl_socket_bind(socket.get(), 0, MNL_SOCKET_AUTOPID) < 0) {
        failure = std::string("netfilter socket: ") + std::strerror(errno);
    } else if (mnl_socket_sendto(socket.get(), mnl_nlmsg_batch_head(batch), mnl_nlmsg_batch_size(batch)) <
               0) {
        failure = std::string("sending the queue rule: ") + std::strerror(errno);
    } else {
        const unsigned port = mnl_socket_get_portid(socket.get());
        const ssize_t length = mnl_socket_recvfrom(socket.get(), buffer.data(), buffer.size());
        if (length < 0 ||
            mnl_cb_run(buffer.data(), std::size_t(length), rule_sequence, port, nullptr, nullptr) < 0) {
            failure = std::string("the queue rule: ") + std::strerror(errno);
        }
    }
    mnl_nlmsg_batch_stop(batch);
    return failure;
}

} // namespace

NetfilterRuleset::NetfilterRuleset() : context(nft_ctx_new(NFT_CTX_DEFAULT)) {
    if (context != nullptr) {
        nft_ctx_buffer_output(context);
        nft_ctx_buffer_error(context);
    }
}

NetfilterRuleset::~NetfilterRuleset() {
    if (context != nullptr) {
        nft_ctx_free(context);
    }
}

std::string NetfilterRuleset::run(const std::string& commands) {
    const std::lock_guard lock(mutex);
    if (context == nullptr) {
        return "the nftables library did not start";
    }
    if (nft_run_cmd_from_buffer(context, commands.c_str()) == 0) {
        return {};
    }
    const char* error = nft_ctx_get_error_buffer(context);
    return error != nullptr && *error != '\0' ? error : "nftables refused: " + commands;
}

bool NetfilterRuleset::exists(const std::string& table) {
    return run("list table ip " + table).empty();
}

std::string NetfilterRuleset::remove(const std::string& table) {
    if (!exists(table)) {
        return {};
    }
    return run("delete table ip " + table);
}

std::string NetfilterRuleset::install(const std::string& table, std::uint16_t queue_number) {
    char mark[16];
    std::snprintf(mark, sizeof mark, "0x%08x", refused_connect_mark);
    // Only a connection's very first SYN is held: a retransmission finds its entry confirmed.
    const std::string text = "table ip " + table +
                             " {\n"
                             "  map redirect4 {\n"
                             "    type ipv4_addr . inet_service : ipv4_addr . inet_service\n"
                             "    flags timeout\n"
                             "  }\n"
                             "  chain " +
                             queue_chain +
                             " {\n"
                             "  }\n"
                             "  chain hold {\n"
                             "    type route hook output priority -150; policy accept;\n"
                             "    tcp flags & (syn | ack) == syn ct state new ct status & confirmed == 0 "
                             "ip daddr != 127.0.0.0/8 jump " +
                             queue_chain +
                             "\n"
                             "  }\n"
                             "  chain steer {\n"
                             "    type nat hook output priority -100; policy accept;\n"
                             "    dnat ip to ip saddr . tcp sport map @redirect4\n"
                             "  }\n"
                             "  chain refuse {\n"
                             "    type filter hook output priority 0; policy accept;\n"
                             "    meta mark " +
                             mark +
                             " reject with tcp reset\n"
                             "  }\n"
                             "}\n";
    std::string failure = run(text);
    if (failure.empty()) {
        failure = add_queue_rule(table, queue_number);
    }
    if (!failure.empty()) {
        remove(table);
    }
    return failure;
}

std::string NetfilterRuleset::redirect(const std::string& table, const std::array<std::uint8_t, 4>& local_ip,
                                       std::uint16_t local_port, const std::array<std::uint8_t, 4>& to_ip,
                                       std::uint16_t to_port) {
    // The timeout only covers a driver that dies between adding and forgetting the entry.
    return run("add element ip " + table + " redirect4 { " + dotted(local_ip) + " . " +
               std::to_string(local_port) + " timeout 30s : " + dotted(to_ip) + " . " +
               std::to_string(to_port) + " }");
}

std::string NetfilterRuleset::forget(const std::string& table, const std::array<std::uint8_t, 4>& local_ip,
                                     std::uint16_t local_port) {
    return run("delete element ip " + table + " redirect4 { " + dotted(local_ip) + " . " +
               std::to_string(local_port) + " }");
}

} // namespace platform

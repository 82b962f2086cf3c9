#include "helper/netfilter_ruleset.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <libmnl/libmnl.h>
#include <libnftnl/expr.h>
#include <libnftnl/rule.h>
#include <libnftnl/set.h>
#include <libnftnl/table.h>
#include <libnftnl/udata.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/x_tables.h>
#include <linux/netfilter/xt_NFQUEUE.h>
#include <memory>
#include <nftables/libnftables.h>
#include <optional>
#include <sstream>
#include <sys/socket.h>
#include <vector>

namespace platform {
namespace {

// The chains whose only rule hands a packet to a queue.
constexpr const char* connect_chain = "queue_connect";
constexpr const char* datagram_chain = "queue_datagram";
// The UDP ports whose datagrams pass untaken.
constexpr const char* passed_set = "udp_passed";
// The one connection-tracking mark of the flows the kernel carries by itself.
constexpr const char* passed_flows_set = "udp_passed_flows";

// The UDP flows steered to loopback: their keys, and where each goes.
constexpr const char* steered_set = "udp_steered";
constexpr const char* steer_map = "udp_steer";
// The loopback ports steered to, as the four addresses of a game socket's datagram sent there.
constexpr const char* steer_targets_set = "udp_steer_targets";

// The nft names of a family: the table's family, its address type and its map.
struct FamilyNames {
    const char* table;
    const char* address_type;
    const char* map;
    const char* loopback;
    std::array<std::uint8_t, 16> loopback_ip;
};

FamilyNames names(int family) {
    return family == AF_INET6 ? FamilyNames{"ip6",
                                            "ipv6_addr",
                                            "redirect6",
                                            "::1",
                                            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}
                              : FamilyNames{"ip", "ipv4_addr", "redirect4", "127.0.0.0/8", {127, 0, 0, 1}};
}

// The kernel here has no native queue expression, only the classic target through the
// compatibility layer, which the nft language cannot write: the rule is built as netlink.
std::string add_queue_rule(const std::string& table, int family, const char* chain,
                           std::uint16_t queue_number) {
    const auto protocol = std::uint32_t(family == AF_INET6 ? NFPROTO_IPV6 : NFPROTO_IPV4);
    const std::unique_ptr<nftnl_rule, decltype(&nftnl_rule_free)> rule(nftnl_rule_alloc(), &nftnl_rule_free);
    if (!rule) {
        return QUORVEL_TRANSLATABLE("platform", "out of memory");
    }
    nftnl_rule_set_u32(rule.get(), NFTNL_RULE_FAMILY, protocol);
    nftnl_rule_set_str(rule.get(), NFTNL_RULE_TABLE, table.c_str());
    nftnl_rule_set_str(rule.get(), NFTNL_RULE_CHAIN, chain);
    nftnl_expr* target = nftnl_expr_alloc("target");
    if (target == nullptr) {
        return QUORVEL_TRANSLATABLE("platform", "out of memory");
    }
    // The expression owns its data and frees it with free().
    constexpr std::size_t info_size = XT_ALIGN(sizeof(xt_NFQ_info_v3));
    auto* info = static_cast<xt_NFQ_info_v3*>(std::calloc(1, info_size));
    if (info == nullptr) {
        nftnl_expr_free(target);
        return QUORVEL_TRANSLATABLE("platform", "out of memory");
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
    nlmsghdr* header = nftnl_rule_nlmsg_build_hdr(static_cast<char*>(mnl_nlmsg_batch_current(batch)),
                                                  NFT_MSG_NEWRULE, std::uint16_t(protocol),
                                                  NLM_F_APPEND | NLM_F_CREATE | NLM_F_ACK, rule_sequence);
    nftnl_rule_nlmsg_build_payload(header, rule.get());
    mnl_nlmsg_batch_next(batch);
    nftnl_batch_end(static_cast<char*>(mnl_nlmsg_batch_current(batch)), sequence++);
    mnl_nlmsg_batch_next(batch);

    const std::unique_ptr<mnl_socket, decltype(&mnl_socket_close)> socket(mnl_socket_open(NETLINK_NETFILTER),
                                                                          &mnl_socket_close);
    std::string failure;
    if (!socket || mnl_socket_bind(socket.get(), 0, MNL_SOCKET_AUTOPID) < 0) {
        failure = filled(QUORVEL_TRANSLATABLE("platform", "netfilter socket: %1"),
                         {platform::system_error_words(errno)});
    } else if (mnl_socket_sendto(socket.get(), mnl_nlmsg_batch_head(batch), mnl_nlmsg_batch_size(batch)) <
               0) {
        failure = filled(QUORVEL_TRANSLATABLE("platform", "sending the queue rule: %1"),
                         {platform::system_error_words(errno)});
    } else {
        const unsigned port = mnl_socket_get_portid(socket.get());
        const ssize_t length = mnl_socket_recvfrom(socket.get(), buffer.data(), buffer.size());
        if (length < 0 ||
            mnl_cb_run(buffer.data(), std::size_t(length), rule_sequence, port, nullptr, nullptr) < 0) {
            failure = filled(QUORVEL_TRANSLATABLE("platform", "the queue rule: %1"),
                             {platform::system_error_words(errno)});
        }
    }
    mnl_nlmsg_batch_stop(batch);
    return failure;
}

// The comment of the table `table` of `family` ("ip", "ip6"), asked of the kernel itself: the
// library lists a table only with its rules, which it cannot print here (see families_of). Empty
// where it has none; nothing when the kernel could not be asked.
std::optional<std::string> table_comment(const std::string& table, const std::string& family) {
    const auto protocol = std::uint16_t(family == "ip6" ? NFPROTO_IPV6 : NFPROTO_IPV4);
    const std::unique_ptr<nftnl_table, decltype(&nftnl_table_free)> asked(nftnl_table_alloc(),
                                                                          &nftnl_table_free);
    const std::unique_ptr<nftnl_table, decltype(&nftnl_table_free)> answer(nftnl_table_alloc(),
                                                                           &nftnl_table_free);
    const std::unique_ptr<mnl_socket, decltype(&mnl_socket_close)> socket(
        mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC), &mnl_socket_close);
    if (!asked || !answer || !socket || mnl_socket_bind(socket.get(), 0, MNL_SOCKET_AUTOPID) < 0) {
        return std::nullopt;
    }
    nftnl_table_set_str(asked.get(), NFTNL_TABLE_NAME, table.c_str());
    std::vector<char> buffer(MNL_SOCKET_BUFFER_SIZE);
    constexpr std::uint32_t sequence = 1;
    nlmsghdr* header = nftnl_nlmsg_build_hdr(buffer.data(), NFT_MSG_GETTABLE, protocol, NLM_F_ACK, sequence);
    nftnl_table_nlmsg_build_payload(header, asked.get());
    if (mnl_socket_sendto(socket.get(), header, header->nlmsg_len) < 0) {
        return std::nullopt;
    }
    const auto read = [](const nlmsghdr* message, void* into) {
        return nftnl_table_nlmsg_parse(message, static_cast<nftnl_table*>(into)) < 0 ? MNL_CB_ERROR
                                                                                     : MNL_CB_OK;
    };
    const unsigned port = mnl_socket_get_portid(socket.get());
    for (;;) {
        const ssize_t length = mnl_socket_recvfrom(socket.get(), buffer.data(), buffer.size());
        if (length <= 0) {
            return std::nullopt;
        }
        const int ran = mnl_cb_run(buffer.data(), std::size_t(length), sequence, port, read, answer.get());
        if (ran < 0) {
            return std::nullopt;
        }
        if (ran == MNL_CB_STOP) {
            break;
        }
    }
    std::uint32_t size = 0;
    const void* data = nftnl_table_is_set(answer.get(), NFTNL_TABLE_USERDATA)
                           ? nftnl_table_get_data(answer.get(), NFTNL_TABLE_USERDATA, &size)
                           : nullptr;
    std::string comment;
    if (data != nullptr) {
        const auto each = [](const nftnl_udata* item, void* into) {
            if (nftnl_udata_type(item) == NFTNL_UDATA_TABLE_COMMENT) {
                const auto* text = static_cast<const char*>(nftnl_udata_get(item));
                // Written with its terminating zero.
                *static_cast<std::string*>(into) = std::string(text, ::strnlen(text, nftnl_udata_len(item)));
            }
            return 0;
        };
        (void)nftnl_udata_parse(data, size, each, &comment);
    }
    return comment;
}

} // namespace

std::string netfilter_table_comment(const std::string& mark) {
    return filled(QUORVEL_UNSHOWN("made by the Quorvel capture helper, mark %1"), {mark});
}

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
    if (elements != nullptr) {
        mnl_socket_close(elements);
    }
}

std::string NetfilterRuleset::run(const std::string& commands) {
    const std::lock_guard lock(mutex);
    if (context == nullptr) {
        return QUORVEL_TRANSLATABLE("platform", "the nftables library did not start");
    }
    if (nft_run_cmd_from_buffer(context, commands.c_str()) == 0) {
        return {};
    }
    const char* error = nft_ctx_get_error_buffer(context);
    return error != nullptr && *error != '\0'
               ? std::string(error)
               : filled(QUORVEL_TRANSLATABLE("platform", "nftables refused: %1"), {commands});
}

std::vector<std::string> NetfilterRuleset::families_of(const std::string& table) {
    // Only the tables' names are listed: listing a table prints its rules, and the queue rules'
    // compatibility target can be printed only with iptables' extensions installed (without them
    // the library complains on the standard error and leaks what it parsed).
    const std::lock_guard lock(mutex);
    std::vector<std::string> families;
    if (context == nullptr || nft_run_cmd_from_buffer(context, QUORVEL_UNSHOWN("list tables")) != 0) {
        return families;
    }
    std::istringstream listing(nft_ctx_get_output_buffer(context));
    std::string word;
    std::string family;
    std::string name;
    while (listing >> word >> family >> name) {
        if (word == "table" && name == table && (family == "ip" || family == "ip6")) {
            families.push_back(family);
        }
    }
    return families;
}

bool NetfilterRuleset::exists(const std::string& table) {
    return !families_of(table).empty();
}

std::string NetfilterRuleset::remove(const std::string& table) {
    std::string failure;
    for (const std::string& family : families_of(table)) {
        if (auto error = run(filled(QUORVEL_UNSHOWN("delete table %1 %2"), {family, table}));
            failure.empty()) {
            failure = std::move(error);
        }
    }
    return failure;
}

std::vector<std::pair<std::string, std::string>>
NetfilterRuleset::commented_families(const std::string& table) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::string& family : families_of(table)) {
        auto comment = table_comment(table, family);
        found.emplace_back(std::move(family), comment.value_or(""));
    }
    return found;
}

std::string NetfilterRuleset::remove_marked(const std::string& table, const std::string& mark) {
    std::string failure;
    for (const auto& [family, comment] : commented_families(table)) {
        if (mark.empty() || comment != netfilter_table_comment(mark)) {
            continue; // someone else's table of the name
        }
        if (auto error = run(filled(QUORVEL_UNSHOWN("delete table %1 %2"), {family, table}));
            failure.empty()) {
            failure = std::move(error);
        }
    }
    return failure;
}

std::string NetfilterRuleset::install(const std::string& table, std::uint16_t connect_queue,
                                      std::uint16_t datagram_queue, std::uint32_t user,
                                      const std::string& mark) {
    std::string failure = install_family(table, AF_INET, connect_queue, datagram_queue, user, mark);
    if (failure.empty()) {
        failure = install_family(table, AF_INET6, connect_queue, datagram_queue, user, mark);
    }
    if (!failure.empty()) {
        remove_marked(table, mark);
    }
    return failure;
}

std::string netfilter_table_text(const std::string& table, int family, std::uint32_t user,
                                 std::uint16_t datagram_queue, const std::string& table_mark) {
    const FamilyNames family_names = names(family);
    const std::string family_name = family_names.table;
    const std::string address = family_names.address_type;
    const auto hex = [](std::uint32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08x", value);
        return std::string(text);
    };
    const std::string mark = hex(refused_connect_mark);
    const std::string flow_mark = hex(driver_mark(datagram_queue));
    // Not a datagram any driver wrote back.
    const std::string unwritten =
        QUORVEL_UNSHOWN("meta mark and " + hex(written_mark_mask) + " != " + hex(written_mark_base) + " ");
    const std::string map = family_names.map;
    const std::string own = QUORVEL_UNSHOWN("meta skuid " + std::to_string(user) + " ");
    std::string text = QUORVEL_UNSHOWN("table " + family_name + " " + table + " {\n");
    if (!table_mark.empty()) {
        text += QUORVEL_UNSHOWN("  comment \"" + netfilter_table_comment(table_mark) + "\"\n");
    }
    text += QUORVEL_UNSHOWN("  map " + map + " {\n    type " + address + " . inet_service : " + address +
                            " . inet_service\n");
    text += QUORVEL_UNSHOWN("    flags timeout\n  }\n");
    text += QUORVEL_UNSHOWN("  set " + std::string(passed_set) + " {\n    type inet_service\n  }\n");
    const std::string passed = hex(passed_mark(datagram_queue, 0));
    text += QUORVEL_UNSHOWN("  set " + std::string(passed_flows_set) +
                            " {\n    type mark\n    elements = { " + passed + " }\n  }\n");
    const std::string flow_key =
        QUORVEL_UNSHOWN(address + " . inet_service . " + address + " . inet_service");
    text += QUORVEL_UNSHOWN("  set " + std::string(steered_set) + " {\n    type " + flow_key + "\n  }\n");
    text += QUORVEL_UNSHOWN("  map " + std::string(steer_map) + " {\n    type " + flow_key + " : " + address +
                            " . inet_service\n  }\n");
    text +=
        QUORVEL_UNSHOWN("  set " + std::string(steer_targets_set) + " {\n    type " + flow_key + "\n  }\n");
    text += QUORVEL_UNSHOWN("  chain " + std::string(connect_chain) + " {\n  }\n");
    text += QUORVEL_UNSHOWN("  chain " + std::string(datagram_chain) + " {\n  }\n");
    // Only a connection's very first SYN is held: a retransmission finds its entry confirmed.
    text += QUORVEL_UNSHOWN("  chain hold {\n    type route hook output priority -150; policy accept;\n");
    text += QUORVEL_UNSHOWN("    tcp flags & (syn | ack) == syn " + own +
                            "ct state new ct status & confirmed == 0 " + family_name +
                            " daddr != " + family_names.loopback + " jump " + connect_chain + "\n  }\n");
    // A received datagram names no socket: its flow's connection-tracking entry says whose it is.
    // The entry is the user's while the user's sockets (or this driver, for them) are the last
    // to send on it, and no longer once another user's socket or driver does.
    const std::string sent_flow =
        QUORVEL_UNSHOWN(family_name + " saddr . udp sport . " + family_name + " daddr . udp dport");
    const std::string steered = hex(steered_mark(datagram_queue));
    const std::string any_passed =
        QUORVEL_UNSHOWN("ct mark and " + hex(passed_mark_mask) + " == " + passed + " ");
    // Every datagram of every socket of the namespace passes these chains, so each sender goes
    // straight to the few rules that can concern it: the user's own sockets, the driver's writes,
    // and other sockets only where they send on an entry the driver marked. Within a sender's
    // chain, the rules that only accept come before the one that marks the entry.
    text += QUORVEL_UNSHOWN("  chain sent_own {\n");
    // A steered flow: the game's datagrams (NAT changes their destination after this chain) and
    // the local port's answers (their source after it) go unqueued.
    text += QUORVEL_UNSHOWN("    ct mark " + steered + " accept\n");
    // What the server's socket a flow was steered to sends the game's address once the steer has
    // ended (the relay's answers, until the server hears of it) would reach whoever holds that
    // address and port by then: another user's socket that took the game's closed port, or shares
    // it.
    text += QUORVEL_UNSHOWN("    " + family_name + " daddr . udp dport . " + family_name +
                            " saddr . udp sport @" + steer_targets_set + " ct status ! dnat drop\n");
    // Another driver's steered flow is another user's: a socket of this user sends on its four
    // addresses only by naming that user's source address (IP_PKTINFO) beside its own port, and
    // must neither take the entry's mark nor reach that user's loopback port, whichever table the
    // kernel runs first.
    text +=
        QUORVEL_UNSHOWN("    ct mark and " + hex(0xf0000000) + " == " + hex(steered_mark_base) + " drop\n");
    // A flow let go goes on by itself while the user's socket sends on it; its mark stays.
    text += QUORVEL_UNSHOWN("    ct mark @" + std::string(passed_flows_set) + " accept\n");
    text += QUORVEL_UNSHOWN("    " + sent_flow + " @" + steered_set + " accept\n");
    // A queued datagram's entry is marked the user's by its verdict, once the driver knows whose
    // socket the kernel gives the flow's answers: a datagram naming another socket's source
    // address (IP_PKTINFO) must not make that socket's flow the user's. One with a mark of its own,
    // which only a privileged sender sets and the verdict keeps, marks it here.
    const std::string queued = QUORVEL_UNSHOWN(family_name + " daddr != " + family_names.loopback +
                                               " udp sport != @" + passed_set + " ");
    text += QUORVEL_UNSHOWN("    meta mark != 0 ct mark set " + flow_mark + "\n");
    text += QUORVEL_UNSHOWN("    " + queued + "jump " + datagram_chain + "\n  }\n");
    // Nor does a datagram the driver wrote on a steered flow for the user's socket take the
    // entry's mark.
    text += QUORVEL_UNSHOWN("  chain sent_by_driver {\n");
    text += QUORVEL_UNSHOWN("    ct mark " + steered + " accept\n");
    text += QUORVEL_UNSHOWN("    ct mark set " + flow_mark + "\n  }\n");
    text += QUORVEL_UNSHOWN("  chain sent_by_other {\n");
    // Another user's socket sending on a steered flow would reach the user's port: it is refused.
    // On any other entry the driver marked, it makes the entry no longer the user's, whatever
    // generation a flow let go was marked in.
    text += QUORVEL_UNSHOWN("    ct mark " + steered + " drop\n");
    text += QUORVEL_UNSHOWN("    ct mark " + flow_mark + " ct mark set 0\n");
    text += QUORVEL_UNSHOWN("    " + any_passed + "ct mark set 0\n  }\n");
    text +=
        QUORVEL_UNSHOWN("  chain take_sent {\n    type filter hook output priority -150; policy accept;\n");
    text += QUORVEL_UNSHOWN("    meta l4proto != udp accept\n");
    text += QUORVEL_UNSHOWN("    " + own + unwritten + "goto sent_own\n");
    text += QUORVEL_UNSHOWN("    meta mark " + flow_mark + " goto sent_by_driver\n");
    text += QUORVEL_UNSHOWN("    ct mark 0 accept\n");
    text += QUORVEL_UNSHOWN("    meta skuid != " + std::to_string(user) + " goto sent_by_other\n  }\n");
    text += QUORVEL_UNSHOWN(
        "  chain take_received {\n    type filter hook input priority -150; policy accept;\n");
    text += QUORVEL_UNSHOWN("    meta l4proto != udp accept\n");
    // The server's socket a flow was steered to is connected to the game socket's address, and
    // takes whatever comes from there: once the steer has ended (the game's socket closed, another
    // user's socket came to share its port, the rules changed), whoever sends from that address
    // and port (binding it, or naming it with IP_PKTINFO) would reach it, and be relayed as the
    // game. Only what the steer's NAT brought may, for as long as that socket lives.
    text += QUORVEL_UNSHOWN("    " + sent_flow + " @" + steer_targets_set + " ct status ! dnat drop\n");
    // The peer of a steered flow answers through the local port, whose answers NAT has given the
    // peer's address by now: what the peer sends directly, on an entry of its own, is dropped.
    text += QUORVEL_UNSHOWN("    " + family_name + " daddr . udp dport . " + family_name +
                            " saddr . udp sport @" + steered_set + " ct mark != " + steered + " drop\n");
    const std::string received =
        QUORVEL_UNSHOWN(unwritten + "meta pkttype host " + family_name +
                        " saddr != " + family_names.loopback + " udp dport != @" + passed_set + " ");
    text += QUORVEL_UNSHOWN("    ct mark " + flow_mark + " " + received + "jump " + datagram_chain + "\n");
    // A flow let go in an earlier generation is the user's still: its datagrams are taken again.
    text += QUORVEL_UNSHOWN("    " + any_passed + "ct mark != @" + passed_flows_set + " " + received +
                            "jump " + datagram_chain + "\n  }\n");
    // The verdict that let a flow go marked its datagram: the mark moves to the flow's entry. So
    // does the verdict that found a sent datagram's flow the user's, as the driver's mark.
    const std::string mark_passed =
        QUORVEL_UNSHOWN("    meta l4proto udp meta mark and " + hex(passed_mark_mask) + " == " + passed +
                        " ct mark set meta mark meta mark set 0\n");
    text += QUORVEL_UNSHOWN(
        "  chain mark_sent_passed {\n    type filter hook output priority -149; policy accept;\n" +
        mark_passed + "    meta l4proto udp meta mark " + hex(taken_mark(datagram_queue)) + " ct mark set " +
        flow_mark + " meta mark set 0\n  }\n");
    text += QUORVEL_UNSHOWN(
        "  chain mark_received_passed {\n    type filter hook input priority -149; policy accept;\n" +
        mark_passed + "  }\n");
    // NAT decides a flow's way at its entry's first datagram, and a steered flow's entry is made
    // anew after its time-out or a steer: only a datagram of the user's socket, or the driver's
    // write for it, may then take the loopback port. Another user's is dropped before its entry
    // is confirmed, so that it neither reaches the user's port nor leaves an entry that would
    // carry the game's next datagrams to the peer unsteered.
    text += QUORVEL_UNSHOWN("  chain steer_datagram {\n");
    text += QUORVEL_UNSHOWN("    " + sent_flow + " @" + steered_set + " ct mark set " + steered + "\n");
    text +=
        QUORVEL_UNSHOWN("    dnat " + family_name + " to " + sent_flow + " map @" + steer_map + "\n  }\n");
    text += QUORVEL_UNSHOWN("  chain steer {\n    type nat hook output priority -100; policy accept;\n");
    text += QUORVEL_UNSHOWN("    dnat " + family_name + " to " + family_name + " saddr . tcp sport map @" +
                            map + "\n");
    text += QUORVEL_UNSHOWN("    meta l4proto udp " + own + "goto steer_datagram\n");
    text += QUORVEL_UNSHOWN("    meta l4proto udp meta mark " + flow_mark + " goto steer_datagram\n");
    text += QUORVEL_UNSHOWN("    meta l4proto udp " + sent_flow + " @" + steered_set + " drop\n  }\n");
    text += QUORVEL_UNSHOWN("  chain refuse {\n    type filter hook output priority 0; policy accept;\n");
    text += QUORVEL_UNSHOWN("    meta mark " + mark + " reject with tcp reset\n  }\n}\n");
    return text;
}

std::string NetfilterRuleset::install_family(const std::string& table, int family,
                                             std::uint16_t connect_queue, std::uint16_t datagram_queue,
                                             std::uint32_t user, const std::string& mark) {
    const std::string text = netfilter_table_text(table, family, user, datagram_queue, mark);
    std::string failure = run(text);
    if (failure.empty()) {
        failure = add_queue_rule(table, family, connect_chain, connect_queue);
    }
    if (failure.empty()) {
        failure = add_queue_rule(table, family, datagram_chain, datagram_queue);
    }
    return failure;
}

namespace {

// A key or value part as nf_tables holds it: each field in network order, padded to 4 bytes.
void append_field(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> field) {
    out.insert(out.end(), field.begin(), field.end());
    out.resize((out.size() + 3) / 4 * 4);
}

std::vector<std::uint8_t> address_and_port(int family, const std::array<std::uint8_t, 16>& ip,
                                           std::uint16_t port) {
    std::vector<std::uint8_t> out;
    append_field(out, {ip.data(), family == AF_INET6 ? 16U : 4U});
    const std::array<std::uint8_t, 2> port_bytes{std::uint8_t(port >> 8), std::uint8_t(port)};
    append_field(out, port_bytes);
    return out;
}

} // namespace

std::string NetfilterRuleset::element(bool add, int family, const std::string& table, const char* set,
                                      std::span<const std::uint8_t> key, std::span<const std::uint8_t> data,
                                      std::uint64_t timeout_ms) {
    const std::lock_guard lock(mutex);
    if (elements == nullptr) {
        elements = mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC);
        if (elements == nullptr || mnl_socket_bind(elements, 0, MNL_SOCKET_AUTOPID) < 0) {
            const std::string failure = filled(QUORVEL_TRANSLATABLE("platform", "netfilter socket: %1"),
                                               {platform::system_error_words(errno)});
            if (elements != nullptr) {
                mnl_socket_close(elements);
                elements = nullptr;
            }
            return failure;
        }
    }
    const std::unique_ptr<nftnl_set, decltype(&nftnl_set_free)> target(nftnl_set_alloc(), &nftnl_set_free);
    nftnl_set_elem* const item = nftnl_set_elem_alloc();
    if (!target || item == nullptr) {
        if (item != nullptr) {
            nftnl_set_elem_free(item);
        }
        return QUORVEL_TRANSLATABLE("platform", "out of memory");
    }
    nftnl_set_set_str(target.get(), NFTNL_SET_TABLE, table.c_str());
    nftnl_set_set_str(target.get(), NFTNL_SET_NAME, set);
    nftnl_set_elem_set(item, NFTNL_SET_ELEM_KEY, key.data(), std::uint32_t(key.size()));
    if (!data.empty()) {
        nftnl_set_elem_set(item, NFTNL_SET_ELEM_DATA, data.data(), std::uint32_t(data.size()));
    }
    if (timeout_ms != 0) {
        nftnl_set_elem_set_u64(item, NFTNL_SET_ELEM_TIMEOUT, timeout_ms);
    }
    nftnl_set_elem_add(target.get(), item); // the set owns it from here

    const auto protocol = std::uint16_t(family == AF_INET6 ? NFPROTO_IPV6 : NFPROTO_IPV4);
    std::array<char, 4096> buffer{};
    mnl_nlmsg_batch* batch = mnl_nlmsg_batch_start(buffer.data(), buffer.size());
    nftnl_batch_begin(static_cast<char*>(mnl_nlmsg_batch_current(batch)), ++sequence);
    mnl_nlmsg_batch_next(batch);
    const std::uint32_t element_sequence = ++sequence;
    nlmsghdr* header = nftnl_nlmsg_build_hdr(
        static_cast<char*>(mnl_nlmsg_batch_current(batch)), add ? NFT_MSG_NEWSETELEM : NFT_MSG_DELSETELEM,
        protocol, std::uint16_t((add ? NLM_F_CREATE : 0) | NLM_F_ACK), element_sequence);
    nftnl_set_elems_nlmsg_build_payload(header, target.get());
    mnl_nlmsg_batch_next(batch);
    nftnl_batch_end(static_cast<char*>(mnl_nlmsg_batch_current(batch)), ++sequence);
    mnl_nlmsg_batch_next(batch);

    std::string failure;
    if (mnl_socket_sendto(elements, mnl_nlmsg_batch_head(batch), mnl_nlmsg_batch_size(batch)) < 0) {
        failure = filled(QUORVEL_TRANSLATABLE("platform", "sending a set element: %1"),
                         {platform::system_error_words(errno)});
    } else {
        const ssize_t length = mnl_socket_recvfrom(elements, buffer.data(), buffer.size());
        if (length < 0 || mnl_cb_run(buffer.data(), std::size_t(length), element_sequence,
                                     mnl_socket_get_portid(elements), nullptr, nullptr) < 0) {
            failure = filled(add ? QUORVEL_TRANSLATABLE("platform", "adding an element of %1: %2")
                                 : QUORVEL_TRANSLATABLE("platform", "deleting an element of %1: %2"),
                             {set, platform::system_error_words(errno)});
        }
    }
    mnl_nlmsg_batch_stop(batch);
    return failure;
}

std::string NetfilterRuleset::redirect(const std::string& table, int family,
                                       const std::array<std::uint8_t, 16>& local_ip, std::uint16_t local_port,
                                       const std::array<std::uint8_t, 16>& to_ip, std::uint16_t to_port) {
    // The timeout only covers a driver that dies between adding and forgetting the entry.
    constexpr std::uint64_t timeout_ms = 30'000;
    return element(true, family, table, names(family).map, address_and_port(family, local_ip, local_port),
                   address_and_port(family, to_ip, to_port), timeout_ms);
}

std::string NetfilterRuleset::forget(const std::string& table, int family,
                                     const std::array<std::uint8_t, 16>& local_ip, std::uint16_t local_port) {
    return element(false, family, table, names(family).map, address_and_port(family, local_ip, local_port));
}

namespace {

std::vector<std::uint8_t> flow_key(int family, const std::array<std::uint8_t, 16>& local_ip,
                                   std::uint16_t local_port, const std::array<std::uint8_t, 16>& remote_ip,
                                   std::uint16_t remote_port) {
    std::vector<std::uint8_t> key = address_and_port(family, local_ip, local_port);
    const auto remote = address_and_port(family, remote_ip, remote_port);
    key.insert(key.end(), remote.begin(), remote.end());
    return key;
}

} // namespace

std::string NetfilterRuleset::steer(const std::string& table, int family,
                                    const std::array<std::uint8_t, 16>& local_ip, std::uint16_t local_port,
                                    const std::array<std::uint8_t, 16>& remote_ip, std::uint16_t remote_port,
                                    std::uint16_t to_port) {
    const auto key = flow_key(family, local_ip, local_port, remote_ip, remote_port);
    // Where it goes first: a key the sent chain lets by without a destination would reach the
    // peer directly.
    std::string failure = element(true, family, table, steer_map, key,
                                  address_and_port(family, names(family).loopback_ip, to_port));
    if (failure.empty()) {
        failure = element(true, family, table, steered_set, key);
        if (!failure.empty()) {
            (void)element(false, family, table, steer_map, key);
        }
    }
    return failure;
}

std::string NetfilterRuleset::unsteer(const std::string& table, int family,
                                      const std::array<std::uint8_t, 16>& local_ip, std::uint16_t local_port,
                                      const std::array<std::uint8_t, 16>& remote_ip,
                                      std::uint16_t remote_port) {
    const auto key = flow_key(family, local_ip, local_port, remote_ip, remote_port);
    std::string failure = element(false, family, table, steered_set, key);
    if (auto error = element(false, family, table, steer_map, key); failure.empty()) {
        failure = std::move(error);
    }
    return failure;
}

std::string NetfilterRuleset::guard_target(bool add, const std::string& table, int family,
                                           const std::array<std::uint8_t, 16>& local_ip,
                                           std::uint16_t local_port, std::uint16_t to_port) {
    return element(add, family, table, steer_targets_set,
                   flow_key(family, local_ip, local_port, names(family).loopback_ip, to_port));
}

std::string NetfilterRuleset::pass_port(const std::string& table, std::uint16_t port) {
    const std::array<std::uint8_t, 2> key{std::uint8_t(port >> 8), std::uint8_t(port)};
    std::string failure = element(true, AF_INET, table, passed_set, key);
    if (failure.empty()) {
        failure = element(true, AF_INET6, table, passed_set, key);
    }
    return failure;
}

std::string NetfilterRuleset::take_port(const std::string& table, std::uint16_t port) {
    const std::array<std::uint8_t, 2> key{std::uint8_t(port >> 8), std::uint8_t(port)};
    // Each family on its own: one may hold the port while the other does not.
    std::string failure = element(false, AF_INET, table, passed_set, key);
    if (auto error = element(false, AF_INET6, table, passed_set, key); failure.empty()) {
        failure = std::move(error);
    }
    return failure;
}

std::string NetfilterRuleset::move_passed_mark(const std::string& table, std::uint32_t from,
                                               std::uint32_t to) {
    // A mark is kept in the machine's byte order.
    std::array<std::uint8_t, 4> old_key{};
    std::array<std::uint8_t, 4> new_key{};
    std::memcpy(old_key.data(), &from, 4);
    std::memcpy(new_key.data(), &to, 4);
    std::string failure;
    for (const int family : {AF_INET, AF_INET6}) {
        // The old one goes first: no flow of the old generation passes once this returns.
        if (auto error = element(false, family, table, passed_flows_set, old_key); failure.empty()) {
            failure = std::move(error);
        }
        if (auto error = element(true, family, table, passed_flows_set, new_key); failure.empty()) {
            failure = std::move(error);
        }
    }
    return failure;
}

} // namespace platform

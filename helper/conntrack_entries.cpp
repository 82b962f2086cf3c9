/*
 * Deletes connection-tracking entries, or clears their mark, by netlink requests to the kernel
 * through libmnl. Each public method takes the mutex, builds a message in a buffer of its own
 * under a fresh sequence number, and hands it to request(), which sends it and reads up to the
 * acknowledgement. All calls share one socket, opened by the first request and closed by the
 * destructor; the lock keeps one call from reading another's replies. A missing entry counts as
 * done: ENOENT gives an empty result, while other errors come back as text.
 */
#include "helper/conntrack_entries.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <libmnl/libmnl.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_conntrack.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>

namespace platform {
namespace {

// The largest message here, an IPv6 tuple with a mark, takes 104 bytes: 20 of headers, 12 for
// three nests, 40 for two addresses, 24 for protocol and ports, 8 for the mark. The calls that add
// attributes do not check the room, so a message that grows must stay within it.
constexpr std::size_t conntrack_message_room = 512;

nlmsghdr* conntrack_message(char* buffer, std::uint16_t type, int family, std::uint32_t sequence) {
    nlmsghdr* header = mnl_nlmsg_put_header(buffer);
    // The high byte names the netfilter subsystem and the low one the message: subsystem 1 with
    // the delete message, 2, gives 0x0102.
    header->nlmsg_type = std::uint16_t((NFNL_SUBSYS_CTNETLINK << 8) | type);
    // NLM_F_ACK has the kernel confirm success as well; without it request() would wait for an
    // acknowledgement that does not come.
    header->nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    header->nlmsg_seq = sequence;
    auto* generic = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(header, sizeof(nfgenmsg)));
    generic->nfgen_family = std::uint8_t(family);
    generic->version = NFNETLINK_V0;
    generic->res_id = 0;
    return header;
}

// Appends to the message and so raises its nlmsg_len, which callers must read only afterwards. A
// nest is closed after its last attribute, because closing it writes its length.
void put_udp_tuple(nlmsghdr* header, std::uint16_t which, const UdpEnd& source, const UdpEnd& destination) {
    nlattr* const tuple = mnl_attr_nest_start(header, which);
    nlattr* const addresses = mnl_attr_nest_start(header, CTA_TUPLE_IP);
    // The source's family decides for both ends, so they must be of one family.
    if (source.family == AF_INET) {
        mnl_attr_put(header, CTA_IP_V4_SRC, 4, source.ip.data());
        mnl_attr_put(header, CTA_IP_V4_DST, 4, destination.ip.data());
    } else {
        mnl_attr_put(header, CTA_IP_V6_SRC, 16, source.ip.data());
        mnl_attr_put(header, CTA_IP_V6_DST, 16, destination.ip.data());
    }
    mnl_attr_nest_end(header, addresses);
    nlattr* const ports = mnl_attr_nest_start(header, CTA_TUPLE_PROTO);
    mnl_attr_put_u8(header, CTA_PROTO_NUM, IPPROTO_UDP);
    // Ports are held in host order and sent in network order: 53 goes out as the bytes 0x00 0x35.
    mnl_attr_put_u16(header, CTA_PROTO_SRC_PORT, htons(source.port));
    mnl_attr_put_u16(header, CTA_PROTO_DST_PORT, htons(destination.port));
    mnl_attr_nest_end(header, ports);
    mnl_attr_nest_end(header, tuple);
}

} // namespace

ConntrackEntries::~ConntrackEntries() {
    if (socket != nullptr) {
        mnl_socket_close(socket);
    }
}

int ConntrackEntries::request(void* message, std::size_t length, std::uint32_t number, mnl_cb_t answer,
                              void* context) {
    if (socket == nullptr) {
        socket = mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC);
        if (socket == nullptr || mnl_socket_bind(socket, 0, MNL_SOCKET_AUTOPID) < 0) {
            // Saved before the close, which may change errno. Setting the socket back to null lets
            // the next request try to open it again.
            const int cause = errno;
            if (socket != nullptr) {
                mnl_socket_close(socket);
                socket = nullptr;
            }
            return cause;
        }
    }
    if (mnl_socket_sendto(socket, message, length) < 0) {
        return errno;
    }
    // An entry asked for comes in a message of its own before the acknowledgement.
    std::array<char, 8192> received{};
    for (;;) {
        const ssize_t got = mnl_socket_recvfrom(socket, received.data(), received.size());
        if (got < 0) {
            return errno;
        }
        // libmnl checks the sequence number and port of what came, and turns an error message from
        // the kernel into -1 with errno set. Without an `answer` it skips other messages.
        const int run = mnl_cb_run(received.data(), std::size_t(got), number, mnl_socket_get_portid(socket),
                                   answer, context);
        if (run < 0) {
            return errno;
        }
        // The acknowledgement gives MNL_CB_STOP. An `answer` has to return MNL_CB_OK to keep the
        // loop reading until then; stopping earlier would leave the acknowledgement for the next
        // request to read.
        if (run == MNL_CB_STOP) {
            return 0;
        }
    }
}

std::string ConntrackEntries::forget_udp(const UdpEnd& local, const UdpEnd& remote, bool* deleted) {
    const std::lock_guard lock(mutex);
    // Cleared first, so that every return but the one after a deletion leaves it false.
    if (deleted != nullptr) {
        *deleted = false;
    }
    // The entry's original direction is the one its first datagram went: tried as sent, then as
    // received.
    for (const std::uint16_t which : {std::uint16_t(CTA_TUPLE_ORIG), std::uint16_t(CTA_TUPLE_REPLY)}) {
        std::array<char, conntrack_message_room> buffer{};
        const std::uint32_t number = ++sequence;
        nlmsghdr* header = conntrack_message(buffer.data(), IPCTNL_MSG_CT_DELETE, local.family, number);
        put_udp_tuple(header, which, local, remote);
        const int cause = request(header, header->nlmsg_len, number);
        if (cause == 0) {
            if (deleted != nullptr) {
                *deleted = true;
            }
            return {};
        }
        // ENOENT only says that no entry has this tuple in this direction, so the loop goes on;
        // any other error ends the call.
        if (cause != ENOENT) {
            return filled(QUORVEL_TRANSLATABLE("platform", "deleting a connection-tracking entry: %1"),
                          {platform::system_error_words(cause)});
        }
    }
    return {};
}

std::string ConntrackEntries::forget_marked(std::uint32_t mark, std::uint32_t mask) {
    const std::lock_guard lock(mutex);
    std::array<char, conntrack_message_room> buffer{};
    const std::uint32_t number = ++sequence;
    // Without a tuple the kernel deletes every entry the mark selects, of every family.
    nlmsghdr* header = conntrack_message(buffer.data(), IPCTNL_MSG_CT_DELETE, AF_UNSPEC, number);
    // Both values go in network order. Mark 0x1200 under mask 0xff00 selects an entry marked
    // 0x1234.
    mnl_attr_put_u32(header, CTA_MARK, htonl(mark));
    mnl_attr_put_u32(header, CTA_MARK_MASK, htonl(mask));
    const int cause = request(header, header->nlmsg_len, number);
    if (cause == 0 || cause == ENOENT) {
        return {};
    }
    return filled(QUORVEL_TRANSLATABLE("platform", "deleting connection-tracking entries: %1"),
                  {platform::system_error_words(cause)});
}

std::string ConntrackEntries::unmark_udp(const UdpEnd& local, const UdpEnd& remote, std::uint32_t mark,
                                         std::uint32_t mask) {
    const std::lock_guard lock(mutex);
    // libmnl takes plain function pointers, so neither lambda captures anything; the optional to
    // fill travels through both as the context pointer.
    const mnl_cb_t read_mark = [](const nlmsghdr* message, void* context) {
        const auto found = [](const nlattr* attribute, void* into) {
            // The size is checked before the value is read. An entry sent without a mark leaves
            // the optional empty, which below means there is nothing to clear.
            if (mnl_attr_get_type(attribute) == CTA_MARK && mnl_attr_validate(attribute, MNL_TYPE_U32) >= 0) {
                *static_cast<std::optional<std::uint32_t>*>(into) = ntohl(mnl_attr_get_u32(attribute));
            }
            return MNL_CB_OK;
        };
        (void)mnl_attr_parse(message, sizeof(nfgenmsg), found, context);
        return MNL_CB_OK;
    };
    // As forget_udp: the entry's original direction is either.
    for (const std::uint16_t which : {std::uint16_t(CTA_TUPLE_ORIG), std::uint16_t(CTA_TUPLE_REPLY)}) {
        std::array<char, conntrack_message_room> buffer{};
        std::uint32_t number = ++sequence;
        nlmsghdr* header = conntrack_message(buffer.data(), IPCTNL_MSG_CT_GET, local.family, number);
        put_udp_tuple(header, which, local, remote);
        std::optional<std::uint32_t> current;
        int cause = request(header, header->nlmsg_len, number, read_mark, &current);
        if (cause == ENOENT) {
            continue;
        }
        if (cause != 0) {
            return filled(QUORVEL_TRANSLATABLE("platform", "reading a connection-tracking entry: %1"),
                          {platform::system_error_words(cause)});
        }
        // With mark 0x1200 and mask 0xff00, an entry marked 0x1234 goes on to be cleared, while
        // 0x2234 gives 0x2200 and is left alone. The entry has been found, so the other direction
        // is not tried.
        if (!current || (*current & mask) != mark) {
            return {};
        }
        // Without the create flag the kernel changes the entry it finds, and only its mark here.
        buffer.fill(0);
        // The second request needs a number of its own, since replies are matched by it.
        number = ++sequence;
        header = conntrack_message(buffer.data(), IPCTNL_MSG_CT_NEW, local.family, number);
        put_udp_tuple(header, which, local, remote);
        // No mask is sent along, so the whole mark becomes 0, including bits outside `mask`.
        mnl_attr_put_u32(header, CTA_MARK, htonl(0));
        cause = request(header, header->nlmsg_len, number);
        // The entry may have ended since it was read, and then no mark is left to clear.
        if (cause == 0 || cause == ENOENT) {
            return {};
        }
        return filled(QUORVEL_TRANSLATABLE("platform", "clearing a connection-tracking entry's mark: %1"),
                      {platform::system_error_words(cause)});
    }
    return {};
}

} // namespace platform

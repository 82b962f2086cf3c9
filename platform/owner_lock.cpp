#include "platform/owner_lock.h"

#include "platform/acting_user.h"
#include "platform/error_text.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

// First of the system headers: the C library's address types (which it brings) come before the
// kernel's, which then leave them alone, whatever a unity build puts after this file.
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <libmnl/libmnl.h>
#include <libnftnl/table.h>
#include <libnftnl/udata.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netlink.h>
#include <memory>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// Room for one table message and its answer.
constexpr std::size_t message_room = 8192;
// The nf_tables names are at most this long, their terminating zero included.
constexpr std::size_t table_name_room = 256;

// The lock's table: its name's bytes, those an nft listing would need to quote replaced.
std::optional<std::string> table_of(const std::string& name) noexcept {
    constexpr const char* prefix = "quorvel_lock_";
    try {
        std::string table = prefix;
        for (const char c : name) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '_' || c == '-' || c == '.';
            table.push_back(plain ? c : '_');
        }
        if (table.size() >= table_name_room) {
            return std::nullopt;
        }
        return table;
    } catch (...) {
        return std::nullopt;
    }
}

// A netfilter netlink socket bound to a port of its own; -errno when there is none.
int netlink_socket() noexcept {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_NETFILTER);
    if (fd < 0) {
        return -errno;
    }
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        const int cause = errno;
        ::close(fd);
        return -cause;
    }
    return fd;
}

unsigned port_of(int fd) noexcept {
    sockaddr_nl local{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return local.nl_pid;
}

using Table = std::unique_ptr<nftnl_table, decltype(&nftnl_table_free)>;

// The text the holder leaves in its table, which names it to a later taker.
constexpr const char* holder_format = QUORVEL_UNSHOWN("uid %u pid %d");

// Creates the table, owned by the socket: the kernel removes it with the socket's last
// descriptor, and nothing else may change it meanwhile. Its comment names `user`, for whom the
// lock is held. 0, or the error number the kernel gave.
int create(int fd, const std::string& table, std::uint32_t user) noexcept {
    const Table made(nftnl_table_alloc(), &nftnl_table_free);
    const std::unique_ptr<nftnl_udata_buf, decltype(&nftnl_udata_buf_free)> comment(
        nftnl_udata_buf_alloc(NFT_USERDATA_MAXLEN), &nftnl_udata_buf_free);
    if (!made || !comment) {
        return ENOMEM;
    }
    std::array<char, 64> holder{};
    std::snprintf(holder.data(), holder.size(), holder_format, unsigned(user), int(::getpid()));
    nftnl_udata_put_strz(comment.get(), NFTNL_UDATA_TABLE_COMMENT, holder.data());
    nftnl_table_set_str(made.get(), NFTNL_TABLE_NAME, table.c_str());
    nftnl_table_set_u32(made.get(), NFTNL_TABLE_FAMILY, NFPROTO_INET);
    nftnl_table_set_u32(made.get(), NFTNL_TABLE_FLAGS, NFT_TABLE_F_OWNER);
    nftnl_table_set_data(made.get(), NFTNL_TABLE_USERDATA, nftnl_udata_buf_data(comment.get()),
                         nftnl_udata_buf_len(comment.get()));

    std::array<char, message_room> buffer{};
    std::uint32_t sequence = 1;
    mnl_nlmsg_batch* batch = mnl_nlmsg_batch_start(buffer.data(), buffer.size());
    nftnl_batch_begin(static_cast<char*>(mnl_nlmsg_batch_current(batch)), sequence++);
    mnl_nlmsg_batch_next(batch);
    const std::uint32_t table_sequence = sequence++;
    nlmsghdr* header =
        nftnl_table_nlmsg_build_hdr(static_cast<char*>(mnl_nlmsg_batch_current(batch)), NFT_MSG_NEWTABLE,
                                    NFPROTO_INET, NLM_F_CREATE | NLM_F_EXCL | NLM_F_ACK, table_sequence);
    nftnl_table_nlmsg_build_payload(header, made.get());
    mnl_nlmsg_batch_next(batch);
    nftnl_batch_end(static_cast<char*>(mnl_nlmsg_batch_current(batch)), sequence++);
    mnl_nlmsg_batch_next(batch);
    const auto size = mnl_nlmsg_batch_size(batch);
    const bool sent = ::send(fd, mnl_nlmsg_batch_head(batch), size, 0) == ssize_t(size);
    mnl_nlmsg_batch_stop(batch);
    if (!sent) {
        return errno;
    }
    std::array<char, message_room> answer{};
    const ssize_t length = ::recv(fd, answer.data(), answer.size(), 0);
    if (length < 0) {
        return errno;
    }
    if (mnl_cb_run(answer.data(), std::size_t(length), table_sequence, port_of(fd), nullptr, nullptr) < 0) {
        return errno != 0 ? errno : EPROTO;
    }
    return 0;
}

struct Holder {
    unsigned uid = 0;
    int pid = 0;
};

// Who holds the table, as its comment says; nothing when it is gone or says nothing readable.
std::optional<Holder> holder_of(const std::string& table) noexcept {
    const int fd = netlink_socket();
    if (fd < 0) {
        return std::nullopt;
    }
    const Table asked(nftnl_table_alloc(), &nftnl_table_free);
    std::array<char, message_room> buffer{};
    std::optional<Holder> holder;
    if (asked) {
        nftnl_table_set_str(asked.get(), NFTNL_TABLE_NAME, table.c_str());
        nlmsghdr* header =
            nftnl_table_nlmsg_build_hdr(buffer.data(), NFT_MSG_GETTABLE, NFPROTO_INET, NLM_F_ACK, 1);
        nftnl_table_nlmsg_build_payload(header, asked.get());
        const ssize_t length = ::send(fd, header, header->nlmsg_len, 0) == ssize_t(header->nlmsg_len)
                                   ? ::recv(fd, buffer.data(), buffer.size(), 0)
                                   : -1;
        const mnl_cb_t read_table = [](const nlmsghdr* message, void* out) {
            const Table found(nftnl_table_alloc(), &nftnl_table_free);
            if (!found || nftnl_table_nlmsg_parse(message, found.get()) < 0) {
                return MNL_CB_ERROR;
            }
            std::uint32_t size = 0;
            const auto* data = static_cast<const std::uint8_t*>(
                nftnl_table_get_data(found.get(), NFTNL_TABLE_USERDATA, &size));
            // One attribute: its type, its length and a text that ends in a zero.
            if (data != nullptr && size >= 3 && data[0] == NFTNL_UDATA_TABLE_COMMENT &&
                data[1] + 2U <= size && data[1 + data[1]] == 0) {
                Holder read;
                if (std::sscanf(reinterpret_cast<const char*>(data + 2), holder_format, &read.uid,
                                &read.pid) == 2) {
                    *static_cast<std::optional<Holder>*>(out) = read;
                }
            }
            return MNL_CB_OK;
        };
        if (length > 0) {
            (void)mnl_cb_run(buffer.data(), std::size_t(length), 1, port_of(fd), read_table, &holder);
        }
    }
    ::close(fd);
    return holder;
}

// "held by user NAME (uid N), pid P"; the name is left out where the user database has none.
void tell_holder(std::string* error, const Holder& holder) noexcept {
    std::array<char, 1024> names{};
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(holder.uid, &entry, names.data(), names.size(), &found);
    const std::string uid = std::to_string(holder.uid);
    const std::string pid = std::to_string(holder.pid);
    tell_error(error,
               found != nullptr && found->pw_name != nullptr
                   ? filled(QUORVEL_TRANSLATABLE("platform", "held by user %1 (uid %2), pid %3"),
                            {found->pw_name, uid, pid})
                         .c_str()
                   : filled(QUORVEL_TRANSLATABLE("platform", "held by uid %1, pid %2"), {uid, pid}).c_str());
}

} // namespace

std::optional<OwnerLock> OwnerLock::take(const std::string& name, std::string* error) noexcept {
    return take_own(name, acting_user_id(), error);
}

std::optional<OwnerLock> OwnerLock::take_own(const std::string& name, std::uint32_t user,
                                             std::string* error) noexcept {
    // Only the privileged side makes lock tables, each for the name its own user's work goes by:
    // no holder of another user can stand in this user's way. The holder named is the user the
    // lock is held for, not the identity of the process holding it (the capture helper's own).
    const auto table = table_of(name);
    if (!table) {
        tell_error(error, QUORVEL_TRANSLATABLE("platform", "the owner lock's name is too long"));
        return std::nullopt;
    }
    const int fd = netlink_socket();
    if (fd < 0) {
        tell_error(error, platform::system_error_words(-fd));
        return std::nullopt;
    }
    OwnerLock lock(fd);
    const int cause = create(fd, *table, user);
    if (cause == 0) {
        return lock;
    }
    // Another socket's table is refused as a caller without the capability is: only finding the
    // table tells them apart.
    if (const auto holder = cause == EEXIST || cause == EPERM ? holder_of(*table) : std::nullopt) {
        tell_holder(error, *holder);
    } else if (cause == EPERM) {
        tell_error(error, QUORVEL_TRANSLATABLE("platform",
                                               "taking the owner lock needs the CAP_NET_ADMIN capability"));
    } else if (cause == EEXIST) {
        tell_error(error, QUORVEL_TRANSLATABLE("platform", "another instance holds it"));
    } else {
        tell_error(error, platform::system_error_words(cause));
    }
    return std::nullopt;
}

} // namespace platform

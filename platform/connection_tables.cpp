#include "platform/connection_tables.h"

#include "platform/posix_io.h"
#include "platform/processes.h"
#include "platform/sock_diag_dump.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;

class Directory {
public:
    // Takes the descriptor over; it is closed with the stream.
    explicit Directory(int fd) noexcept : stream(fd >= 0 ? ::fdopendir(fd) : nullptr) {
        if (stream == nullptr && fd >= 0) {
            ::close(fd);
        }
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    ~Directory() {
        if (stream != nullptr) {
            ::closedir(stream);
        }
    }
    [[nodiscard]] DIR* get() const noexcept { return stream; }

private:
    DIR* stream;
};

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
    Number number{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// When the process started, in clock ticks since boot: the 22nd field of "/proc/PID/stat", the
// 20th after the command's closing parenthesis (the command may hold blanks and parentheses).
// nullopt once it has ended.
std::optional<std::uint64_t> process_start(int proc, std::uint32_t pid) {
    char path[32];
    std::snprintf(path, sizeof path, "%u/stat", pid);
    const int fd = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    char buffer[1024];
    const auto length = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (length <= 0) {
        return std::nullopt;
    }
    std::string_view fields(buffer, static_cast<std::size_t>(length));
    const auto close = fields.rfind(')');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    fields.remove_prefix(close + 1);
    for (int skipped = 0; skipped < 19; ++skipped) {
        const auto blank = fields.find(' ', 1);
        if (blank == std::string_view::npos) {
            return std::nullopt;
        }
        fields.remove_prefix(blank);
    }
    fields.remove_prefix(1);
    return parse_number<std::uint64_t>(fields.substr(0, fields.find(' ')));
}

// Every socket held by a process, by inode, with the first started of the processes holding it: a
// socket inherited over a fork is listed under the process that made it. Not the lowest id, which
// is a child's once the ids have wrapped around on a busy machine.
std::unordered_map<std::uint64_t, std::uint32_t> socket_owners(const std::filesystem::path& proc_root) {
    std::unordered_map<std::uint64_t, std::uint32_t> owners;
    // Read only for the processes that share a socket.
    std::unordered_map<std::uint32_t, std::optional<std::uint64_t>> starts;
    const Directory proc(::open(proc_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (proc.get() == nullptr) {
        return owners;
    }
    constexpr std::string_view socket_prefix{"socket:["};
    char target[64];
    while (const dirent* process = ::readdir(proc.get())) {
        const auto pid = parse_number<std::uint32_t>(process->d_name);
        if (!pid) {
            continue;
        }
        char fd_folder[32];
        std::snprintf(fd_folder, sizeof fd_folder, "%u/fd", *pid);
        // Processes that end meanwhile or whose descriptors may not be read are left out.
        const Directory fds(::openat(::dirfd(proc.get()), fd_folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fds.get() == nullptr) {
            continue;
        }
        while (const dirent* fd = ::readdir(fds.get())) {
            if (fd->d_name[0] == '.') {
                continue;
            }
            const auto length = ::readlinkat(::dirfd(fds.get()), fd->d_name, target, sizeof target);
            if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
                continue;
            }
            const std::string_view link(target, static_cast<std::size_t>(length));
            if (!link.starts_with(socket_prefix) || !link.ends_with(']')) {
                continue;
            }
            const auto inode = parse_number<std::uint64_t>(
                link.substr(socket_prefix.size(), link.size() - socket_prefix.size() - 1));
            if (!inode) {
                continue;
            }
            const auto [entry, added] = owners.try_emplace(*inode, *pid);
            if (!added && entry->second != *pid) {
                const auto start_of = [&](std::uint32_t holder) {
                    const auto [known, unread] = starts.try_emplace(holder);
                    if (unread) {
                        known->second = process_start(::dirfd(proc.get()), holder);
                    }
                    return known->second;
                };
                const auto holder_start = start_of(entry->second);
                const auto this_start = start_of(*pid);
                // An unreadable start (an ended process) loses; the same tick goes to the lower id.
                const bool earlier = this_start && (!holder_start || *this_start < *holder_start ||
                                                    (*this_start == *holder_start && *pid < entry->second));
                if (earlier) {
                    entry->second = *pid;
                }
            }
        }
    }
    return owners;
}

std::uint8_t protocol_number(Transport transport) {
    return transport == Transport::tcp ? IPPROTO_TCP : IPPROTO_UDP;
}

// A request of `Body` with a netlink header in front, laid out as the kernel reads it.
template <typename Body>
struct Request {
    nlmsghdr header;
    Body body;
};

inet_diag_req_v2 diag_request(int family, Transport transport) {
    inet_diag_req_v2 request{};
    request.sdiag_family = static_cast<std::uint8_t>(family);
    request.sdiag_protocol = protocol_number(transport);
    request.idiag_states = ~0U;
    return request;
}

SockDiagDump dump_request(int family, Transport transport, std::optional<std::uint16_t> local_port) {
    return sock_diag_dump(family, protocol_number(transport), ~0U, local_port);
}

// Each thread's reads reuse one buffer; 32 KiB is the most the kernel puts into one dump batch.
std::vector<std::byte>& receive_buffer() {
    thread_local std::vector<std::byte> buffer(32 * 1024);
    return buffer;
}

enum class LookupKind {
    // The kernel finds the connection itself.
    exact,
    // The table is walked: IPv6 link-local connections are bound to an interface the endpoints do
    // not name, and the kernel would not find them without it.
    walk,
    // No row of the table can hold endpoints of the other family.
    none,
};

LookupKind lookup_kind(const Endpoints& connection, IpFamily family) {
    const auto& local = connection.local_address;
    const auto& remote = connection.remote_address;
    if (family == IpFamily::v4) {
        return local.is_v4() && remote.is_v4() ? LookupKind::exact : LookupKind::none;
    }
    if (!local.is_v6() || !remote.is_v6()) {
        return LookupKind::none;
    }
    return local.to_v6().is_link_local() || remote.to_v6().is_link_local() ? LookupKind::walk
                                                                           : LookupKind::exact;
}

void copy_address(const address& ip, __be32 (&out)[4]) {
    if (ip.is_v4()) {
        const auto bytes = ip.to_v4().to_bytes();
        std::memcpy(out, bytes.data(), bytes.size());
    } else {
        const auto bytes = ip.to_v6().to_bytes();
        std::memcpy(out, bytes.data(), bytes.size());
    }
}

// The request for one TCP connection by its endpoints (both of one family); answered by the
// socket and an acknowledgement, or by ENOENT.
Request<inet_diag_req_v2> exact_request(const Endpoints& connection) {
    Request<inet_diag_req_v2> request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    request.body = diag_request(connection.local_address.is_v4() ? AF_INET : AF_INET6, Transport::tcp);
    request.body.id.idiag_sport = htons(connection.local_port);
    request.body.id.idiag_dport = htons(connection.remote_port);
    copy_address(connection.local_address, request.body.id.idiag_src);
    copy_address(connection.remote_address, request.body.id.idiag_dst);
    request.body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    return request;
}

class DiagSocket {
public:
    DiagSocket() : fd(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}

    [[nodiscard]] std::error_code open_error() const noexcept {
        return fd.get() < 0 ? last_error() : std::error_code{};
    }

    std::error_code send(const void* message, std::size_t length) const {
        sockaddr_nl kernel{};
        kernel.nl_family = AF_NETLINK;
        const auto sent =
            ::sendto(fd.get(), message, length, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel);
        if (sent < 0) {
            return last_error();
        }
        return static_cast<std::size_t>(sent) == length ? std::error_code{}
                                                        : std::make_error_code(std::errc::message_size);
    }

    // Hands every message of the answer to `each` until the kernel ends it (the end of a dump,
    // or an error message, whose code is returned) or `each` answers false.
    template <typename Each>
    std::error_code receive(Each&& each) const {
        auto& buffer = receive_buffer();
        for (;;) {
            const auto length = ::recv(fd.get(), buffer.data(), buffer.size(), MSG_TRUNC);
            if (length < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return last_error();
            }
            if (static_cast<std::size_t>(length) > buffer.size()) {
                return std::make_error_code(std::errc::message_size);
            }
            // The walk the NLMSG_OK/NLMSG_NEXT macros make, without their signed lengths and casts:
            // messages start at NLMSG_ALIGN offsets of a buffer that operator new aligned.
            const auto total = static_cast<std::size_t>(length);
            std::size_t offset = 0;
            while (total - offset >= sizeof(nlmsghdr)) {
                const auto* header =
                    static_cast<const nlmsghdr*>(static_cast<const void*>(buffer.data() + offset));
                if (header->nlmsg_len < sizeof(nlmsghdr) || header->nlmsg_len > total - offset) {
                    break;
                }
                offset += std::min<std::size_t>(NLMSG_ALIGN(header->nlmsg_len), total - offset);
                if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                    // Both may carry a negative error number after the header (0: done, acknowledged).
                    int error = 0;
                    if (header->nlmsg_len >= NLMSG_LENGTH(sizeof(int))) {
                        std::memcpy(&error, NLMSG_DATA(header), sizeof error);
                    }
                    return error < 0 ? std::error_code(-error, std::system_category()) : std::error_code{};
                }
                if (!each(*header)) {
                    return {};
                }
            }
            if (offset != total) {
                return std::make_error_code(std::errc::bad_message);
            }
        }
    }

private:
    Descriptor fd;
};

bool is_v4_mapped(const std::uint8_t* bytes) {
    static constexpr std::uint8_t prefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(bytes, prefix, sizeof prefix) == 0;
}

bool is_unspecified_v6(const std::uint8_t* bytes) {
    return std::all_of(bytes, bytes + 16, [](std::uint8_t byte) { return byte == 0; });
}

address_v4 v4_at(const std::uint8_t* bytes) {
    address_v4::bytes_type v4;
    std::memcpy(v4.data(), bytes, 4);
    return address_v4(v4);
}

address_v6 v6_at(const std::uint8_t* bytes) {
    address_v6::bytes_type v6;
    std::memcpy(v6.data(), bytes, 16);
    return address_v6(v6);
}

// The IPv4 side of an IPv6 socket: its mapped address, or 0.0.0.0 for the unspecified one.
std::optional<address_v4> ipv4_of_v6(const std::uint8_t* bytes) {
    if (is_v4_mapped(bytes)) {
        return v4_at(bytes + 12);
    }
    if (is_unspecified_v6(bytes)) {
        return address_v4();
    }
    return std::nullopt;
}

// Whether the kernel marked an IPv6 socket as IPv6 only; a socket without the mark takes IPv4.
bool ipv6_only(const nlmsghdr& header) {
    const auto* data = static_cast<const std::uint8_t*>(NLMSG_DATA(&header));
    const std::size_t end = header.nlmsg_len - NLMSG_HDRLEN;
    for (std::size_t offset = NLMSG_ALIGN(sizeof(inet_diag_msg)); offset + NLA_HDRLEN <= end;) {
        nlattr attribute;
        std::memcpy(&attribute, data + offset, sizeof attribute);
        if (attribute.nla_len < NLA_HDRLEN || offset + attribute.nla_len > end) {
            break;
        }
        if ((attribute.nla_type & NLA_TYPE_MASK) == INET_DIAG_SKV6ONLY && attribute.nla_len > NLA_HDRLEN) {
            return data[offset + NLA_HDRLEN] != 0;
        }
        offset += NLA_ALIGN(attribute.nla_len);
    }
    return false;
}

// The row of one dumped socket as the table of `family` lists it; nothing when the socket is
// not listed there: an IPv6 socket carrying IPv4 goes into the IPv4 table only, and a
// dual-stack socket that is not connected (or listens) into both.
std::optional<SocketRow> table_row(const nlmsghdr& header, IpFamily family) {
    if (header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
        return std::nullopt;
    }
    inet_diag_msg message;
    std::memcpy(&message, NLMSG_DATA(&header), sizeof message);
    SocketRow row;
    row.local_port = ntohs(message.id.idiag_sport);
    row.remote_port = ntohs(message.id.idiag_dport);
    row.inode = message.idiag_inode;
    row.user = message.idiag_uid;
    row.kernel_id.ipv6 = message.idiag_family == AF_INET6;
    std::memcpy(row.kernel_id.local.data(), message.id.idiag_src, 16);
    std::memcpy(row.kernel_id.remote.data(), message.id.idiag_dst, 16);
    row.kernel_id.interface_index = message.id.idiag_if;
    row.kernel_id.cookie = message.id.idiag_cookie[0] | (std::uint64_t{message.id.idiag_cookie[1]} << 32);
    const std::uint8_t* local = row.kernel_id.local.data();
    const std::uint8_t* remote = row.kernel_id.remote.data();
    if (!row.kernel_id.ipv6) {
        if (family != IpFamily::v4) {
            return std::nullopt;
        }
        row.local_address = v4_at(local);
        row.remote_address = v4_at(remote);
        return row;
    }
    const bool carries_ipv4 = is_v4_mapped(local) || is_v4_mapped(remote);
    if (family == IpFamily::v6) {
        if (carries_ipv4) {
            return std::nullopt;
        }
        row.local_address = v6_at(local);
        row.remote_address = v6_at(remote);
        return row;
    }
    if (!carries_ipv4 && (!is_unspecified_v6(local) || ipv6_only(header))) {
        return std::nullopt;
    }
    const auto local_v4 = ipv4_of_v6(local);
    const auto remote_v4 = ipv4_of_v6(remote);
    if (!local_v4 || !remote_v4) {
        return std::nullopt;
    }
    row.local_address = *local_v4;
    row.remote_address = *remote_v4;
    return row;
}

} // namespace

struct SystemConnectionTables::State {
    std::filesystem::path proc_root;
    // Ticks at every row received and every process scan begun: a scan that began after a row
    // was seen has seen its socket's holder, when there was one.
    std::atomic<std::uint64_t> clock{1};
    std::atomic<std::uint64_t> scans{0};
    std::mutex mutex;
    std::unordered_map<std::uint64_t, std::uint32_t> owners;
    std::uint64_t scanned_at = 0;
};

SystemConnectionTables::SystemConnectionTables(std::filesystem::path proc_root)
    : state(std::make_unique<State>()) {
    state->proc_root = std::move(proc_root);
}

SystemConnectionTables::~SystemConnectionTables() = default;

std::error_code SystemConnectionTables::for_each(Transport transport, IpFamily family,
                                                 const RowFilter& filter, const SocketRowVisitor& visit) {
    bool stopped = false;
    // Each row is stamped once the kernel has told of its socket.
    const auto read = [&](const void* request, std::size_t length) {
        const DiagSocket socket;
        if (const auto error = socket.open_error()) {
            return error;
        }
        if (const auto error = socket.send(request, length)) {
            return error;
        }
        return socket.receive([&](const nlmsghdr& header) {
            if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY) {
                return true;
            }
            auto row = table_row(header, family);
            if (!row) {
                return true;
            }
            row->seen = state->clock.fetch_add(1, std::memory_order_acq_rel) + 1;
            stopped = !visit(*row);
            return !stopped;
        });
    };
    if (transport == Transport::tcp && filter.tcp_connection) {
        switch (lookup_kind(*filter.tcp_connection, family)) {
        case LookupKind::none:
            return {};
        case LookupKind::exact: {
            const auto request = exact_request(*filter.tcp_connection);
            const auto error = read(&request, sizeof request);
            // The kernel has no such connection.
            return error == std::errc::no_such_file_or_directory ? std::error_code{} : error;
        }
        case LookupKind::walk:
            break;
        }
    }
    auto local_port = filter.local_port;
    if (filter.tcp_connection && transport == Transport::tcp) {
        local_port = filter.tcp_connection->local_port;
    }
    // The IPv4 table also lists the IPv6 stack's sockets that carry IPv4.
    const int dumps[2] = {family == IpFamily::v4 ? AF_INET : AF_INET6, AF_INET6};
    const int dump_count = family == IpFamily::v4 ? 2 : 1;
    for (int i = 0; i < dump_count && !stopped; ++i) {
        const auto request = dump_request(dumps[i], transport, local_port);
        if (const auto error = read(&request, request.header.nlmsg_len)) {
            return error;
        }
    }
    return {};
}

std::uint32_t SystemConnectionTables::owning_process(const SocketRow& row) {
    if (row.inode == 0) {
        return 0;
    }
    const std::lock_guard lock(state->mutex);
    if (const auto found = state->owners.find(row.inode); found != state->owners.end()) {
        return found->second;
    }
    // Only a scan begun after the row was seen can know a holder that an older one missed.
    if (state->scanned_at > row.seen) {
        return 0;
    }
    state->scanned_at = state->clock.fetch_add(1, std::memory_order_acq_rel) + 1;
    state->owners = socket_owners(state->proc_root);
    state->scans.fetch_add(1, std::memory_order_relaxed);
    const auto found = state->owners.find(row.inode);
    return found == state->owners.end() ? 0 : found->second;
}

ModuleName SystemConnectionTables::owning_module(std::uint32_t process_id) {
    ModuleName module;
    const auto path = ProcessTable(state->proc_root).executable_path(process_id, &module.error);
    if (!module.error) {
        module.name = executable_name(path, {});
    }
    return module;
}

bool SystemConnectionTables::process_exists(std::uint32_t process_id) {
    std::error_code ec;
    return std::filesystem::exists(state->proc_root / std::to_string(process_id), ec);
}

std::error_code SystemConnectionTables::close_tcp(const SocketRow& row) {
    const DiagSocket socket;
    if (const auto error = socket.open_error()) {
        return error;
    }
    Request<inet_diag_req_v2> request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DESTROY;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_ACK;
    request.body = diag_request(row.kernel_id.ipv6 ? AF_INET6 : AF_INET, Transport::tcp);
    request.body.id.idiag_sport = htons(row.local_port);
    request.body.id.idiag_dport = htons(row.remote_port);
    std::memcpy(request.body.id.idiag_src, row.kernel_id.local.data(), 16);
    std::memcpy(request.body.id.idiag_dst, row.kernel_id.remote.data(), 16);
    request.body.id.idiag_if = row.kernel_id.interface_index;
    request.body.id.idiag_cookie[0] = static_cast<std::uint32_t>(row.kernel_id.cookie);
    request.body.id.idiag_cookie[1] = static_cast<std::uint32_t>(row.kernel_id.cookie >> 32);
    if (const auto error = socket.send(&request, sizeof request)) {
        return error;
    }
    return socket.receive([](const nlmsghdr&) { return true; });
}

std::uint64_t SystemConnectionTables::process_scans() const noexcept {
    return state->scans.load(std::memory_order_relaxed);
}

std::shared_ptr<ConnectionTables> system_connection_tables() {
    static const auto tables = std::make_shared<SystemConnectionTables>();
    return tables;
}

} // namespace platform

#include "platform/connection_tables.h"
#include "platform/processes.h"
#include "testing/gtest_capability.h"
#include "testing/sleeping_child.h"
#include "testing/socket_holder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using boost::asio::ip::address;
using boost::asio::ip::make_address;

class Socket {
public:
    Socket(int family, int type) : fd(::socket(family, type | SOCK_CLOEXEC, 0)) {}
    explicit Socket(int fd) : fd(fd) {}
    Socket(Socket&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Socket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int fd;
};

sockaddr_storage socket_address(const address& ip, std::uint16_t port, socklen_t& length) {
    sockaddr_storage storage{};
    if (ip.is_v4()) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        const auto bytes = ip.to_v4().to_bytes();
        std::memcpy(&v4.sin_addr, bytes.data(), 4);
        length = sizeof v4;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        const auto bytes = ip.to_v6().to_bytes();
        std::memcpy(&v6.sin6_addr, bytes.data(), 16);
        length = sizeof v6;
    }
    return storage;
}

std::uint16_t local_port(const Socket& socket) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    ::getsockname(socket.fd, reinterpret_cast<sockaddr*>(&storage), &length);
    return ntohs(reinterpret_cast<const sockaddr_in&>(storage).sin_port);
}

std::uint16_t peer_port(const Socket& socket) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    ::getpeername(socket.fd, reinterpret_cast<sockaddr*>(&storage), &length);
    return ntohs(reinterpret_cast<const sockaddr_in&>(storage).sin_port);
}

Socket bound(int type, const char* ip, bool v6only = true) {
    const auto where = make_address(ip);
    Socket socket(where.is_v4() ? AF_INET : AF_INET6, type);
    if (where.is_v6()) {
        const int flag = v6only ? 1 : 0;
        ::setsockopt(socket.fd, IPPROTO_IPV6, IPV6_V6ONLY, &flag, sizeof flag);
    }
    socklen_t length = 0;
    const auto local = socket_address(where, 0, length);
    EXPECT_EQ(::bind(socket.fd, reinterpret_cast<const sockaddr*>(&local), length), 0)
        << std::strerror(errno);
    return socket;
}

Socket listening(const char* ip) {
    auto socket = bound(SOCK_STREAM, ip);
    EXPECT_EQ(::listen(socket.fd, 16), 0);
    return socket;
}

// A connection to the listener from a socket of `family`, and the listener's end of it.
std::pair<Socket, Socket> connected(const Socket& listener, const char* listener_ip, int family) {
    Socket client(family, SOCK_STREAM);
    auto ip = make_address(listener_ip);
    if (family == AF_INET6 && ip.is_v4()) {
        ip = boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, ip.to_v4());
    }
    socklen_t length = 0;
    const auto peer = socket_address(ip, local_port(listener), length);
    EXPECT_EQ(::connect(client.fd, reinterpret_cast<const sockaddr*>(&peer), length), 0)
        << std::strerror(errno);
    return {std::move(client), Socket(::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC))};
}

using Wanted = Endpoints;

// The rows of the table with these endpoints; the same whole, by local port and, for TCP, by
// connection.
std::vector<SocketRow> rows_of(ConnectionTables& tables, Transport transport, IpFamily family,
                               const Wanted& wanted) {
    std::vector<RowFilter> filters{{}, {wanted.local_port, std::nullopt}};
    if (transport == Transport::tcp) {
        filters.push_back({std::nullopt, wanted});
    }
    std::vector<std::vector<SocketRow>> found(filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const auto error = tables.for_each(transport, family, filters[i], [&](const SocketRow& row) {
            if (row.local_address == wanted.local_address && row.local_port == wanted.local_port &&
                row.remote_address == wanted.remote_address && row.remote_port == wanted.remote_port) {
                found[i].push_back(row);
            }
            return true;
        });
        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(found[i].size(), found[0].size()) << "filter " << i;
    }
    return found.back();
}

const address any_v4 = make_address("0.0.0.0");
const address any_v6 = make_address("::");

TEST(SystemConnectionTables, ListsThisProcesssSocketsInTheTableOfTheirFamily) {
    SystemConnectionTables tables;
    const auto own = current_process_id();
    struct Case {
        const char* name;
        Transport transport;
        IpFamily family;
        Wanted wanted;
    };
    std::vector<Socket> keep;
    std::vector<Case> cases;
    for (const char* ip : {"127.0.0.1", "::1"}) {
        const auto loopback = make_address(ip);
        const auto family = loopback.is_v4() ? IpFamily::v4 : IpFamily::v6;
        auto listener = listening(ip);
        auto [client, server] = connected(listener, ip, loopback.is_v4() ? AF_INET : AF_INET6);
        const auto any = loopback.is_v4() ? any_v4 : any_v6;
        cases.push_back({"listener", Transport::tcp, family, {loopback, local_port(listener), any, 0}});
        cases.push_back({"client end",
                         Transport::tcp,
                         family,
                         {loopback, local_port(client), loopback, local_port(listener)}});
        cases.push_back({"server end",
                         Transport::tcp,
                         family,
                         {loopback, local_port(listener), loopback, local_port(client)}});
        auto udp = bound(SOCK_DGRAM, ip);
        cases.push_back({"udp", Transport::udp, family, {loopback, local_port(udp), any, 0}});
        keep.push_back(std::move(listener));
        keep.push_back(std::move(client));
        keep.push_back(std::move(server));
        keep.push_back(std::move(udp));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (" " + c.wanted.local_address.to_string()));
        const auto rows = rows_of(tables, c.transport, c.family, c.wanted);
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_NE(rows[0].inode, 0U);
        EXPECT_EQ(tables.owning_process(rows[0]), own);
        const auto other_family = c.family == IpFamily::v4 ? IpFamily::v6 : IpFamily::v4;
        EXPECT_TRUE(rows_of(tables, c.transport, other_family, c.wanted).empty());
    }
}

TEST(SystemConnectionTables, ListsIPv6SocketsCarryingIPv4InTheIPv4Table) {
    SystemConnectionTables tables;
    const auto loopback = make_address("127.0.0.1");
    const auto listener = listening("127.0.0.1");
    const auto [client, server] = connected(listener, "127.0.0.1", AF_INET6);
    const auto dual_stack = bound(SOCK_DGRAM, "::", false);
    const auto ipv6_only = bound(SOCK_DGRAM, "::", true);

    const Wanted mapped_client{loopback, local_port(client), loopback, local_port(listener)};
    const auto rows = rows_of(tables, Transport::tcp, IpFamily::v4, mapped_client);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_TRUE(rows[0].kernel_id.ipv6);
    EXPECT_EQ(tables.owning_process(rows[0]), current_process_id());
    const auto mapped = [](const address& ip) {
        return address(boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, ip.to_v4()));
    };
    EXPECT_TRUE(rows_of(tables, Transport::tcp, IpFamily::v6,
                        {mapped(loopback), local_port(client), mapped(loopback), local_port(listener)})
                    .empty());

    // A dual-stack socket serves both families; an IPv6-only one only its own.
    EXPECT_EQ(
        rows_of(tables, Transport::udp, IpFamily::v4, {any_v4, local_port(dual_stack), any_v4, 0}).size(),
        1U);
    EXPECT_EQ(
        rows_of(tables, Transport::udp, IpFamily::v6, {any_v6, local_port(dual_stack), any_v6, 0}).size(),
        1U);
    EXPECT_TRUE(
        rows_of(tables, Transport::udp, IpFamily::v4, {any_v4, local_port(ipv6_only), any_v4, 0}).empty());
    EXPECT_EQ(
        rows_of(tables, Transport::udp, IpFamily::v6, {any_v6, local_port(ipv6_only), any_v6, 0}).size(), 1U);
}

TEST(SystemConnectionTables, ReadsTheProcessesAgainOnlyForARowSeenAfterTheLastRead) {
    SystemConnectionTables tables;
    const auto loopback = make_address("127.0.0.1");
    const auto first = bound(SOCK_DGRAM, "127.0.0.1");
    auto rows = rows_of(tables, Transport::udp, IpFamily::v4, {loopback, local_port(first), any_v4, 0});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(tables.owning_process(rows[0]), current_process_id());
    EXPECT_EQ(tables.process_scans(), 1U);
    EXPECT_EQ(tables.owning_process(rows[0]), current_process_id());
    EXPECT_EQ(tables.process_scans(), 1U);

    // A socket made since: its row is new to the map.
    std::optional<Socket> second = bound(SOCK_DGRAM, "127.0.0.1");
    const auto second_port = local_port(*second);
    rows = rows_of(tables, Transport::udp, IpFamily::v4, {loopback, second_port, any_v4, 0});
    ASSERT_EQ(rows.size(), 1U);
    // Closed before its owner is asked for: one read finds nobody, and it is not read again.
    second.reset();
    EXPECT_EQ(tables.owning_process(rows[0]), 0U);
    EXPECT_EQ(tables.process_scans(), 2U);
    EXPECT_EQ(tables.owning_process(rows[0]), 0U);
    EXPECT_EQ(tables.process_scans(), 2U);

    SocketRow orphan = rows[0];
    orphan.inode = 0;
    EXPECT_EQ(tables.owning_process(orphan), 0U);
    EXPECT_EQ(tables.process_scans(), 2U);
}

// A socket inherited over a fork is held by both processes; it is the one's that started first,
// whichever has the lower id (ids wrap around on a busy machine).
TEST(SystemConnectionTables, ASharedSocketIsTheFirstStartedHolders) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("connection-tables-proc-" + std::to_string(current_process_id()));
    std::filesystem::remove_all(root);
    const auto holder = [&](std::uint32_t pid, const char* start, std::vector<std::uint64_t> inodes) {
        const auto folder = root / std::to_string(pid);
        std::filesystem::create_directories(folder / "fd");
        if (start != nullptr) {
            std::ofstream(folder / "stat")
                << pid << " (a (game) x) S 1 " << pid << " " << pid
                << " 0 -1 4194560 9 0 0 0 3 1 0 0 20 0 4 0 " << start << " 123456 789 18446744073709551615\n";
        }
        int fd = 3;
        for (const auto inode : inodes) {
            std::filesystem::create_symlink("socket:[" + std::to_string(inode) + "]",
                                            folder / "fd" / std::to_string(fd++));
        }
    };
    holder(100, "5000", {777, 778, 779});
    holder(30000, "40", {777});  // the parent, from before the ids wrapped
    holder(200, nullptr, {778}); // ended while the folder was read
    holder(300, "5000", {779});  // forked within the same tick
    SystemConnectionTables tables(root);
    const auto owner = [&](std::uint64_t inode) {
        SocketRow row;
        row.inode = inode;
        row.seen = 1U << 20;
        return tables.owning_process(row);
    };
    EXPECT_EQ(owner(777), 30000U);
    EXPECT_EQ(owner(778), 100U);
    EXPECT_EQ(owner(779), 100U);
    std::filesystem::remove_all(root);
}

TEST(SystemConnectionTables, NamesProcessesByTheirExecutable) {
    SystemConnectionTables tables;
    const testing_support::SleepingChild child;
    ASSERT_TRUE(child.started());
    const auto sleeping = tables.owning_module(child.id());
    EXPECT_FALSE(sleeping.error);
    EXPECT_EQ(sleeping.name, "sleep");
    EXPECT_TRUE(tables.process_exists(child.id()));

    const auto ended = testing_support::ended_process_id();
    const auto gone = tables.owning_module(ended);
    EXPECT_TRUE(gone.error);
    EXPECT_TRUE(gone.name.empty());
    EXPECT_FALSE(tables.process_exists(ended));
}

TEST(SystemConnectionTables, ResetsOneConnectionOfAnotherProcess) {
    SystemConnectionTables tables;
    const auto listener = listening("::1");
    const auto port = std::to_string(local_port(listener));
    testing_support::SocketHolder holder(QUORVEL_SOCKET_HOLDER_PROGRAM,
                                         {"--tcp", "[::1]:" + port, "--tcp", "[::1]:" + port});
    ASSERT_TRUE(holder.wait_until_ready());
    ASSERT_EQ(holder.sockets().size(), 2U);
    std::vector<Socket> peers;
    peers.emplace_back(::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
    peers.emplace_back(::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
    // The listener's ends in the order of the holder's connections.
    if (peer_port(peers[0]) != holder.sockets()[0].local_port) {
        std::swap(peers[0], peers[1]);
    }
    // A bound for a reset that never comes, far above what any run needs.
    const timeval patience{30, 0};
    ::setsockopt(peers[0].fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    const auto loopback = make_address("::1");
    const auto& target = holder.sockets()[0];
    const auto rows = rows_of(tables, Transport::tcp, IpFamily::v6,
                              {loopback, target.local_port, loopback, local_port(listener)});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(tables.owning_process(rows[0]), holder.id());
    EXPECT_EQ(tables.owning_module(holder.id()).name, "quorvel-socket-holder");

    if (const auto refused = tables.close_tcp(rows[0])) {
        if (refused == std::errc::operation_not_permitted || refused == std::errc::operation_not_supported) {
            QUORVEL_SKIP_WITHOUT_CAPABILITY()
                << "the kernel refuses to destroy sockets through sock_diag here: " << refused.message();
        }
        FAIL() << refused.message();
    }
    // The owner learns that its socket was torn down; the peer gets the reset.
    EXPECT_EQ(holder.next_line(), "error " + std::to_string(target.local_port) + " ECONNABORTED");
    char byte;
    EXPECT_EQ(::recv(peers[0].fd, &byte, 1, 0), -1);
    EXPECT_EQ(errno, ECONNRESET);
    // The other connection stays.
    EXPECT_EQ(::recv(peers[1].fd, &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_EQ(rows_of(tables, Transport::tcp, IpFamily::v6,
                      {loopback, holder.sockets()[1].local_port, loopback, local_port(listener)})
                  .size(),
              1U);
    EXPECT_EQ(tables.close_tcp(rows[0]), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace platform

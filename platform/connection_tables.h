#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

// The machine's TCP and UDP sockets with the processes that own them, and the reset of a TCP
// connection. Tables belong to a network namespace: the one the reading process runs in.
namespace platform {

enum class Transport : std::uint8_t { tcp, udp };
enum class IpFamily : std::uint8_t { v4, v6 };

// How the stack itself names a socket; what a reset needs to find it again.
struct KernelSocketId {
    bool ipv6 = false;
    std::array<std::uint8_t, 16> local{};
    std::array<std::uint8_t, 16> remote{};
    std::uint32_t interface_index = 0;
    std::uint64_t cookie = 0;
};

// One socket of a table. A socket of the IPv6 stack that carries IPv4 traffic (a dual-stack
// socket connected to or bound for IPv4) is listed in the IPv4 table with its IPv4 addresses.
struct SocketRow {
    // Scope ids are 0; an unconnected or listening socket has the unspecified remote address.
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    // Host order.
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    // The socket's inode; 0 for a socket no process holds any more (TIME_WAIT, orphaned).
    std::uint64_t inode = 0;
    // The user the socket belongs to; nothing where the table does not say.
    std::optional<std::uint32_t> user;
    // When the row was seen, on the tables' own clock: tells whether an owner lookup can still
    // learn something from the process list.
    std::uint64_t seen = 0;
    KernelSocketId kernel_id;
};

// The two ends of a connection.
struct Endpoints {
    boost::asio::ip::address local_address;
    std::uint16_t local_port = 0;
    boost::asio::ip::address remote_address;
    std::uint16_t remote_port = 0;
};

// What a walk looks for: rows that cannot be it may be left out; those that can keep their order.
struct RowFilter {
    // Rows of this local port.
    std::optional<std::uint16_t> local_port;
    // TCP: the row of this one connection (IPv6 scope ids not compared).
    std::optional<Endpoints> tcp_connection;
};

// The name of a process's executable.
struct ModuleName {
    // The executable's file name, without folders; empty on error.
    std::string name;
    // Empty, or why there is no name: permission_denied or operation_not_permitted when the
    // system refuses to tell, another system error otherwise (the process is gone, ...).
    std::error_code error;
};

// Called for each row in table order; false stops the walk.
using SocketRowVisitor = std::function<bool(const SocketRow&)>;

// Safe to use from several threads at once.
class ConnectionTables {
public:
    virtual ~ConnectionTables() = default;

    // Walks one table, or the part of it the filter allows. An error means the table could not
    // be read (the walk may have begun).
    virtual std::error_code for_each(Transport transport, IpFamily family, const RowFilter& filter,
                                     const SocketRowVisitor& visit) = 0;
    // The id of the process that holds the row's socket, 0 when none can be told.
    virtual std::uint32_t owning_process(const SocketRow& row) = 0;
    virtual ModuleName owning_module(std::uint32_t process_id) = 0;
    // Whether the process still runs (or has not been reaped yet).
    virtual bool process_exists(std::uint32_t process_id) = 0;
    // Resets the TCP connection of the row: both ends learn that it was torn down.
    virtual std::error_code close_tcp(const SocketRow& row) = 0;
};

// The tables of the running system, over the kernel's socket diagnostics and a proc file system
// (another root is for tests of the process side).
class SystemConnectionTables final : public ConnectionTables {
public:
    explicit SystemConnectionTables(std::filesystem::path proc_root = "/proc");
    ~SystemConnectionTables() override;
    SystemConnectionTables(const SystemConnectionTables&) = delete;
    SystemConnectionTables& operator=(const SystemConnectionTables&) = delete;

    std::error_code for_each(Transport transport, IpFamily family, const RowFilter& filter,
                             const SocketRowVisitor& visit) override;
    std::uint32_t owning_process(const SocketRow& row) override;
    ModuleName owning_module(std::uint32_t process_id) override;
    bool process_exists(std::uint32_t process_id) override;
    std::error_code close_tcp(const SocketRow& row) override;

    // Times the socket-to-process map was read from the proc file system.
    [[nodiscard]] std::uint64_t process_scans() const noexcept;

private:
    struct State;
    std::unique_ptr<State> state;
};

// The process-wide instance over /proc, made on first use.
[[nodiscard]] std::shared_ptr<ConnectionTables> system_connection_tables();

} // namespace platform

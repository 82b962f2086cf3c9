#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

// Which process holds a TCP or UDP socket of this network namespace, found from the flow's
// addresses: the kernel's socket diagnostics give the socket's inode, and the process is the one
// whose descriptor table holds that inode.
namespace platform {

// The addresses of a TCP connection or a UDP datagram: AF_INET (the first 4 bytes of each
// address in use) or AF_INET6, ports in host order.
struct SocketTuple {
    int family = 0;
    std::array<std::uint8_t, 16> local_ip{};
    std::uint16_t local_port = 0;
    std::array<std::uint8_t, 16> remote_ip{};
    std::uint16_t remote_port = 0;
};

// The kernel's names of a socket: its inode, and its cookie, which stays the socket's own for
// its whole life (also once it is closed and has no inode any more).
struct SocketIdentity {
    std::uint64_t inode = 0;
    std::uint64_t cookie = 0;
    // The user the socket belongs to (its creator's).
    std::uint32_t uid = 0;
    // The addresses the socket itself is bound and connected to: a wildcard local address and a
    // remote port of 0 for an unconnected one.
    SocketTuple bound;
};

// The TCP socket with these addresses, in any state; nothing when there is none.
[[nodiscard]] std::optional<SocketIdentity> tcp_socket(const SocketTuple& tuple);
// The UDP socket a datagram between these addresses belongs to (bound to the local end, or to
// the wildcard address at its port); nothing when there is none.
[[nodiscard]] std::optional<SocketIdentity> udp_socket(const SocketTuple& tuple);

// Visits every socket of `protocol` (IPPROTO_TCP or IPPROTO_UDP) and `family` in this network
// namespace that is in one of the TCP `states` (bit 1 << state; a UDP socket is TCP_ESTABLISHED
// once connected, TCP_CLOSE before), or only those bound to `local_port` when one is given. A
// listing that the table's changes cut short is made again, so a socket may be visited twice.
// False when the kernel could not list them all.
bool for_each_socket(std::uint8_t protocol, int family, std::uint32_t states,
                     std::optional<std::uint16_t> local_port,
                     const std::function<void(const SocketIdentity&)>& visit);

// The namespace's UDP sockets of both families bound to one of `ports`, by port; nothing when the
// kernel could not list them.
[[nodiscard]] std::optional<std::multimap<std::uint16_t, SocketIdentity>>
udp_sockets_at(const std::set<std::uint16_t>& ports);

// Whether a socket of `sockets` (as udp_sockets_at gives them) of a user other than `user` shares
// `local.local_port` with a socket at `local.local_ip` (SO_REUSEADDR): on the same address, or on
// the wildcard address of either family on either side; an IPv4 address mapped into IPv6 is that
// IPv4 address.
[[nodiscard]] bool
udp_port_shared_with_another_user(const SocketTuple& local, std::uint32_t user,
                                  const std::multimap<std::uint16_t, SocketIdentity>& sockets);
// The same with the kernel's list of now; also true when the kernel could not list the sockets: a
// caller then takes the port for shared.
[[nodiscard]] bool udp_port_shared_with_another_user(const SocketTuple& local, std::uint32_t user);

// The first process found holding a descriptor of the socket; nothing when none is seen. The
// `likely` ones are looked at first: a whole scan reads every process's descriptor table.
[[nodiscard]] std::optional<std::uint32_t> socket_inode_owner(std::uint64_t inode,
                                                              std::span<const std::uint32_t> likely = {});

// The process's executable path as the kernel reports it; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> process_executable(std::uint32_t process_id);

} // namespace platform

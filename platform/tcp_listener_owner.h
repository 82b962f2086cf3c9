#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <filesystem>

namespace platform {

// Whose TCP listener a connection to an address and port of this machine reached.
enum class ListenerOwner : std::uint8_t {
    own,     // every listener there belongs to this process's user
    other,   // one belongs to another user
    none,    // no listener there is listed
    unknown, // the socket tables cannot be read
};

// Looks up the listening sockets a connection to `address`:`port` lands on (those bound to that
// address or to the wildcard of its family, an IPv6 wildcard also taking IPv4) in the kernel's
// socket tables of this network namespace ("net/tcp" and "net/tcp6" under `proc_root`), and
// compares their owners with the process's effective user.
[[nodiscard]] ListenerOwner tcp_listener_owner(const boost::asio::ip::address& address, std::uint16_t port,
                                               const std::filesystem::path& proc_root = "/proc");

} // namespace platform

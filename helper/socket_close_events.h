#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

// The TCP and UDP sockets of this network namespace as they end, told by the kernel's socket
// diagnostics (listening takes CAP_NET_ADMIN). A socket is named by its cookie, the one lookups
// by address report.
namespace platform {

class SocketCloseEvents {
public:
    struct Closed {
        std::uint8_t protocol = 0; // IP protocol number
        int family = 0;            // AF_INET or AF_INET6
        std::uint64_t cookie = 0;
        std::array<std::uint8_t, 16> local_ip{};
        std::uint16_t local_port = 0; // host order
    };

    SocketCloseEvents() = default;
    ~SocketCloseEvents();
    SocketCloseEvents(const SocketCloseEvents&) = delete;
    SocketCloseEvents& operator=(const SocketCloseEvents&) = delete;

    // Starts listening; empty when done, otherwise why not.
    std::string open();
    void close() noexcept;
    // To wait on: readable when a close is to be read.
    [[nodiscard]] int descriptor() const noexcept { return fd; }
    // Reports the closes already told, without waiting; then `lost` once when the kernel had no
    // room for some of them (those are never told).
    void read(const std::function<void(const Closed&)>& closed, const std::function<void()>& lost);

private:
    int fd = -1;
};

// The cookies of every TCP and UDP socket of this network namespace that has not ended (a TCP
// socket in TIME_WAIT has); nothing when the kernel could not list them. What closes were lost
// leaves to be found out this way.
[[nodiscard]] std::optional<std::set<std::uint64_t>> live_socket_cookies();

} // namespace platform

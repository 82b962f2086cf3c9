#pragma once

#include <arpa/inet.h>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace helper_test {

// A UDP socket at `address`:`port` with SO_REUSEADDR, which lets a socket of any user hold the port
// beside it; -1 when it did not bind.
inline int shared_port_socket(const char* address, std::uint16_t port) {
    const int made = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    ::setsockopt(made, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &local.sin_addr);
    if (::bind(made, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        ::close(made);
        return -1;
    }
    return made;
}

// A UDP socket of another user (65534, or 65533 where the tests act for 65534) at `address`:`port`,
// bound with SO_REUSEADDR beside whatever holds the port, until this object ends; unconnected, it
// sends one datagram to `to` at each send(). Made in a child that changes user first: a socket is
// its creator's.
class AnotherUsersSocket {
public:
    AnotherUsersSocket(const char* address, std::uint16_t port, const sockaddr_in& to = {}) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(orders, O_CLOEXEC) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            ::close(orders[1]);
            const uid_t other = ::getuid() == 65534 ? 65533 : 65534;
            const int fd = ::setuid(other) == 0 ? shared_port_socket(address, port) : -1;
            const char answer = fd >= 0 ? 'y' : 'n';
            [[maybe_unused]] const auto told = ::write(ready[1], &answer, 1);
            for (char order = 0; ::read(orders[0], &order, 1) == 1;) {
                ::sendto(fd, "o", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(orders[0]);
        char answer = 0;
        bound = child > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~AnotherUsersSocket() {
        ::close(orders[1]);
        if (child > 0) {
            ::waitpid(child, nullptr, 0);
        }
    }
    AnotherUsersSocket(const AnotherUsersSocket&) = delete;
    AnotherUsersSocket& operator=(const AnotherUsersSocket&) = delete;

    void send() { [[maybe_unused]] const auto told = ::write(orders[1], "s", 1); }

    bool bound = false;

private:
    int orders[2]{-1, -1};
    pid_t child = 0;
};

} // namespace helper_test

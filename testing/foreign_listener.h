#pragma once

#include <arpa/inet.h>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// A TCP listener on 127.0.0.1 that belongs to another user: a child process that drops to
// `user` (root is needed for that) and greets each client with `greeting`, then counts what the
// client sends until it closes. Ended and reaped with the object.
class ForeignListener {
public:
    static constexpr uid_t nobody = 65534;

    explicit ForeignListener(const char* greeting, uid_t user = nobody) {
        int ports[2] = {-1, -1};
        int counts[2] = {-1, -1};
        if (::geteuid() != 0 || ::pipe2(ports, O_CLOEXEC) != 0 || ::pipe2(counts, O_CLOEXEC) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            // Only system calls from here on: the parent has threads.
            ::close(ports[0]);
            ::close(counts[0]);
            serve(greeting, user, ports[1], counts[1]);
        }
        ::close(ports[1]);
        ::close(counts[1]);
        count_pipe = counts[0];
        std::uint16_t port = 0;
        if (pid > 0 && ::read(ports[0], &port, sizeof port) == sizeof port) {
            bound_port = port;
        }
        ::close(ports[0]);
    }
    ~ForeignListener() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        if (count_pipe >= 0) {
            ::close(count_pipe);
        }
    }
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;

    // 0 when the listener could not be made (not root, or the child failed).
    [[nodiscard]] std::uint16_t port() const noexcept { return bound_port; }

    // The bytes the first client sent before it closed; nothing when it did not close within a
    // minute.
    [[nodiscard]] std::optional<std::uint64_t> bytes_received() const {
        pollfd ready{count_pipe, POLLIN, 0};
        std::uint64_t count = 0;
        if (::poll(&ready, 1, 60000) != 1 || ::read(count_pipe, &count, sizeof count) != sizeof count) {
            return std::nullopt;
        }
        return count;
    }

private:
    [[noreturn]] static void serve(const char* greeting, uid_t user, int port_out, int count_out) {
        if (::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0) {
            ::_exit(1);
        }
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ::_exit(1);
        }
        const std::uint16_t port = ntohs(address.sin_port);
        if (::write(port_out, &port, sizeof port) != sizeof port) {
            ::_exit(1);
        }
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::size_t length = 0;
        while (greeting[length] != '\0') {
            ++length;
        }
        (void)::write(client, greeting, length);
        std::uint64_t count = 0;
        char buffer[4096];
        for (ssize_t got = 0; (got = ::read(client, buffer, sizeof buffer)) > 0;) {
            count += static_cast<std::uint64_t>(got);
        }
        (void)::write(count_out, &count, sizeof count);
        ::_exit(0);
    }

    pid_t pid = -1;
    int count_pipe = -1;
    std::uint16_t bound_port = 0;
};

} // namespace testing_support

#pragma once

#include "platform/command_runner.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// What the shaping runs on real sockets share: a receiver that counts what it read, the rate it
// read at, a wait for a condition and the traffic-control listings.
namespace shaper_test {

// Waits until `done` holds, at most far longer than any run needs.
inline bool eventually(const std::function<bool()>& done,
                       std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The rate a count grew at over `window`, by the time that really passed; `count` reads it.
inline double growth_rate(const std::function<std::uint64_t()>& count, std::chrono::milliseconds window) {
    const auto before_count = count();
    const auto before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(window);
    const auto grown = count() - before_count;
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - before;
    return static_cast<double>(grown) / passed.count();
}

// The socket address of an IPv4 or IPv6 address and a port; the length is 0 for what is neither.
struct SocketEndpoint {
    sockaddr_storage address{};
    socklen_t length = 0;
};

inline SocketEndpoint socket_endpoint(const char* address, std::uint16_t port) {
    SocketEndpoint endpoint;
    auto& v4 = reinterpret_cast<sockaddr_in&>(endpoint.address);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(endpoint.address);
    if (::inet_pton(AF_INET, address, &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        endpoint.length = sizeof v4;
    } else if (::inet_pton(AF_INET6, address, &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        endpoint.length = sizeof v6;
    }
    return endpoint;
}

// What the tc tool lists, or why it could not.
inline std::string tc_show(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/sbin/tc"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto outcome = platform::run_program(command, std::chrono::seconds(5));
    return outcome.ok() ? outcome.output : "failed: " + outcome.failure;
}

// A receiver that counts what it reads: a TCP listener that takes one connection, or a UDP
// socket that takes datagrams from anyone.
class Sink {
public:
    using InNamespace = std::function<std::string(const std::function<std::string()>&)>;

    // Receives at `address` (IPv4 or IPv6), on a socket made where `in_namespace` runs its body.
    Sink(const char* address, const InNamespace& in_namespace, bool datagrams = false) {
        failure = in_namespace([&] {
            auto endpoint = socket_endpoint(address, 0);
            if (endpoint.length == 0) {
                return "not an address: " + std::string(address);
            }
            listener = ::socket(endpoint.address.ss_family,
                                (datagrams ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
            if (datagrams) {
                // Room for what a flow set free brings in while the reader waits for a core.
                const int room = 8 << 20;
                ::setsockopt(listener, SOL_SOCKET, SO_RCVBUFFORCE, &room, sizeof room);
            }
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&endpoint.address), endpoint.length) !=
                    0 ||
                (!datagrams && ::listen(listener, 1) != 0)) {
                return std::string("listening: ") + std::strerror(errno);
            }
            socklen_t length = sizeof endpoint.address;
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&endpoint.address), &length);
            // The port sits at the same place in both families' addresses.
            port = ntohs(reinterpret_cast<const sockaddr_in&>(endpoint.address).sin_port);
            return std::string();
        });
        if (!failure.empty()) {
            return;
        }
        reader = std::thread([this, datagrams] {
            receiver = datagrams ? -1 : ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            accepted = true;
            const int from = datagrams ? listener : receiver;
            std::vector<char> buffer(1 << 16);
            while (from >= 0) {
                const auto n = ::recv(from, buffer.data(), buffer.size(), 0);
                if (n <= 0) {
                    break;
                }
                received += static_cast<std::uint64_t>(n);
            }
        });
    }
    ~Sink() {
        // Wakes the accept, or the read of datagrams (an unconnected UDP socket is woken too).
        if (listener >= 0) {
            ::shutdown(listener, SHUT_RDWR);
        }
        if (eventually([this] { return accepted.load(); }, std::chrono::seconds(5)) && receiver >= 0) {
            ::shutdown(receiver, SHUT_RDWR);
        }
        if (reader.joinable()) {
            reader.join();
        }
        for (const int fd : {receiver, listener}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // The receiving rate over `window`, by what was read and the time that really passed.
    [[nodiscard]] double rate(std::chrono::milliseconds window) const {
        return growth_rate([this] { return received.load(); }, window);
    }

    // The rate, watched window by window for up to 15 s until it passes `floor`: a loaded machine
    // may starve the writer or the reader for seconds of one window. The highest rate seen.
    [[nodiscard]] double rate_rising_past(double floor, std::chrono::milliseconds window) const {
        double highest = 0;
        for (auto watched = std::chrono::milliseconds(0);
             watched < std::chrono::seconds(15) && highest <= floor; watched += window) {
            highest = std::max(highest, rate(window));
        }
        return highest;
    }

    std::string failure;
    std::uint16_t port = 0;
    std::atomic<std::uint64_t> received{0};

private:
    int listener = -1;
    int receiver = -1;
    std::atomic<bool> accepted{false};
    std::thread reader;
};

} // namespace shaper_test

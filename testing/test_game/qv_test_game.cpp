// A stand-in game for the capture tests: one short exchange with an echo destination over real
// sockets, its outcome on standard output ("local ADDRESS PORT" for each socket it used, then "ok"
// or what went wrong). Its executable name is what an app names; a copy under another name is a
// process no app knows.
//
//   tcp ADDRESS PORT SIZE          one connection, SIZE bytes echoed
//   udp ADDRESS PORT SIZE COUNT    COUNT datagrams of SIZE bytes echoed (DF clear, so large ones
//                                  leave in fragments)
//   udp-linger ADDRESS PORT SECONDS  one datagram echoed, then "stray N" for every datagram that
//                                  still arrives within SECONDS
//   tcp-hold ADDRESS PORT SECONDS  a connection echoing a line every 100 ms; when it is reset,
//                                  "reset", one reconnection and "reconnected" after its echo
//   udp-send ADDRESS PORT SIZE COUNT RATE  COUNT datagrams of SIZE bytes at RATE a second, no
//                                  answers awaited; "sent N"
//   dns SERVER NAME                one A query (IPv4); "answer ADDRESS from SERVER"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Target {
    sockaddr_storage address{};
    socklen_t length = 0;
    int family = AF_INET;
};

bool parse_target(const char* text, const char* port_text, Target& target) {
    const auto port = static_cast<std::uint16_t>(std::strtoul(port_text, nullptr, 10));
    auto& v4 = reinterpret_cast<sockaddr_in&>(target.address);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(target.address);
    if (::inet_pton(AF_INET, text, &v4.sin_addr) == 1) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        target.length = sizeof v4;
        target.family = AF_INET;
        return port != 0;
    }
    if (::inet_pton(AF_INET6, text, &v6.sin6_addr) == 1) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        target.length = sizeof v6;
        target.family = AF_INET6;
        return port != 0;
    }
    return false;
}

int open_socket(int family, int type, int wait_ms = 5000) {
    const int fd = ::socket(family, type | SOCK_CLOEXEC, 0);
    const timeval limit{wait_ms / 1000, (wait_ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return fd;
}

void print_local(int fd) {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    char text[INET6_ADDRSTRLEN] = {};
    std::uint16_t port = 0;
    if (local.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(local);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(local);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    std::printf("local %s %u\n", text, unsigned(port));
    std::fflush(stdout);
}

std::string pattern(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 31 + seed);
    }
    return bytes;
}

int fail(const std::string& what) {
    std::printf("failed: %s: %s\n", what.c_str(), std::strerror(errno));
    return 1;
}

bool echo_stream(int fd, const std::string& sent) {
    if (::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size())) {
        return false;
    }
    std::string received;
    char chunk[8192];
    while (received.size() < sent.size()) {
        const auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return false;
        }
        received.append(chunk, static_cast<std::size_t>(n));
    }
    return received == sent;
}

int run_tcp(const Target& target, std::size_t size) {
    const int fd = open_socket(target.family, SOCK_STREAM);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        return fail("connect");
    }
    print_local(fd);
    if (!echo_stream(fd, pattern(size, 7))) {
        return fail("tcp echo");
    }
    ::close(fd);
    std::printf("ok\n");
    return 0;
}

bool echo_datagram(int fd, const Target& target, const std::string& sent) {
    if (::sendto(fd, sent.data(), sent.size(), 0, reinterpret_cast<const sockaddr*>(&target.address),
                 target.length) != static_cast<ssize_t>(sent.size())) {
        return false;
    }
    std::vector<char> received(65536);
    const auto n = ::recv(fd, received.data(), received.size(), 0);
    return n == static_cast<ssize_t>(sent.size()) && std::equal(sent.begin(), sent.end(), received.begin());
}

int udp_socket(const Target& target) {
    const int fd = open_socket(target.family, SOCK_DGRAM);
    // Large datagrams must leave in fragments rather than be refused.
    const int dont = IP_PMTUDISC_DONT;
    if (target.family == AF_INET) {
        ::setsockopt(fd, IPPROTO_IP, IP_MTU_DISCOVER, &dont, sizeof dont);
    }
    return fd;
}

int run_udp(const Target& target, std::size_t size, unsigned count) {
    const int fd = udp_socket(target);
    for (unsigned i = 0; i < count; ++i) {
        if (!echo_datagram(fd, target, pattern(size, i))) {
            return fail("udp echo " + std::to_string(i));
        }
        if (i == 0) {
            print_local(fd);
        }
    }
    std::printf("ok\n");
    return 0;
}

int run_udp_linger(const Target& target, unsigned seconds) {
    const int fd = udp_socket(target);
    if (!echo_datagram(fd, target, pattern(100, 1))) {
        return fail("udp echo");
    }
    print_local(fd);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    unsigned strays = 0;
    while (std::chrono::steady_clock::now() < end) {
        char buffer[2048];
        const timeval tick{0, 100000};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
        if (::recv(fd, buffer, sizeof buffer, 0) >= 0) {
            std::printf("stray %u\n", ++strays);
            std::fflush(stdout);
        }
    }
    std::printf("ok\n");
    return 0;
}

int run_udp_send(const Target& target, std::size_t size, unsigned long count, unsigned long rate) {
    const int fd = udp_socket(target);
    const std::string datagram = pattern(size, 3);
    const auto start = std::chrono::steady_clock::now();
    unsigned long sent = 0;
    for (unsigned long i = 0; i < count; ++i) {
        // Paced by the clock, so a slow moment is caught up rather than stretched.
        const auto due = start + std::chrono::microseconds(i * 1000000 / (rate == 0 ? 1 : rate));
        while (std::chrono::steady_clock::now() < due) {
        }
        if (::sendto(fd, datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&target.address),
                     target.length) == static_cast<ssize_t>(datagram.size())) {
            ++sent;
        }
    }
    std::printf("sent %lu\n", sent);
    return 0;
}

int run_tcp_hold(const Target& target, unsigned seconds) {
    int fd = open_socket(target.family, SOCK_STREAM, 2000);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        return fail("connect");
    }
    print_local(fd);
    std::printf("connected\n");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!echo_stream(fd, "line\n")) {
            std::printf("reset\n");
            ::close(fd);
            fd = open_socket(target.family, SOCK_STREAM);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
                return fail("reconnect");
            }
            print_local(fd);
            if (!echo_stream(fd, "again\n")) {
                return fail("echo after reconnecting");
            }
            std::printf("reconnected\nok\n");
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return fail("never reset");
}

int run_dns(const Target& server, const std::string& name) {
    std::string query("\x12\x34\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    std::size_t start = 0;
    while (start < name.size()) {
        const auto dot = name.find('.', start);
        const auto label = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        query += static_cast<char>(label.size());
        query += label;
        start = dot == std::string::npos ? name.size() : dot + 1;
    }
    query += std::string("\x00\x00\x01\x00\x01", 5);
    const int fd = open_socket(server.family, SOCK_DGRAM);
    if (::sendto(fd, query.data(), query.size(), 0, reinterpret_cast<const sockaddr*>(&server.address),
                 server.length) != static_cast<ssize_t>(query.size())) {
        return fail("dns send");
    }
    print_local(fd);
    unsigned char answer[512];
    sockaddr_in from{};
    socklen_t from_length = sizeof from;
    const auto n = ::recvfrom(fd, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), &from_length);
    if (n < static_cast<ssize_t>(query.size() + 16)) {
        return fail("dns answer");
    }
    char text[INET_ADDRSTRLEN] = {};
    char sender[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, answer + n - 4, text, sizeof text);
    ::inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender);
    std::printf("answer %s from %s\nok\n", text, sender);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    Target target;
    if (words.size() >= 3 && words[0] != "dns" && !parse_target(argv[2], argv[3], target)) {
        std::printf("failed: bad address or port\n");
        return 2;
    }
    const auto number = [&](std::size_t i) { return std::strtoul(words.at(i).c_str(), nullptr, 10); };
    if (words.size() == 4 && words[0] == "tcp") {
        return run_tcp(target, number(3));
    }
    if (words.size() == 5 && words[0] == "udp") {
        return run_udp(target, number(3), static_cast<unsigned>(number(4)));
    }
    if (words.size() == 6 && words[0] == "udp-send") {
        return run_udp_send(target, number(3), number(4), number(5));
    }
    if (words.size() == 4 && words[0] == "udp-linger") {
        return run_udp_linger(target, static_cast<unsigned>(number(3)));
    }
    if (words.size() == 4 && words[0] == "tcp-hold") {
        return run_tcp_hold(target, static_cast<unsigned>(number(3)));
    }
    if (words.size() == 3 && words[0] == "dns" && parse_target(argv[2], "53", target)) {
        return run_dns(target, words[2]);
    }
    std::printf("failed: usage: qv_test_game tcp|udp|udp-linger|tcp-hold|dns ...\n");
    return 2;
}

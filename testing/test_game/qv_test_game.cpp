// A stand-in game for the capture tests: one short exchange with an echo destination over real
// sockets, its outcome on standard output ("local ADDRESS PORT" for each socket it used, and
// "peer ADDRESS PORT" for each TCP connection's peer as the socket reports it, then "ok" or what
// went wrong). Its executable name is what an app names; a copy under another name is a
// process no app knows.
//
//   tcp ADDRESS PORT SIZE          one connection, SIZE bytes echoed
//   udp ADDRESS PORT SIZE COUNT    COUNT datagrams of SIZE bytes echoed (DF clear, so large ones
//                                  leave in fragments); each reply must come from ADDRESS PORT
//   tcp-stream ADDRESS PORT SIZE   SIZE bytes to an echo while reading its answer, then a
//                                  half-close; all of it must come back, then the echo's FIN
//   tcp-answer ADDRESS PORT MODE UPLOAD ANSWER
//                                  UPLOAD bytes to a transfer service that answers ANSWER bytes,
//                                  then the answer read to its FIN. MODE after-fin: the game
//                                  half-closes after its upload, the answer follows; while-sending:
//                                  the game half-closes once the answer is under way; server-first:
//                                  the service closes first, the game after it
//   udp-burst ADDRESS PORT SIZE COUNT [after-echo]  COUNT datagrams of SIZE bytes at once on a
//                                  connected socket, then every echo; "replies N"; after-echo:
//                                  one datagram echoed first, so the burst finds its flow relayed
//   udp-window ADDRESS PORT SIZE COUNT WINDOW  one datagram echoed untimed, then COUNT numbered
//                                  datagrams of SIZE bytes echoed with up to WINDOW in flight;
//                                  "echoed N lost N us N" (once no echo has come for 200 ms, those
//                                  still in flight are lost; the time runs to the last echo)
//   udp-linger ADDRESS PORT SECONDS  one datagram echoed, then "stray N" for every datagram that
//                                  still arrives within SECONDS
//   tcp-hold ADDRESS PORT SECONDS  a connection echoing a line every 100 ms; when it is reset,
//                                  "reset", one reconnection and "reconnected" after its echo
//   udp-send ADDRESS PORT SIZE COUNT RATE  COUNT datagrams of SIZE bytes at RATE a second, no
//                                  answers awaited; "local ADDRESS PORT" after the first,
//                                  then "sent N us N" (the time from the first to the last)
//   tcp-connects ADDRESS PORT COUNT  COUNT connections one after another, each closed once it
//                                  stands; "connect_us N N ..." the time each connect took, or
//                                  "failed: connect N of COUNT timed out after 15 s" (or ": " and
//                                  why it failed) for the first that did not stand
//   dns SERVER NAME                one A query (IPv4); "answer ADDRESS from SERVER"
//   probe udp|tcp ADDRESS PORT COUNT RATE [SIZE]  COUNT echoes at RATE a second, each carrying
//                                  its number and send time (a UDP one padded to SIZE bytes, at
//                                  least 16), then one JSON line: {"sent":N,"lost":N,"p50":MS,
//                                  "p95":MS,"p99":MS} (null without any echo); SIGINT or SIGTERM
//                                  ends the sending early, and the line still comes, after the
//                                  same wait for the last echoes

#include "testing/stop_signals.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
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

void print_address(const char* what, const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    std::uint16_t port = 0;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    std::printf("%s %s %u\n", what, text, unsigned(port));
    std::fflush(stdout);
}

void print_local(int fd) {
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    print_address("local", local);
}

// A connected stream socket's own address, then its peer's.
void print_ends(int fd) {
    print_local(fd);
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length);
    print_address("peer", peer);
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

// Long transfers under load may stall for a while (a relay and a capture under the sanitizers on
// a machine loaded several times over have kept a stream still for over 20 s); a dead path still
// ends the run.
constexpr int stream_wait_ms = 90000;

// Compares what arrived with the next bytes of `expected`; false for bytes beyond or unlike them.
bool matches(const std::string& expected, std::size_t& matched, const char* data, std::size_t length) {
    if (matched + length > expected.size() || expected.compare(matched, length, data, length) != 0) {
        return false;
    }
    matched += length;
    return true;
}

std::string progress(std::size_t matched, std::size_t size) {
    return std::to_string(matched) + " of " + std::to_string(size) + " bytes";
}

// Reads the rest of `expected` and then the peer's FIN; empty when both came, else what went wrong.
std::string read_to_fin(int fd, const std::string& expected, std::size_t matched) {
    char chunk[65536];
    for (;;) {
        const auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n == 0) {
            return matched == expected.size() ? "" : "FIN after " + progress(matched, expected.size());
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The socket's receive time-out: nothing came for the whole wait.
            return "no byte for " + std::to_string(stream_wait_ms / 1000) + " s after " +
                   progress(matched, expected.size());
        }
        if (n < 0) {
            return std::string(errno == ECONNRESET ? "reset" : "read failed") + " after " +
                   progress(matched, expected.size());
        }
        if (!matches(expected, matched, chunk, static_cast<std::size_t>(n))) {
            return "wrong bytes after " + progress(matched, expected.size());
        }
    }
}

bool send_all(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

int connect_stream(const Target& target) {
    const int fd = open_socket(target.family, SOCK_STREAM, stream_wait_ms);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        ::close(fd);
        return -1;
    }
    print_ends(fd);
    return fd;
}

// Sends while reading the echo, so neither side's buffers fill; half-closes once all is sent.
int run_tcp_stream(const Target& target, std::size_t size) {
    const int fd = connect_stream(target);
    if (fd < 0) {
        return fail("connect");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    const std::string sent = pattern(size, 11);
    std::size_t written = 0;
    std::size_t matched = 0;
    bool half_closed = false;
    char chunk[65536];
    for (;;) {
        if (written == size && !half_closed) {
            ::shutdown(fd, SHUT_WR);
            half_closed = true;
        }
        pollfd ready{fd, short(POLLIN | (written < size ? POLLOUT : 0)), 0};
        if (::poll(&ready, 1, stream_wait_ms) == 0) {
            return fail("no progress after sending " + progress(written, size) + ", receiving " +
                        progress(matched, size));
        }
        if ((ready.revents & POLLOUT) != 0) {
            const auto n = ::send(fd, sent.data() + written,
                                  std::min<std::size_t>(size - written, sizeof chunk), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN) {
                return fail("send after " + progress(written, size));
            }
            written += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        if ((ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            continue;
        }
        const auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EAGAIN) {
                continue;
            }
            return fail(std::string(errno == ECONNRESET ? "reset" : "read failed") + " after " +
                        progress(matched, size));
        }
        if (!matches(sent, matched, chunk, static_cast<std::size_t>(n))) {
            return fail("wrong bytes after " + progress(matched, size));
        }
    }
    if (!half_closed || matched != size) {
        return fail("FIN after " + progress(matched, size));
    }
    ::close(fd);
    std::printf("ok\n");
    return 0;
}

// The transfer service's answer: the same bytes the service makes.
std::string answer_pattern(std::size_t size) {
    return pattern(size, 5);
}

int run_tcp_answer(const Target& target, const std::string& mode, std::size_t upload, std::size_t answer) {
    if (mode != "after-fin" && mode != "while-sending" && mode != "server-first") {
        std::printf("failed: unknown mode %s\n", mode.c_str());
        return 2;
    }
    const int fd = connect_stream(target);
    if (fd < 0) {
        return fail("connect");
    }
    const std::string header = mode + " " + std::to_string(upload) + " " + std::to_string(answer) + "\n";
    const std::string expected = answer_pattern(answer);
    std::size_t matched = 0;
    if (!send_all(fd, header)) {
        return fail("send header");
    }
    if (mode == "while-sending") {
        // The first bytes of the answer show the service is sending.
        char chunk[4096];
        const auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0 || !matches(expected, matched, chunk, static_cast<std::size_t>(n))) {
            return fail("start of the answer");
        }
    }
    if (!send_all(fd, pattern(upload, 9))) {
        return fail("upload");
    }
    if (mode != "server-first") {
        ::shutdown(fd, SHUT_WR);
    }
    if (const auto failure = read_to_fin(fd, expected, matched); !failure.empty()) {
        return fail(failure);
    }
    ::close(fd);
    std::printf("ok\n");
    return 0;
}

enum class HeldEcho { echoed, reset, out_of_time };

// The bytes sent echoed on a stream. Until `end` a slow echo is waited for (a look every receive
// limit): on a loaded machine a relayed echo can take seconds, and only the connection's own end
// or error counts as a reset.
HeldEcho echo_held(int fd, const std::string& sent, std::chrono::steady_clock::time_point end) {
    if (::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size())) {
        return HeldEcho::reset;
    }
    std::string received;
    char chunk[8192];
    while (received.size() < sent.size()) {
        const auto n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (std::chrono::steady_clock::now() >= end) {
                return HeldEcho::out_of_time;
            }
            continue;
        }
        if (n <= 0) {
            return HeldEcho::reset;
        }
        received.append(chunk, static_cast<std::size_t>(n));
    }
    return received == sent ? HeldEcho::echoed : HeldEcho::reset;
}

// The bytes sent echoed within the socket's receive limit.
bool echo_stream(int fd, const std::string& sent) {
    return echo_held(fd, sent, std::chrono::steady_clock::now()) == HeldEcho::echoed;
}

int run_tcp(const Target& target, std::size_t size) {
    const int fd = open_socket(target.family, SOCK_STREAM);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        return fail("connect");
    }
    print_ends(fd);
    if (!echo_stream(fd, pattern(size, 7))) {
        return fail("tcp echo");
    }
    ::close(fd);
    std::printf("ok\n");
    return 0;
}

bool same_endpoint(const sockaddr_storage& from, const Target& target) {
    if (from.ss_family != target.family) {
        return false;
    }
    if (from.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(from);
        const auto& b = reinterpret_cast<const sockaddr_in&>(target.address);
        return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
    }
    const auto& a = reinterpret_cast<const sockaddr_in6&>(from);
    const auto& b = reinterpret_cast<const sockaddr_in6&>(target.address);
    return a.sin6_port == b.sin6_port && std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
}

// The next datagram and whether it came from the target: a reply from anywhere else is a fault.
ssize_t receive_from_target(int fd, const Target& target, std::vector<char>& buffer, bool& from_target) {
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    const auto n =
        ::recvfrom(fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    from_target = n >= 0 && same_endpoint(from, target);
    return n;
}

bool echo_datagram(int fd, const Target& target, const std::string& sent) {
    if (::sendto(fd, sent.data(), sent.size(), 0, reinterpret_cast<const sockaddr*>(&target.address),
                 target.length) != static_cast<ssize_t>(sent.size())) {
        return false;
    }
    std::vector<char> received(65536);
    bool from_target = false;
    const auto n = receive_from_target(fd, target, received, from_target);
    return from_target && n == static_cast<ssize_t>(sent.size()) &&
           std::equal(sent.begin(), sent.end(), received.begin());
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

// A burst on a connected socket: the kernel hands it only replies from the target, and each one's
// source is checked again. Every datagram carries its number, so each echo is counted once.
int run_udp_burst(const Target& target, std::size_t size, unsigned count, bool after_echo) {
    const int fd = udp_socket(target);
    if (size < 4 || ::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        return fail("connect");
    }
    print_local(fd);
    if (after_echo && !echo_datagram(fd, target, pattern(size, count))) {
        return fail("first echo");
    }
    for (unsigned i = 0; i < count; ++i) {
        std::string datagram = pattern(size, i);
        std::memcpy(datagram.data(), &i, sizeof i);
        if (::send(fd, datagram.data(), datagram.size(), 0) != static_cast<ssize_t>(datagram.size())) {
            return fail("send " + std::to_string(i));
        }
    }
    std::vector<bool> seen(count);
    std::vector<char> received(65536);
    unsigned replies = 0;
    while (replies < count) {
        bool from_target = false;
        const auto n = receive_from_target(fd, target, received, from_target);
        if (n < 0) {
            return fail("replies " + std::to_string(replies) + " of " + std::to_string(count));
        }
        unsigned number = 0;
        std::memcpy(&number, received.data(), sizeof number);
        std::string expected = number < count ? pattern(size, number) : std::string();
        if (!expected.empty()) {
            std::memcpy(expected.data(), &number, sizeof number);
        }
        if (!from_target || expected.empty() || seen[number] || n != static_cast<ssize_t>(size) ||
            !std::equal(expected.begin(), expected.end(), received.begin())) {
            std::printf("failed: reply %u is not an echo of the target\n", replies);
            return 1;
        }
        seen[number] = true;
        ++replies;
    }
    std::printf("replies %u\nok\n", replies);
    return 0;
}

int run_udp_window(const Target& target, std::size_t size, unsigned count, unsigned window) {
    const int fd = udp_socket(target);
    if (size < 4 || window == 0 || !echo_datagram(fd, target, pattern(size, count))) {
        return fail("first echo");
    }
    const timeval patience{0, 200000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    enum : std::uint8_t { unanswered, echoed, lost };
    std::vector<std::uint8_t> state(count, unanswered);
    std::vector<char> received(65536);
    unsigned sent = 0;
    unsigned answers = 0;
    unsigned losses = 0;
    unsigned in_flight = 0;
    unsigned silences = 0;
    // Each datagram opens with its number, over the pattern its number gives.
    const auto numbered = [size](unsigned n) {
        std::string datagram = pattern(size, n);
        std::memcpy(datagram.data(), &n, sizeof n);
        return datagram;
    };
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (answers + losses < count) {
        for (; in_flight < window && sent < count; ++sent, ++in_flight) {
            const std::string datagram = numbered(sent);
            if (::sendto(fd, datagram.data(), datagram.size(), 0,
                         reinterpret_cast<const sockaddr*>(&target.address),
                         target.length) != static_cast<ssize_t>(datagram.size())) {
                return fail("send " + std::to_string(sent));
            }
        }
        bool from_target = false;
        const auto n = receive_from_target(fd, target, received, from_target);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A path that stopped answering ends the run rather than wait out every window.
            if (++silences == 10) {
                return fail("no echoes after " + std::to_string(answers));
            }
            for (unsigned i = 0; i < sent; ++i) {
                if (state[i] == unanswered) {
                    state[i] = lost;
                    ++losses;
                }
            }
            in_flight = 0;
            continue;
        }
        if (n < 0) {
            return fail("receive");
        }
        unsigned number = 0;
        std::memcpy(&number, received.data(), sizeof number);
        if (number < count && state[number] == lost) {
            continue; // late: already counted lost
        }
        const std::string expected = number < sent ? numbered(number) : std::string();
        if (!from_target || expected.empty() || state[number] != unanswered ||
            n != static_cast<ssize_t>(size) ||
            !std::equal(expected.begin(), expected.end(), received.begin())) {
            std::printf("failed: reply %u is not an echo of the target\n", answers);
            return 1;
        }
        state[number] = echoed;
        ++answers;
        --in_flight;
        silences = 0;
        last = std::chrono::steady_clock::now();
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(last - start).count();
    std::printf("echoed %u lost %u us %lld\nok\n", answers, losses, static_cast<long long>(took));
    return 0;
}

int run_udp_linger(const Target& target, unsigned seconds) {
    const int fd = udp_socket(target);
    // Its one echo is the flow's first datagram, which waits for the relay to be reached: on a
    // loaded machine that has taken over the socket's usual 5 s. A resend would count as a stray.
    const timeval first_echo{15, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &first_echo, sizeof first_echo);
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
            // The first datagram bound the socket: its port names this game's flow.
            if (++sent == 1) {
                print_local(fd);
            }
        }
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::printf("sent %lu us %lld\n", sent, static_cast<long long>(took.count()));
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
        const HeldEcho echo = echo_held(fd, "line\n", end);
        if (echo == HeldEcho::out_of_time) {
            break;
        }
        if (echo == HeldEcho::reset) {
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

// How long one timed connect may take: far beyond a loaded machine's slowest (a SYN lost and sent
// again after 1, 3 and 7 s included), short enough that a connect that never completes is
// reported as such, naming its number, well before the harness gives up on the whole run.
constexpr int connect_wait_ms = 15000;

// Empty once `fd` (non-blocking) is connected to the target, otherwise what became of the connect
// (" timed out after 15 s", ": Connection refused").
std::string connect_within(int fd, const Target& target, int wait_ms) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) == 0) {
        return {};
    }
    if (errno != EINPROGRESS) {
        return std::string(": ") + std::strerror(errno);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd writable{fd, POLLOUT, 0};
        const int ready = left.count() > 0 ? ::poll(&writable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return std::string(": poll: ") + std::strerror(errno);
        }
        if (ready == 0) {
            return " timed out after " + std::to_string(wait_ms / 1000) + " s";
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
            error = errno;
        }
        return error == 0 ? std::string() : std::string(": ") + std::strerror(error);
    }
}

int run_tcp_connects(const Target& target, unsigned long count) {
    std::string times = "connect_us";
    for (unsigned long i = 0; i < count; ++i) {
        const int fd = ::socket(target.family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            return fail("socket for connect " + std::to_string(i + 1));
        }
        const auto start = std::chrono::steady_clock::now();
        const std::string outcome = connect_within(fd, target, connect_wait_ms);
        const auto took = std::chrono::steady_clock::now() - start;
        ::close(fd);
        if (!outcome.empty()) {
            std::printf("failed: connect %lu of %lu%s\n", i + 1, count, outcome.c_str());
            return 1;
        }
        times += " " + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    }
    std::printf("%s\nok\n", times.c_str());
    return 0;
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

// One probe on the wire: its number and when it left, in the sender's steady clock.
struct ProbeRecord {
    std::uint64_t number = 0;
    std::int64_t sent_ns = 0;
};
constexpr std::size_t probe_size = sizeof(ProbeRecord);
// How long the last echoes may take after the last probe left.
constexpr auto probe_drain = std::chrono::seconds(2);

std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The nearest-rank percentile of sorted round trips, in milliseconds; "null" without any.
std::string percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) {
        return "null";
    }
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", sorted[std::max<std::size_t>(rank, 1) - 1]);
    return text;
}

// Collects the round trips of echoed probes, each number counted once.
class ProbeTally {
public:
    explicit ProbeTally(unsigned long count) : seen(count) {}

    void echoed(const ProbeRecord& record) {
        if (record.number >= seen.size() || seen[record.number]) {
            return;
        }
        seen[record.number] = true;
        round_trips.push_back(static_cast<double>(steady_ns() - record.sent_ns) / 1e6);
    }

    void report(unsigned long sent) {
        std::sort(round_trips.begin(), round_trips.end());
        std::printf("{\"sent\":%lu,\"lost\":%lu,\"p50\":%s,\"p95\":%s,\"p99\":%s}\n", sent,
                    sent - round_trips.size(), percentile(round_trips, 0.50).c_str(),
                    percentile(round_trips, 0.95).c_str(), percentile(round_trips, 0.99).c_str());
        std::fflush(stdout);
    }

private:
    std::vector<bool> seen;
    std::vector<double> round_trips;
};

// Sends COUNT probes paced by the clock (a slow moment is caught up rather than stretched) and
// reads echoes between them; `receive` takes what one ready socket holds, false once it broke.
// Stopped by a signal, it sends no more and waits for the echoes of those sent as at the end.
int run_probe(int fd, unsigned long count, unsigned long rate, std::size_t size,
              const std::function<bool(ProbeTally&)>& receive) {
    ProbeTally tally(count);
    // A game stopped early still reports what it measured.
    const int stop = testing_support::stop_signals();
    if (stop < 0) {
        return fail("signalfd");
    }
    const auto start = std::chrono::steady_clock::now();
    const auto interval = std::chrono::microseconds(1000000 / std::max(rate, 1UL));
    unsigned long sent = 0;
    bool broken = false;
    auto deadline = start + interval * count + probe_drain;
    std::vector<char> datagram(std::max(size, probe_size));
    while (!broken) {
        const auto now = std::chrono::steady_clock::now();
        if (sent < count && now >= start + interval * sent) {
            const ProbeRecord record{sent, steady_ns()};
            std::memcpy(datagram.data(), &record, probe_size);
            if (::send(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(datagram.size())) {
                broken = true;
                break;
            }
            ++sent;
            continue;
        }
        if (sent == count && now >= deadline) {
            break;
        }
        const auto next = sent < count ? start + interval * sent : deadline;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
        pollfd ready[2]{{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(ready, 2, static_cast<int>(wait)) <= 0) {
            continue;
        }
        if ((ready[1].revents & POLLIN) != 0) {
            signalfd_siginfo signal{};
            if (::read(stop, &signal, sizeof signal) == static_cast<ssize_t>(sizeof signal) && sent < count) {
                count = sent;
                deadline = std::chrono::steady_clock::now() + probe_drain;
            }
        }
        // An error (an ICMP refusal) is taken by the read as well.
        if (ready[0].revents != 0) {
            broken = !receive(tally);
        }
    }
    ::close(stop);
    tally.report(sent);
    return broken ? fail("connection broke after " + std::to_string(sent) + " probes") : 0;
}

int run_probe_udp(const Target& target, unsigned long count, unsigned long rate, std::size_t size) {
    const int fd = udp_socket(target);
    if (size < probe_size || size > 65'507) {
        return fail("a probe is 16 to 65,507 bytes");
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target.address), target.length) != 0) {
        return fail("connect");
    }
    print_local(fd);
    return run_probe(
        fd, count, rate, size, [fd, echo = std::vector<char>(size + 1)](ProbeTally& tally) mutable {
            // A connected socket hands over only the target's datagrams; one of another size is no echo.
            if (::recv(fd, echo.data(), echo.size(), MSG_DONTWAIT) == static_cast<ssize_t>(echo.size() - 1)) {
                ProbeRecord record;
                std::memcpy(&record, echo.data(), probe_size);
                tally.echoed(record);
            }
            return true;
        });
}

int run_probe_tcp(const Target& target, unsigned long count, unsigned long rate) {
    const int fd = connect_stream(target);
    if (fd < 0) {
        return fail("connect");
    }
    // Each probe leaves at once rather than waiting for the previous one's acknowledgement.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::string pending;
    return run_probe(fd, count, rate, probe_size, [fd, &pending](ProbeTally& tally) {
        char chunk[4096];
        const auto n = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n <= 0) {
            return n < 0 && errno == EAGAIN;
        }
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t used = 0;
        for (; pending.size() - used >= probe_size; used += probe_size) {
            ProbeRecord record;
            std::memcpy(&record, pending.data() + used, probe_size);
            tally.echoed(record);
        }
        pending.erase(0, used);
        return true;
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    Target target;
    if (words.size() >= 3 && words[0] != "dns" && words[0] != "probe" &&
        !parse_target(argv[2], argv[3], target)) {
        std::printf("failed: bad address or port\n");
        return 2;
    }
    const auto number = [&](std::size_t i) { return std::strtoul(words.at(i).c_str(), nullptr, 10); };
    if (words.size() == 4 && words[0] == "tcp") {
        return run_tcp(target, number(3));
    }
    if (words.size() == 4 && words[0] == "tcp-stream") {
        return run_tcp_stream(target, number(3));
    }
    if (words.size() == 6 && words[0] == "tcp-answer") {
        return run_tcp_answer(target, words[3], number(4), number(5));
    }
    if ((words.size() == 5 || (words.size() == 6 && words[5] == "after-echo")) && words[0] == "udp-burst") {
        return run_udp_burst(target, number(3), static_cast<unsigned>(number(4)), words.size() == 6);
    }
    if (words.size() == 5 && words[0] == "udp") {
        return run_udp(target, number(3), static_cast<unsigned>(number(4)));
    }
    if (words.size() == 6 && words[0] == "udp-send") {
        return run_udp_send(target, number(3), number(4), number(5));
    }
    if (words.size() == 6 && words[0] == "udp-window") {
        return run_udp_window(target, number(3), static_cast<unsigned>(number(4)),
                              static_cast<unsigned>(number(5)));
    }
    if (words.size() == 4 && words[0] == "udp-linger") {
        return run_udp_linger(target, static_cast<unsigned>(number(3)));
    }
    if (words.size() == 4 && words[0] == "tcp-connects") {
        return run_tcp_connects(target, number(3));
    }
    if (words.size() == 4 && words[0] == "tcp-hold") {
        return run_tcp_hold(target, static_cast<unsigned>(number(3)));
    }
    if ((words.size() == 6 || (words.size() == 7 && words[1] == "udp")) && words[0] == "probe" &&
        (words[1] == "udp" || words[1] == "tcp")) {
        if (!parse_target(argv[3], argv[4], target)) {
            std::printf("failed: bad address or port\n");
            return 2;
        }
        return words[1] == "udp"
                   ? run_probe_udp(target, number(4), number(5), words.size() == 7 ? number(6) : probe_size)
                   : run_probe_tcp(target, number(4), number(5));
    }
    if (words.size() == 3 && words[0] == "dns" && parse_target(argv[2], "53", target)) {
        return run_dns(target, words[2]);
    }
    std::printf("failed: usage: qv_test_game "
                "tcp|tcp-stream|tcp-answer|tcp-connects|udp|udp-burst|udp-window|udp-linger|tcp-hold|dns|"
                "probe ...\n");
    return 2;
}

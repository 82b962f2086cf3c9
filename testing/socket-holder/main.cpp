// A process that holds sockets for tests of the system's connection tables: it opens the TCP
// connections and UDP sockets it is told to, writes one line per socket to its standard output
// ("tcp|udp <local address> <local port>", in the order of the options) and then "ready", and
// reports each TCP connection that ends ("eof <local port>", or "error <local port> <ERRNO>").
// With --send it also writes to its TCP connections as fast as they take it. Runs until it is
// killed.

#include "testing/command_line.h"

#include <boost/asio/ip/address.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using boost::asio::ip::address;

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

SocketAddress socket_address(const address& ip, std::uint16_t port) {
    SocketAddress result;
    if (ip.is_v4()) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(result.storage);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        const auto bytes = ip.to_v4().to_bytes();
        std::memcpy(&v4.sin_addr, bytes.data(), bytes.size());
        result.length = sizeof v4;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(result.storage);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        const auto bytes = ip.to_v6().to_bytes();
        std::memcpy(&v6.sin6_addr, bytes.data(), bytes.size());
        result.length = sizeof v6;
    }
    return result;
}

// "127.0.0.1:80" or "[::1]:80".
SocketAddress parse_endpoint(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) {
        throw std::invalid_argument("no port in " + text);
    }
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return socket_address(boost::asio::ip::make_address(host),
                          static_cast<std::uint16_t>(std::stoul(text.substr(colon + 1))));
}

std::string local_endpoint(int fd) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        throw std::runtime_error(std::string("getsockname: ") + std::strerror(errno));
    }
    char text[INET6_ADDRSTRLEN] = {};
    std::uint16_t port = 0;
    if (storage.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(storage);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(storage);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return std::string(text) + " " + std::to_string(port);
}

int open_socket(int family, int type) {
    const int fd = ::socket(family, type | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    }
    return fd;
}

// "PEER" or "PEER/LOCAL": the second form binds the connection's own end first.
int connect_tcp(const std::string& option) {
    const auto slash = option.find('/');
    const std::string endpoint = option.substr(0, slash);
    const auto peer = parse_endpoint(endpoint);
    const int fd = open_socket(peer.storage.ss_family, SOCK_STREAM);
    if (slash != std::string::npos) {
        const auto local = parse_endpoint(option.substr(slash + 1));
        const int reuse = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&local.storage), local.length) != 0) {
            throw std::runtime_error("bind to " + option.substr(slash + 1) + ": " + std::strerror(errno));
        }
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer.storage), peer.length) != 0) {
        throw std::runtime_error("connect to " + endpoint + ": " + std::strerror(errno));
    }
    return fd;
}

// Port 0: the system picks one. "::" takes IPv4 too.
int bind_udp(const std::string& text) {
    const auto local = socket_address(boost::asio::ip::make_address(text), 0);
    const int fd = open_socket(local.storage.ss_family, SOCK_DGRAM);
    if (local.storage.ss_family == AF_INET6) {
        const int v6only = text == "::" ? 0 : 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof v6only);
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local.storage), local.length) != 0) {
        throw std::runtime_error("bind to " + text + ": " + std::strerror(errno));
    }
    return fd;
}

[[noreturn]] void watch(std::vector<pollfd> connections, const std::vector<std::string>& ports, bool send) {
    const std::vector<char> bulk(1 << 16, 'q');
    for (auto& connection : connections) {
        connection.events = static_cast<short>(POLLIN | (send ? POLLOUT : 0));
    }
    for (;;) {
        if (::poll(connections.data(), connections.size(), -1) < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (connections[i].fd < 0 || connections[i].revents == 0) {
                continue;
            }
            if ((connections[i].revents & POLLOUT) != 0 &&
                ::send(connections[i].fd, bulk.data(), bulk.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0 &&
                errno != EAGAIN && errno != EINTR) {
                // The read below tells how the connection ended.
                connections[i].events = POLLIN;
            }
            if ((connections[i].revents & (POLLIN | POLLERR | POLLHUP)) == 0) {
                continue;
            }
            char data[512];
            const auto received = ::recv(connections[i].fd, data, sizeof data, MSG_DONTWAIT);
            if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            if (received < 0) {
                std::cout << "error " << ports[i] << " " << ::strerrorname_np(errno) << std::endl;
            } else if (received == 0) {
                std::cout << "eof " << ports[i] << std::endl;
            } else {
                continue;
            }
            // Negative descriptors are skipped by poll; the socket itself stays open.
            connections[i].fd = -1;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> tcp;
    std::vector<std::string> udp;
    bool send = false;
    namespace po = boost::program_options;
    po::options_description options("quorvel-socket-holder");
    options.add_options()("tcp", po::value(&tcp)->composing(),
                          "connect to this endpoint (127.0.0.1:80, [::1]:80), from a given one after a slash "
                          "(127.0.0.1:80/127.0.0.2:5000)")(
        "udp", po::value(&udp)->composing(), "bind a UDP socket to this address, port chosen by the system")(
        "send", po::bool_switch(&send), "write to the TCP connections as fast as they take it");
    return testing_support::run_stand_in(argc, argv, "quorvel-socket-holder", options, [&] {
        std::vector<pollfd> connections;
        std::vector<std::string> ports;
        for (const auto& endpoint : tcp) {
            const int fd = connect_tcp(endpoint);
            const auto local = local_endpoint(fd);
            std::cout << "tcp " << local << "\n";
            connections.push_back({fd, POLLIN, 0});
            ports.push_back(local.substr(local.rfind(' ') + 1));
        }
        for (const auto& bound : udp) {
            std::cout << "udp " << local_endpoint(bind_udp(bound)) << "\n";
        }
        std::cout << "ready" << std::endl;
        watch(std::move(connections), ports, send);
    });
}

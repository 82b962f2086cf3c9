#include "testing/private_network.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/veth.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testing_support {
namespace {

std::string system_error(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// A routing request built attribute by attribute; nested attributes get their length when closed.
class NetlinkRequest {
public:
    NetlinkRequest(std::uint16_t type, std::uint16_t flags) {
        nlmsghdr header{};
        header.nlmsg_type = type;
        header.nlmsg_flags = flags;
        append(&header, sizeof header);
    }

    void append(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        buffer.resize(NLMSG_ALIGN(buffer.size()));
    }

    void attribute(std::uint16_t type, const std::string& text) {
        const auto start = open(type);
        append(text.c_str(), text.size() + 1);
        close(start);
    }

    // Returns where the attribute starts, for close().
    std::size_t open(std::uint16_t type) {
        const auto start = buffer.size();
        rtattr attr{};
        attr.rta_type = type;
        append(&attr, sizeof attr);
        return start;
    }

    void close(std::size_t start) {
        const auto length = static_cast<unsigned short>(buffer.size() - start);
        std::memcpy(buffer.data() + start + offsetof(rtattr, rta_len), &length, sizeof length);
    }

    std::vector<char>& finished() {
        const auto length = static_cast<std::uint32_t>(buffer.size());
        std::memcpy(buffer.data() + offsetof(nlmsghdr, nlmsg_len), &length, sizeof length);
        return buffer;
    }

private:
    std::vector<char> buffer;
};

// Sends the request and reads the kernel's acknowledgement: empty, or what went wrong.
std::string send_routing_request(std::vector<char>& request, const char* what) {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        return system_error("socket(NETLINK_ROUTE)");
    }
    std::string failure;
    char answer[4096];
    if (::send(fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
        failure = system_error(what);
    } else if (const auto n = ::recv(fd, answer, sizeof answer, 0);
               n < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(nlmsgerr)))) {
        failure = n < 0 ? system_error(what) : std::string(what) + ": no acknowledgement";
    } else {
        const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
        const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
        if (header->nlmsg_type != NLMSG_ERROR) {
            failure = std::string(what) + ": unexpected answer";
        } else if (error->error != 0) {
            failure = std::string(what) + ": " + std::strerror(-error->error);
        }
    }
    ::close(fd);
    return failure;
}

} // namespace

bool inside_private_network() {
    struct stat own {};
    struct stat parent {};
    const auto parent_path = "/proc/" + std::to_string(::getppid()) + "/ns/net";
    return ::stat("/proc/self/ns/net", &own) == 0 && ::stat(parent_path.c_str(), &parent) == 0 &&
           own.st_ino != parent.st_ino;
}

std::string set_private_network_sysctl(const std::string& name, const std::string& value) {
    if (!inside_private_network()) {
        return "refused to change " + name + " outside a private network namespace";
    }
    const auto path = "/proc/sys/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return system_error(path.c_str());
    }
    const auto n = ::write(fd, value.data(), value.size());
    std::string failure = n == static_cast<ssize_t>(value.size()) ? "" : system_error(path.c_str());
    ::close(fd);
    return failure;
}

std::string add_private_network_address(const std::string& ipv4) {
    if (!inside_private_network()) {
        return "refused to add " + ipv4 + " outside a private network namespace";
    }
    ifreq request{};
    // An alias named after the address, so that adding one keeps the others.
    std::string alias = "lo:";
    for (const char c : ipv4) {
        if (c != '.') {
            alias += c;
        }
    }
    std::strncpy(request.ifr_name, alias.c_str(), IFNAMSIZ - 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (::inet_pton(AF_INET, ipv4.c_str(), &address.sin_addr) != 1) {
        return "not an IPv4 address: " + ipv4;
    }
    std::memcpy(&request.ifr_addr, &address, sizeof address);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return system_error("socket");
    }
    std::string failure;
    if (::ioctl(fd, SIOCSIFADDR, &request) != 0) {
        failure = system_error(("SIOCSIFADDR " + alias).c_str());
    }
    ::close(fd);
    return failure;
}

std::string wait_for_local_ipv6_address(const std::string& ipv6, std::chrono::milliseconds limit) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    if (::inet_pton(AF_INET6, ipv6.c_str(), &address.sin6_addr) != 1) {
        return "not an IPv6 address: " + ipv6;
    }
    const int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return system_error("socket");
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string failure;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        failure = system_error(("binding " + ipv6).c_str());
    }
    bool answered = false;
    while (failure.empty() && !answered) {
        const char probe = 'p';
        ::sendto(fd, &probe, 1, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        pollfd wait{fd, POLLIN, 0};
        char got = 0;
        answered = ::poll(&wait, 1, 10) == 1 && ::recv(fd, &got, 1, 0) == 1;
        if (!answered && std::chrono::steady_clock::now() > deadline) {
            failure = ipv6 + " takes no datagrams after " + std::to_string(limit.count()) + " ms";
        }
    }
    ::close(fd);
    return failure;
}

std::string add_private_network_veth_pair(const std::string& name, const std::string& peer) {
    if (!inside_private_network()) {
        return "refused to add " + name + " outside a private network namespace";
    }
    NetlinkRequest request(RTM_NEWLINK, NLM_F_REQUEST | NLM_F_ACK | NLM_F_CREATE | NLM_F_EXCL);
    const ifinfomsg link{};
    request.append(&link, sizeof link);
    request.attribute(IFLA_IFNAME, name);
    const auto info = request.open(IFLA_LINKINFO);
    request.attribute(IFLA_INFO_KIND, "veth");
    const auto data = request.open(IFLA_INFO_DATA);
    const auto peer_info = request.open(VETH_INFO_PEER);
    request.append(&link, sizeof link);
    request.attribute(IFLA_IFNAME, peer);
    request.close(peer_info);
    request.close(data);
    request.close(info);
    return send_routing_request(request.finished(), ("RTM_NEWLINK " + name).c_str());
}

} // namespace testing_support

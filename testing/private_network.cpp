#include "testing/private_network.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

std::string system_error(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

std::string bring_loopback_up() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return system_error("socket");
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    std::string failure;
    if (::ioctl(fd, SIOCGIFFLAGS, &request) != 0) {
        failure = system_error("SIOCGIFFLAGS lo");
    } else {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        if (::ioctl(fd, SIOCSIFFLAGS, &request) != 0) {
            failure = system_error("SIOCSIFFLAGS lo");
        }
    }
    ::close(fd);
    return failure;
}

void write_all(int fd, const std::string& text) noexcept {
    std::size_t done = 0;
    while (done < text.size()) {
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0 && errno != EINTR) {
            return;
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
}

[[noreturn]] void run_child(int out, const std::function<std::string()>& body) {
    if (::unshare(CLONE_NEWNET) != 0) {
        write_all(out, "S" + system_error("unshare(CLONE_NEWNET)"));
        ::_exit(0);
    }
    std::string result = bring_loopback_up();
    if (result.empty()) {
        try {
            result = body();
        } catch (const std::exception& e) {
            result = std::string("exception: ") + e.what();
        } catch (...) {
            result = "unknown exception";
        }
    }
    write_all(out, "R" + result);
    ::_exit(0);
}

// True in the child of run_in_private_network: its network is no longer its parent's.
bool inside_private_network() {
    struct stat own {};
    struct stat parent {};
    const auto parent_path = "/proc/" + std::to_string(::getppid()) + "/ns/net";
    return ::stat("/proc/self/ns/net", &own) == 0 && ::stat(parent_path.c_str(), &parent) == 0 &&
           own.st_ino != parent.st_ino;
}

} // namespace

std::optional<std::string> run_in_private_network(const std::function<std::string()>& body) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return system_error("pipe2");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return system_error("fork");
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        run_child(pipe_ends[1], body);
    }
    ::close(pipe_ends[1]);
    std::string report;
    char chunk[512];
    for (;;) {
        const auto n = ::read(pipe_ends[0], chunk, sizeof chunk);
        if (n > 0) {
            report.append(chunk, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (report.empty()) {
        if (WIFSIGNALED(status)) {
            return "the child died of signal " + std::to_string(WTERMSIG(status));
        }
        return "the child exited without a report";
    }
    if (report[0] == 'S') {
        return std::nullopt;
    }
    return report.substr(1);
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

} // namespace testing_support

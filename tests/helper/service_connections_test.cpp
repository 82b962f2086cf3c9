// The service's accept loop with its own bounds, each connection served by a stand-in that tells
// which descriptors its process holds and then waits for its caller's end: callers of several
// users, each connected with that user's credentials (only the connecting thread takes them).
#include "helper/service_connections.h"
#include "testing/gtest_capability.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace service_connections_test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The descriptors the connection's process holds, as "0 1 2 5", its own socket last.
int serve_by_listing(int socket, uid_t) {
    std::string held;
    DIR* const listing = ::opendir("/proc/self/fd");
    for (const dirent* entry = listing != nullptr ? ::readdir(listing) : nullptr; entry != nullptr;
         entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && name != std::to_string(::dirfd(listing)) &&
            name != std::to_string(socket)) {
            held += name + " ";
        }
    }
    if (listing != nullptr) {
        ::closedir(listing);
    }
    held += std::to_string(socket);
    (void)::send(socket, held.data(), held.size(), MSG_NOSIGNAL);
    char byte = 0;
    while (::recv(socket, &byte, 1, 0) > 0) {
    }
    return 0;
}

// The loop in a process of its own, listening in a folder every user may reach; SIGTERM ends it.
struct Service {
    testing_support::TempDir folder;
    fs::path socket = folder.path() / "service.socket";
    pid_t pid = -1;

    Service() {
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::chmod(socket.c_str(), 0777) != 0 || ::listen(listener, 256) != 0) {
            ::close(listener);
            return;
        }
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGTERM);
        sigaddset(&stops, SIGCHLD);
        pid = ::fork();
        if (pid == 0) {
            ::sigprocmask(SIG_BLOCK, &stops, nullptr);
            const int signals = ::signalfd(-1, &stops, SFD_CLOEXEC);
            platform::serve_connections(listener, signals, serve_by_listing);
            ::_exit(0);
        }
        ::close(listener);
    }
    ~Service() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
};

struct Caller {
    int socket = -1;
    explicit Caller(int socket) : socket(socket) {}
    Caller(Caller&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    Caller& operator=(Caller&&) = delete;
    ~Caller() {
        if (socket >= 0) {
            ::close(socket);
        }
    }
};

// Connected as `user` (the calling thread alone takes its credentials for the connect), with a
// first message sent at once, as the program sends its namespace.
Caller connect_as(uid_t user, const fs::path& path) {
    const int made = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    (void)::syscall(SYS_setresuid, -1, user, -1);
    const int connected = ::connect(made, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    (void)::syscall(SYS_setresuid, -1, 0, -1);
    if (connected != 0) {
        ::close(made);
        return Caller(-1);
    }
    (void)::send(made, "first", 5, MSG_NOSIGNAL);
    return Caller(made);
}

// The first thing the caller reads within 3 s: the text, or what the read met instead.
std::string first_read(const Caller& caller) {
    pollfd readable{caller.socket, POLLIN, 0};
    if (::poll(&readable, 1, 3000) != 1) {
        return "(nothing within 3 s)";
    }
    char text[4096];
    const ssize_t got = ::recv(caller.socket, text, sizeof text, MSG_DONTWAIT);
    if (got < 0) {
        return std::string("(") + std::strerror(errno) + ")";
    }
    return got == 0 ? std::string("(the end)") : std::string(text, std::size_t(got));
}

// How long until the caller's connection ends, up to 3 s.
std::chrono::milliseconds until_the_end(const Caller& caller) {
    const auto begun = Clock::now();
    pollfd readable{caller.socket, POLLIN, 0};
    char byte = 0;
    while (::poll(&readable, 1, 3000) == 1 && ::recv(caller.socket, &byte, 1, MSG_DONTWAIT) > 0) {
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun);
}

// Served: its process holds 0, 1, 2 and its own socket, nothing else.
std::string served(const Caller& caller) {
    const std::string listing = first_read(caller);
    const auto own = listing.rfind(' ');
    return own != std::string::npos && listing.substr(0, own) == "0 1 2" ? std::string()
                                                                         : "holds: " + listing;
}

// Sixteen connections of one user are served at once and the next is refused; another user's is
// served meanwhile, and the refused caller reads why at its first read and sees the end within
// 0.5 s, though that other user's connection, made while it waited, stays open. 128 in all are
// served; the next is refused. Each connection's process holds its own socket alone.
TEST(ServiceConnections, SixteenAUserAndOneHundredTwentyEightInAllEachHoldingItsOwnSocketAlone) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "connecting as several users needs root";
    }
    Service service;
    ASSERT_GT(service.pid, 0);
    std::vector<Caller> open;
    constexpr uid_t first_user = 60001;
    constexpr std::size_t per_user = 16;
    constexpr std::size_t in_all = 128;
    for (std::size_t i = 0; i < per_user; ++i) {
        open.push_back(connect_as(first_user, service.socket));
        ASSERT_EQ(served(open.back()), "") << "connection " << i + 1;
    }
    const Caller over = connect_as(first_user, service.socket);
    open.push_back(connect_as(first_user + 1, service.socket));
    ASSERT_EQ(served(open.back()), "") << "another user's connection while one waits";
    const std::string refusal = first_read(over);
    EXPECT_NE(refusal.find("user 60001 already runs 16 capture helpers, the most one user may at once"),
              std::string::npos)
        << refusal;
    EXPECT_LE(until_the_end(over), std::chrono::milliseconds(500));

    for (uid_t user = first_user + 1; open.size() < in_all; ++user) {
        while (open.size() < in_all && open.size() < (user - first_user + 1) * per_user) {
            open.push_back(connect_as(user, service.socket));
            ASSERT_EQ(served(open.back()), "") << "connection " << open.size() << " of user " << user;
        }
    }
    const Caller beyond = connect_as(first_user + 100, service.socket);
    const std::string all = first_read(beyond);
    EXPECT_NE(all.find("already serves 128 connections, the most it serves at once"), std::string::npos)
        << all;
    EXPECT_LE(until_the_end(beyond), std::chrono::milliseconds(500));
}

} // namespace
} // namespace service_connections_test

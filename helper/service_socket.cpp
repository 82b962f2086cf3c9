#include "helper/service_socket.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int activated_descriptor = 3;
constexpr int backlog = 64;

// `marked` reads "... %1: %2": the path, then the system's reason.
std::string failed(std::string_view marked, const std::string& path, int error) {
    return filled(marked, {path, platform::system_error_words(error)});
}

std::optional<sockaddr_un> address_of(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.empty() || text.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, text.data(), text.size());
    return address;
}

// Whether something still listens on the socket at `address`.
bool listened_on(const sockaddr_un& address) {
    const Descriptor probe(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (probe.get() < 0) {
        return true; // cannot tell: taken as live, and left alone
    }
    const int connected = ::connect(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return connected == 0 || (errno != ECONNREFUSED && errno != ENOENT);
}

// Empty when nothing stands at `path` any more, else why it is left alone.
std::string clear_stale(const fs::path& path, const sockaddr_un& address) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT
                   ? std::string()
                   : failed(QUORVEL_TRANSLATABLE("platform", "cannot look at %1: %2"), path.string(), errno);
    }
    if (!S_ISSOCK(status.st_mode)) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "%1 is there and is no socket: the capture helper replaces nothing but "
                                      "a stale socket of its own (remove it, or listen elsewhere)"),
                      {path.string()});
    }
    if (listened_on(address)) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "another program already listens at %1 (a capture helper running "
                                           "already?): the capture helper leaves it alone"),
                      {path.string()});
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot remove the stale socket %1: %2"),
                      path.string(), errno);
    }
    return {};
}

// The group the socket is given: -1 for none.
std::variant<gid_t, std::string> socket_group(const std::optional<std::string>& named) {
    const std::string name = named.value_or(capture_helper_socket_group);
    group entry{};
    group* found = nullptr;
    std::string buffer(16384, '\0');
    if (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        if (named) {
            return filled(QUORVEL_TRANSLATABLE(
                              "platform", "there is no group \"%1\" to give the capture helper's socket"),
                          {name});
        }
        return gid_t(-1);
    }
    return found->gr_gid;
}

} // namespace

ServiceSocket::~ServiceSocket() {
    close();
}

void ServiceSocket::close() noexcept {
    socket.close();
    if (!made) {
        return;
    }
    // Another helper may have replaced a file we left: only our own goes.
    struct stat status {};
    if (::lstat(made->c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_ino == inode) {
        (void)::unlink(made->c_str());
    }
    made.reset();
}

std::variant<ServiceSocket, std::string> listen_at(const fs::path& path,
                                                   const std::optional<std::string>& group) {
    if (!path.is_absolute()) {
        return filled(
            QUORVEL_TRANSLATABLE("platform",
                                 "the capture helper's socket must be given as an absolute path, not %1"),
            {path.string()});
    }
    const auto address = address_of(path);
    if (!address) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper's socket path %1 is too long for a Unix socket"),
                      {path.string()});
    }
    const auto gid = socket_group(group);
    if (const auto* why = std::get_if<std::string>(&gid)) {
        return *why;
    }
    // Only the last folder is made: one that misses more is a mistyped path.
    if (::mkdir(path.parent_path().c_str(), 0755) == 0) {
        // Open to every caller whatever the umask: the socket's own mode decides who may connect.
        (void)::chmod(path.parent_path().c_str(), 0755);
    } else if (errno != EEXIST) {
        return failed(
            QUORVEL_TRANSLATABLE("platform", "cannot make the folder of the capture helper's socket %1: %2"),
            path.parent_path().string(), errno);
    }
    if (auto why = clear_stale(path, *address); !why.empty()) {
        return why;
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot make the capture helper's socket: %1"),
                      {platform::system_error_words(errno)});
    }
    // Born closed to everyone else; opened to the group only once it is the group's.
    const mode_t before = ::umask(0177);
    const int bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    const int bind_error = errno;
    ::umask(before);
    if (bound != 0) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot listen at %1: %2"), path.string(), bind_error);
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot look at the capture helper's socket %1: %2"),
                      path.string(), errno);
    }
    ServiceSocket made(std::move(socket), path, status.st_ino);
    if (const gid_t owner = std::get<gid_t>(gid); owner != gid_t(-1)) {
        if (::lchown(path.c_str(), uid_t(-1), owner) != 0 || ::chmod(path.c_str(), 0660) != 0) {
            return failed(QUORVEL_TRANSLATABLE("platform",
                                               "cannot give the capture helper's socket %1 to its group: %2"),
                          path.string(), errno);
        }
    }
    if (::listen(made.get(), backlog) != 0) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot listen at %1: %2"), path.string(), errno);
    }
    return made;
}

std::variant<ServiceSocket, std::string> activated_socket(const std::string& listen_pid,
                                                          const std::string& listen_fds) {
    if (listen_pid != std::to_string(::getpid())) {
        return std::string(
            QUORVEL_TRANSLATABLE("platform", "the capture helper was given no socket: start it with --listen "
                                             "PATH, or through its systemd socket unit"));
    }
    if (listen_fds != "1") {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "systemd passed the capture helper %1 sockets; it takes exactly one"),
                      {listen_fds});
    }
    const auto option = [](int level, int name) {
        int value = -1;
        socklen_t length = sizeof value;
        return ::getsockopt(activated_descriptor, level, name, &value, &length) == 0 ? value : -1;
    };
    if (option(SOL_SOCKET, SO_DOMAIN) != AF_UNIX || option(SOL_SOCKET, SO_TYPE) != SOCK_SEQPACKET ||
        option(SOL_SOCKET, SO_ACCEPTCONN) != 1) {
        return std::string(
            QUORVEL_TRANSLATABLE("platform", "the socket systemd passed the capture helper is no listening "
                                             "SOCK_SEQPACKET Unix socket (ListenSequentialPacket= in its "
                                             "socket unit)"));
    }
    ::fcntl(activated_descriptor, F_SETFD, FD_CLOEXEC);
    return ServiceSocket(Descriptor(activated_descriptor), std::nullopt, 0);
}

} // namespace platform

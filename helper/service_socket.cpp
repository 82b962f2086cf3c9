#include "helper/service_socket.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/fsuid.h>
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

// Empty when nothing stands at `name` in `folder` any more, else why it is left alone; `path`
// names it.
std::string clear_stale(int folder, const std::string& name, const fs::path& path,
                        const sockaddr_un& address) {
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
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
    if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot remove the stale socket %1: %2"),
                      path.string(), errno);
    }
    return {};
}

// The socket's folder, made (mode 0755) when only it is missing, held open: root's (or the
// service's own user's, where root did not start it) and nobody else's to write to, so that nobody
// else may put a socket, a link or a folder of theirs where the service's socket goes. Or why not.
std::variant<Descriptor, std::string> socket_folder(const fs::path& folder) {
    const bool made = ::mkdir(folder.c_str(), 0755) == 0;
    if (!made && errno != EEXIST) {
        return failed(
            QUORVEL_TRANSLATABLE("platform", "cannot make the folder of the capture helper's socket %1: %2"),
            folder.string(), errno);
    }
    Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (opened.get() >= 0 && made) {
        // Open to every caller whatever the umask: the socket's own mode decides who may connect.
        (void)::fchmod(opened.get(), 0755);
    }
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 ||
        (status.st_uid != 0 && status.st_uid != ::geteuid()) || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the capture helper listens only in a folder that is root's and "
                                           "that nobody else may write to, and %1 is not"),
                      {folder.string()});
    }
    return opened;
}

// Binds `socket` to `address` born with mode 0660 and group
// `owner`, or 0600 without one: no path is followed after the bind, and nobody else ever sees it
// open. Returns the bind's error number, 0 when bound.
int bind_born_right(int socket, const sockaddr_un& address, gid_t owner) {
    const bool grouped = owner != gid_t(-1);
    const mode_t before = ::umask(grouped ? 0117 : 0177);
    // Made with the file-system group: root may take any, another user its own.
    const auto fs_group = grouped ? ::setfsgid(owner) : 0;
    const bool taken = !grouped || gid_t(::setfsgid(gid_t(-1))) == owner;
    int error = EPERM;
    if (taken) {
        const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        error = bound == 0 ? 0 : errno;
    }
    if (grouped) {
        (void)::setfsgid(gid_t(fs_group));
    }
    ::umask(before);
    return error;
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
    const std::string name = made->filename().string();
    struct stat status {};
    if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISSOCK(status.st_mode) && status.st_ino == inode) {
        (void)::unlinkat(folder.get(), name.c_str(), 0);
    }
    made.reset();
    folder.close();
}

std::variant<ServiceSocket, std::string> listen_at(const fs::path& path,
                                                   const std::optional<std::string>& group, bool listening) {
    if (!path.is_absolute() || path.filename().empty()) {
        return filled(
            QUORVEL_TRANSLATABLE("platform",
                                 "the capture helper's socket must be given as an absolute path, not %1"),
            {path.string()});
    }
    if (!address_of(path)) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the capture helper's socket path %1 is too long for a Unix socket"),
                      {path.string()});
    }
    const auto gid = socket_group(group);
    if (const auto* why = std::get_if<std::string>(&gid)) {
        return *why;
    }
    // Only the last folder is made: one that misses more is a mistyped path.
    auto held = socket_folder(path.parent_path());
    if (const auto* why = std::get_if<std::string>(&held)) {
        return *why;
    }
    Descriptor folder = std::move(std::get<Descriptor>(held));
    const std::string name = path.filename().string();
    const auto address = *address_of(path);
    if (auto why = clear_stale(folder.get(), name, path, address); !why.empty()) {
        return why;
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot make the capture helper's socket: %1"),
                      {platform::system_error_words(errno)});
    }
    const gid_t owner = std::get<gid_t>(gid);
    if (const int error = bind_born_right(socket.get(), address, owner);
        error == EPERM && owner != gid_t(-1)) {
        return failed(
            QUORVEL_TRANSLATABLE("platform", "cannot give the capture helper's socket %1 to its group: %2"),
            path.string(), error);
    } else if (error != 0) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot listen at %1: %2"), path.string(), error);
    }
    // Bound where the held folder is: a folder put in its place on the way (through a parent
    // someone else may write) would have it elsewhere, and nothing would stand here.
    struct stat status {};
    errno = 0;
    if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISSOCK(status.st_mode)) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot look at the capture helper's socket %1: %2"),
                      path.string(), errno != 0 ? errno : ENOENT);
    }
    ServiceSocket made(std::move(socket), path, status.st_ino, std::move(folder));
    if (listening) {
        if (auto why = made.start_listening(); !why.empty()) {
            return why;
        }
    }
    return made;
}

std::string ServiceSocket::start_listening() {
    if (made && ::listen(socket.get(), backlog) != 0) {
        return failed(QUORVEL_TRANSLATABLE("platform", "cannot listen at %1: %2"), made->string(), errno);
    }
    return {};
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
    return ServiceSocket(Descriptor(activated_descriptor), std::nullopt, 0, Descriptor(-1));
}

} // namespace platform

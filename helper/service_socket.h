#pragma once

#include "platform/posix_io.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <variant>

// The capture helper's listening socket (AF_UNIX, SOCK_SEQPACKET): one it makes at a path of its
// own when root starts it by hand, or the one systemd made and passed it (socket activation).
namespace platform {

// The group whose members may connect to the capture helper's socket.
inline constexpr const char* capture_helper_socket_group = "quorvel";

class ServiceSocket {
public:
    // `folder`: the folder `made` is in, held open, by which it is removed.
    ServiceSocket(Descriptor socket, std::optional<std::filesystem::path> made, ino_t inode,
                  Descriptor folder) noexcept
        : socket(std::move(socket))
        , made(std::move(made))
        , inode(inode)
        , folder(std::move(folder)) {}
    ServiceSocket(ServiceSocket&& other) noexcept
        : socket(std::move(other.socket))
        , made(std::exchange(other.made, std::nullopt))
        , inode(other.inode)
        , folder(std::move(other.folder)) {}
    ServiceSocket& operator=(ServiceSocket&&) = delete;
    ServiceSocket(const ServiceSocket&) = delete;
    // Removes the socket's file when this made it and it is still there as made.
    ~ServiceSocket();

    [[nodiscard]] int get() const noexcept { return socket.get(); }
    // Starts taking callers at the socket listen_at bound without (one systemd passed listens
    // already): empty when it does, else why not.
    [[nodiscard]] std::string start_listening();
    // Stops taking connections: later callers find nothing listening.
    void close() noexcept;

private:
    Descriptor socket;
    std::optional<std::filesystem::path> made;
    ino_t inode = 0;
    Descriptor folder{-1};
};

// Listens at `path`, replacing nothing there but a socket nobody listens on any more; the folder
// it is in is made (0755) when only it is missing, and must be root's (or, started by another
// user, that user's) and writable by nobody else. The socket is born with mode 0660 and group
// `group`, or without a group named that of "quorvel" where it exists; else 0600, the helper's
// user's alone. Or why not. Bound only, without `listening`, until start_listening: callers find
// nobody listening until then.
[[nodiscard]] std::variant<ServiceSocket, std::string>
listen_at(const std::filesystem::path& path, const std::optional<std::string>& group, bool listening = true);

// The socket systemd passed as descriptor 3, as its variables LISTEN_PID and LISTEN_FDS (read before
// the environment is cleared) say: exactly one, a listening SOCK_SEQPACKET Unix socket. Or why not.
[[nodiscard]] std::variant<ServiceSocket, std::string> activated_socket(const std::string& listen_pid,
                                                                        const std::string& listen_fds);

} // namespace platform

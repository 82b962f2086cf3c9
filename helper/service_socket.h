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
    ServiceSocket(Descriptor socket, std::optional<std::filesystem::path> made, ino_t inode) noexcept
        : socket(std::move(socket))
        , made(std::move(made))
        , inode(inode) {}
    ServiceSocket(ServiceSocket&& other) noexcept
        : socket(std::move(other.socket))
        , made(std::exchange(other.made, std::nullopt))
        , inode(other.inode) {}
    ServiceSocket& operator=(ServiceSocket&&) = delete;
    ServiceSocket(const ServiceSocket&) = delete;
    // Removes the socket's file when this made it and it is still there as made.
    ~ServiceSocket();

    [[nodiscard]] int get() const noexcept { return socket.get(); }
    // Stops taking connections: later callers find nothing listening.
    void close() noexcept;

private:
    Descriptor socket;
    std::optional<std::filesystem::path> made;
    ino_t inode = 0;
};

// Listens at `path`, replacing nothing there but a socket nobody listens on any more; the folder
// it is in is made when only it is missing. Mode 0660 with group `group`, or without a group
// named that of "quorvel" where it exists; else 0600, the helper's user's alone. Or why not.
[[nodiscard]] std::variant<ServiceSocket, std::string> listen_at(const std::filesystem::path& path,
                                                                 const std::optional<std::string>& group);

// The socket systemd passed as descriptor 3, as its variables LISTEN_PID and LISTEN_FDS (read before
// the environment is cleared) say: exactly one, a listening SOCK_SEQPACKET Unix socket. Or why not.
[[nodiscard]] std::variant<ServiceSocket, std::string> activated_socket(const std::string& listen_pid,
                                                                        const std::string& listen_fds);

} // namespace platform

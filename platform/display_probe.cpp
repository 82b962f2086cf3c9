#include "platform/display_probe.h"

#include "platform/x11_connection.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

std::string x11_display_refusal(const std::string& display) {
    // Xlib says nothing of why; the name is what the user can check.
    const x11::DisplayPtr connection(XOpenDisplay(display.c_str()));
    return connection ? std::string() : "no X server accepts a connection at \"" + display + "\"";
}

std::string wayland_display_refusal(const std::string& display, const std::string& runtime_directory) {
    if (display.empty()) {
        return "no Wayland display is named";
    }
    std::string path = display;
    if (display.front() != '/') {
        if (runtime_directory.empty()) {
            return "XDG_RUNTIME_DIR is unset, so the Wayland socket \"" + display + "\" cannot be found";
        }
        path = runtime_directory + '/' + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return "the Wayland socket path is too long: " + path;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::string("no socket for the Wayland display: ") + std::strerror(errno);
    }
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    const int error = errno;
    ::close(fd);
    return connected ? std::string() : "no Wayland compositor at " + path + ": " + std::strerror(error);
}

} // namespace platform

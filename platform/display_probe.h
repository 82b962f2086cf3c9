#pragma once

#include <string>

namespace platform {

// Why the display server named by the environment cannot be reached, tried the way a window
// library reaches it and closed again at once; empty when it answers. Nothing is written anywhere.
// `display` is DISPLAY's form (":0", "host:1.0"): the X server must accept a connection.
std::string x11_display_refusal(const std::string& display);
// `display` is WAYLAND_DISPLAY's form: a socket name in `runtime_directory` (XDG_RUNTIME_DIR), or
// an absolute path; the compositor must accept a connection on it.
std::string wayland_display_refusal(const std::string& display, const std::string& runtime_directory);

} // namespace platform

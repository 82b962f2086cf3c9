#pragma once

#include <string>

namespace platform {

// Tries a display server the way a window library reaches it, and closes the connection again at
// once; nothing is written anywhere.
// True when the X server of `display` (DISPLAY's form: ":0", "host:1.0") accepts a connection.
bool x11_display_answers(const std::string& display);
// 0 when a Wayland compositor accepts a connection on the socket at `path`; else the errno of the
// attempt (ENAMETOOLONG for a path no socket address holds).
int wayland_connect_error(const std::string& path);

} // namespace platform

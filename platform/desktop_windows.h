#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A window of the desktop (an X11 window identifier here); 0 is no window.
using WindowId = std::uint64_t;

// Without a display every query answers "none": 0 or an empty text.

// The first top-level window of the process that is shown (or minimised) and has no owner window.
[[nodiscard]] WindowId find_main_window(std::uint32_t pid);
// The window's title; empty when it has none or does not exist.
[[nodiscard]] std::string window_title(WindowId window);
// The process of the window that has the focus; 0 when no window has it or its process is not
// known.
[[nodiscard]] std::uint32_t foreground_process_id();

} // namespace platform

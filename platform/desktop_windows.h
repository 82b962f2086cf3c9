#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A rectangle in virtual-screen pixels; right and bottom lie just outside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct Monitor {
    ScreenRect rect;
    bool primary = false;
};

// The monitor that holds the largest part of the window; the primary one (else the first) when
// none holds any of it; nothing without monitors.
[[nodiscard]] std::optional<ScreenRect> monitor_of(const ScreenRect& window,
                                                   const std::vector<Monitor>& monitors);

// The window in front and the monitors, as the in-game overlay looks at them twice a second.
class WindowSystem {
public:
    WindowSystem() = default;
    virtual ~WindowSystem() = default;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    // The top-level window that is active; 0 when none is.
    [[nodiscard]] virtual WindowId active_window() = 0;
    // The process that made the window; 0 when it does not say.
    [[nodiscard]] virtual std::uint32_t window_process(WindowId window) = 0;
    // Nothing when the window no longer exists.
    [[nodiscard]] virtual std::optional<ScreenRect> window_rect(WindowId window) = 0;
    // The monitor `monitor_of` picks for the window; nothing when the monitors cannot be read.
    [[nodiscard]] virtual std::optional<ScreenRect> monitor_rect(WindowId window) = 0;
};

// The X11 desktop (EWMH, XRandR monitors) over one connection kept open. A Wayland session shows
// its own windows to no other program, so there, and without a display, it answers "none".
[[nodiscard]] std::unique_ptr<WindowSystem> desktop_window_system();

} // namespace platform

#pragma once

// Inside platform/ only: the Xlib connection the window and hot-key layers share the habits of.

#include <X11/Xlib.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

struct DisplayCloser {
    void operator()(Display* display) const noexcept { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// A connection to the display named by DISPLAY; null when there is none. Xlib's default reaction
// to a protocol error is to end the process, so the first call replaces it, for the whole
// process, with one that records the error for `ErrorTrap`.
DisplayPtr open_display();

// Collects the protocol errors of the calling thread's requests on one connection between its
// construction and `sync`.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    ~ErrorTrap();

    // Waits until the server has handled every request so far; the first error code, 0 if none.
    int sync();

private:
    Display* display;
};

// A window property of 32-bit items (CARDINAL or WINDOW); nothing when absent or of another form.
std::optional<std::vector<unsigned long>> long_property(Display* display, Window window, Atom property,
                                                        Atom type);
// A text property: UTF8_STRING where set, else the legacy name; empty when neither.
std::string window_name(Display* display, Window window);

} // namespace platform::x11

#include "platform/desktop_windows.h"

#include "platform/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

using namespace platform::x11;

std::vector<Window> top_level_windows(Display* display) {
    const Window root = DefaultRootWindow(display);
    // A window manager lists the windows it manages; without one they are the root's children.
    const Atom client_list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    if (auto listed = long_property(display, root, client_list, XA_WINDOW); listed && !listed->empty()) {
        return {listed->begin(), listed->end()};
    }
    Window root_return = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &root_return, &parent, &children, &count) == 0) {
        return {};
    }
    std::vector<Window> windows(children, children + count);
    if (children != nullptr) {
        XFree(children);
    }
    return windows;
}

std::uint32_t window_pid(Display* display, Window window) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    const auto pid = long_property(display, window, pid_atom, XA_CARDINAL);
    return pid && !pid->empty() ? static_cast<std::uint32_t>(pid->front()) : 0;
}

bool is_shown(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    if (attributes.map_state == IsViewable) {
        return true;
    }
    // A minimised window is unmapped but still the process's window.
    const Atom wm_state = XInternAtom(display, "WM_STATE", False);
    const auto state = long_property(display, window, wm_state, wm_state);
    return state && !state->empty() && state->front() == IconicState;
}

bool has_owner(Display* display, Window window) {
    Window owner = None;
    return XGetTransientForHint(display, window, &owner) != 0 && owner != None;
}

} // namespace

WindowId find_main_window(std::uint32_t pid) {
    const auto display = open_display();
    if (!display || pid == 0) {
        return 0;
    }
    for (const Window window : top_level_windows(display.get())) {
        if (window_pid(display.get(), window) == pid && !has_owner(display.get(), window) &&
            is_shown(display.get(), window)) {
            return window;
        }
    }
    return 0;
}

std::string window_title(WindowId window) {
    const auto display = open_display();
    if (!display || window == 0) {
        return {};
    }
    return window_name(display.get(), static_cast<Window>(window));
}

std::uint32_t foreground_process_id() {
    const auto display = open_display();
    if (!display) {
        return 0;
    }
    const Window root = DefaultRootWindow(display.get());
    Window window = None;
    const Atom active = XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False);
    if (const auto listed = long_property(display.get(), root, active, XA_WINDOW);
        listed && !listed->empty()) {
        window = static_cast<Window>(listed->front());
    }
    if (window == None) {
        int revert = 0;
        XGetInputFocus(display.get(), &window, &revert);
    }
    // The focus may sit on a child window: its top-level ancestor names the process.
    while (window != None && window != PointerRoot && window != root) {
        if (const auto pid = window_pid(display.get(), window); pid != 0) {
            return pid;
        }
        Window root_return = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display.get(), window, &root_return, &parent, &children, &count) == 0) {
            return 0;
        }
        if (children != nullptr) {
            XFree(children);
        }
        window = parent;
    }
    return 0;
}

} // namespace platform

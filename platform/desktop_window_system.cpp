/*
 * Asks the X server which window is active, which process it belongs to, where it lies and which
 * monitor holds it. A caller takes the id from `active_window` to the other queries;
 * `monitor_rect` joins the window's rectangle with the monitor list and leaves the choice to
 * `monitor_of`. The queries share one connection, opened by the first that needs it. In a Wayland
 * session none is opened, and each query gives 0 or nothing.
 */
#include "platform/desktop_windows.h"
#include "platform/x11_connection.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>

namespace platform {
namespace {

using namespace platform::x11;

// The length two spans share on one axis, 0 where they touch or lie apart: 0 to 100 and 60 to 200
// share 40.
long span_overlap(int first_start, int first_end, int second_start, int second_end) {
    return std::max(0L,
                    static_cast<long>(std::min(first_end, second_end)) - std::max(first_start, second_start));
}

// Either variable is enough. A set DISPLAY would not tell the sessions apart, as Xwayland provides
// one under Wayland too.
bool wayland_session() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (type != nullptr && std::string_view(type) == "wayland") ||
           (wayland != nullptr && *wayland != '\0');
}

// The monitors of XRandR 1.5, from the library the desktop's toolkits load; this system's
// development files lack its header, so the one call and its record are declared here as the
// library exports them. The library stays loaded: a display it has spoken to calls back into it
// when it closes.
class RandrMonitors {
public:
    RandrMonitors() {
        if (void* library = dlopen("libXrandr.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
            get = reinterpret_cast<GetMonitors>(dlsym(library, "XRRGetMonitors"));
            release = reinterpret_cast<FreeMonitors>(dlsym(library, "XRRFreeMonitors"));
        }
    }

    // Nothing when the library or the server's extension is missing.
    std::optional<std::vector<Monitor>> read(Display* display) const {
        // Both calls are needed: a list got without its release function could not be given back.
        if (get == nullptr || release == nullptr) {
            return std::nullopt;
        }
        int count = 0;
        // True asks for the active monitors alone.
        MonitorInfo* infos = get(display, DefaultRootWindow(display), True, &count);
        if (infos == nullptr) {
            return std::nullopt;
        }
        std::vector<Monitor> monitors;
        for (int index = 0; index < count; ++index) {
            const MonitorInfo& info = infos[index];
            // The rectangle holds edges, not sizes: a 1920x1080 monitor at x 1920, y 0 becomes
            // 1920, 0, 3840, 1080.
            monitors.push_back(
                {{info.x, info.y, info.x + info.width, info.y + info.height}, info.primary != 0});
        }
        release(infos);
        return monitors;
    }

private:
    // The library fills this memory, so the order and types of the fields must stay as it has
    // them; the unused ones keep the others at their offsets.
    struct MonitorInfo {
        Atom name;
        Bool primary;
        Bool automatic;
        int outputs_count;
        int x;
        int y;
        int width;
        int height;
        int width_mm;
        int height_mm;
        unsigned long* outputs;
    };
    using GetMonitors = MonitorInfo* (*)(Display*, Window, Bool, int*);
    using FreeMonitors = void (*)(MonitorInfo*);

    GetMonitors get = nullptr;
    FreeMonitors release = nullptr;
};

// GUI thread only: the connection is this object's alone.
class X11WindowSystem final : public WindowSystem {
public:
    WindowId active_window() override {
        Display* display = connection();
        if (display == nullptr) {
            return 0;
        }
        const Window root = DefaultRootWindow(display);
        // The window manager keeps this property on the root window. A listed 0 (no active window)
        // is returned as it is, without trying the focus.
        if (const auto listed =
                long_property(display, root, XInternAtom(display, "_NET_ACTIVE_WINDOW", False), XA_WINDOW);
            listed && !listed->empty()) {
            return listed->front();
        }
        // Without a window manager the focus names the window, perhaps one of its children.
        Window window = None;
        int revert = 0;
        XGetInputFocus(display, &window, &revert);
        // Climbs from the focused window to the ancestor directly below the root, the top-level
        // window. `None` and `PointerRoot` are focus states, not windows, so they end in 0, as
        // does focus on the root itself.
        while (window != None && window != PointerRoot && window != root) {
            Window root_return = None;
            Window parent = None;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display, window, &root_return, &parent, &children, &count) == 0) {
                return 0;
            }
            // Xlib allocates the child list although the parent alone is wanted here; it is freed
            // on each round, before any return.
            if (children != nullptr) {
                XFree(children);
            }
            if (parent == root) {
                return window;
            }
            window = parent;
        }
        return 0;
    }

    std::uint32_t window_process(WindowId window) override {
        Display* display = connection();
        if (display == nullptr || window == 0) {
            return 0;
        }
        const auto pid = long_property(display, static_cast<Window>(window),
                                       XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL);
        // The property is set by the window's own program, so it may be absent, which gives 0.
        return pid && !pid->empty() ? static_cast<std::uint32_t>(pid->front()) : 0;
    }

    std::optional<ScreenRect> window_rect(WindowId window) override {
        Display* display = connection();
        if (display == nullptr || window == 0) {
            return std::nullopt;
        }
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, static_cast<Window>(window), &attributes) == 0) {
            return std::nullopt;
        }
        int left = 0;
        int top = 0;
        Window child = None;
        // The window's own x and y count from its parent, which may be a window manager's frame;
        // translating its corner 0, 0 to the root gives the position on the screen.
        if (XTranslateCoordinates(display, static_cast<Window>(window), DefaultRootWindow(display), 0, 0,
                                  &left, &top, &child) == 0) {
            return std::nullopt;
        }
        return ScreenRect{left, top, left + attributes.width, top + attributes.height};
    }

    std::optional<ScreenRect> monitor_rect(WindowId window) override {
        Display* display = connection();
        if (display == nullptr) {
            return std::nullopt;
        }
        // Read anew on each call, so monitors plugged in or moved since the last one count.
        auto monitors = randr.read(display);
        if (!monitors || monitors->empty()) {
            // One screen without the extension: the root window is the monitor.
            const int screen = DefaultScreen(display);
            monitors = std::vector<Monitor>{
                {{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}, true}};
        }
        // A window whose rectangle cannot be read becomes an empty one, which overlaps nothing and
        // so gets the primary monitor.
        return monitor_of(window_rect(window).value_or(ScreenRect{}), *monitors);
    }

private:
    Display* connection() {
        if (wayland) {
            return nullptr;
        }
        // A failed opening leaves this empty, so the next query tries again.
        if (!display) {
            display = open_display();
        }
        return display.get();
    }

    const bool wayland = wayland_session();
    DisplayPtr display;
    RandrMonitors randr;
};

} // namespace

// Picks the monitor with the largest shared area. With two 1920 wide monitors side by side, a
// window from x 1800 to 2400 shares 120 columns with the left and 480 with the right, so the right
// one wins.
std::optional<ScreenRect> monitor_of(const ScreenRect& window, const std::vector<Monitor>& monitors) {
    if (monitors.empty()) {
        return std::nullopt;
    }
    const Monitor* best = nullptr;
    long best_area = 0;
    for (const Monitor& monitor : monitors) {
        const long area = span_overlap(window.left, window.right, monitor.rect.left, monitor.rect.right) *
                          span_overlap(window.top, window.bottom, monitor.rect.top, monitor.rect.bottom);
        // Strictly greater from a start of 0: a monitor without overlap is not chosen, and of
        // equal areas the first listed stays.
        if (area > best_area) {
            best = &monitor;
            best_area = area;
        }
    }
    // The window lies outside every monitor or has no area: the primary one stands in, or the
    // first when none is marked so.
    if (best == nullptr) {
        const auto primary =
            std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
        best = primary != monitors.end() ? &*primary : &monitors.front();
    }
    return best->rect;
}

std::unique_ptr<WindowSystem> desktop_window_system() {
    return std::make_unique<X11WindowSystem>();
}

} // namespace platform

#include "platform/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <mutex>

namespace platform::x11 {
namespace {

// The first error of each thread's trapped requests.
thread_local int trapped_error = 0;
thread_local int trap_depth = 0;

int record_error(Display*, XErrorEvent* event) {
    if (trap_depth > 0 && trapped_error == 0) {
        trapped_error = event->error_code;
    }
    // Errors outside a trap (a window that went away between two requests, say) are dropped:
    // every caller checks the results it depends on.
    return 0;
}

} // namespace

DisplayPtr open_display() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        XSetErrorHandler(record_error);
    });
    return DisplayPtr(XOpenDisplay(nullptr));
}

ErrorTrap::ErrorTrap(Display* connection) : display(connection) {
    XSync(display, False); // errors of earlier requests are not this trap's
    if (trap_depth++ == 0) {
        trapped_error = 0;
    }
}

ErrorTrap::~ErrorTrap() {
    --trap_depth;
}

int ErrorTrap::sync() {
    XSync(display, False);
    return trapped_error;
}

std::optional<std::vector<unsigned long>> long_property(Display* display, Window window, Atom property,
                                                        Atom type) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual_type,
                                          &format, &count, &remaining, &data);
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (status != Success || actual_type != type || format != 32 || data == nullptr) {
        return std::nullopt;
    }
    // Xlib hands 32-bit items to the client as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    return std::vector<unsigned long>(items, items + count);
}

std::string window_name(Display* display, Window window) {
    const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, net_wm_name, 0, 65536, False, utf8, &actual_type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
        if (actual_type == utf8 && format == 8 && count > 0) {
            return std::string(reinterpret_cast<const char*>(data), count);
        }
    }
    XTextProperty legacy{};
    if (XGetWMName(display, window, &legacy) != 0 && legacy.value != nullptr) {
        std::unique_ptr<unsigned char, int (*)(void*)> owned(legacy.value, XFree);
        if (legacy.format == 8 && legacy.nitems > 0) {
            return std::string(reinterpret_cast<const char*>(legacy.value), legacy.nitems);
        }
    }
    return {};
}

} // namespace platform::x11

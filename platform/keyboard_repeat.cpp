#include "platform/keyboard_repeat.h"

#include "platform/translatable.h"
#include "platform/x11_connection.h"

#include <X11/XKBlib.h>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool wayland_session_type() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    return type != nullptr && std::string_view(type) == "wayland";
}

// A display with the keyboard extension, or null.
x11::DisplayPtr keyboard_display() {
    auto display = x11::open_display();
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (display && !XkbQueryExtension(display.get(), &opcode, &event, &error, &major, &minor)) {
        display.reset();
    }
    return display;
}

std::optional<KeyboardRepeatSwitch::Repeat> read_repeat(Display* display) {
    unsigned delay = 0;
    unsigned interval = 0;
    if (!XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval)) {
        return std::nullopt;
    }
    return KeyboardRepeatSwitch::Repeat{delay, interval};
}

bool write_repeat(Display* display, const KeyboardRepeatSwitch::Repeat& repeat) {
    x11::ErrorTrap trap(display);
    const bool sent = XkbSetAutoRepeatRate(display, XkbUseCoreKbd, repeat.delay_ms, repeat.interval_ms);
    return trap.sync() == 0 && sent && read_repeat(display) == repeat;
}

} // namespace

KeyboardRepeatSwitch::~KeyboardRepeatSwitch() {
    (void)apply(false);
}

std::string KeyboardRepeatSwitch::unavailable_reason() const {
    if (wayland_session_type()) {
        return QUORVEL_TRANSLATABLE(
            "platform",
            "under Wayland the compositor sets the keyboard's repeat: quick keys need an X11 session");
    }
    auto display = x11::open_display();
    if (!display) {
        return QUORVEL_TRANSLATABLE("platform", "quick keys need an X11 display");
    }
    display.reset();
    if (!keyboard_display()) {
        return QUORVEL_TRANSLATABLE("platform", "the X11 display has no keyboard extension (XKB)");
    }
    return {};
}

std::optional<KeyboardRepeatSwitch::Repeat> KeyboardRepeatSwitch::current() {
    const auto display = keyboard_display();
    return display ? read_repeat(display.get()) : std::nullopt;
}

bool KeyboardRepeatSwitch::applied() const {
    const std::lock_guard lock(mutex);
    return saved.has_value() && current() == quick;
}

bool KeyboardRepeatSwitch::apply(bool on) {
    const std::lock_guard lock(mutex);
    if (!on && !saved) {
        return true;
    }
    const auto display = keyboard_display();
    if (!display) {
        return false;
    }
    if (!on) {
        if (!write_repeat(display.get(), *saved)) {
            return false;
        }
        saved.reset();
        return true;
    }
    if (!saved) {
        saved = read_repeat(display.get());
        if (!saved) {
            return false;
        }
    }
    return write_repeat(display.get(), quick);
}

} // namespace platform

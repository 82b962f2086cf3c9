#include "platform/keyboard_repeat.h"

#include "platform/left_record.h"
#include "platform/runtime_directory.h"
#include "platform/translatable.h"
#include "platform/x11_connection.h"

#include <X11/XKBlib.h>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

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

// One record per display, as each has a keyboard of its own.
std::filesystem::path default_record() {
    const auto directory = runtime_directory();
    const char* display = std::getenv("DISPLAY");
    if (!directory || display == nullptr || *display == '\0') {
        return {};
    }
    std::string name = "keyboard-repeat-";
    for (const char letter : std::string_view(display)) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                           (letter >= '0' && letter <= '9') || letter == '.';
        name += plain ? letter : '_';
    }
    return std::filesystem::path(*directory) / name;
}

// The user's own repeat, as the record keeps it; nothing when it was left by no ended program.
std::optional<KeyboardRepeatSwitch::Repeat> read_left_repeat(const std::filesystem::path& path) {
    const auto body = read_left_record(path);
    if (!body) {
        return std::nullopt;
    }
    std::istringstream fields(*body);
    KeyboardRepeatSwitch::Repeat repeat;
    if (!(fields >> repeat.delay_ms >> repeat.interval_ms)) {
        return std::nullopt;
    }
    return repeat;
}

void write_record(const std::filesystem::path& path, const KeyboardRepeatSwitch::Repeat& repeat) {
    (void)write_left_record(path, std::to_string(repeat.delay_ms) + ' ' + std::to_string(repeat.interval_ms) +
                                      '\n');
}

} // namespace

KeyboardRepeatSwitch::KeyboardRepeatSwitch() : KeyboardRepeatSwitch(default_record()) {
}

KeyboardRepeatSwitch::KeyboardRepeatSwitch(std::filesystem::path record_path)
    : record(std::move(record_path)) {
    recover_left_repeat();
}

KeyboardRepeatSwitch::~KeyboardRepeatSwitch() {
    (void)apply(false);
}

void KeyboardRepeatSwitch::recover_left_repeat() {
    const auto left = read_left_repeat(record);
    if (!left) {
        return;
    }
    const auto display = keyboard_display();
    if (!display) {
        return;
    }
    // Changed since by someone else: the display's repeat is no longer ours to give back.
    if (read_repeat(display.get()) != quick || write_repeat(display.get(), *left)) {
        remove_left_record(record);
    }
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
        remove_left_record(record);
        return true;
    }
    if (!saved) {
        saved = read_repeat(display.get());
        if (!saved) {
            return false;
        }
        // Before the change: a program killed right after it leaves what to put back.
        write_record(record, *saved);
    }
    return write_repeat(display.get(), quick);
}

} // namespace platform

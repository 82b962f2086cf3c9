/*
 * Turns stored modifier-and-key combinations into X11 key grabs on the root window and reports
 * their presses by identifier. Registering translates the key and modifiers to a keycode and mask,
 * grabs them, and records both under the identifier; taking activations drains the connection's
 * event queue and matches key events against those records. The record map is the state both sides
 * share, so a combination is reported only between its registration and its removal. Without a
 * display, a backend that refuses registrations stands in, and callers need no special case.
 */
#include "platform/hot_keys.h"

#include "platform/x11_connection.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <array>
#include <cerrno>
#include <map>
#include <utility>

namespace platform {
namespace {

using namespace platform::x11;

// Virtual-key codes that do not follow a range, with the key symbols they stand for.
constexpr std::array<std::pair<std::uint32_t, KeySym>, 37> single_keys{{
    {0x08, XK_BackSpace},  {0x09, XK_Tab},          {0x0D, XK_Return},     {0x13, XK_Pause},
    {0x1B, XK_Escape},     {0x20, XK_space},        {0x21, XK_Prior},      {0x22, XK_Next},
    {0x23, XK_End},        {0x24, XK_Home},         {0x25, XK_Left},       {0x26, XK_Up},
    {0x27, XK_Right},      {0x28, XK_Down},         {0x2C, XK_Print},      {0x2D, XK_Insert},
    {0x2E, XK_Delete},     {0x6A, XK_KP_Multiply},  {0x6B, XK_KP_Add},     {0x6D, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal}, {0x6F, XK_KP_Divide},    {0x90, XK_Num_Lock},   {0x91, XK_Scroll_Lock},
    {0xBA, XK_semicolon},  {0xBB, XK_equal},        {0xBC, XK_comma},      {0xBD, XK_minus},
    {0xBE, XK_period},     {0xBF, XK_slash},        {0xC0, XK_grave},      {0xDB, XK_bracketleft},
    {0xDC, XK_backslash},  {0xDD, XK_bracketright}, {0xDE, XK_apostrophe}, {0x5B, XK_Super_L},
    {0x5C, XK_Super_R},
}};

// Tries the contiguous ranges first, by offset from the range's start, then searches the table.
// For example 0x74 lies 4 past 0x70 and gives XK_F1 + 4, which is XK_F5. A code found nowhere
// gives NoSymbol, which register_key turns into EINVAL.
KeySym key_symbol(std::uint32_t key) {
    if (key >= '0' && key <= '9') {
        return XK_0 + (key - '0');
    }
    // Letters map to the lower-case symbols; Shift is not part of the symbol but travels in the
    // modifier mask.
    if (key >= 'A' && key <= 'Z') {
        return XK_a + (key - 'A');
    }
    if (key >= 0x60 && key <= 0x69) {
        return XK_KP_0 + (key - 0x60);
    }
    if (key >= 0x70 && key <= 0x87) {
        return XK_F1 + (key - 0x70);
    }
    for (const auto& [code, symbol] : single_keys) {
        if (code == key) {
            return symbol;
        }
    }
    return NoSymbol;
}

// Flags without an X11 counterpart here, such as no_repeat, drop out. Control with shift (0x2 |
// 0x4) gives ControlMask | ShiftMask.
unsigned modifier_mask(std::uint32_t modifiers) {
    unsigned mask = 0;
    mask |= (modifiers & hot_key_modifier::alt) != 0 ? Mod1Mask : 0;
    mask |= (modifiers & hot_key_modifier::control) != 0 ? ControlMask : 0;
    mask |= (modifiers & hot_key_modifier::shift) != 0 ? ShiftMask : 0;
    mask |= (modifiers & hot_key_modifier::super) != 0 ? Mod4Mask : 0;
    return mask;
}

// Caps Lock and Num Lock change the modifier state of every press; a combination is grabbed with
// each of their four settings so it works whatever they are.
constexpr std::array<unsigned, 4> lock_variants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

class X11HotKeys final : public HotKeyBackend {
public:
    explicit X11HotKeys(DisplayPtr connection) : display(std::move(connection)) {
        // A held key repeats as press, release, press...; detectable repeat makes it presses only,
        // which the press handler then reports once.
        XkbSetDetectableAutoRepeat(display.get(), True, nullptr);
    }

    // Grabs on the root window are what make a combination system-wide; the window is not needed.
    int register_key(WindowId, int id, std::uint32_t modifiers, std::uint32_t key) override {
        // A symbol can be known and still sit on no key of the current keyboard mapping;
        // XKeysymToKeycode then gives 0, which is refused like an unknown key.
        const KeySym symbol = key_symbol(key);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display.get(), symbol);
        if (code == 0) {
            return EINVAL;
        }
        const unsigned mask = modifier_mask(modifiers);
        const Window root = DefaultRootWindow(display.get());
        // XGrabKey returns no verdict: a refusal arrives later as an X error. The trap must be in
        // place before the first grab, and the outcome is known only after its sync.
        ErrorTrap trap(display.get());
        for (const unsigned variant : lock_variants) {
            XGrabKey(display.get(), code, mask | variant, root, False, GrabModeAsync, GrabModeAsync);
        }
        if (const int error = trap.sync(); error != 0) {
            // Some of the four may have been taken: give back what is ours.
            for (const unsigned variant : lock_variants) {
                XUngrabKey(display.get(), code, mask | variant, root);
            }
            // Has the server process the ungrabs while the trap is still in scope.
            XSync(display.get(), False);
            // BadAccess is the X server's answer when another client already holds the same key
            // and modifiers.
            return error == BadAccess ? EBUSY : EINVAL;
        }
        // Recorded only once all four variants are held; the mask is kept without the lock bits,
        // as take_activations compares it.
        grabs[id] = Grab{code, mask, false};
        return 0;
    }

    // An unknown identifier is ignored. The ungrabs repeat the stored code and mask with the same
    // four variants, since X releases only an exact combination.
    void unregister_key(WindowId, int id) override {
        const auto found = grabs.find(id);
        if (found == grabs.end()) {
            return;
        }
        const Window root = DefaultRootWindow(display.get());
        for (const unsigned variant : lock_variants) {
            XUngrabKey(display.get(), found->second.code, found->second.mask | variant, root);
        }
        // Sends the buffered ungrabs now; otherwise they could wait in Xlib's output buffer.
        XSync(display.get(), False);
        grabs.erase(found);
    }

    [[nodiscard]] int activation_descriptor() const override { return ConnectionNumber(display.get()); }

    std::vector<int> take_activations() override {
        std::vector<int> pressed;
        // The lock bits are left out: Ctrl+Shift with Caps Lock on arrives as 0x4 | 0x1 | 0x2 =
        // 0x7, and masking leaves 0x5, the stored mask.
        constexpr unsigned relevant = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
        // XNextEvent blocks on an empty queue, so it is called only while XPending counts
        // something.
        while (XPending(display.get()) > 0) {
            XEvent event{};
            XNextEvent(display.get(), &event);
            if (event.type != KeyPress && event.type != KeyRelease) {
                continue;
            }
            for (auto& [id, grab] : grabs) {
                if (grab.code != event.xkey.keycode || grab.mask != (event.xkey.state & relevant)) {
                    continue;
                }
                // Repeats of a held key arrive as further presses without a release between them;
                // held lets only the first through.
                if (event.type == KeyPress && !grab.held) {
                    pressed.push_back(id);
                }
                grab.held = event.type == KeyPress;
            }
        }
        return pressed;
    }

private:
    struct Grab {
        KeyCode code;
        unsigned mask;
        bool held;
    };
    DisplayPtr display;
    std::map<int, Grab> grabs;
};

class NoHotKeys final : public HotKeyBackend {
public:
    // The identifier is never recorded, so the other methods have nothing to release or report.
    int register_key(WindowId, int, std::uint32_t, std::uint32_t) override { return ENODEV; }
    void unregister_key(WindowId, int) override {}
    [[nodiscard]] int activation_descriptor() const override { return -1; }
    std::vector<int> take_activations() override { return {}; }
};

} // namespace

std::unique_ptr<HotKeyBackend> make_hot_key_backend() {
    if (auto display = open_display()) {
        return std::make_unique<X11HotKeys>(std::move(display));
    }
    return std::make_unique<NoHotKeys>();
}

} // namespace platform

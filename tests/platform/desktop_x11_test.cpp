/*
 * Runs the window queries and the hot key registration against a live X server. The fixture
 * creates windows on its own connection, which the tested code is never handed, so a change has to
 * be synced to the server before a query can count on it. The input focus is shared by the whole
 * display, so the tests that need it set it, read and check again in a loop. Where no display can
 * be opened the tests are skipped.
 */
#include "platform/desktop_windows.h"
#include "platform/hot_keys.h"
#include "testing/gtest_capability.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

namespace platform {
namespace {

// Windows made by the test on its own connection, tagged with this process's id as toolkits do.
class TestDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // A null name makes Xlib take the display from the DISPLAY variable.
        display.reset(XOpenDisplay(nullptr));
        if (!display) {
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no X display";
        }
    }

    // Returns once the server has processed the window and its properties, so a query on another
    // connection sees them. The window is destroyed in TearDown.
    Window make_window(const char* title, bool map, Window owner = None) {
        Display* d = display.get();
        const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 64, 64, 0, 0, 0);
        // Xlib reads 32-bit property data as an array of long, which is 8 bytes on 64-bit Linux,
        // so a 4-byte integer here would be read past its end.
        const unsigned long pid = static_cast<unsigned long>(::getpid());
        XChangeProperty(d, window, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        // The length is in bytes without the terminator: "Quorvel — main" has 14 characters but 16
        // bytes, as the dash takes three in UTF-8.
        XChangeProperty(d, window, XInternAtom(d, "_NET_WM_NAME", False),
                        XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
        if (owner != None) {
            XSetTransientForHint(d, window, owner);
        }
        if (map) {
            XMapWindow(d, window);
        }
        XSync(d, False);
        windows.push_back(window);
        return window;
    }

    // Also runs after a skipped SetUp: the list is then empty, and the check keeps XSync from a
    // null display.
    void TearDown() override {
        for (const Window window : windows) {
            XDestroyWindow(display.get(), window);
        }
        if (display) {
            XSync(display.get(), False);
        }
    }

    struct Closer {
        void operator()(Display* d) const { XCloseDisplay(d); }
    };
    std::unique_ptr<Display, Closer> display;
    std::vector<Window> windows;
};

using DesktopWindows = TestDisplay;

TEST_F(DesktopWindows, FindsTheShownUnownedWindowOfAProcessAndItsTitle) {
    const auto pid = static_cast<std::uint32_t>(::getpid());
    // Made while the process has no other window here, so a result of 0 can only mean that
    // unmapped windows do not count.
    make_window("hidden", false);
    EXPECT_EQ(find_main_window(pid), 0U) << "an unmapped window is not shown";

    const Window main = make_window("Quorvel — main", true);
    // Mapped after the main window and of the same process, so only its owner tells the two apart.
    make_window("owned dialog", true, main);
    EXPECT_EQ(find_main_window(pid), main);
    EXPECT_EQ(window_title(main), "Quorvel — main");
    EXPECT_EQ(find_main_window(pid + 100000), 0U);
    EXPECT_EQ(window_title(0), "");

    // Other tests on the display may move the focus meanwhile: a reading counts when the focus is
    // still where the test put it.
    std::optional<std::uint32_t> foreground;
    for (int attempt = 0; attempt < 100 && !foreground; ++attempt) {
        XSetInputFocus(display.get(), main, RevertToPointerRoot, CurrentTime);
        XSync(display.get(), False);
        // Read between setting the focus and asking for it again; if the focus has moved by then,
        // the reading is dropped and the next attempt starts over.
        const auto reading = foreground_process_id();
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display.get(), &focus, &revert);
        if (focus == main) {
            foreground = reading;
        }
    }
    ASSERT_TRUE(foreground) << "the focus never stayed on the window";
    EXPECT_EQ(*foreground, pid);
}

// Without a window manager the focus names the window in front. Other tests on the display may
// move the focus meanwhile: a reading counts when the focus is still where the test put it.
TEST_F(DesktopWindows, TheWindowSystemReadsTheFrontWindowItsProcessAndItsMonitor) {
    const auto system = desktop_window_system();
    Display* d = display.get();
    // Empty when the focus never held in 100 attempts, which then fails the comparison with the
    // window.
    const auto front_while_focused = [&](Window window) -> std::optional<WindowId> {
        for (int attempt = 0; attempt < 100; ++attempt) {
            XSetInputFocus(d, window, RevertToPointerRoot, CurrentTime);
            XSync(d, False);
            const WindowId front = system->active_window();
            Window focus = None;
            int revert = 0;
            XGetInputFocus(d, &focus, &revert);
            if (focus == window) {
                return front;
            }
        }
        return std::nullopt;
    };
    const int screen = DefaultScreen(d);
    // Also the monitor's expected rectangle, so the test needs one monitor that fills the whole
    // screen.
    const ScreenRect whole{0, 0, DisplayWidth(d, screen), DisplayHeight(d, screen)};
    const Window small = make_window("small", true);
    XMoveResizeWindow(d, small, 30, 40, 200, 100);
    const Window covering = make_window("covering", true);
    XMoveResizeWindow(d, covering, 0, 0, static_cast<unsigned>(whole.right),
                      static_cast<unsigned>(whole.bottom));
    XSync(d, False);

    EXPECT_EQ(front_while_focused(small), small);
    EXPECT_EQ(system->window_process(small), static_cast<std::uint32_t>(::getpid()));
    // The last two values are edges, not sizes: 30 + 200 = 230 and 40 + 100 = 140.
    EXPECT_EQ(system->window_rect(small), (ScreenRect{30, 40, 230, 140}));
    EXPECT_EQ(system->monitor_rect(small), whole);
    EXPECT_EQ(front_while_focused(covering), covering);
    EXPECT_EQ(system->window_rect(covering), whole);

    XDestroyWindow(d, small);
    XSync(d, False);
    // Otherwise TearDown would destroy the window a second time, and Xlib's default handler ends
    // the program on the BadWindow error.
    windows.erase(std::find(windows.begin(), windows.end(), small));
    EXPECT_FALSE(system->window_rect(small)) << "a window that is gone";
    EXPECT_EQ(system->window_process(small), 0U);
    EXPECT_EQ(system->monitor_rect(small), whole) << "the primary monitor";
}

using X11HotKeys = TestDisplay;

TEST_F(X11HotKeys, ACombinationHeldByAnotherClientIsRefusedUntilReleased) {
    constexpr std::uint32_t combination = hot_key_modifier::control | hot_key_modifier::alt;
    constexpr std::uint32_t key_k = 'K';
    // Two backends in one process have to conflict as two separate programs would.
    auto first = make_hot_key_backend();
    auto second = make_hot_key_backend();
    ASSERT_GE(first->activation_descriptor(), 0);

    ASSERT_EQ(first->register_key(0, 1, combination, key_k), 0);
    // Results are errno values with 0 for success, so a taken combination can be told from a key
    // that cannot be registered at all.
    EXPECT_EQ(second->register_key(0, 2, combination, key_k), EBUSY);
    EXPECT_EQ(second->register_key(0, 3, combination, 0x77 /* F8 */), 0) << "another key is free";
    EXPECT_EQ(second->register_key(0, 4, 0, 0xFFFF), EINVAL) << "a key with no symbol";

    first->unregister_key(0, 1);
    // The refused attempt left number 2 usable, and the release must have taken effect by the time
    // unregister_key returns, since nothing waits in between.
    EXPECT_EQ(second->register_key(0, 2, combination, key_k), 0);
    // No key was pressed, so registering, being refused and releasing must not count as
    // activations.
    EXPECT_TRUE(first->take_activations().empty());
}

} // namespace
} // namespace platform

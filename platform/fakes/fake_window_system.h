/*
 * Answers window queries straight from the fields, so a change made by the test shows in the next
 * call. Nothing ties the active window to the map, so it may name a window that is not listed.
 */
#pragma once

#include "platform/desktop_windows.h"

#include <map>

namespace platform {

// A desktop for tests: windows with their process and rectangle, the monitors, and the active
// window, all set directly.
class FakeWindowSystem final : public WindowSystem {
public:
    struct Window {
        std::uint32_t pid = 0;
        ScreenRect rect;
    };

    std::map<WindowId, Window> windows;
    std::vector<Monitor> monitors;
    WindowId active = 0;

    [[nodiscard]] WindowId active_window() override { return active; }
    [[nodiscard]] std::uint32_t window_process(WindowId window) override {
        const auto found = windows.find(window);
        // An unlisted window gives process 0, the same as a listed one whose process was never
        // set.
        return found == windows.end() ? 0 : found->second.pid;
    }
    [[nodiscard]] std::optional<ScreenRect> window_rect(WindowId window) override {
        const auto found = windows.find(window);
        return found == windows.end() ? std::nullopt : std::optional(found->second.rect);
    }
    [[nodiscard]] std::optional<ScreenRect> monitor_rect(WindowId window) override {
        const auto found = windows.find(window);
        // An unlisted window is looked up with a default rectangle, so monitor_of still decides
        // the answer.
        return monitor_of(found == windows.end() ? ScreenRect{} : found->second.rect, monitors);
    }
};

} // namespace platform

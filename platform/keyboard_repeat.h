#pragma once

#include "platform/windows_tweaks.h"

#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The keyboard's auto-repeat of the X11 display (XKB): applied, a held key repeats after 170 ms
// and then every millisecond; switched off or gone, the user's own delay and rate are back.
// Unavailable without an X11 display with the keyboard extension, and under Wayland, whose
// compositor owns the repeat. Thread-safe.
class KeyboardRepeatSwitch final : public TweakSwitch {
public:
    struct Repeat {
        unsigned delay_ms = 0;
        unsigned interval_ms = 0;
        bool operator==(const Repeat&) const = default;
    };
    static constexpr Repeat quick{170, 1};

    KeyboardRepeatSwitch() = default;
    ~KeyboardRepeatSwitch() override;

    [[nodiscard]] std::string unavailable_reason() const override;
    [[nodiscard]] bool applied() const override;
    bool apply(bool on) override;

    // The display's repeat now; nothing without one.
    [[nodiscard]] static std::optional<Repeat> current();

private:
    mutable std::mutex mutex;
    // The user's, while ours is applied.
    std::optional<Repeat> saved;
};

} // namespace platform

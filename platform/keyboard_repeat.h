#pragma once

#include "platform/windows_tweaks.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The keyboard's auto-repeat of the X11 display (XKB): applied, a held key repeats after 170 ms
// and then every millisecond; switched off or gone, the user's own delay and rate are back.
// Unavailable without an X11 display with the keyboard extension, and under Wayland, whose
// compositor owns the repeat. While applied, the user's own are kept in a record of the runtime
// directory as well, so that the next program puts them back after a kill or a crash. Thread-safe.
class KeyboardRepeatSwitch final : public TweakSwitch {
public:
    struct Repeat {
        unsigned delay_ms = 0;
        unsigned interval_ms = 0;
        bool operator==(const Repeat&) const = default;
    };
    static constexpr Repeat quick{170, 1};

    // The record of the user's runtime directory for this display.
    KeyboardRepeatSwitch();
    // With the record at `record`, none when empty. A record that a program no longer running left
    // is put back at once while the display still repeats as that program set it, and forgotten
    // otherwise.
    explicit KeyboardRepeatSwitch(std::filesystem::path record);
    ~KeyboardRepeatSwitch() override;

    [[nodiscard]] std::string unavailable_reason() const override;
    [[nodiscard]] bool applied() const override;
    bool apply(bool on) override;

    // The display's repeat now; nothing without one.
    [[nodiscard]] static std::optional<Repeat> current();

private:
    void recover_left_repeat();

    const std::filesystem::path record;
    mutable std::mutex mutex;
    // The user's, while ours is applied.
    std::optional<Repeat> saved;
};

} // namespace platform

#pragma once

#include "platform/desktop_windows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Modifier flags of a key combination, as the program stores them.
namespace hot_key_modifier {
inline constexpr std::uint32_t alt = 0x1;
inline constexpr std::uint32_t control = 0x2;
inline constexpr std::uint32_t shift = 0x4;
inline constexpr std::uint32_t super = 0x8;
inline constexpr std::uint32_t no_repeat = 0x4000; // a held key reports once; always so here
} // namespace hot_key_modifier

// System-wide key combinations. A combination is named by its modifier flags and a virtual-key
// code (the program's stored key numbering: 'A'..'Z', '0'..'9', F1 = 0x70, ...), registered under
// an identifier for a window, and reported by that identifier when pressed.
class HotKeyBackend {
public:
    virtual ~HotKeyBackend() = default;

    // 0, or the error number: EBUSY when another program holds the combination, EINVAL for a key
    // this platform cannot name, ENODEV when there is no display.
    virtual int register_key(WindowId window, int id, std::uint32_t modifiers, std::uint32_t key) = 0;
    virtual void unregister_key(WindowId window, int id) = 0;

    // A descriptor that becomes readable when presses may be waiting; -1 when there never are.
    [[nodiscard]] virtual int activation_descriptor() const = 0;
    // The identifiers of the combinations pressed since the last call, oldest first.
    virtual std::vector<int> take_activations() = 0;
};

// The X11 backend when a display exists, otherwise one that refuses every combination (ENODEV).
[[nodiscard]] std::unique_ptr<HotKeyBackend> make_hot_key_backend();

} // namespace platform

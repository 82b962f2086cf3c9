#pragma once

namespace quorvel {

// The accessibility filter-key tweak. Stands in until its subsystem lands.
class FastKeys {
public:
    void enable() noexcept { enabled = true; }
    void disable() noexcept { enabled = false; }
    [[nodiscard]] bool isEnabled() const noexcept { return enabled; }

private:
    bool enabled = false;
};

} // namespace quorvel

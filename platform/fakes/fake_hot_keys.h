#pragma once

#include "platform/hot_keys.h"

#include <map>
#include <set>
#include <utility>

namespace platform {

// Hot keys for tests: combinations can be marked as held by another program, presses are
// simulated, and every call is recorded. Presses wake the activation descriptor like real ones.
class FakeHotKeys final : public HotKeyBackend {
public:
    struct Call {
        bool registration; // false: unregistration
        WindowId window;
        int id;
        std::uint32_t modifiers; // registrations only
        std::uint32_t key;
        bool operator==(const Call&) const = default;
    };

    FakeHotKeys();
    ~FakeHotKeys() override;
    FakeHotKeys(const FakeHotKeys&) = delete;
    FakeHotKeys& operator=(const FakeHotKeys&) = delete;

    int register_key(WindowId window, int id, std::uint32_t modifiers, std::uint32_t key) override;
    void unregister_key(WindowId window, int id) override;
    [[nodiscard]] int activation_descriptor() const override { return event_fd; }
    std::vector<int> take_activations() override;

    // Another program holds the combination: registering it fails with EBUSY.
    void hold_elsewhere(std::uint32_t modifiers, std::uint32_t key) { taken.emplace(modifiers, key); }
    // Presses the combination: its registration, if any, is reported.
    void press(std::uint32_t modifiers, std::uint32_t key);

    [[nodiscard]] const std::vector<Call>& calls() const noexcept { return recorded; }
    // The registrations in force, by identifier.
    [[nodiscard]] const std::map<int, std::pair<std::uint32_t, std::uint32_t>>& active() const noexcept {
        return registered;
    }

private:
    int event_fd;
    std::set<std::pair<std::uint32_t, std::uint32_t>> taken;
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> registered;
    std::vector<Call> recorded;
    std::vector<int> pending;
};

} // namespace platform

#pragma once

#include "platform/windows_tweaks.h"

#include <memory>
#include <string>

namespace quorvel {

// The PC-boost tweaks that switch Windows settings. Each works through its family's switch;
// the first overload takes this machine's. A switch that is unavailable reads as the untouched
// system, and each change made through it logs that it has no effect and fails where the tweak
// has a result.

// Why the family's tweak cannot be used on this machine, or empty when it can.
[[nodiscard]] std::string tweak_unavailable_reason(platform::WindowsTweak tweak);

// Parking of processor cores.
[[nodiscard]] bool is_core_parking_disabled();
[[nodiscard]] bool is_core_parking_disabled(const platform::TweakSwitch& parking);
bool set_core_parking_enabled(bool enabled);
bool set_core_parking_enabled(platform::TweakSwitch& parking, bool enabled);

// Game Bar capture and Game DVR, offered on Windows 10 alone.
[[nodiscard]] bool is_windows10();
[[nodiscard]] bool is_game_bar_enabled();
[[nodiscard]] bool is_game_bar_enabled(const platform::TweakSwitch& game_bar);
void set_game_bar_enabled(bool enabled);
void set_game_bar_enabled(platform::TweakSwitch& game_bar, bool enabled);

// Last-access time updates of the file system.
[[nodiscard]] bool is_ntfs_last_access_disabled();
[[nodiscard]] bool is_ntfs_last_access_disabled(const platform::TweakSwitch& last_access);
bool set_ntfs_last_access_disabled(bool disabled);
bool set_ntfs_last_access_disabled(platform::TweakSwitch& last_access, bool disabled);

// The SysMain service; the caller reads the state again after switching it.
[[nodiscard]] bool is_sysmain_running();
[[nodiscard]] bool is_sysmain_running(const platform::TweakSwitch& sysmain);
void set_sysmain_disabled(bool disabled);
void set_sysmain_disabled(platform::TweakSwitch& sysmain, bool disabled);
// A restart is the user's to make here: logs so and returns false.
bool restart_computer();

// System-wide performance-counter collection.
[[nodiscard]] bool is_perf_counters_disabled();
[[nodiscard]] bool is_perf_counters_disabled(const platform::TweakSwitch& counters);
bool set_perf_counters_disabled(bool disabled);
bool set_perf_counters_disabled(platform::TweakSwitch& counters, bool disabled);

// The Windows Search indexing service; the caller reads the state again after switching it.
[[nodiscard]] bool is_windows_search_running();
[[nodiscard]] bool is_windows_search_running(const platform::TweakSwitch& search);
void set_windows_search_disabled(bool disabled);
void set_windows_search_disabled(platform::TweakSwitch& search, bool disabled);

// Peer-to-peer update delivery, switched off at start-up on Windows 10 and later.
[[nodiscard]] bool can_disable_delivery_optimization();
[[nodiscard]] bool is_delivery_optimization_enabled();
[[nodiscard]] bool is_delivery_optimization_enabled(const platform::TweakSwitch& delivery);
// True when the setting was written.
bool disable_delivery_optimization();
bool disable_delivery_optimization(platform::TweakSwitch& delivery);

// The accessibility filter keys of the quick-keys switch: custom ones while enabled, the user's
// own again when disabled or destroyed.
class FastKeys {
public:
    FastKeys();
    explicit FastKeys(std::shared_ptr<platform::TweakSwitch> filter_keys);
    virtual ~FastKeys();
    FastKeys(const FastKeys&) = delete;
    FastKeys& operator=(const FastKeys&) = delete;

    // True once the custom keys are applied.
    bool enable();
    // True once the user's keys are back, or when there is nothing to restore.
    bool disable();

private:
    std::shared_ptr<platform::TweakSwitch> filter_keys;
    bool custom_applied = false;
};

// A finer system timer for the client's process while enabled.
class InputLagReducer {
public:
    InputLagReducer();
    explicit InputLagReducer(std::shared_ptr<platform::TweakSwitch> timer_resolution);

    [[nodiscard]] bool is_available() const;
    // True when the reducer is now in the requested state; false without change otherwise.
    bool set_enabled(bool enable);
    [[nodiscard]] bool enabled() const noexcept { return is_enabled; }

private:
    std::shared_ptr<platform::TweakSwitch> timer_resolution;
    bool is_enabled = false;
};

} // namespace quorvel

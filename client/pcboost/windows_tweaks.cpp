/*
 * Turns Windows settings on and off through TweakSwitch objects, where applied() true means that
 * the tweak is in place. Each short overload fetches a switch by its family and passes it to the
 * overload that does the work. Changes go through can_change first, so apply() is not reached on
 * an unavailable switch. Functions that speak of the setting rather than the tweak invert the
 * flag: enabled true becomes apply(false). FastKeys and InputLagReducer hold on to their switch
 * and remember what they last applied through it.
 */
#include "client/pcboost/windows_tweaks.h"

#include "client/app/log.h"

#include <QOperatingSystemVersion>
#include <QSysInfo>

#include <utility>

namespace quorvel {

using platform::TweakSwitch;
using platform::WindowsTweak;

namespace {

// The switch has no default, so a compiler can warn about a family without a name; a value outside
// the listed ones falls through to the general text at the end.
const char* tweak_name(WindowsTweak tweak) {
    switch (tweak) {
    case WindowsTweak::filter_keys:
        return "[FastKeys] Filter keys";
    case WindowsTweak::timer_resolution:
        return "[InputLagReducer] Timer resolution";
    case WindowsTweak::core_parking:
        return "Cores Parking";
    case WindowsTweak::game_bar:
        return "[GameDVR] Game Bar and Game DVR";
    case WindowsTweak::ntfs_last_access:
        return "NTFS Last Access Update";
    case WindowsTweak::sysmain:
        return "SuperFetch";
    case WindowsTweak::perf_counters:
        return "Windows Performance Counters";
    case WindowsTweak::windows_search:
        return "Windows Search";
    case WindowsTweak::delivery_optimization:
        return "Windows Update Delivery Optimization";
    }
    return "Windows tweak";
}

// A change through an unavailable switch is logged, never attempted.
bool can_change(const TweakSwitch& tweak_switch, WindowsTweak tweak) {
    if (tweak_switch.available()) {
        return true;
    }
    log_info(std::string(tweak_name(tweak)) + " has no effect on this platform");
    return false;
}

const char* state_word(bool enabled) {
    return enabled ? "Enabled" : "Disabled";
}

} // namespace

std::string tweak_unavailable_reason(WindowsTweak tweak) {
    return platform::system_tweak_switch(tweak)->unavailable_reason();
}

bool is_core_parking_disabled() {
    return is_core_parking_disabled(*platform::system_tweak_switch(WindowsTweak::core_parking));
}
bool is_core_parking_disabled(const TweakSwitch& parking) {
    return parking.applied();
}
bool set_core_parking_enabled(bool enabled) {
    return set_core_parking_enabled(*platform::system_tweak_switch(WindowsTweak::core_parking), enabled);
}
bool set_core_parking_enabled(TweakSwitch& parking, bool enabled) {
    if (!can_change(parking, WindowsTweak::core_parking)) {
        return false;
    }
    log_info(std::string(enabled ? "Enabling" : "Disabling") + " Cores Parking...");
    // The tweak is the absence of parking, so enabled false gives apply(true);
    // is_core_parking_disabled reads the same sense back through applied().
    return parking.apply(!enabled);
}

// Compares the version text exactly, so "11" does not pass; can_disable_delivery_optimization
// accepts 10 and later.
bool is_windows10() {
    return QSysInfo::productType() == QLatin1String("windows") &&
           QSysInfo::productVersion() == QLatin1String("10");
}
bool is_game_bar_enabled() {
    return is_game_bar_enabled(*platform::system_tweak_switch(WindowsTweak::game_bar));
}
bool is_game_bar_enabled(const TweakSwitch& game_bar) {
    return !game_bar.applied();
}
void set_game_bar_enabled(bool enabled) {
    set_game_bar_enabled(*platform::system_tweak_switch(WindowsTweak::game_bar), enabled);
}
void set_game_bar_enabled(TweakSwitch& game_bar, bool enabled) {
    if (!can_change(game_bar, WindowsTweak::game_bar)) {
        return;
    }
    // One switch covers both features: a single apply changes them together, and success is logged
    // once for each.
    if (game_bar.apply(!enabled)) {
        log_info(std::string("Changed status of Game Bar: ") + state_word(enabled));
        log_info(std::string("Changed status of Game DVR: ") + state_word(enabled));
    } else {
        log_error("[GameDVR] Cannot enable GameBar");
    }
}

bool is_ntfs_last_access_disabled() {
    return is_ntfs_last_access_disabled(*platform::system_tweak_switch(WindowsTweak::ntfs_last_access));
}
bool is_ntfs_last_access_disabled(const TweakSwitch& last_access) {
    return last_access.applied();
}
bool set_ntfs_last_access_disabled(bool disabled) {
    return set_ntfs_last_access_disabled(*platform::system_tweak_switch(WindowsTweak::ntfs_last_access),
                                         disabled);
}
bool set_ntfs_last_access_disabled(TweakSwitch& last_access, bool disabled) {
    // The && stops at an unavailable switch, so false stands for both a tweak that cannot be used
    // and an apply that failed.
    return can_change(last_access, WindowsTweak::ntfs_last_access) && last_access.apply(disabled);
}

bool is_sysmain_running() {
    return is_sysmain_running(*platform::system_tweak_switch(WindowsTweak::sysmain));
}
bool is_sysmain_running(const TweakSwitch& sysmain) {
    return !sysmain.applied();
}
void set_sysmain_disabled(bool disabled) {
    set_sysmain_disabled(*platform::system_tweak_switch(WindowsTweak::sysmain), disabled);
}
void set_sysmain_disabled(TweakSwitch& sysmain, bool disabled) {
    if (can_change(sysmain, WindowsTweak::sysmain)) {
        // The outcome goes to the log alone, as 0 for success and 1 for failure, in the manner of
        // a command's exit code: a disabling that works ends in "returned 0".
        const bool done = sysmain.apply(disabled);
        log_info(std::string("Command to ") + (disabled ? "disabled" : "enabled") + " SuperFetch returned " +
                 (done ? "0" : "1"));
    }
}

bool restart_computer() {
    log_info("The computer is not restarted by this program: restart it to apply the change");
    return false;
}

bool is_perf_counters_disabled() {
    return is_perf_counters_disabled(*platform::system_tweak_switch(WindowsTweak::perf_counters));
}
bool is_perf_counters_disabled(const TweakSwitch& counters) {
    return counters.applied();
}
bool set_perf_counters_disabled(bool disabled) {
    return set_perf_counters_disabled(*platform::system_tweak_switch(WindowsTweak::perf_counters), disabled);
}
bool set_perf_counters_disabled(TweakSwitch& counters, bool disabled) {
    if (!can_change(counters, WindowsTweak::perf_counters)) {
        return false;
    }
    if (!counters.apply(disabled)) {
        log_error("Failed to change registry key to disable Windows Performance Counters");
        return false;
    }
    // The text gives the state of the counters, the opposite of the flag: disabled true logs
    // "Disabled" through state_word(false).
    log_info(std::string("Windows Performance Counters: ") + state_word(!disabled));
    return true;
}

bool is_windows_search_running() {
    return is_windows_search_running(*platform::system_tweak_switch(WindowsTweak::windows_search));
}
bool is_windows_search_running(const TweakSwitch& search) {
    return !search.applied();
}
void set_windows_search_disabled(bool disabled) {
    set_windows_search_disabled(*platform::system_tweak_switch(WindowsTweak::windows_search), disabled);
}
void set_windows_search_disabled(TweakSwitch& search, bool disabled) {
    if (can_change(search, WindowsTweak::windows_search)) {
        const bool done = search.apply(disabled);
        log_info(std::string("Command to ") + (disabled ? "disabled" : "enabled") +
                 " Windows Search returned " + (done ? "0" : "1"));
    }
}

bool can_disable_delivery_optimization() {
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return current.type() == QOperatingSystemVersion::Windows &&
           current >= QOperatingSystemVersion::Windows10;
}
bool is_delivery_optimization_enabled() {
    return is_delivery_optimization_enabled(
        *platform::system_tweak_switch(WindowsTweak::delivery_optimization));
}
bool is_delivery_optimization_enabled(const TweakSwitch& delivery) {
    return !delivery.applied();
}
bool disable_delivery_optimization() {
    return disable_delivery_optimization(*platform::system_tweak_switch(WindowsTweak::delivery_optimization));
}
// Works in one direction only, with apply(true). False covers both an unavailable switch and a
// failed write; the log tells them apart.
bool disable_delivery_optimization(TweakSwitch& delivery) {
    if (!can_change(delivery, WindowsTweak::delivery_optimization)) {
        return false;
    }
    if (!delivery.apply(true)) {
        log_error("Failed to change registry key to Windows Update Delivery Optimization");
        return false;
    }
    log_info("Windows Update Delivery Optimization: Disabled");
    return true;
}

FastKeys::FastKeys() : FastKeys(platform::system_tweak_switch(WindowsTweak::filter_keys)) {
}

// Shared ownership keeps the switch alive until the destructor has restored the keys. The pointer
// must not be null, since enable dereferences it unchecked.
FastKeys::FastKeys(std::shared_ptr<TweakSwitch> keys) : filter_keys(std::move(keys)) {
}

FastKeys::~FastKeys() {
    disable();
}

// Does not look at custom_applied, so a second call applies the custom keys again.
bool FastKeys::enable() {
    if (!can_change(*filter_keys, WindowsTweak::filter_keys)) {
        return false;
    }
    if (!filter_keys->apply(true)) {
        log_error("[FastKeys] Cannot set custom filter keys");
        return false;
    }
    custom_applied = true;
    log_info("[FastKeys] Enabled");
    return true;
}

bool FastKeys::disable() {
    // Without a successful enable by this object there is nothing of its own to undo, and the
    // user's keys are not touched.
    if (!custom_applied) {
        return true;
    }
    if (!filter_keys->apply(false)) {
        log_error("[FastKeys] Cannot set custom filter keys");
        return false;
    }
    // Cleared only after a successful restore: on failure the flag stays set, and the next disable
    // or the destructor tries again.
    custom_applied = false;
    log_info("[FastKeys] Disabled");
    return true;
}

InputLagReducer::InputLagReducer()
    : InputLagReducer(platform::system_tweak_switch(WindowsTweak::timer_resolution)) {
}

InputLagReducer::InputLagReducer(std::shared_ptr<TweakSwitch> resolution)
    : timer_resolution(std::move(resolution)) {
}

bool InputLagReducer::is_available() const {
    return timer_resolution->available();
}

// The current state is this object's memory of its last successful change, not a reading of the
// system. On a new object with an available switch, set_enabled(false) returns true without
// calling apply; an unavailable switch gives false for either request.
bool InputLagReducer::set_enabled(bool enable) {
    if (!can_change(*timer_resolution, WindowsTweak::timer_resolution)) {
        return false;
    }
    if (enable == is_enabled) {
        return true;
    }
    log_debug(std::string("[InputLagReducer] ") + (enable ? "Enable" : "Disable"));
    if (!timer_resolution->apply(enable)) {
        log_error("[InputLagReducer] Setting timer resolution failed");
        return false;
    }
    log_debug("[InputLagReducer] Timer resolution set");
    // Stored after apply has succeeded, so a failed change keeps the old state and the same
    // request can be made again.
    is_enabled = enable;
    return true;
}

} // namespace quorvel

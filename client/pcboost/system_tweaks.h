#pragma once

namespace quorvel {

// The system states the PC-boost tweaks look at. Stand in until that subsystem lands: none of
// these Windows switches exists here, so each reads as untouched.
[[nodiscard]] inline bool is_perf_counters_disabled() noexcept { return false; }
[[nodiscard]] inline bool is_ntfs_last_access_disabled() noexcept { return false; }
[[nodiscard]] inline bool is_delivery_optimization_enabled() noexcept { return false; }
// Windows 10 or later only.
[[nodiscard]] inline bool can_disable_delivery_optimization() noexcept {
    return false;
}
inline void disable_delivery_optimization() {
}

} // namespace quorvel

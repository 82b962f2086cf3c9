#pragma once

#include "client/app/divert_driver.h"

namespace quorvel {

// The capture drivers and the conflicting security products, detected once per process.
// Stands in until capture lands: neither driver exists here and nothing conflicts.
inline void detect_conflicting_drivers(bool /*force*/) noexcept {
}
inline void detect_divert_drivers() noexcept {
}
[[nodiscard]] inline bool is_divert_driver_available(DivertDriver /*driver*/) noexcept {
    return false;
}
[[nodiscard]] inline bool is_drweb_filter_detected() noexcept {
    return false;
}

} // namespace quorvel

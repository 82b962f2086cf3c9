#pragma once

#include <string>

namespace platform {

// Hands `why` to a caller that asked for it (`error` not null), from a function that must not
// throw: a text that cannot be stored is lost, the failure itself is still reported.
inline void tell_error(std::string* error, const char* why) noexcept {
    if (error != nullptr) {
        try {
            *error = why;
        } catch (...) {
        }
    }
}

} // namespace platform

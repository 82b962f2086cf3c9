#pragma once

#include "client/apps/app.h"

#include <cstdint>

namespace quorvel {

// Whether the app's flags hold `flag` (one of the `App` flag bits).
[[nodiscard]] inline bool uses(const App& app, std::uint8_t flag) noexcept {
    return (app.flags() & flag) != 0;
}

} // namespace quorvel

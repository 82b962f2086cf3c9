#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

namespace quorvel {

// Stores `value` in `member` and emits `signal` of `owner` with it, only when it differs; a float
// that is not a number always differs. What every mirrored property of the shaper's views does.
template <typename Member, typename Value, typename Owner, typename... Args>
void set_changed(Member& member, Value&& value, Owner* owner, void (Owner::*signal)(Args...)) {
    bool differs = member != value;
    if constexpr (std::is_floating_point_v<Member>) {
        differs = differs || std::isnan(member) || std::isnan(value);
    }
    if (differs) {
        member = std::forward<Value>(value);
        (owner->*signal)(member);
    }
}

} // namespace quorvel

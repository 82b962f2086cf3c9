#include "platform/flow_tuples.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view ifb_prefix = "qvifb";

} // namespace

std::string tc_ifb_device_name(unsigned index) {
    return std::string(ifb_prefix) + std::to_string(index);
}

bool is_tc_ifb_device(std::string_view name) noexcept {
    if (!name.starts_with(ifb_prefix) || name.size() == ifb_prefix.size()) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(ifb_prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace platform

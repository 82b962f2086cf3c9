#include "platform/wmi.h"

namespace platform::wmi {

Value Object::get(std::u16string_view name) const {
    for (const auto& [property, value] : properties) {
        if (property == name) {
            return value;
        }
    }
    return {};
}

Connection connect(std::u16string_view) {
    return {ConnectStage::unavailable, 0, nullptr};
}

} // namespace platform::wmi

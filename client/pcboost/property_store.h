#pragma once

namespace quorvel {

// Stores a property's new value and emits its notify signal, only when the value differs.
template <typename Object, typename Value, typename Signal>
void store_property(Object& object, Value& member, const Value& value, Signal changed) {
    if (member == value) {
        return;
    }
    member = value;
    emit(object.*changed)(value);
}

} // namespace quorvel

#include "libquorvel/bridgepool/proxy_protocol/field_table.h"

#include "libquorvel/bridgepool/proxy_protocol/fields.h"

namespace libquorvel::proxy_protocol {

FieldTable::FieldTable(BufferView packet) noexcept : bytes(packet) {
    // The same walk as find_field's: a malformed field ends the table there.
    walk_fields(packet, [this](std::uint32_t id, BufferView value) {
        if (count == capacity) {
            incomplete = true;
            return true;
        }
        entries[count++] = {id, value};
        return false;
    });
}

BufferView FieldTable::find(std::uint32_t field_id) const noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].id == field_id) {
            return entries[i].value;
        }
    }
    return incomplete ? find_field(bytes, field_id) : BufferView{};
}

} // namespace libquorvel::proxy_protocol

#include "libquorvel/bridgepool/proxy_protocol/field_table.h"

#include "libquorvel/bridgepool/proxy_protocol/fields.h"

namespace libquorvel::proxy_protocol {

FieldTable::FieldTable(BufferView packet) noexcept : bytes(packet) {
    if (packet.size < field_packet_header_size || packet.data[0] != field_packet_kind) {
        return;
    }
    const std::uint8_t* p = packet.data;
    const std::uint64_t body_length = p[1] | (p[2] << 8) | (p[3] << 16);
    const std::uint64_t end = field_packet_header_size + body_length;
    if (body_length == 0 || end > packet.size) {
        return;
    }
    // The same checks as find_field's walk, against `end`: a malformed field ends the table there.
    std::uint64_t at = field_packet_header_size;
    while (at < end) {
        if (count == capacity) {
            incomplete = true;
            return;
        }
        const std::uint8_t descriptor = p[at++];
        const unsigned id_bytes = descriptor & 3u;
        const unsigned length_bytes = (descriptor >> 2) & 3u;
        if (end - at < id_bytes + length_bytes) {
            return;
        }
        std::uint32_t id = 0;
        for (unsigned i = 0; i < id_bytes; ++i) {
            id |= static_cast<std::uint32_t>(p[at++]) << (8 * i);
        }
        std::uint64_t length = 0;
        for (unsigned i = 0; i < length_bytes; ++i) {
            length |= static_cast<std::uint64_t>(p[at++]) << (8 * i);
        }
        if (end - at < length) {
            return;
        }
        entries[count++] = {id, {p + at, length}};
        at += length;
    }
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

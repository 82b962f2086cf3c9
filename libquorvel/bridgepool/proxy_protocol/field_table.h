#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace libquorvel::proxy_protocol {

// Every field of one kind-1 packet, decoded in a single walk, so that a handler that reads
// several fields does not walk the packet again for each. A lookup answers what find_field would
// for the same packet: the first field with the ID, nothing past a malformed field.
class FieldTable {
public:
    // More fields than this are looked up in the packet itself.
    static constexpr std::size_t capacity = 12;

    // The packet must outlive the table: the values point into it.
    explicit FieldTable(BufferView packet) noexcept;

    [[nodiscard]] BufferView find(std::uint32_t field_id) const noexcept;
    [[nodiscard]] BufferView packet() const noexcept { return bytes; }

private:
    struct Entry {
        std::uint32_t id = 0;
        BufferView value;
    };

    BufferView bytes;
    std::array<Entry, capacity> entries{};
    std::size_t count = 0;
    // The walk stopped at the capacity with fields left unread.
    bool incomplete = false;
};

} // namespace libquorvel::proxy_protocol

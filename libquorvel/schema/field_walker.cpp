#include "libquorvel/schema/field_walker.h"

#include <limits>
#include <new>

namespace libquorvel {
namespace {

enum WireType : std::uint32_t {
    wire_varint = 0,
    wire_fixed64 = 1,
    wire_length_delimited = 2,
    wire_group_start = 3,
    wire_group_end = 4,
    wire_fixed32 = 5,
};

// Base-128 varint, least significant group first. The input may hold more groups than the
// result has room for: they are consumed and dropped, and the shift never overflows.
template <typename Unsigned>
std::int32_t read_varint(const std::uint8_t*& position, const std::uint8_t* end, Unsigned& value) noexcept {
    constexpr unsigned width = std::numeric_limits<Unsigned>::digits;
    Unsigned result = 0;
    unsigned shift = 0;
    for (const std::uint8_t* p = position; p != end; ++p) {
        if (shift < width) {
            result |= static_cast<Unsigned>(*p & 0x7Fu) << shift;
            shift += 7;
        }
        if ((*p & 0x80u) == 0) {
            value = result;
            position = p + 1;
            return success;
        }
    }
    return unexpected_end;
}

std::int32_t skip_varint(const std::uint8_t*& position, const std::uint8_t* end) noexcept {
    for (const std::uint8_t* p = position; p != end; ++p) {
        if ((*p & 0x80u) == 0) {
            position = p + 1;
            return success;
        }
    }
    return unexpected_end;
}

std::int32_t skip_bytes(const std::uint8_t*& position, const std::uint8_t* end, std::size_t count) noexcept {
    if (static_cast<std::size_t>(end - position) < count) {
        return unexpected_end;
    }
    position += count;
    return success;
}

std::int32_t walk_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                         const std::uint8_t*& position, const std::uint8_t* end) {
    if (walker.on_varint == nullptr) {
        return skip_varint(position, end);
    }
    const std::uint8_t* value = position;
    const std::int32_t code = walker.on_varint(walker, field_number, position, end);
    if (code == skip_field) {
        position = value;
        return skip_varint(position, end);
    }
    if (code == success && (position < value || position > end)) {
        // A handler that moved outside the message would make the walk read foreign memory.
        return assertion_failed;
    }
    return code;
}

// Hands each varint of a packed value to `handler`; Accumulator is the width a varint is read
// in, Element what the handler receives (the low bits of the accumulated value).
template <typename Accumulator, typename Element, typename Handler>
std::int32_t split_packed(ProtobufFieldWalker& walker, std::uint32_t field_number, Handler handler,
                          const std::uint8_t* position, const std::uint8_t* end) {
    while (position != end) {
        Accumulator element = 0;
        if (read_varint(position, end, element) != success) {
            return unexpected_end;
        }
        const auto low_bits = static_cast<std::uint32_t>(element);
        const std::int32_t code = handler(walker, field_number, static_cast<Element>(low_bits));
        if (code != success) {
            return code;
        }
    }
    return success;
}

std::int32_t walk_length_delimited(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                   const std::uint8_t*& position, const std::uint8_t* end) {
    std::uint64_t raw_length = 0;
    if (read_varint(position, end, raw_length) != success) {
        return unexpected_end;
    }
    // The length is the low 32 bits read as a signed number, as the service's encoders write it.
    const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw_length));
    if (length < 0 || static_cast<std::size_t>(length) > static_cast<std::size_t>(end - position)) {
        return bad_array_length;
    }
    const std::uint8_t* value = position;
    const std::uint8_t* value_end = position + length;
    if (walker.on_length_delimited != nullptr) {
        std::int32_t code =
            walker.on_length_delimited(walker, field_number, value, static_cast<std::size_t>(length));
        if (code == parse_packed_int32) {
            if (walker.on_packed_int32 == nullptr) {
                return callback_not_defined;
            }
            code = split_packed<std::uint64_t, std::int32_t>(walker, field_number, walker.on_packed_int32,
                                                             value, value_end);
        } else if (code == parse_packed_uint32) {
            if (walker.on_packed_uint32 == nullptr) {
                return callback_not_defined;
            }
            code = split_packed<std::uint32_t, std::uint32_t>(walker, field_number, walker.on_packed_uint32,
                                                              value, value_end);
        }
        if (code != success && code != skip_field) {
            return code;
        }
    }
    position = value_end;
    return success;
}

// Reads in the width of Unsigned and stores the value (its two's complement for a signed
// member) only when the read succeeds.
template <typename Unsigned, typename T>
std::int32_t read_optional(const std::uint8_t*& position, const std::uint8_t* end,
                           OptionalField<T>& field) noexcept {
    Unsigned value = 0;
    const std::int32_t code = read_varint(position, end, value);
    if (code == success) {
        field.assign(static_cast<T>(value));
    }
    return code;
}

} // namespace

std::int32_t for_each_protobuf_field(ProtobufFieldWalker& walker, const void* data, std::size_t length) {
    if (length == 0) {
        return success;
    }
    if (data == nullptr) {
        return null_pointer;
    }
    const auto* position = static_cast<const std::uint8_t*>(data);
    const auto* const end = position + length;
    while (position != end) {
        std::uint32_t tag = 0;
        if (read_varint(position, end, tag) != success) {
            return unexpected_end;
        }
        const std::uint32_t field_number = tag >> 3;
        std::int32_t code = success;
        switch (tag & 7u) {
        case wire_varint:
            code = walk_varint(walker, field_number, position, end);
            break;
        case wire_fixed64:
            code = skip_bytes(position, end, 8);
            break;
        case wire_length_delimited:
            code = walk_length_delimited(walker, field_number, position, end);
            break;
        case wire_group_start:
        case wire_group_end:
            code = not_supported;
            break;
        case wire_fixed32:
            code = skip_bytes(position, end, 4);
            break;
        default:
            code = bad_wire_type;
            break;
        }
        if (code != success) {
            return code;
        }
    }
    return success;
}

std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                           std::uint32_t& value) noexcept {
    return read_varint(position, end, value);
}

std::int32_t read_varint64(const std::uint8_t*& position, const std::uint8_t* end,
                           std::uint64_t& value) noexcept {
    return read_varint(position, end, value);
}

std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                           OptionalField<std::uint32_t>& field) noexcept {
    return read_optional<std::uint32_t>(position, end, field);
}

std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                           OptionalField<std::int32_t>& field) noexcept {
    return read_optional<std::uint32_t>(position, end, field);
}

std::int32_t read_varint64(const std::uint8_t*& position, const std::uint8_t* end,
                           OptionalField<std::int64_t>& field) noexcept {
    return read_optional<std::uint64_t>(position, end, field);
}

std::int32_t read_bool_varint(const std::uint8_t*& position, const std::uint8_t* end,
                              OptionalField<bool>& field) noexcept {
    // Non-zero in any group, including groups beyond 64 bits, reads as true.
    bool non_zero = false;
    for (const std::uint8_t* p = position; p != end; ++p) {
        non_zero = non_zero || (*p & 0x7Fu) != 0;
        if ((*p & 0x80u) == 0) {
            position = p + 1;
            field.assign(non_zero);
            return success;
        }
    }
    return unexpected_end;
}

std::int32_t assign_string_field(std::string& text, const void* data, std::size_t length) noexcept {
    if (length == 0) {
        text.clear();
        return success;
    }
    if (data == nullptr) {
        return null_pointer;
    }
    try {
        text.assign(static_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return out_of_memory;
    }
    return success;
}

} // namespace libquorvel

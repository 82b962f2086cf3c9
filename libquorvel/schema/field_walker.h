#pragma once

#include "libquorvel/api/error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// A small reader of protocol-buffer wire bytes for the messages the library decodes without the
// generated classes: it visits the fields of one message in order and hands each to a handler
// chosen by the field's wire kind. Every result is a code of the library's error table
// (libquorvel/api/error.h); skip_field, parse_packed_uint32 and parse_packed_int32 are control
// values that handlers return to steer the walk, never failures.
//
// A handler for a new message is a set of plain functions over a record of its own:
//
//     std::int32_t on_thing_varint(ProtobufFieldWalker& walker, std::uint32_t field,
//                                  const std::uint8_t*& position, const std::uint8_t* end) {
//         auto& thing = walker.target_as<Thing>();
//         switch (field) {
//         case 1: return read_varint32(position, end, thing.id);
//         default: return skip_field;
//         }
//     }
//
// A packed list is read by returning parse_packed_uint32 (or parse_packed_int32) from the
// length-delimited handler for its field: the walker then calls on_packed_uint32 (on_packed_int32)
// once per element. Nested messages are walked by a handler with a walker of their own.
//
// Handlers report failures as codes. An exception thrown by a handler ends the walk and reaches
// the caller of for_each_protobuf_field unchanged.

namespace libquorvel {

// A decoded optional member: the value and whether the message carried it (both cleared when
// the record is created). A store through assign() marks the member present.
template <typename T>
struct OptionalField {
    T value{};
    bool present = false;

    void assign(T v) {
        present = true;
        value = std::move(v);
    }
    void reset() { *this = OptionalField(); }
    bool operator==(const OptionalField&) const = default;
};

struct ProtobufFieldWalker;

// Wire type 0. Either reads the varint at `position` itself, moves `position` past it and
// returns 0 (or a failure code), or returns skip_field without moving it.
using VarintHandler = std::int32_t (*)(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                       const std::uint8_t*& position, const std::uint8_t* end);
// Wire type 2. Returns 0 or skip_field (the walker steps over the value either way),
// parse_packed_uint32 or parse_packed_int32 to have the walker split the value into varints and
// hand each to the packed handler, or a failure code.
using LengthDelimitedHandler = std::int32_t (*)(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                                const std::uint8_t* value, std::size_t length);
// One element of a packed field. Returns 0 or a failure code.
using PackedInt32Handler = std::int32_t (*)(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                            std::int32_t element);
using PackedUint32Handler = std::int32_t (*)(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                             std::uint32_t element);

// The state of one walk: the record the handlers fill and the handlers themselves. A null
// handler skips every field of its kind (the packed handlers are required only when the
// length-delimited handler asks for them).
struct ProtobufFieldWalker {
    void* target = nullptr;
    VarintHandler on_varint = nullptr;
    LengthDelimitedHandler on_length_delimited = nullptr;
    PackedInt32Handler on_packed_int32 = nullptr;
    PackedUint32Handler on_packed_uint32 = nullptr;

    template <typename T>
    [[nodiscard]] T& target_as() const noexcept {
        return *static_cast<T*>(target);
    }
};

// Walks every field of the message in `data`. Returns 0 when each field was handled or skipped;
// unexpected_end (input cut inside a tag or value), bad_array_length (a length that is negative
// as a 32-bit number or runs past the end), bad_wire_type (6 or 7), not_supported (groups),
// callback_not_defined (a packed split asked for without its handler), or the first failure a
// handler returned; null_pointer for null `data` with a non-zero length. Fields may come in any
// order and may repeat.
[[nodiscard]] std::int32_t for_each_protobuf_field(ProtobufFieldWalker& walker, const void* data,
                                                   std::size_t length);

// Reading helpers for handlers. Each reads one varint at `position`, stops at `end`, and on
// success moves `position` past it; unexpected_end when the varint runs past `end`. Bits beyond
// the width of the result are dropped, as a 32-bit protocol-buffer field drops them.
[[nodiscard]] std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                                         std::uint32_t& value) noexcept;
[[nodiscard]] std::int32_t read_varint64(const std::uint8_t*& position, const std::uint8_t* end,
                                         std::uint64_t& value) noexcept;
// Optional members: the value is stored and marked present only when the read succeeds.
// Signed members take the low bits in two's complement (a ten-byte -1 reads as -1).
[[nodiscard]] std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                                         OptionalField<std::uint32_t>& field) noexcept;
[[nodiscard]] std::int32_t read_varint32(const std::uint8_t*& position, const std::uint8_t* end,
                                         OptionalField<std::int32_t>& field) noexcept;
[[nodiscard]] std::int32_t read_varint64(const std::uint8_t*& position, const std::uint8_t* end,
                                         OptionalField<std::int64_t>& field) noexcept;
// Stores whether the varint is non-zero, marked present.
[[nodiscard]] std::int32_t read_bool_varint(const std::uint8_t*& position, const std::uint8_t* end,
                                            OptionalField<bool>& field) noexcept;

// Replaces `text` with the bytes; out_of_memory when the copy cannot be allocated.
[[nodiscard]] std::int32_t assign_string_field(std::string& text, const void* data,
                                               std::size_t length) noexcept;

} // namespace libquorvel

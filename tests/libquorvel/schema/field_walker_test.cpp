/*
 * Checks for_each_protobuf_field, which walks serialized protobuf bytes and hands the fields to a
 * walker's callbacks, along with the readers those callbacks use. A varint callback moves the
 * position past its value itself or asks for the field to be skipped. A length-delimited callback
 * gets the whole value and may return a request to split it, after which the elements go to the
 * matching packed callback. Callbacks reach their storage through the walker's target, and a
 * failure code from one of them ends the walk and becomes its result.
 */
#include "libquorvel/schema/field_walker.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

using test::wire;

// Collects every field it meets: varints of any field, packed splits for fields 2 (uint32) and
// 3 (int32), other length-delimited values as texts.
struct Collected {
    std::vector<std::uint64_t> varints;
    std::vector<std::uint32_t> packed_uint32;
    std::vector<std::int32_t> packed_int32;
    std::vector<std::string> texts;
};

// The position is a reference into the walk, so reading the value is also what moves the walker on
// to the next tag. The value is stored even if the read failed; the returned code then ends the
// walk.
std::int32_t collect_varint(ProtobufFieldWalker& walker, std::uint32_t, const std::uint8_t*& position,
                            const std::uint8_t* end) {
    std::uint64_t value = 0;
    const std::int32_t code = read_varint64(position, end, value);
    walker.target_as<Collected>().varints.push_back(value);
    return code;
}

// For fields 2 and 3 nothing is stored here: the return value asks the walker to split the bytes
// and call collect_uint32 or collect_int32 for each element.
std::int32_t collect_field(ProtobufFieldWalker& walker, std::uint32_t field_number, const std::uint8_t* value,
                           std::size_t length) {
    switch (field_number) {
    case 2:
        return parse_packed_uint32;
    case 3:
        return parse_packed_int32;
    default:
        walker.target_as<Collected>().texts.emplace_back(reinterpret_cast<const char*>(value), length);
        return success;
    }
}

// Element callbacks return a code as well, which lets them stop a split halfway.
std::int32_t collect_uint32(ProtobufFieldWalker& walker, std::uint32_t, std::uint32_t element) {
    walker.target_as<Collected>().packed_uint32.push_back(element);
    return success;
}

std::int32_t collect_int32(ProtobufFieldWalker& walker, std::uint32_t, std::int32_t element) {
    walker.target_as<Collected>().packed_int32.push_back(element);
    return success;
}

// The walker keeps only a pointer to the target, so the Collected object has to outlive it.
ProtobufFieldWalker collector(Collected& target) {
    return {.target = &target,
            .on_varint = collect_varint,
            .on_length_delimited = collect_field,
            .on_packed_int32 = collect_int32,
            .on_packed_uint32 = collect_uint32};
}

std::int32_t walk(ProtobufFieldWalker& walker, const std::string& bytes) {
    return for_each_protobuf_field(walker, bytes.data(), bytes.size());
}

TEST(FieldWalker, MalformedInputGivesItsCode) {
    // The low three bits of a tag are the wire type and the rest is the field number: 0x08 is
    // field 1 as a varint, 0x22 is field 4 as a length-delimited value. The five length bytes FF
    // FF FF FF 0F hold 2^32 - 1, which is -1 in 32 bits, and 80 80 80 80 08 hold 8 << 28 = 2^31,
    // one more than a signed 32-bit length can be. The last row shows that good fields do not hide
    // a later failure.
    const struct {
        const char* name;
        std::string bytes;
        std::int32_t code;
    } cases[] = {
        {"empty message", "", success},
        {"cut inside a tag", wire({0x80}), unexpected_end},
        {"cut inside a multi-byte tag", wire({0x08, 0x01, 0xF8, 0x81}), unexpected_end},
        {"varint value missing", wire({0x08}), unexpected_end},
        {"cut inside a varint value", wire({0x08, 0x80, 0x80}), unexpected_end},
        {"length missing", wire({0x22}), unexpected_end},
        {"cut inside a length", wire({0x22, 0x80}), unexpected_end},
        {"length past the end", wire({0x22, 0x03, 'a', 'b'}), bad_array_length},
        {"negative length", wire({0x22, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), bad_array_length},
        {"length of 2^31", wire({0x22, 0x80, 0x80, 0x80, 0x80, 0x08}), bad_array_length},
        {"64-bit value cut short", wire({0x09, 1, 2, 3, 4, 5, 6, 7}), unexpected_end},
        {"32-bit value cut short", wire({0x0D, 1, 2, 3}), unexpected_end},
        {"complete fixed values", wire({0x09, 1, 2, 3, 4, 5, 6, 7, 8, 0x0D, 1, 2, 3, 4}), success},
        {"group start", wire({0x0B}), not_supported},
        {"group end", wire({0x0C}), not_supported},
        {"wire type 6", wire({0x0E}), bad_wire_type},
        {"wire type 7", wire({0x0F, 0x00}), bad_wire_type},
        {"packed element cut short", wire({0x12, 0x02, 0x01, 0x80}), unexpected_end},
        {"packed int32 element cut short", wire({0x1A, 0x01, 0xFF}), unexpected_end},
        {"failure after good fields", wire({0x08, 0x01, 0x22, 0x01, 'x', 0x0B}), not_supported},
    };
    for (const auto& c : cases) {
        Collected collected;
        auto walker = collector(collected);
        EXPECT_EQ(walk(walker, c.bytes), c.code) << c.name;
    }
}

TEST(FieldWalker, FieldsWithoutHandlersAreSkipped) {
    // With no callbacks set, the walker has to step over each value by its wire type alone.
    ProtobufFieldWalker walker;
    // One field of each wire kind, then again in reverse order.
    const std::string fields =
        wire({0x08, 0x96, 0x01, 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x1A, 0x02, 'h', 'i', 0x25, 1, 2, 3, 4});
    const std::string reversed =
        wire({0x25, 1, 2, 3, 4, 0x1A, 0x02, 'h', 'i', 0x11, 1, 2, 3, 4, 5, 6, 7, 8, 0x08, 0x01});
    // Putting the fields in both orders makes each skip land on a different tag; a step of the
    // wrong size would misread what follows.
    EXPECT_EQ(walk(walker, fields + reversed), success);
    // Skipping still checks the input: a tag without its value is an error even if nobody wants
    // the field.
    EXPECT_EQ(walk(walker, wire({0x08})), unexpected_end);
}

TEST(FieldWalker, ReadsPackedAndUnpackedFormsAlike) {
    Collected collected;
    auto walker = collector(collected);
    // Field 1 unpacked: 7, 9. Field 2 packed uint32: 7, 300. Field 3 packed int32: -1, 5.
    ASSERT_EQ(walk(walker, wire({0x08, 0x07, 0x08, 0x09, 0x12, 0x03, 0x07, 0xAC, 0x02, 0x1A, 0x0B,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x05})),
              success);
    EXPECT_EQ(collected.varints, (std::vector<std::uint64_t>{7, 9}));
    // 300 is written as AC 02: the low seven bits 0x2C are 44, plus 2 * 128.
    EXPECT_EQ(collected.packed_uint32, (std::vector<std::uint32_t>{7, 300}));
    // A negative int32 is sign-extended to 64 bits on the wire, so -1 takes ten bytes; with one
    // byte for 5 that makes the length 0x0B.
    EXPECT_EQ(collected.packed_int32, (std::vector<std::int32_t>{-1, 5}));
}

TEST(FieldWalker, PackedElementsKeepTheirLow32Bits) {
    Collected collected;
    auto walker = collector(collected);
    // 2^32 + 5 in both packed kinds; an empty packed value calls nothing.
    ASSERT_EQ(walk(walker, wire({0x12, 0x05, 0x85, 0x80, 0x80, 0x80, 0x10, 0x1A, 0x05, 0x85, 0x80, 0x80, 0x80,
                                 0x10, 0x12, 0x00})),
              success);
    // The bytes 85 80 80 80 10 hold 5 + (16 << 28) = 2^32 + 5, and the cut to 32 bits leaves 5.
    EXPECT_EQ(collected.packed_uint32, (std::vector<std::uint32_t>{5}));
    EXPECT_EQ(collected.packed_int32, (std::vector<std::int32_t>{5}));
}

TEST(FieldWalker, PackedSplitWithoutItsHandlerFails) {
    Collected collected;
    ProtobufFieldWalker walker{.target = &collected, .on_length_delimited = collect_field};
    EXPECT_EQ(walk(walker, wire({0x12, 0x01, 0x07})), callback_not_defined);
    // The missing callback is reported even for an empty value, which has no element to deliver.
    EXPECT_EQ(walk(walker, wire({0x1A, 0x00})), callback_not_defined);
    walker.on_packed_uint32 = collect_uint32;
    EXPECT_EQ(walk(walker, wire({0x12, 0x01, 0x07})), success);
    // The two packed kinds are separate: setting the uint32 callback does not help a field split
    // as int32.
    EXPECT_EQ(walk(walker, wire({0x1A, 0x01, 0x07})), callback_not_defined);
}

// Reads and discards other fields, because a callback that returns success must have moved the
// position. For field 5 it returns the failure without reading.
std::int32_t fail_on_field_5(ProtobufFieldWalker&, std::uint32_t field_number, const std::uint8_t*& position,
                             const std::uint8_t* end) {
    std::uint32_t ignored = 0;
    return field_number == 5 ? bad_enum_value : read_varint32(position, end, ignored);
}

std::int32_t reject_element_3(ProtobufFieldWalker&, std::uint32_t, std::uint32_t element) {
    return element == 3 ? out_of_range : success;
}

std::int32_t packed_uint32_field(ProtobufFieldWalker&, std::uint32_t, const std::uint8_t*, std::size_t) {
    return parse_packed_uint32;
}

TEST(FieldWalker, HandlerFailuresEndTheWalk) {
    ProtobufFieldWalker walker{.on_varint = fail_on_field_5};
    // The closing 0x0B would give not_supported if the walk went on, so bad_enum_value proves that
    // it stopped at field 5, whose tag is 0x28.
    EXPECT_EQ(walk(walker, wire({0x08, 0x01, 0x28, 0x01, 0x0B})), bad_enum_value);

    ProtobufFieldWalker packed{.on_length_delimited = packed_uint32_field,
                               .on_packed_uint32 = reject_element_3};
    // The elements 1 and 2 pass and 3 is rejected; the code from the element callback becomes the
    // result of the whole walk.
    EXPECT_EQ(walk(packed, wire({0x0A, 0x03, 0x01, 0x02, 0x03})), out_of_range);
}

// Leaves the position alone and returns skip_field, which hands the job of stepping over the value
// back to the walker.
std::int32_t skip_every_varint(ProtobufFieldWalker& walker, std::uint32_t, const std::uint8_t*&,
                               const std::uint8_t*) {
    ++walker.target_as<int>();
    return skip_field;
}

// Breaks the callback contract on purpose: it claims success after moving the position backwards,
// which could make a walk repeat itself.
std::int32_t step_back(ProtobufFieldWalker&, std::uint32_t, const std::uint8_t*& position,
                       const std::uint8_t*) {
    --position;
    return success;
}

std::int32_t throwing_field(ProtobufFieldWalker&, std::uint32_t, const std::uint8_t*, std::size_t) {
    throw std::runtime_error("Cannot create datacenter #1: bad");
}

TEST(FieldWalker, HandlerContracts) {
    int calls = 0;
    ProtobufFieldWalker skipping{.target = &calls, .on_varint = skip_every_varint};
    EXPECT_EQ(walk(skipping, wire({0x08, 0xFF, 0x01, 0x10, 0x00})), success);
    // The first value is two bytes long, so a count of 2 shows that the walker skipped the whole
    // varint and found the second tag.
    EXPECT_EQ(calls, 2);

    ProtobufFieldWalker broken{.on_varint = step_back};
    // The walker notices that the position went back and gives up.
    EXPECT_EQ(walk(broken, wire({0x08, 0x01})), assertion_failed);

    ProtobufFieldWalker throwing{.on_length_delimited = throwing_field};
    // Exceptions from a callback pass through the walk and are not turned into codes.
    EXPECT_THROW((void)walk(throwing, wire({0x0A, 0x00})), std::runtime_error);

    // A null pointer is fine as an empty message, but not with a length that promises bytes.
    EXPECT_EQ(for_each_protobuf_field(skipping, nullptr, 0), success);
    EXPECT_EQ(for_each_protobuf_field(skipping, nullptr, 3), null_pointer);
}

TEST(FieldWalkerReaders, VarintWidths) {
    const std::string minus_one = wire({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    const auto* begin = reinterpret_cast<const std::uint8_t*>(minus_one.data());
    const auto* end = begin + minus_one.size();

    const std::uint8_t* position = begin;
    OptionalField<std::int32_t> int32;
    // All ten bytes are consumed even though only the low 32 bits are kept, so the next read would
    // start at the right place.
    ASSERT_EQ(read_varint32(position, end, int32), success);
    EXPECT_EQ(int32, (OptionalField<std::int32_t>{-1, true}));
    EXPECT_EQ(position, end);

    position = begin;
    OptionalField<std::int64_t> int64;
    ASSERT_EQ(read_varint64(position, end, int64), success);
    EXPECT_EQ(int64.value, -1);

    position = begin;
    OptionalField<std::uint32_t> uint32;
    // Dropping the last byte leaves a varint that never ends. On failure the position and the
    // field both stay as they were, so the caller sees no half-read value.
    EXPECT_EQ(read_varint32(position, end - 1, uint32), unexpected_end);
    EXPECT_FALSE(uint32.present);
    EXPECT_EQ(position, begin);

    // Longer than any protocol-buffer varint: consumed whole, the extra groups dropped.
    const std::string long_varint =
        wire({0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7F});
    position = reinterpret_cast<const std::uint8_t*>(long_varint.data());
    std::uint64_t value = 0;
    ASSERT_EQ(read_varint64(position, position + long_varint.size(), value), success);
    // Only the first byte contributes. The final 0x7F is the thirteenth group and starts at bit
    // 84, beyond the 64 that are kept.
    EXPECT_EQ(value, 1u);
}

TEST(FieldWalkerReaders, BoolsAndTexts) {
    // A bool is true if any group is non-zero. In the eleven-byte row the only set bit is number
    // 70, which a 64-bit value would have dropped, yet the flag must be true. 80 00 is a zero
    // written in two bytes.
    const struct {
        std::string bytes;
        bool value;
    } cases[] = {{wire({0x00}), false},
                 {wire({0x01}), true},
                 {wire({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), true},
                 {wire({0x80, 0x00}), false}};
    for (const auto& c : cases) {
        const auto* position = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        OptionalField<bool> flag;
        ASSERT_EQ(read_bool_varint(position, position + c.bytes.size(), flag), success);
        EXPECT_EQ(flag, (OptionalField<bool>{c.value, true}));
    }
    // A lone byte whose continuation bit is set, so the value is cut short.
    const std::uint8_t cut = 0x80;
    const std::uint8_t* position = &cut;
    OptionalField<bool> flag;
    EXPECT_EQ(read_bool_varint(position, &cut + 1, flag), unexpected_end);
    EXPECT_FALSE(flag.present);

    std::string text = "old";
    EXPECT_EQ(assign_string_field(text, "a\0b", 3), success);
    EXPECT_EQ(text, std::string("a\0b", 3));
    // Null with length 0 is an empty text and replaces the old content; null with a length above 0
    // is refused.
    EXPECT_EQ(assign_string_field(text, nullptr, 0), success);
    EXPECT_EQ(text, "");
    EXPECT_EQ(assign_string_field(text, nullptr, 1), null_pointer);
}

} // namespace
} // namespace libquorvel

#pragma once

#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

// Kind-1 relay packets: a 4-byte header (kind 1, then the body length as 24-bit little-endian)
// followed by self-describing fields. Each field is a descriptor byte (bits 0-1: field-ID bytes,
// bits 2-3: value-length bytes), the field ID and the value length, both little-endian in the
// fewest bytes that hold them (0 takes none), then the value. Integer values use the same
// minimal encoding, so the integer 0 is an empty value.
namespace libquorvel::proxy_protocol {

// A buffer in the role of a packet writer: the first field written into an empty one also
// writes the packet header.
using PacketBufferWriter = Buffer;

inline constexpr std::uint8_t field_packet_kind = 1;
inline constexpr std::uint64_t field_packet_header_size = 4;
inline constexpr std::uint32_t max_field_id = 0xFFFFFF;
inline constexpr std::uint64_t max_value_length = 0xFFFFFF;
inline constexpr std::uint64_t max_body_length = 0xFFFFFF;

// Adds n to the body length in bytes 1-3 of the packet at `packet`. Throws std::length_error
// "QUORVEL_MESSAGE_TOO_LONG", leaving the header unchanged, when the sum exceeds 0xFFFFFF.
void add_to_packet_length(std::uint8_t* packet, std::uint64_t n);

// Appends a field's descriptor, ID and value length and counts the whole field in the body
// length; the caller appends exactly `value_length` value bytes next. Throws
// std::invalid_argument "Bad FieldID" or std::length_error "Payload is too big" before touching
// the buffer; a borrowed buffer that runs out of room throws std::logic_error. A buffer left
// behind by a failed append holds an uncounted partial field and must be discarded.
void append_field_header(PacketBufferWriter& writer, std::uint32_t field_id, std::uint64_t value_length);

void append_uint_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint32_t value);
void append_uint64_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint64_t value);
void append_uint8_field(PacketBufferWriter& writer, std::uint32_t field_id, std::uint8_t value);
void append_bytes_field(PacketBufferWriter& writer, std::uint32_t field_id, const void* data,
                        std::uint64_t length);
void append_string_field(PacketBufferWriter& writer, std::uint32_t field_id, std::string_view text);

// Appends fields encoded before (each its descriptor, ID, length and value, as the writers above
// make them) and counts them in the body length, so that what every message of a sender repeats
// is encoded once. The same errors as the writers' when the buffer or the body length run out.
void append_encoded_fields(PacketBufferWriter& writer, BufferView fields);

// The same writers over a growable vector; they throw std::runtime_error "Field ID must fit in
// 3 bytes", "Payload size must fit in 3 bytes" and "New buffer size is too big" instead.
void append_field_header(std::vector<std::uint8_t>& writer, std::uint32_t field_id,
                         std::uint64_t value_length);
void append_uint_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint32_t value);
void append_uint64_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint64_t value);
void append_uint8_field(std::vector<std::uint8_t>& writer, std::uint32_t field_id, std::uint8_t value);

// Calls `visit` with the ID and value of each field in order until it returns true, and says
// whether it did; the walk ends without a call at the first field that runs past the body, and
// makes none for a packet that find_field would call malformed.
template <typename Visit>
bool walk_fields(BufferView packet, Visit&& visit) noexcept {
    if (packet.size < field_packet_header_size || packet.data[0] != field_packet_kind) {
        return false;
    }
    const std::uint8_t* p = packet.data;
    const std::uint64_t body_length = p[1] | (p[2] << 8) | (p[3] << 16);
    const std::uint64_t end = field_packet_header_size + body_length;
    if (body_length == 0 || end > packet.size) {
        return false;
    }
    // Every read below is checked against `end`, never against the view's own length.
    std::uint64_t at = field_packet_header_size;
    while (at < end) {
        const std::uint8_t descriptor = p[at++];
        const unsigned id_bytes = descriptor & 3u;
        const unsigned length_bytes = (descriptor >> 2) & 3u;
        if (end - at < id_bytes + length_bytes) {
            return false;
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
            return false;
        }
        if (visit(id, BufferView(p + at, length))) {
            return true;
        }
        at += length;
    }
    return false;
}

// The value of the first field with this ID, or the null view when the packet has none or is
// malformed: shorter than its header, not kind 1, body length 0 or beyond `packet`, or a field
// running past the body before a match. Bytes after the body are never examined.
[[nodiscard]] BufferView find_field(BufferView packet, std::uint32_t field_id) noexcept;

// Reads a field value as an unsigned integer: its first bytes, least significant first, as many
// as T holds; an empty or absent value reads as 0.
template <std::unsigned_integral T>
[[nodiscard]] constexpr T read_uint(BufferView value) noexcept {
    const auto count = value.size < sizeof(T) ? value.size : sizeof(T);
    T result = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        result |= static_cast<T>(static_cast<T>(value.data[i]) << (8 * i));
    }
    return result;
}

} // namespace libquorvel::proxy_protocol

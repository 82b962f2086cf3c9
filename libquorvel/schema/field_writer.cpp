#include "libquorvel/schema/field_writer.h"

#include "libquorvel/api/error.h"

#include <limits>
#include <new>

namespace libquorvel {
namespace {

constexpr std::size_t max_varint_size = 10;

// Writes `value` seven bits per byte, least significant group first; returns the byte count.
template <typename Unsigned>
std::size_t encode_base128(Unsigned value, char (&bytes)[max_varint_size]) noexcept {
    std::size_t count = 0;
    while (value >= 0x80u) {
        bytes[count++] = static_cast<char>((value & 0x7Fu) | 0x80u);
        value >>= 7;
    }
    bytes[count++] = static_cast<char>(value);
    return count;
}

template <typename Unsigned>
std::int32_t append_base128(std::string& out, Unsigned value) noexcept {
    char bytes[max_varint_size];
    const std::size_t count = encode_base128(value, bytes);
    try {
        out.append(bytes, count);
    } catch (const std::bad_alloc&) {
        return out_of_memory;
    }
    return success;
}

} // namespace

std::int32_t append_varint(std::string& out, std::uint32_t value) noexcept {
    return append_base128(out, value);
}

std::int32_t append_varint64(std::string& out, std::uint64_t value) noexcept {
    return append_base128(out, value);
}

std::int32_t append_string_field(std::string& out, const void* data, std::size_t length) noexcept {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return message_too_long;
    }
    if (length == 0) {
        return success;
    }
    if (data == nullptr) {
        return null_pointer;
    }
    constexpr char field_1_length_delimited = 0x0A;
    char length_bytes[max_varint_size];
    const std::size_t length_size = encode_base128(static_cast<std::uint32_t>(length), length_bytes);
    try {
        out.reserve(out.size() + 1 + length_size + length);
        out.push_back(field_1_length_delimited);
        out.append(length_bytes, length_size);
        out.append(static_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return out_of_memory;
    }
    return success;
}

} // namespace libquorvel

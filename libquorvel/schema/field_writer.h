#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The few protocol-buffer writing steps the library needs besides the generated classes. Each
// appends to `out` and returns 0 or a code of the library's error table: out_of_memory when the
// string cannot grow, and then `out` holds no part of the field.

namespace libquorvel {

// Standard base-128 varints; a signed value goes in as its two's complement (ten bytes when
// negative).
[[nodiscard]] std::int32_t append_varint(std::string& out, std::uint32_t value) noexcept;
[[nodiscard]] std::int32_t append_varint64(std::string& out, std::uint64_t value) noexcept;

// Field 1 as a length-delimited field: tag 0x0A, the length, the bytes. An empty value writes
// nothing; message_too_long above 2,147,483,647 bytes; null_pointer for null `data` with a
// non-zero length.
[[nodiscard]] std::int32_t append_string_field(std::string& out, const void* data,
                                               std::size_t length) noexcept;

} // namespace libquorvel

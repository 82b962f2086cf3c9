#pragma once

#include "libquorvel/schema/field_walker.h"

#include <cstdint>
#include <string>

namespace libquorvel {

// A city of the initial data, read straight from its City message bytes.
struct City {
    std::int32_t id = 0;
    std::string name;
    // Two letters, not NUL-terminated.
    char country_code[2] = {};
};

// Walker handlers; the target is a City. 1 id, 4 country_code (two letters packed into one
// number, the first in the low byte; anything else fails the city with an error line).
std::int32_t on_city_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                            const std::uint8_t*& position, const std::uint8_t* end);
// 3 name.
std::int32_t on_city_field(ProtobufFieldWalker& walker, std::uint32_t field_number, const std::uint8_t* value,
                           std::size_t length);

// Walks `data` into `city` with the handlers above.
[[nodiscard]] std::int32_t decode_city(const void* data, std::size_t length, City& city);

} // namespace libquorvel

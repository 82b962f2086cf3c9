#include "libquorvel/schema/city.h"

#include "libquorvel/api/log.h"

namespace libquorvel {
namespace {

std::int32_t read_country_code(const std::uint8_t*& position, const std::uint8_t* end, City& city) {
    std::uint32_t packed = 0;
    if (read_varint32(position, end, packed) != success) {
        log_error("Cannot decode city's country code");
        return unexpected_end;
    }
    if (packed > 0xFFFFu) {
        log_error("Bad country code in the city");
        return invalid_remote_data;
    }
    const auto first = static_cast<char>(packed & 0xFFu);
    const auto second = static_cast<char>(packed >> 8);
    if (first == '\0' || second == '\0') {
        log_error("Cannot set city country code");
        return invalid_argument;
    }
    city.country_code[0] = first;
    city.country_code[1] = second;
    return success;
}

} // namespace

std::int32_t on_city_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                            const std::uint8_t*& position, const std::uint8_t* end) {
    auto& city = walker.target_as<City>();
    switch (field_number) {
    case 1: {
        std::uint32_t id = 0;
        const std::int32_t code = read_varint32(position, end, id);
        if (code == success) {
            city.id = static_cast<std::int32_t>(id);
        }
        return code;
    }
    case 4:
        return read_country_code(position, end, city);
    default:
        return skip_field;
    }
}

std::int32_t on_city_field(ProtobufFieldWalker& walker, std::uint32_t field_number, const std::uint8_t* value,
                           std::size_t length) {
    if (field_number != 3) {
        return skip_field;
    }
    return assign_string_field(walker.target_as<City>().name, value, length);
}

std::int32_t decode_city(const void* data, std::size_t length, City& city) {
    ProtobufFieldWalker walker{
        .target = &city, .on_varint = on_city_varint, .on_length_delimited = on_city_field};
    return for_each_protobuf_field(walker, data, length);
}

} // namespace libquorvel

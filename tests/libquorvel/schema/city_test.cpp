/*
 * Checks decode_city, which reads serialized bytes into a City, first with output of the protobuf
 * library and then with hand-written bytes whose country code is bad. A failure is a return code
 * plus one error line in the log, and the record's country code stays zeroed.
 */
#include "libquorvel/schema/city.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::wire;

TEST(CityWalker, ReadsIdNameAndCountryCode) {
    pb::City message;
    message.set_id(42);
    message.set_country_id(9);
    message.set_name("Rio de Janeiro");
    // The low byte is the first letter: 0x42 is 'B' and 0x52 is 'R'.
    message.set_country_code(0x5242);
    const std::string bytes = message.SerializeAsString();

    City city;
    ASSERT_EQ(decode_city(bytes.data(), bytes.size(), city), success);
    EXPECT_EQ(city.id, 42);
    EXPECT_EQ(city.name, "Rio de Janeiro");
    EXPECT_EQ(std::string(city.country_code, 2), "BR");
}

TEST(CityWalker, BadCountryCodesFailWithAnErrorLine) {
    testing_support::LogCapture capture;
    // 0x20 is the tag of field 4 as a varint. 0x42 lacks a second letter, 0x4200 lacks the first,
    // 0x10000 does not fit two bytes, and the last value ends while its continuation bit still
    // promises more.
    const struct {
        std::string bytes;
        std::int32_t code;
        const char* line;
    } cases[] = {
        {wire({0x20, 0x42}), invalid_argument, "Cannot set city country code"},
        {wire({0x20, 0x80, 0x84, 0x01}), invalid_argument, "Cannot set city country code"},    // 0x4200
        {wire({0x20, 0x80, 0x80, 0x04}), invalid_remote_data, "Bad country code in the city"}, // 0x10000
        {wire({0x20, 0xC2, 0x80}), unexpected_end, "Cannot decode city's country code"},
    };
    for (const auto& c : cases) {
        capture.clear();
        City city;
        EXPECT_EQ(decode_city(c.bytes.data(), c.bytes.size(), city), c.code) << c.line;
        EXPECT_EQ(capture.texts('E'), std::vector<std::string>{c.line});
        EXPECT_EQ(std::string(city.country_code, 2), std::string(2, '\0'));
    }
}

} // namespace
} // namespace libquorvel

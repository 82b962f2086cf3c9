#include "libquorvel/schema/field_writer.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/schema/server_event_messages.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::wire;

TEST(FieldWriter, Varints) {
    const struct {
        std::uint64_t value;
        bool wide;
        std::string bytes;
    } cases[] = {
        {0, false, wire({0x00})},
        {127, false, wire({0x7F})},
        {300, false, wire({0xAC, 0x02})},
        {0xFFFFFFFF, false, wire({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
        {static_cast<std::uint64_t>(std::int64_t{-1}), true,
         wire({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {std::uint64_t{1} << 35, true, wire({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
    };
    for (const auto& c : cases) {
        std::string out = "x";
        const std::int32_t code =
            c.wide ? append_varint64(out, c.value) : append_varint(out, static_cast<std::uint32_t>(c.value));
        EXPECT_EQ(code, success);
        EXPECT_EQ(out, "x" + c.bytes) << c.value;
    }
}

TEST(FieldWriter, StringFieldIsField1) {
    std::string out;
    EXPECT_EQ(append_string_field(out, "", 0), success);
    EXPECT_EQ(out, "");
    const std::string long_text(200, 'y');
    EXPECT_EQ(append_string_field(out, long_text.data(), long_text.size()), success);
    EXPECT_EQ(out, wire({0x0A, 0xC8, 0x01}) + long_text);
    out.clear();
    EXPECT_EQ(
        append_string_field(out, long_text.data(), std::size_t{std::numeric_limits<std::int32_t>::max()} + 1),
        message_too_long);
    EXPECT_EQ(append_string_field(out, nullptr, 1), null_pointer);
    EXPECT_EQ(out, "");
}

TEST(ServerEventRequestWriter, WritesTheRequest) {
    const struct {
        const char* name;
        ServerEventRequestData request;
        std::string bytes;
    } cases[] = {
        {"token only", {"abc", {}}, wire({0x0A, 0x03, 0x61, 0x62, 0x63})},
        {"token and -1",
         {"abc", {-1, true}},
         wire({0x0A, 0x03, 0x61, 0x62, 0x63, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
               0x01})},
        {"empty token, timestamp 0", {"", {0, true}}, wire({0x10, 0x00})},
        {"nothing", {}, ""},
    };
    for (const auto& c : cases) {
        std::string out = "previous contents";
        ASSERT_EQ(serialize_server_event_request(&c.request, out), success) << c.name;
        EXPECT_EQ(out, c.bytes) << c.name;

        pb::ServerEventRequest parsed;
        ASSERT_TRUE(parsed.ParseFromString(out)) << c.name;
        EXPECT_EQ(parsed.authentication_token(), c.request.authentication_token);
        EXPECT_EQ(parsed.has_last_received_alert_timestamp(),
                  c.request.last_received_alert_timestamp.present);
        EXPECT_EQ(parsed.last_received_alert_timestamp(), c.request.last_received_alert_timestamp.value);
    }
    std::string out = "kept";
    EXPECT_EQ(serialize_server_event_request(nullptr, out), null_pointer);
    EXPECT_EQ(out, "kept");
}

DecodedServerEventResponse decode(const std::string& bytes, std::int32_t expected = success) {
    DecodedServerEventResponse response;
    EXPECT_EQ(decode_server_event_response(bytes.data(), bytes.size(), response), expected);
    return response;
}

TEST(ServerEventResponseWalker, ReadsTheAnswer) {
    pb::ServerEventResponse message;
    message.set_authentication_expired(true);
    message.set_password_expired(false);
    message.set_alert_error("bad alert");
    message.mutable_alert()->set_content("Maintenance at 10:00");
    message.mutable_alert()->set_created_at(-5);

    const auto decoded = decode(message.SerializeAsString());
    EXPECT_EQ(decoded.authentication_expired, (OptionalField<bool>{true, true}));
    EXPECT_EQ(decoded.password_expired, (OptionalField<bool>{false, true}));
    EXPECT_EQ(decoded.alert_error, "bad alert");
    EXPECT_EQ(decoded.alert, (OptionalField<DecodedAlert>{{"Maintenance at 10:00", {-5, true}}, true}));

    const auto empty = decode("");
    EXPECT_FALSE(empty.authentication_expired.present);
    EXPECT_FALSE(empty.alert.present);
    EXPECT_FALSE(empty.password_expired.present);
}

TEST(ServerEventResponseWalker, ASecondAlertReplacesTheFirst) {
    const std::string first = wire({0x22, 0x05, 0x12, 0x01, 'a', 0x18, 0x07});
    const std::string second = wire({0x22, 0x03, 0x12, 0x01, 'b'});
    const auto decoded = decode(first + second);
    EXPECT_EQ(decoded.alert, (OptionalField<DecodedAlert>{{"b", {}}, true}));

    const auto empty_alert = decode(wire({0x22, 0x00}));
    EXPECT_EQ(empty_alert.alert, (OptionalField<DecodedAlert>{{}, true}));
}

TEST(ServerEventResponseWalker, AMalformedAlertFailsTheAnswer) {
    decode(wire({0x22, 0x02, 0x18, 0x80}), unexpected_end);
    decode(wire({0x22, 0x02, 0x12, 0x07}), bad_array_length);
    decode(wire({0x08}), unexpected_end);
}

} // namespace
} // namespace libquorvel

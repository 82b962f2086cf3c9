/*
 * Checks decode_auth_response, which reads a serialized AuthResponse straight from its bytes,
 * against the protobuf schema. Fixed cases cover a full answer, undeclared status numbers, unknown
 * fields, repeated sub-messages and broken input. The last test then serializes 2000 random
 * messages and requires the walker and the generated parser to agree on each field the walker
 * keeps. Every case goes through decode(), which also checks the result code.
 */
#include "libquorvel/schema/auth_response_messages.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::wire;

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// wrong code is reported and the test goes on with whatever was decoded.
DecodedAuthResponse decode(const std::string& bytes, std::int32_t expected = success) {
    DecodedAuthResponse response;
    EXPECT_EQ(decode_auth_response(bytes.data(), bytes.size(), response), expected);
    return response;
}

TEST(AuthResponseWalker, ReadsTheLoginAnswer) {
    pb::AuthResponse message;
    message.set_status(pb::AuthResponse::EMAIL_IS_NOT_APPROVED);
    message.set_isp_contract__id(77);
    message.set_isp_contract__name("name");
    message.set_isp_contract__image("image");
    // Sent but without a place in the decoded answer, like the user's email and the rule's
    // sleep_ms below: the walker has to step over them without losing the fields that follow.
    message.set_error_message("skipped");
    message.set_authentication_token("token");
    message.set_authentication_session_id("session");
    message.set_initial_data_relative_link("/link");
    auto& user = *message.mutable_user();
    // A negative int32 is sign-extended to 64 bits on the wire and takes ten varint bytes, the
    // longest form the walker must read.
    user.set_id(-3);
    user.set_vip(1);
    user.set_country_code("DE");
    user.set_asn("AS1");
    user.set_email("left to the generated parser");
    // An explicit false must arrive as present, which is different from a field that was not sent.
    message.mutable_ping_rule()->set_use_ipv6(false);
    message.mutable_ping_rule()->set_threads_max(12);
    message.mutable_ping_rule()->set_sleep_ms(5);

    const auto decoded = decode(message.SerializeAsString());
    EXPECT_EQ(decoded.status, (OptionalField<std::uint32_t>{3, true}));
    EXPECT_EQ(decoded.isp_contract__id, (OptionalField<std::uint32_t>{77, true}));
    EXPECT_EQ(decoded.isp_contract__name, "name");
    EXPECT_EQ(decoded.isp_contract__image, "image");
    EXPECT_EQ(decoded.authentication_token, "token");
    EXPECT_EQ(decoded.authentication_session_id, "session");
    EXPECT_EQ(decoded.initial_data_relative_link, "/link");
    DecodedUser expected_user;
    expected_user.id.assign(-3);
    expected_user.vip.assign(1);
    expected_user.country_code = "DE";
    expected_user.asn = "AS1";
    EXPECT_EQ(decoded.user, expected_user);
    DecodedPingRule expected_rule;
    // Set because the sub-message itself arrived, whatever fields it holds.
    expected_rule.present = true;
    expected_rule.use_ipv6.assign(false);
    expected_rule.threads_max.assign(12);
    EXPECT_EQ(decoded.ping_rule, expected_rule);
}

TEST(AuthResponseWalker, UndeclaredStatusIsReadAsItsNumber) {
    // 7 is no declared status, yet the walker keeps the number and marks it present.
    EXPECT_EQ(decode(wire({0x08, 0x07})).status, (OptionalField<std::uint32_t>{7, true}));
    // Empty input is a valid message with no fields: it decodes with success and leaves everything
    // at its defaults.
    EXPECT_FALSE(decode("").status.present);
    EXPECT_EQ(decode(""), DecodedAuthResponse{});
}

TEST(AuthResponseWalker, UnknownFieldsOfEveryKindAreSkipped) {
    const std::string token = wire({0x4A, 0x01, 't'});
    // A tag is the field number times 8 plus the wire type: 30 * 8 + 0 = 240, written as the
    // varint F0 01. The first four rows differ only in that type, and so in how many bytes must be
    // skipped.
    const std::string unknown_fields[] = {
        wire({0xF0, 0x01, 0x96, 0x01}),             // 30, varint
        wire({0xF1, 0x01, 1, 2, 3, 4, 5, 6, 7, 8}), // 30, 64-bit
        wire({0xF2, 0x01, 0x03, 0x08, 0x01, 0x02}), // 30, length-delimited
        wire({0xF5, 0x01, 1, 2, 3, 4}),             // 30, 32-bit
        wire({0x42, 0x02, 'e', 'm'}),               // error_message
        wire({0x88, 0x01, 0x01}),                   // social_auth_result_type
        wire({0x0A, 0x01, 0x01}),                   // status sent with the wrong wire type
    };
    for (const auto& unknown : unknown_fields) {
        // The unknown field stands both before and after the token, so a skip of the wrong length
        // either spoils the token or fails at the end of the input.
        const auto decoded = decode(unknown + token + unknown);
        EXPECT_EQ(decoded.authentication_token, "t");
        // Matters for the last row: a status with the wrong wire type is skipped, not read as a
        // number.
        EXPECT_FALSE(decoded.status.present);
    }
}

TEST(AuthResponseWalker, RepeatedSubMessages) {
    // A second ping rule replaces the first; a second user merges into the first.
    const std::string rule_with_icmp = wire({0x92, 0x01, 0x04, 0x08, 0x01, 0x38, 0x05});
    // Sends only use_tcp, so use_icmp and rate_limit from the first rule must be gone. The random
    // test sends at most one rule per message, so replacement is checked only here.
    const std::string rule_without_icmp = wire({0x92, 0x01, 0x02, 0x10, 0x01});
    const auto rules = decode(rule_with_icmp + rule_without_icmp);
    EXPECT_TRUE(rules.ping_rule.present);
    EXPECT_FALSE(rules.ping_rule.use_icmp.present);
    EXPECT_FALSE(rules.ping_rule.rate_limit.present);
    EXPECT_EQ(rules.ping_rule.use_tcp, (OptionalField<bool>{true, true}));

    // The ID comes from the first user and the ISP from the second; both must survive.
    const auto users = decode(wire({0x12, 0x02, 0x08, 0x05, 0x12, 0x03, 0x1A, 0x01, 'i'}));
    EXPECT_EQ(users.user.id.value, 5);
    EXPECT_EQ(users.user.isp, "i");
}

TEST(AuthResponseWalker, FailuresInsideSubMessagesFailTheAnswer) {
    // The results are not needed: decode() itself compares the code, which must reach the caller
    // unchanged from inside the sub-message.
    decode(wire({0x12, 0x01, 0x08}), unexpected_end);            // user.id without a value
    decode(wire({0x92, 0x01, 0x02, 0x0B, 0x00}), not_supported); // group in ping_rule
    decode(wire({0x12, 0x02, 0x1A, 0x05}), bad_array_length);    // user.isp past its end
}

// Zero to twelve printable ASCII characters: valid UTF-8 for any string field, readable in a
// failure trace, and sometimes empty, so that present but empty strings occur too.
std::string random_text(std::mt19937& rng) {
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> letter('!', '~');
    std::string text(static_cast<std::size_t>(length(rng)), ' ');
    for (char& c : text) {
        c = static_cast<char>(letter(rng));
    }
    return text;
}

// Fills each field with probability one half, with full-range numbers, and sometimes adds
// fields the schema does not define or a status number it does not declare.
pb::AuthResponse random_auth_response(std::mt19937& rng) {
    std::bernoulli_distribution coin;
    // A default-built integer distribution draws from 0 up to the type's maximum. Negative numbers
    // are covered by the fixed login answer with its user ID of -3.
    std::uniform_int_distribution<std::int32_t> int32;
    std::uniform_int_distribution<std::uint32_t> uint32;
    // Calls nest: a field of a sub-message is drawn only if the sub-message was, and since that
    // one is created first, it can also be sent empty.
    auto maybe = [&](auto&& set) {
        if (coin(rng)) {
            set();
        }
    };
    pb::AuthResponse m;
    // Whatever is added here is serialized along with the declared fields and so ends up in the
    // bytes under test.
    auto* unknown = m.GetReflection()->MutableUnknownFields(&m);
    maybe([&] {
        constexpr pb::AuthResponse_Status declared[] = {
            pb::AuthResponse::SUCCESS, pb::AuthResponse::TOKEN_NOT_FOUND,
            pb::AuthResponse::EMAIL_IS_NOT_APPROVED, pb::AuthResponse::CBT_IS_NOT_ALLOWED,
            pb::AuthResponse::INTERNAL_SERVER_ERROR};
        if (coin(rng)) {
            // The 5 is the length of the array above and has to change with it.
            m.set_status(declared[uint32(rng) % 5]);
        } else {
            // Field 1 is the status. Writing it as a raw varint from 600 to 1599 puts an
            // undeclared number on the wire without going through the enum setter.
            unknown->AddVarint(1, 600 + uint32(rng) % 1000);
        }
    });
    maybe([&] {
        auto& u = *m.mutable_user();
        maybe([&] { u.set_id(int32(rng)); });
        maybe([&] { u.set_vip(int32(rng)); });
        maybe([&] { u.set_isp(random_text(rng)); });
        maybe([&] { u.set_country(random_text(rng)); });
        maybe([&] { u.set_country_code(random_text(rng)); });
        maybe([&] { u.set_region(random_text(rng)); });
        maybe([&] { u.set_city(random_text(rng)); });
        maybe([&] { u.set_asn(random_text(rng)); });
        maybe([&] { u.set_ip(random_text(rng)); });
        maybe([&] { u.set_email(random_text(rng)); });
    });
    maybe([&] { m.set_isp_contract__id(uint32(rng)); });
    maybe([&] { m.set_isp_contract__name(random_text(rng)); });
    maybe([&] { m.set_isp_contract__image(random_text(rng)); });
    maybe([&] { m.set_error_message(random_text(rng)); });
    maybe([&] { m.set_authentication_token(random_text(rng)); });
    maybe([&] { m.set_authentication_session_id(random_text(rng)); });
    maybe([&] { m.set_initial_data_relative_link(random_text(rng)); });
    maybe([&] { m.set_social_auth_result_type(pb::SOCIAL_AUTH_RESULT_TYPE_APPLE_LOGIN); });
    maybe([&] {
        auto& r = *m.mutable_ping_rule();
        maybe([&] { r.set_use_icmp(coin(rng)); });
        maybe([&] { r.set_use_tcp(coin(rng)); });
        maybe([&] { r.set_use_udp(coin(rng)); });
        maybe([&] { r.set_use_ipv4(coin(rng)); });
        maybe([&] { r.set_use_ipv6(coin(rng)); });
        maybe([&] { r.set_ping_only_bridges_in_fs_continent(coin(rng)); });
        maybe([&] { r.set_rate_limit(int32(rng)); });
        maybe([&] { r.set_sleep_ms(int32(rng)); });
        maybe([&] { r.set_threads_min(int32(rng)); });
        maybe([&] { r.set_threads_max(int32(rng)); });
    });
    // One unknown field for each wire type the walker must skip: varint, 64-bit, 32-bit and
    // length-delimited.
    maybe([&] { unknown->AddVarint(30, uint32(rng)); });
    maybe([&] { unknown->AddFixed64(31, uint32(rng)); });
    maybe([&] { unknown->AddFixed32(32, uint32(rng)); });
    maybe([&] { unknown->AddLengthDelimited(33, random_text(rng)); });
    return m;
}

// Drops the value when the field is absent, so a default returned by the generated getter is not
// mistaken for data.
template <typename T, typename V>
OptionalField<T> optional_of(bool has, V value) {
    return has ? OptionalField<T>{static_cast<T>(value), true} : OptionalField<T>{};
}

TEST(AuthResponseWalker, ReadsWhatTheGeneratedParserReads) {
    // The fixed seed repeats the same messages on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 2000; ++i) {
        const std::string bytes = random_auth_response(rng).SerializeAsString();
        pb::AuthResponse parsed;
        ASSERT_TRUE(parsed.ParseFromString(bytes));
        const auto walked = decode(bytes);
        SCOPED_TRACE(parsed.ShortDebugString());

        // An undeclared status is an unknown field to the generated parser, a number to the walker.
        OptionalField<std::uint32_t> status =
            optional_of<std::uint32_t>(parsed.has_status(), parsed.status());
        const auto& unknown = parsed.GetReflection()->GetUnknownFields(parsed);
        for (int f = 0; f < unknown.field_count(); ++f) {
            // Carries an undeclared status over to the expected value. Reading it as a varint is
            // valid because the generator writes field 1 in no other form.
            if (unknown.field(f).number() == 1) {
                status.assign(static_cast<std::uint32_t>(unknown.field(f).varint()));
            }
        }
        EXPECT_EQ(walked.status, status);
        EXPECT_EQ(walked.isp_contract__id,
                  optional_of<std::uint32_t>(parsed.has_isp_contract__id(), parsed.isp_contract__id()));
        // Strings have no presence flag in the decoded answer, so absent and empty compare equal
        // here.
        EXPECT_EQ(walked.isp_contract__name, parsed.isp_contract__name());
        EXPECT_EQ(walked.isp_contract__image, parsed.isp_contract__image());
        EXPECT_EQ(walked.authentication_token, parsed.authentication_token());
        EXPECT_EQ(walked.authentication_session_id, parsed.authentication_session_id());
        EXPECT_EQ(walked.initial_data_relative_link, parsed.initial_data_relative_link());

        // Without a user this is protobuf's default instance: all has_ calls are false and the
        // expected user is empty, as the walker leaves it.
        const auto& u = parsed.user();
        DecodedUser user{.id = optional_of<std::int32_t>(u.has_id(), u.id()),
                         .vip = optional_of<std::int32_t>(u.has_vip(), u.vip()),
                         .isp = u.isp(),
                         .country = u.country(),
                         .country_code = u.country_code(),
                         .region = u.region(),
                         .city = u.city(),
                         .asn = u.asn(),
                         .ip = u.ip()};
        EXPECT_EQ(walked.user, user);

        const auto& r = parsed.ping_rule();
        // Unlike the user, the rule records whether it was sent, so an empty rule and a missing
        // one must differ.
        DecodedPingRule rule{.use_icmp = optional_of<bool>(r.has_use_icmp(), r.use_icmp()),
                             .use_tcp = optional_of<bool>(r.has_use_tcp(), r.use_tcp()),
                             .use_udp = optional_of<bool>(r.has_use_udp(), r.use_udp()),
                             .use_ipv4 = optional_of<bool>(r.has_use_ipv4(), r.use_ipv4()),
                             .use_ipv6 = optional_of<bool>(r.has_use_ipv6(), r.use_ipv6()),
                             .rate_limit = optional_of<std::int32_t>(r.has_rate_limit(), r.rate_limit()),
                             .threads_min = optional_of<std::int32_t>(r.has_threads_min(), r.threads_min()),
                             .threads_max = optional_of<std::int32_t>(r.has_threads_max(), r.threads_max()),
                             .present = parsed.has_ping_rule()};
        EXPECT_EQ(walked.ping_rule, rule);
    }
}

} // namespace
} // namespace libquorvel

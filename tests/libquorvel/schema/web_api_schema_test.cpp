#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::wire;

TEST(WebApiSchema, EmptyMessagesAndEnumDefaults) {
    EXPECT_TRUE(pb::AuthResponse().SerializeAsString().empty());
    pb::AuthResponse response;
    ASSERT_TRUE(response.ParseFromString(""));
    EXPECT_FALSE(response.has_status());
    EXPECT_EQ(response.status(), pb::AuthResponse::SUCCESS);
    pb::App app;
    ASSERT_TRUE(app.ParseFromString(""));
    EXPECT_EQ(app.protocol(), pb::APP_PROTOCOL_TCP);
    EXPECT_EQ(pb::AuthRequest().operating_system(), pb::OPERATING_SYSTEM_WINDOWS);
    EXPECT_EQ(pb::App_InfoPort().protocol(), pb::App_InfoPort::APP_INFO_PORT_PROTOCOL_TCP);
}

TEST(WebApiSchema, UnknownEnumNumberSurvivesAParseAndReserialisation) {
    const std::string bytes = wire({0x08, 0x07, 0x4A, 0x01, 't'}); // status 7, authentication_token "t"
    pb::AuthResponse response;
    ASSERT_TRUE(response.ParseFromString(bytes));
    EXPECT_FALSE(response.has_status());
    EXPECT_EQ(response.status(), pb::AuthResponse::SUCCESS);
    EXPECT_EQ(response.authentication_token(), "t");
    ASSERT_EQ(response.GetReflection()->GetUnknownFields(response).field_count(), 1);
    // Known fields first, then the retained unknown ones.
    EXPECT_EQ(response.SerializeAsString(), wire({0x4A, 0x01, 't', 0x08, 0x07}));

    pb::App app;
    ASSERT_TRUE(app.ParseFromString(wire({0x28, 0x09})));
    EXPECT_FALSE(app.has_protocol());
    EXPECT_EQ(app.SerializeAsString(), wire({0x28, 0x09}));
}

TEST(WebApiSchema, FieldsAreWrittenInNumberOrder) {
    pb::AuthRequest request;
    request.set_operating_system(pb::OPERATING_SYSTEM_WINDOWS);
    request.set_email("e");
    request.set_language("l");
    EXPECT_EQ(request.SerializeAsString(), wire({0x2A, 0x01, 'l', 0x72, 0x01, 'e', 0x80, 0x01, 0x01}));
}

TEST(WebApiSchema, PackedAndUnpackedRepeatedFields) {
    pb::App app;
    app.add_range_ids(7);
    app.add_range_ids(9);
    EXPECT_EQ(app.SerializeAsString(), wire({0x78, 0x07, 0x78, 0x09}));
    app.Clear();
    app.add_ports_disallowed_for_expensive_bridges(7);
    app.add_ports_disallowed_for_expensive_bridges(9);
    EXPECT_EQ(app.SerializeAsString(), wire({0xE2, 0x01, 0x02, 0x07, 0x09}));

    // Readers take either form for either field.
    ASSERT_TRUE(app.ParseFromString(wire({0x7A, 0x02, 0x07, 0x09, 0xE0, 0x01, 0x07, 0xE0, 0x01, 0x09})));
    EXPECT_EQ(std::vector<int>(app.range_ids().begin(), app.range_ids().end()), (std::vector<int>{7, 9}));
    EXPECT_EQ(app.ports_disallowed_for_expensive_bridges_size(), 2);
    EXPECT_EQ(app.ports_disallowed_for_expensive_bridges(1), 9u);

    app.Clear();
    app.mutable_range_ids();
    app.mutable_excluded_bridge_tiers__id();
    EXPECT_TRUE(app.SerializeAsString().empty());
}

TEST(WebApiSchema, NegativeInt32TakesTenBytes) {
    pb::City city;
    city.set_id(-1);
    EXPECT_EQ(city.SerializeAsString(),
              wire({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(WebApiSchema, ParallelArraysOfDifferentLengthsParse) {
    pb::IpGroup group;
    ASSERT_TRUE(group.ParseFromString(wire({0x08, 0x05, 0x12, 0x02, 0x0A, 0x0B, 0x1A, 0x01, 0x08})));
    EXPECT_EQ(group.ranges__subnet_size(), 2);
    EXPECT_EQ(group.ranges__mask_size(), 1);
}

TEST(WebApiSchema, TruncatedInputFailsToParse) {
    pb::AuthResponse response;
    EXPECT_FALSE(response.ParseFromString(wire({0x4A, 0x05, 'a', 'b'})));
    EXPECT_FALSE(response.ParseFromString(wire({0x08})));
    EXPECT_FALSE(response.ParseFromString(wire({0x18, 0x80})));
}

TEST(WebApiSchema, RequiredFieldsAreCheckedOnParse) {
    const google::protobuf::LogSilencer quiet; // the runtime logs each refused parse
    pb::RemoteConfig config;
    EXPECT_FALSE(config.ParseFromString(wire({0x0A, 0x01, 'k'})));
    EXPECT_TRUE(config.ParseFromString(wire({0x0A, 0x01, 'k', 0x12, 0x01, 'v'})));

    pb::RemoteConfigsResponse configs;
    EXPECT_TRUE(configs.ParseFromString(""));
    const std::string complete = wire({0x0A, 0x06, 0x0A, 0x01, 'k', 0x12, 0x01, 'v'});
    const std::string without_key = wire({0x0A, 0x03, 0x12, 0x01, 'v'});
    EXPECT_TRUE(configs.ParseFromString(complete + complete));
    EXPECT_FALSE(configs.ParseFromString(complete + without_key));

    pb::RemoteConfigsRequest request;
    EXPECT_FALSE(request.ParseFromString(wire({0x10, 0x01})));
}

TEST(WebApiSchema, FieldlessMessagesKeepWhatTheyMeet) {
    static_assert(std::is_base_of_v<google::protobuf::internal::ZeroFieldsBase, pb::PublicIpRequest>);
    static_assert(std::is_base_of_v<google::protobuf::Message, pb::PublicIpRequest>);
    pb::PublicIpRequest request;
    EXPECT_TRUE(request.SerializeAsString().empty());
    const std::string bytes = wire({0x08, 0x01, 0x12, 0x01, 'x'});
    ASSERT_TRUE(request.ParseFromString(bytes));
    EXPECT_EQ(request.SerializeAsString(), bytes);
}

TEST(WebApiSchema, SpeedsAreLittleEndianFloats) {
    pb::SpeedtestReport report;
    report.set_dl_speed_mbps(1.5f);
    EXPECT_EQ(report.SerializeAsString(), wire({0x15, 0x00, 0x00, 0xC0, 0x3F}));
}

TEST(WebApiSchema, NestedNamesAndReservedNumbers) {
    const auto* region = pb::App_Region::descriptor();
    EXPECT_EQ(region->full_name(), "Quorvel_WebService_Protocol_L2.App.Region");
    EXPECT_EQ(region->FindFieldByNumber(6), nullptr);
    EXPECT_TRUE(region->IsReservedNumber(6));
    EXPECT_EQ(pb::DatabaseTriggerEvent::DELETE_, 3);
    EXPECT_EQ(pb::AuthResponse::INTERNAL_SERVER_ERROR, 500);
    EXPECT_EQ(pb::CommunityServer::descriptor()->FindFieldByName("protocol")->enum_type(),
              pb::InternetProtocol_descriptor());
}

} // namespace
} // namespace libquorvel

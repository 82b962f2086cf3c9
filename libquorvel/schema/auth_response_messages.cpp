#include "libquorvel/schema/auth_response_messages.h"

namespace libquorvel {

std::int32_t on_auth_response_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                     const std::uint8_t*& position, const std::uint8_t* end) {
    auto& response = walker.target_as<DecodedAuthResponse>();
    switch (field_number) {
    case 1:
        return read_varint32(position, end, response.status);
    case 3:
        return read_varint32(position, end, response.isp_contract__id);
    default:
        return skip_field;
    }
}

std::int32_t on_auth_response_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                    const std::uint8_t* value, std::size_t length) {
    auto& response = walker.target_as<DecodedAuthResponse>();
    switch (field_number) {
    case 2: {
        ProtobufFieldWalker user_walker{.target = &response.user,
                                        .on_varint = on_auth_user_varint,
                                        .on_length_delimited = on_auth_user_field};
        return for_each_protobuf_field(user_walker, value, length);
    }
    case 4:
        return assign_string_field(response.isp_contract__name, value, length);
    case 5:
        return assign_string_field(response.isp_contract__image, value, length);
    case 9:
        return assign_string_field(response.authentication_token, value, length);
    case 10:
        return assign_string_field(response.initial_data_relative_link, value, length);
    case 11:
        return assign_string_field(response.authentication_session_id, value, length);
    case 18: {
        response.ping_rule = DecodedPingRule{};
        response.ping_rule.present = true;
        ProtobufFieldWalker rule_walker{.target = &response.ping_rule, .on_varint = on_ping_rule_varint};
        return for_each_protobuf_field(rule_walker, value, length);
    }
    default:
        return skip_field;
    }
}

std::int32_t on_auth_user_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 const std::uint8_t*& position, const std::uint8_t* end) {
    auto& user = walker.target_as<DecodedUser>();
    switch (field_number) {
    case 1:
        return read_varint32(position, end, user.id);
    case 2:
        return read_varint32(position, end, user.vip);
    default:
        return skip_field;
    }
}

std::int32_t on_auth_user_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                const std::uint8_t* value, std::size_t length) {
    auto& user = walker.target_as<DecodedUser>();
    std::string* text = nullptr;
    switch (field_number) {
    case 3:
        text = &user.isp;
        break;
    case 4:
        text = &user.country;
        break;
    case 5:
        text = &user.country_code;
        break;
    case 7:
        text = &user.region;
        break;
    case 8:
        text = &user.city;
        break;
    case 9:
        text = &user.asn;
        break;
    case 10:
        text = &user.ip;
        break;
    default:
        return skip_field;
    }
    return assign_string_field(*text, value, length);
}

std::int32_t on_ping_rule_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 const std::uint8_t*& position, const std::uint8_t* end) {
    auto& rule = walker.target_as<DecodedPingRule>();
    switch (field_number) {
    case 1:
        return read_bool_varint(position, end, rule.use_icmp);
    case 2:
        return read_bool_varint(position, end, rule.use_tcp);
    case 3:
        return read_bool_varint(position, end, rule.use_udp);
    case 4:
        return read_bool_varint(position, end, rule.use_ipv4);
    case 5:
        return read_bool_varint(position, end, rule.use_ipv6);
    case 7:
        return read_varint32(position, end, rule.rate_limit);
    case 9:
        return read_varint32(position, end, rule.threads_min);
    case 10:
        return read_varint32(position, end, rule.threads_max);
    default:
        return skip_field;
    }
}

std::int32_t decode_auth_response(const void* data, std::size_t length, DecodedAuthResponse& response) {
    ProtobufFieldWalker walker{.target = &response,
                               .on_varint = on_auth_response_varint,
                               .on_length_delimited = on_auth_response_field};
    return for_each_protobuf_field(walker, data, length);
}

} // namespace libquorvel

#pragma once

#include "libquorvel/schema/field_walker.h"

#include <cstdint>
#include <string>

// The parts of the login answer (AuthResponse with its User and PingRule) that the library reads
// straight from the wire bytes.

namespace libquorvel {

struct DecodedUser {
    OptionalField<std::int32_t> id;
    OptionalField<std::int32_t> vip;
    std::string isp;
    std::string country;
    std::string country_code;
    std::string region;
    std::string city;
    std::string asn;
    std::string ip;
    bool operator==(const DecodedUser&) const = default;
};

struct DecodedPingRule {
    OptionalField<bool> use_icmp;
    OptionalField<bool> use_tcp;
    OptionalField<bool> use_udp;
    OptionalField<bool> use_ipv4;
    OptionalField<bool> use_ipv6;
    OptionalField<std::int32_t> rate_limit;
    OptionalField<std::int32_t> threads_min;
    OptionalField<std::int32_t> threads_max;
    // Whether the answer carried a ping rule at all.
    bool present = false;
    bool operator==(const DecodedPingRule&) const = default;
};

struct DecodedAuthResponse {
    // The raw number, so that a status the schema does not declare is told from SUCCESS.
    OptionalField<std::uint32_t> status;
    DecodedUser user;
    OptionalField<std::uint32_t> isp_contract__id;
    std::string isp_contract__name;
    std::string isp_contract__image;
    std::string authentication_token;
    std::string authentication_session_id;
    std::string initial_data_relative_link;
    DecodedPingRule ping_rule;
    bool operator==(const DecodedAuthResponse&) const = default;
};

// Walker handlers; the target is a DecodedAuthResponse.
// 1 status, 3 isp_contract__id.
std::int32_t on_auth_response_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                     const std::uint8_t*& position, const std::uint8_t* end);
// 2 user (a second user merges into the first), 4 isp_contract__name, 5 isp_contract__image,
// 9 authentication_token, 10 initial_data_relative_link, 11 authentication_session_id,
// 18 ping_rule (a second rule replaces the first).
std::int32_t on_auth_response_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                    const std::uint8_t* value, std::size_t length);
// The target is a DecodedUser: 1 id, 2 vip, and the texts 3 isp, 4 country, 5 country_code,
// 7 region, 8 city, 9 asn, 10 ip (11 email is left to the generated parser).
std::int32_t on_auth_user_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 const std::uint8_t*& position, const std::uint8_t* end);
std::int32_t on_auth_user_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                const std::uint8_t* value, std::size_t length);
// The target is a DecodedPingRule: 1-5 the use_ flags, 7 rate_limit, 9 threads_min,
// 10 threads_max.
std::int32_t on_ping_rule_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 const std::uint8_t*& position, const std::uint8_t* end);

// Walks `data` into `response` with the handlers above.
[[nodiscard]] std::int32_t decode_auth_response(const void* data, std::size_t length,
                                                DecodedAuthResponse& response);

} // namespace libquorvel

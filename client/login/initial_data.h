#pragma once

#include "libquorvel/schema/auth_response_messages.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quorvel {

// The client's record of a login. So far only its account properties.
struct InitialData {
    struct Properties {
        QString error_tag;
        std::optional<std::int32_t> user_id;
        QString email;
        QString region;
        QString country_code;
        QString country;
        QString city;
        QString asn;
        QString isp;
        QString account_server_response_body;
        QString ip;
        QString authentication_session_id;
        std::optional<libquorvel::DecodedPingRule> ping_rule;
    };

    Properties properties;
};

} // namespace quorvel

#pragma once

#include "libquorvel/schema/auth_response_messages.h"

#include <QJsonObject>

#include <optional>

namespace quorvel {

// How the service wants bridge servers pinged; a member the service left out is absent.
struct PingRuleRecord {
    std::optional<bool> useIcmp;
    std::optional<bool> useTcp;
    std::optional<bool> useUdp;
    std::optional<bool> useIpv4;
    std::optional<bool> useIpv6;
    std::optional<bool> pingOnlyBridgesInFsContinent;
    std::optional<int> rateLimit;
    std::optional<int> threadsMin;
    std::optional<int> threadsMax;

    bool operator==(const PingRuleRecord&) const = default;
};

// A present key sets its member: a flag that is no JSON boolean reads as false, a number that is no
// 32-bit integer as 0. Other keys are ignored.
[[nodiscard]] PingRuleRecord ping_rule_from_json(const QJsonObject& object);

// The rule the login's answer carried; its fields absent from the answer stay unset.
[[nodiscard]] PingRuleRecord ping_rule_from_login(const libquorvel::DecodedPingRule& rule);

} // namespace quorvel

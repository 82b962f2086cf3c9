#include "client/ping/ping_rule_record.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

void read_flag(const QJsonObject& object, const char* key, std::optional<bool>& member) {
    const auto found = object.constFind(QLatin1String(key));
    if (found != object.constEnd()) {
        member = found->isBool() && found->toBool();
    }
}

void read_integer(const QJsonObject& object, const char* key, std::optional<int>& member) {
    const auto found = object.constFind(QLatin1String(key));
    if (found == object.constEnd()) {
        return;
    }
    member = 0;
    if (!found->isDouble()) {
        return;
    }
    const double value = found->toDouble();
    if (std::trunc(value) == value && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
        member = static_cast<int>(value);
    }
}

} // namespace

PingRuleRecord ping_rule_from_json(const QJsonObject& object) {
    PingRuleRecord rule;
    read_flag(object, "useIcmp", rule.useIcmp);
    read_flag(object, "useTcp", rule.useTcp);
    read_flag(object, "useUdp", rule.useUdp);
    read_flag(object, "useIpv4", rule.useIpv4);
    read_flag(object, "useIpv6", rule.useIpv6);
    read_flag(object, "pingOnlyBridgesInFsContinent", rule.pingOnlyBridgesInFsContinent);
    read_integer(object, "rateLimit", rule.rateLimit);
    read_integer(object, "threadsMin", rule.threadsMin);
    read_integer(object, "threadsMax", rule.threadsMax);
    return rule;
}

} // namespace quorvel

namespace quorvel {

namespace {

template <typename T>
std::optional<T> field_of(const libquorvel::OptionalField<T>& field) {
    return field.present ? std::optional<T>(field.value) : std::nullopt;
}

} // namespace

PingRuleRecord ping_rule_from_login(const libquorvel::DecodedPingRule& rule) {
    PingRuleRecord record;
    record.useIcmp = field_of(rule.use_icmp);
    record.useTcp = field_of(rule.use_tcp);
    record.useUdp = field_of(rule.use_udp);
    record.useIpv4 = field_of(rule.use_ipv4);
    record.useIpv6 = field_of(rule.use_ipv6);
    record.rateLimit = field_of(rule.rate_limit);
    record.threadsMin = field_of(rule.threads_min);
    record.threadsMax = field_of(rule.threads_max);
    return record;
}

} // namespace quorvel

/*
 * Turns shaping policies into text and back, and writes rules for the log. Both directions search
 * one table, so a name that is written also parses back to the same policy.
 */
#include "client/shaper/shaping_types.h"

#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::array<std::pair<ShapingPolicy, const char*>, 4> policy_names{{
    {ShapingPolicy::SecondaryPrio, "SecondaryPrio"},
    {ShapingPolicy::PrimaryPrio, "PrimaryPrio"},
    {ShapingPolicy::CustomLimit, "CustomLimit"},
    {ShapingPolicy::Block, "Block"},
}};

} // namespace

QString policyName(ShapingPolicy policy) {
    for (const auto& [value, name] : policy_names) {
        if (value == policy) {
            return QString::fromLatin1(name);
        }
    }
    // Reached only by a value outside the table, such as one cast from another integer; the null
    // text it returns parses to no policy.
    return {};
}

std::optional<ShapingPolicy> parsePolicy(const QString& text) {
    for (const auto& [value, name] : policy_names) {
        if (text == QLatin1String(name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string ruleText(const ShapingRule& rule) {
    return "<policy=" + policyName(rule.policy).toStdString() + ", dl=" + std::to_string(rule.dl_limit) +
           ", ul=" + std::to_string(rule.ul_limit) + ">";
}

} // namespace quorvel

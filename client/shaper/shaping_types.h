#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// How the shaper treats one application; the numbers are shared with the views.
enum class ShapingPolicy : std::int32_t {
    SecondaryPrio = 0,
    PrimaryPrio = 1,
    CustomLimit = 2,
    Block = 3,
};

// "SecondaryPrio", "PrimaryPrio", "CustomLimit", "Block"; empty for any other value.
[[nodiscard]] QString policyName(ShapingPolicy policy);
// The exact text of a policy (case matters); nothing for any other text.
[[nodiscard]] std::optional<ShapingPolicy> parsePolicy(const QString& text);

// An application's rule; limits in kbit/s, 0 for none. The default rule stands for an
// application without a rule.
struct ShapingRule {
    ShapingPolicy policy = ShapingPolicy::SecondaryPrio;
    std::uint64_t dl_limit = 0;
    std::uint64_t ul_limit = 0;

    bool operator==(const ShapingRule&) const = default;
    [[nodiscard]] bool is_default() const noexcept { return *this == ShapingRule{}; }
};

// "<policy=CustomLimit, dl=2000, ul=500>", for log lines.
[[nodiscard]] std::string ruleText(const ShapingRule& rule);

struct RuleEntry {
    ShapingRule rule;
    QString label; // the name the views gave the application

    bool operator==(const RuleEntry&) const = default;
};

// One flow as the flow-filter driver names it: a TCP connection or a UDP socket.
struct FlowKey {
    std::uint64_t endpointId = 0;
    bool isTcp = false;

    bool operator==(const FlowKey&) const = default;
};

inline std::size_t qHash(const FlowKey& key, std::size_t seed = 0) noexcept {
    return qHashMulti(seed, key.endpointId, key.isTcp);
}

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::ShapingRule)

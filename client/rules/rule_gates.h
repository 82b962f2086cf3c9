#pragma once

#include "client/rules/proxy_rule.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

// What refuses most connections, one small record per rule of a list, side by side. The
// connection verdict looks at every rule of every switched-on app: a walk over these stays in a
// few cache lines, where one over the rules themselves touches one allocation per rule.
class RuleGates {
public:
    RuleGates() = default;
    explicit RuleGates(const ProxyRules& rules);

    [[nodiscard]] std::size_t size() const noexcept { return gates.size(); }
    // False only when rule `index` refuses the connection by its kind, transport, IP version or
    // port spans; true says nothing more than that the rule must be looked at.
    [[nodiscard]] bool may_match(std::size_t index, std::uint8_t protocol, bool remote_is_v4,
                                 std::uint16_t local_port, std::uint16_t remote_port) const noexcept {
        const Gate& gate = gates[index];
        return (gate.flags & (remote_is_v4 ? ProxyRule::flag_ipv4 : ProxyRule::flag_ipv6)) != 0 &&
               ((gate.flags & ProxyRule::flag_transport) == 0 || gate.transport == protocol) &&
               remote_port >= gate.remote_low && remote_port <= gate.remote_high &&
               local_port >= gate.local_low && local_port <= gate.local_high;
    }

private:
    struct Gate {
        std::uint16_t remote_low = 0;
        std::uint16_t remote_high = 0xFFFF;
        std::uint16_t local_low = 0;
        std::uint16_t local_high = 0xFFFF;
        // The rule's flags; none for a rule that never decides, which no connection passes.
        std::uint8_t flags = 0;
        std::uint8_t transport = 0;
    };

    std::vector<Gate> gates;
};

// A rule list and the gates of its rules, as an app decides with them. Neither changes once made.
struct GatedRules {
    GatedRules() = default;
    explicit GatedRules(std::shared_ptr<ProxyRules> list);

    std::shared_ptr<ProxyRules> rules;
    RuleGates gates;
};

} // namespace quorvel

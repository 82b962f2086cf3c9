#include "client/rules/rule_gates.h"

#include <tuple>
#include <utility>

namespace quorvel {

RuleGates::RuleGates(const ProxyRules& rules) {
    gates.reserve(rules.size());
    for (const auto& rule : rules) {
        Gate& gate = gates.emplace_back();
        if (!rule || rule->type == ProxyRule::Type::log_error) {
            continue;
        }
        gate.flags = rule->flags;
        gate.transport = rule->transport;
        if (!rule->remote_ports.empty()) {
            std::tie(gate.remote_low, gate.remote_high) = rule->remote_ports.span();
        }
        if (rule->local_ports && !rule->local_ports->empty()) {
            std::tie(gate.local_low, gate.local_high) = rule->local_ports->span();
        }
    }
}

GatedRules::GatedRules(std::shared_ptr<ProxyRules> list) : rules(std::move(list)) {
    if (rules) {
        gates = RuleGates(*rules);
    }
}

} // namespace quorvel

// The application object's part in a login: the one ping-rule monitor of the session.
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/ping/ping_rule_monitor.h"
#include "client/ping/ping_rule_record.h"

#include <optional>

namespace quorvel {

PingRuleMonitor* QuorvelApp::pingRuleMonitor() noexcept {
    const QuorvelApp* app = instance();
    return app != nullptr ? app->ping_rule_monitor : nullptr;
}

bool QuorvelApp::replacePingRuleMonitor(const InitialData& data) {
    std::optional<PingRuleRecord> rule;
    if (data.properties.ping_rule && data.properties.ping_rule->present) {
        rule = ping_rule_from_login(*data.properties.ping_rule);
    }
    const bool replaced = ping_rule_monitor != nullptr;
    // The earlier monitor would go on fetching rules for a session that has ended.
    delete ping_rule_monitor;
    ping_rule_monitor = new PingRuleMonitor(std::move(rule), this);
    return replaced;
}

} // namespace quorvel

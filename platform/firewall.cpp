#include "platform/firewall.h"

namespace platform {

std::string add_firewall_rule(std::string_view rule_name, std::string_view program_path) {
    std::string line = "Firewall rule \"";
    line.append(rule_name);
    line.append("\" for ");
    line.append(program_path);
    line.append(" has no effect on this platform");
    return line;
}

std::string remove_firewall_rule(std::string_view rule_name) {
    std::string line = "Firewall rule \"";
    line.append(rule_name);
    line.append("\" is not removed: firewall rules have no effect on this platform");
    return line;
}

} // namespace platform

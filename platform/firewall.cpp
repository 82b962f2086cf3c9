#include "platform/firewall.h"

#include "platform/translatable.h"

namespace platform {

std::string add_firewall_rule(std::string_view rule_name, std::string_view program_path) {
    return filled(
        QUORVEL_TRANSLATABLE("platform", "Firewall rule \"%1\" for %2 has no effect on this platform"),
        {rule_name, program_path});
}

std::string remove_firewall_rule(std::string_view rule_name) {
    return filled(QUORVEL_TRANSLATABLE(
                      "platform",
                      "Firewall rule \"%1\" is not removed: firewall rules have no effect on this platform"),
                  {rule_name});
}

} // namespace platform

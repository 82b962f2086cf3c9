#pragma once

#include <string>
#include <string_view>

namespace platform {

// Asks the system firewall to let the program through in both directions. This platform has no
// per-program firewall rule to add: nothing is run and nothing waits. Returns the line the
// caller logs at Info to say so.
[[nodiscard]] std::string add_firewall_rule(std::string_view rule_name, std::string_view program_path);

// Deletes every rule of that name in both directions. Likewise nothing to run here; returns the
// line to log at Info.
[[nodiscard]] std::string remove_firewall_rule(std::string_view rule_name);

} // namespace platform

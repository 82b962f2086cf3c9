#pragma once

#include <string>

namespace quorvel {

// The rule authors' check of a rule file ("verify-proxy-rule"): parses it as the service's texts
// are parsed, with no datacenters and no IP groups (every id is logged as not found), and answers
// "Success", or "Error:" and one "\r\n"-ended line per finding: a second default statement with
// settings, a second "semi_auto_fs", each unknown statement and key, or the failure that stopped
// the parse. "Exception opening/reading file" when the file cannot be read. Never throws.
[[nodiscard]] std::string verify_proxy_rule_file(const std::string& path);

} // namespace quorvel

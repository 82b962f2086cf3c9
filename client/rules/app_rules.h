#pragma once

#include "client/rules/proxy_rule.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace quorvel {

// A redirect statement with the attribute "dns" whose destination is an IPv4 address.
struct DnsRedirection {
    std::string domain;
    // Network byte order.
    std::uint32_t address = 0;
};

// One app's compiled rules: the records the capture engine matches connections against and
// what the app model reads at app level. Move-only; the app takes it over.
struct AppRules {
    // In text order, without default, define and unknown records and without those marked "off".
    // Null when default-constructed.
    std::shared_ptr<ProxyRules> rules;
    // The text of every executable pattern of every record, in 16-bit unit order.
    std::set<std::u16string> file_patterns;
    std::unordered_set<std::string> domain_names;
    // The default statement's settings block; null without one.
    std::unique_ptr<RuleSettings> default_settings;
    std::optional<bool> semi_auto_fs;
    bool has_log_conn = false;
    bool has_log_err = false;
    // A proxify record without a transport word, or with "udp", exists.
    bool has_udp_proxify = false;
    bool launcher_supported = false;
    // "enabled" of the last record with the launcher attribute.
    bool launcher_default = false;
    std::vector<DnsRedirection> dns_redirections;
};

} // namespace quorvel

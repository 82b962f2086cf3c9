#pragma once

#include "client/apps/datacenter.h"
#include "client/rules/ip_groups.h"
#include "client/rules/proxy_rule.h"

#include <QString>

#include <memory>

namespace quorvel {

// Parses one rule text into its records, one per statement in text order; an empty text gives
// an empty list. The tables are only read, to resolve the ids that values name; either may be
// empty. Throws on the first fault of the text (std::invalid_argument, std::logic_error or
// std::runtime_error with the fault's text) and then returns no records.
[[nodiscard]] std::shared_ptr<ProxyRules> parse_proxy_rules(const QString& text,
                                                            std::shared_ptr<const Datacenters> datacenters,
                                                            std::shared_ptr<const IpGroups> ip_groups);

} // namespace quorvel

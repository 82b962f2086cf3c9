#pragma once

#include "client/apps/datacenter.h"
#include "client/rules/app_rules.h"
#include "client/rules/ip_groups.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quorvel {

// Compiles one app's rule text (or a community server's) into its AppRules: what the app model
// reads at app level, and the records the capture engine matches connections against. The app id
// only labels log lines and the report. With "verify-proxy-rules-from-ws" on the command line the
// problems of the text (unknown statements and keys) are logged and shown in one error dialog;
// otherwise they are ignored. Throws the parse's failures, and std::logic_error "Allow only one
// default rule" for a second default statement with settings; then there is no result. Any
// thread.
[[nodiscard]] AppRules parse_app_rules(std::int32_t app_id, const QString& text,
                                       std::shared_ptr<const Datacenters> datacenters,
                                       std::shared_ptr<const IpGroups> ip_groups);

} // namespace quorvel

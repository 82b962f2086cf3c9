#pragma once

#include <string>
#include <vector>

class QDBusConnection;

namespace platform {

// The upstream DNS servers systemd-resolved uses for its default-route links, in its own order,
// as address texts (a link-local IPv6 one with its interface index as zone); the global servers
// when no link is a default route. Empty when resolved cannot be asked on `bus`.
[[nodiscard]] std::vector<std::string> resolved_default_route_servers(const QDBusConnection& bus);

} // namespace platform

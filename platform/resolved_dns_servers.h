#pragma once

#include <optional>
#include <string>
#include <vector>

class QDBusConnection;

namespace platform {

// The upstream DNS servers systemd-resolved uses for its default-route links, in its own order,
// as address texts (a link-local IPv6 one with its interface index as zone); the global servers
// when no link is a default route. Empty when resolved cannot be asked on `bus`.
[[nodiscard]] std::vector<std::string> resolved_default_route_servers(const QDBusConnection& bus);

// Whether systemd-resolved runs on `bus` (it is never started by asking).
[[nodiscard]] bool resolved_running(const QDBusConnection& bus);

// The DNS servers resolved holds for the interface with index `link`, IPv4 and IPv6, in its
// order; nothing, with resolved's error name in `error`, when it cannot be asked.
[[nodiscard]] std::optional<std::vector<std::string>> resolved_link_servers(const QDBusConnection& bus,
                                                                            int link, std::string& error);

// The calls that change resolved's state answer the error's name, or nothing on success.
// SetLinkDNS: `addresses` (IPv4 or IPv6 texts, refused as a whole when one is malformed) become
// the interface's servers in place of all it had.
[[nodiscard]] std::string resolved_set_link_servers(const QDBusConnection& bus, int link,
                                                    const std::vector<std::string>& addresses);
// RevertLink: the interface goes back to what its network manager configures.
[[nodiscard]] std::string resolved_revert_link(const QDBusConnection& bus, int link);
// FlushCaches: answers cached from the servers of before are dropped.
[[nodiscard]] std::string resolved_flush_caches(const QDBusConnection& bus);

} // namespace platform

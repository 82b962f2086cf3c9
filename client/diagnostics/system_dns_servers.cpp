/*
 * Reads the system's DNS servers through the platform layer and converts them to a pair of Qt
 * strings, or nothing if there are none. The lookup over the system D-Bus is passed along as a
 * callback.
 */
#include "client/app/log.h"
#include "client/diagnostics/dns_test.h"
#include "platform/resolved_dns_servers.h"
#include "platform/system_dns.h"

#include <QDBusConnection>

namespace quorvel {

SystemDnsServers system_dns_servers() {
    const platform::SystemDnsConfig config = platform::get_system_dns_config("/etc/resolv.conf", [] {
        return platform::resolved_default_route_servers(QDBusConnection::systemBus());
    });
    // An error is only logged; the result depends on servers alone.
    if (config.error != 0) {
        log_error("[DNS] Cannot get network info: " + std::to_string(config.error));
    }
    if (!config.servers) {
        return std::nullopt;
    }
    return std::pair{QString::fromStdString(config.servers->first),
                     QString::fromStdString(config.servers->second)};
}

} // namespace quorvel

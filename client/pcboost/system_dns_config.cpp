#include "client/pcboost/system_dns_config.h"

#include "client/app/log.h"
#include "platform/resolved_dns_servers.h"
#include "platform/route_table.h"

#include <QJsonArray>

#include <utility>

namespace quorvel {

namespace {

bool is_ipv6_text(const std::string& address) {
    return address.find(':') != std::string::npos;
}

} // namespace

void InterfaceDnsConfig::split_servers(QString& primary, QString& secondary) const {
    primary.clear();
    secondary.clear();
    const qsizetype comma = servers.indexOf(QLatin1Char(','));
    if (comma < 0) {
        primary = servers;
        return;
    }
    primary = servers.left(comma);
    secondary = servers.mid(comma + 1);
}

QJsonObject InterfaceDnsConfig::to_json() const {
    QJsonArray entries;
    for (const DohServerEntry& entry : doh) {
        entries.append(QJsonObject{{QStringLiteral("server"), entry.server},
                                   {QStringLiteral("flags"), static_cast<qint64>(entry.flags)}});
    }
    return {{QStringLiteral("auto"), automatic},
            {QStringLiteral("servers"), servers},
            {QStringLiteral("doh"), entries}};
}

void InterfaceDnsConfig::from_json(const QJsonObject& json) {
    automatic = json.value(QStringLiteral("auto")).toBool(false);
    servers = json.value(QStringLiteral("servers")).toString();
    doh.clear();
    for (const QJsonValue& element : json.value(QStringLiteral("doh")).toArray()) {
        const QJsonObject entry = element.toObject();
        doh.push_back({entry.value(QStringLiteral("server")).toString(),
                       static_cast<std::uint64_t>(entry.value(QStringLiteral("flags")).toInteger(0))});
    }
}

bool set_interface_dns_servers(DnsLinkSettings& settings, int identifier, const QString& primary,
                               const QString& secondary) {
    const QString list =
        !primary.isEmpty() && !secondary.isEmpty() ? primary + QLatin1Char(',') + secondary : primary;
    if (list.isEmpty()) {
        log_error("[DNS] No DNS servers provided");
        return false;
    }
    return settings.set_interface_dns_config(identifier, InterfaceDnsConfig{false, list, {}});
}

bool is_doh_supported() noexcept {
    return false;
}

ResolvedDnsLinkSettings::ResolvedDnsLinkSettings(QDBusConnection bus_,
                                                 std::shared_ptr<platform::RouteTable> routes_)
    : bus(std::move(bus_))
    , routes(std::move(routes_)) {
}

bool ResolvedDnsLinkSettings::service_running() {
    return platform::resolved_running(bus);
}

std::vector<ActiveAdapter> ResolvedDnsLinkSettings::get_active_ipv4_adapters() {
    // Without resolved no interface's servers can be changed.
    if (!service_running()) {
        return {};
    }
    const platform::RouteAdapters found = routes->adapters(platform::AddressFamily::ipv4);
    if (found.error != 0) {
        log_error("[DNS] Could not determine the active adapters");
        return {};
    }
    std::vector<ActiveAdapter> active;
    for (const platform::RouteAdapter& adapter : found.adapters) {
        if (adapter.up && !adapter.gateways.empty()) {
            active.push_back({static_cast<int>(adapter.index), adapter.name});
        }
    }
    return active;
}

std::optional<InterfaceDnsConfig> ResolvedDnsLinkSettings::get_interface_dns_config(int identifier) {
    std::string error;
    const auto servers = platform::resolved_link_servers(bus, identifier, error);
    if (!servers) {
        log_error("[DNS] Cannot get interface DNS config: " + error);
        return std::nullopt;
    }
    InterfaceDnsConfig config;
    for (const std::string& server : *servers) {
        if (!is_ipv6_text(server)) {
            config.servers +=
                (config.servers.isEmpty() ? QString() : QStringLiteral(",")) + QString::fromStdString(server);
        }
    }
    config.automatic = config.servers.isEmpty();
    return config;
}

bool ResolvedDnsLinkSettings::set_interface_dns_config(int identifier, const InterfaceDnsConfig& config) {
    if (!config.doh.isEmpty() && !is_doh_supported()) {
        log_error("[DNS] DNS over HTTPS is not supported on Linux");
        return false;
    }
    std::string error;
    if (config.automatic) {
        error = platform::resolved_revert_link(bus, identifier);
    } else {
        // Only the IPv4 servers are ours to set: the interface keeps its IPv6 ones.
        std::vector<std::string> addresses;
        for (const QString& part : config.servers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            addresses.push_back(part.trimmed().toStdString());
        }
        if (const auto present = platform::resolved_link_servers(bus, identifier, error)) {
            for (const std::string& server : *present) {
                if (is_ipv6_text(server)) {
                    addresses.push_back(server);
                }
            }
            error = platform::resolved_set_link_servers(bus, identifier, addresses);
        }
    }
    if (!error.empty()) {
        log_error("[DNS] Cannot set DNS config: " + error);
        return false;
    }
    if (const std::string flushed = platform::resolved_flush_caches(bus); !flushed.empty()) {
        log_warning("[DNS] Cannot flush the DNS cache: " + flushed);
    }
    return true;
}

std::shared_ptr<DnsLinkSettings> make_system_dns_link_settings() {
    return std::make_shared<ResolvedDnsLinkSettings>(QDBusConnection::systemBus(),
                                                     platform::make_system_route_table());
}

} // namespace quorvel

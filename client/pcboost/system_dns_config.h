#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RouteTable;
}

namespace quorvel {

// An interface that is up and has a default IPv4 gateway.
struct ActiveAdapter {
    // The kernel's interface index, which systemd-resolved addresses links by.
    int identifier = 0;
    // The interface name; used in log lines.
    std::string name;
    bool operator==(const ActiveAdapter&) const = default;
};

// A DNS-over-HTTPS server of an interface.
struct DohServerEntry {
    QString server;
    std::uint64_t flags = 0;
    bool operator==(const DohServerEntry&) const = default;
};

// One interface's DNS settings.
struct InterfaceDnsConfig {
    // Read: the interface has no servers of its own. Written: give it back to its network
    // manager, whatever `servers` holds.
    bool automatic = false;
    // The IPv4 servers, separated by commas; empty when there is none.
    QString servers;
    QList<DohServerEntry> doh;

    // The text of servers before and after its first comma.
    void split_servers(QString& primary, QString& secondary) const;
    [[nodiscard]] QJsonObject to_json() const;
    // Missing or mistyped keys read as false, empty and 0.
    void from_json(const QJsonObject& json);

    bool operator==(const InterfaceDnsConfig&) const = default;
};

// Where the computer's DNS servers are read and set. The calls ask the system anew each time and
// report failures by their result and a log line; they block their caller meanwhile.
class DnsLinkSettings {
public:
    virtual ~DnsLinkSettings() = default;

    // Whether DNS settings can be changed here at all.
    [[nodiscard]] virtual bool service_running() = 0;
    // In the system's order; empty on failure.
    [[nodiscard]] virtual std::vector<ActiveAdapter> get_active_ipv4_adapters() = 0;
    [[nodiscard]] virtual std::optional<InterfaceDnsConfig> get_interface_dns_config(int identifier) = 0;
    // True when the system accepted the settings.
    [[nodiscard]] virtual bool set_interface_dns_config(int identifier, const InterfaceDnsConfig& config) = 0;
};

// Sets "primary,secondary" (the primary alone when the secondary is empty) as the interface's
// servers; false without writing when the primary is empty.
[[nodiscard]] bool set_interface_dns_servers(DnsLinkSettings& settings, int identifier,
                                             const QString& primary, const QString& secondary);

// Whether DNS-over-HTTPS servers can be configured: never here.
[[nodiscard]] bool is_doh_supported() noexcept;

// The settings of systemd-resolved on `bus`, for the interfaces of `routes`. Without resolved
// there are no adapters. Setting servers keeps an interface's IPv6 servers and empties
// resolved's cache.
class ResolvedDnsLinkSettings final : public DnsLinkSettings {
public:
    ResolvedDnsLinkSettings(QDBusConnection bus, std::shared_ptr<platform::RouteTable> routes);

    [[nodiscard]] bool service_running() override;
    [[nodiscard]] std::vector<ActiveAdapter> get_active_ipv4_adapters() override;
    [[nodiscard]] std::optional<InterfaceDnsConfig> get_interface_dns_config(int identifier) override;
    [[nodiscard]] bool set_interface_dns_config(int identifier, const InterfaceDnsConfig& config) override;

private:
    QDBusConnection bus;
    std::shared_ptr<platform::RouteTable> routes;
};

// On the system bus, with the kernel's interfaces.
[[nodiscard]] std::shared_ptr<DnsLinkSettings> make_system_dns_link_settings();

} // namespace quorvel

#include "client/apps/overwatch.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <mutex>
#include <utility>

namespace quorvel {

namespace {

constexpr std::uint8_t udp_protocol = 17;

QString alias_of(const ProxyRule& entry) {
    return entry.ds_alias ? QString::fromStdString(*entry.ds_alias) : QString();
}

} // namespace

Overwatch::Overwatch(AppDefinition definition, std::shared_ptr<Datacenters> datacenters,
                     std::optional<AppRules> rules, Services services, QObject* parent)
    : App(definition, datacenters, std::move(rules), std::move(services), parent) {
    if (const auto& all = App::rules()) {
        for (const auto& rule : *all) {
            if (rule && rule->type == ProxyRule::Type::force_region) {
                entries.push_back(rule);
            }
        }
    }
    connect(this, &App::new_property_from_disk_created, this, &Overwatch::on_disk_property);
}

Overwatch::~Overwatch() = default;

Overwatch2::~Overwatch2() = default;

QString Overwatch::specific_ds_alias() const {
    const std::shared_lock lock(alias_mutex);
    return specific_ds_alias_;
}

IpPrefixSet Overwatch::ranges_except(std::size_t pinned) const {
    IpPrefixSet ranges;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i != pinned && entries[i]->remote_ips) {
            ranges.copy_from(*entries[i]->remote_ips);
        }
    }
    return ranges;
}

void Overwatch::swap_blocked_ranges(IpPrefixSet& ranges) {
    // The caller's set, now holding the previous ranges, is destroyed outside the lock.
    const std::unique_lock lock(ranges_mutex);
    std::swap(blocked_ds_ranges, ranges);
}

bool Overwatch::select_game_server(int index) {
    QString alias;
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()) {
        alias = alias_of(*entries[static_cast<std::size_t>(index)]);
        if (alias.isEmpty() && specific_ds_alias().isEmpty()) {
            return true;
        }
    }
    if (alias.isEmpty()) {
        if (logging_enabled()) {
            log_error_fmt(log_format("No destination server at index %1% for application %2%") % index %
                          id().value);
        }
        return false;
    }
    IpPrefixSet ranges = ranges_except(static_cast<std::size_t>(index));
    swap_blocked_ranges(ranges);
    {
        const std::unique_lock lock(alias_mutex);
        specific_ds_alias_ = alias;
    }
    set_property(specific_ds_alias_property, QVariant(alias), true);
    use_specific_ds_.exchange(true);
    set_property(use_specific_ds_property, QVariant(true), true);
    return true;
}

void Overwatch::clear_specific_ds() {
    IpPrefixSet empty;
    swap_blocked_ranges(empty);
    use_specific_ds_.exchange(false);
    set_property(use_specific_ds_property, QVariant(false), true);
}

bool Overwatch::should_drop_connection(const boost::asio::ip::address& remote_address,
                                       std::uint8_t ip_protocol) const {
    if (ip_protocol != udp_protocol) {
        return false;
    }
    const std::shared_lock lock(ranges_mutex);
    return blocked_ds_ranges.lookup(remote_address);
}

void Overwatch::reset_settings() {
    clear_specific_ds();
    App::reset_settings();
}

void Overwatch::on_disk_property(const QString& name, const QVariant& value) {
    if (name == QLatin1String(use_specific_ds_property)) {
        use_specific_ds_.exchange(value.toBool());
        stored_pin_arrived = true;
    } else if (name == QLatin1String(specific_ds_alias_property)) {
        {
            const std::unique_lock lock(alias_mutex);
            specific_ds_alias_ = value.toString();
        }
        stored_alias_arrived = true;
    } else {
        return;
    }
    if (stored_pin_arrived && stored_alias_arrived && use_specific_ds()) {
        restore_stored_pin();
    }
}

void Overwatch::restore_stored_pin() {
    // A stored pin shows as on in the game page; without blocking, the game would still reach
    // every other destination server until the player chose again.
    const QString alias = specific_ds_alias();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!alias.isEmpty() && alias_of(*entries[i]) == alias) {
            IpPrefixSet ranges = ranges_except(i);
            swap_blocked_ranges(ranges);
            return;
        }
    }
    if (logging_enabled()) {
        log_warning_fmt(
            log_format("[Overwatch] Stored destination server \"%1%\" not found for application %2%") %
            alias.toStdString() % id().value);
    }
}

} // namespace quorvel

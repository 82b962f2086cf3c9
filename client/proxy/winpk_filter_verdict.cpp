#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/wide_text.h"
#include "client/apps/app.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/ip_groups.h"
#include "client/rules/rule_gates.h"
#include "libquorvel/schema/ip_group.h"

#include <algorithm>

namespace quorvel {

namespace {

using boost::asio::ip::address;

// The IPv4 inside a mapped remote address, 0.0.0.0 for an unspecified remote, else the remote.
address effective_destination(const ProxyConn& connection) {
    if (!connection.remote_ipv4.is_unspecified()) {
        return connection.remote_ipv4;
    }
    if (connection.remote_address.is_unspecified()) {
        return boost::asio::ip::address_v4::any();
    }
    return connection.remote_address;
}

bool datacenter_contains(const Datacenter& datacenter, std::uint32_t ip) {
    if (ip < datacenter.first_address || ip > datacenter.last_address) {
        return false;
    }
    return std::any_of(datacenter.ranges.begin(), datacenter.ranges.end(),
                       [ip](const QUORVEL_IP_RANGE& range) {
                           if (range.mask == 0xFFFFFFFFu) {
                               return range.subnet == 0 || ip == range.subnet;
                           }
                           return (ip & range.mask) == (range.subnet & range.mask);
                       });
}

bool any_datacenter_contains(const std::vector<std::shared_ptr<Datacenter>>& datacenters, std::uint32_t ip) {
    return std::any_of(datacenters.begin(), datacenters.end(), [ip](const auto& datacenter) {
        return datacenter && datacenter_contains(*datacenter, ip);
    });
}

bool domain_contains(const App& app, const std::vector<std::string>& names, const address& destination) {
    if (destination.is_v4() && destination.to_v4().is_unspecified()) {
        return false;
    }
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        const auto record = app.find_domain_record(name);
        return record && record->contains(destination);
    });
}

} // namespace

bool WinpkFilterThread::is_special_destination(const address& destination) const {
    return special_destinations.lookup(destination);
}

ProxyRule::Type WinpkFilterThread::decide(const ProxyConn& connection, const ProxyConnOwner& owner, App*& app,
                                          std::shared_ptr<ProxyRule>& rule, bool& special) const {
    const auto destination = effective_destination(connection);
    if (is_special_destination(destination)) {
        special = true;
        return ProxyRule::Type::pass;
    }
    special = false;
    // Per capture thread, so that a decision allocates nothing once the list has grown.
    thread_local AppList apps;
    if (!find_apps_by_process_path(owner.image_name, apps)) {
        return ProxyRule::Type::pass;
    }
    for (App* candidate : apps) {
        if (candidate->should_drop_connection(destination, connection.protocol)) {
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Dropped outbound connection of \"%1%\" (PID: %2%)") %
                              wstring_to_string(owner.image_name) % owner.process_id);
            }
            return ProxyRule::Type::drop;
        }
        auto matched = match_rule_to(*candidate, connection, destination, owner.image_name);
        if (!matched) {
            continue;
        }
        auto verdict = matched->type;
        if (verdict != ProxyRule::Type::proxify && verdict != ProxyRule::Type::drop &&
            verdict != ProxyRule::Type::pass) {
            continue;
        }
        if (verdict == ProxyRule::Type::proxify && destination.is_v6() && !can_proxify_ipv6(*candidate)) {
            if (logging_enabled()) {
                log_warning_fmt(
                    log_format("[Proxy] Connection %1% of %2% won't be proxified because FS cannot "
                               "proxify IPv6") %
                    to_string(connection) % to_string(owner));
            }
            verdict = ProxyRule::Type::pass;
        }
        app = candidate;
        rule = std::move(matched);
        return verdict;
    }
    return ProxyRule::Type::pass;
}

bool WinpkFilterThread::find_apps_by_process_path(std::u16string_view name, AppList& apps) const {
    apps.clear();
    if (const auto entry = exact_names.find(name); entry != exact_names.end()) {
        std::copy_if(entry->second->begin(), entry->second->end(), std::back_inserter(apps),
                     [](const App* app) { return app->is_enabled(); });
    }
    if (!apps.empty()) {
        return true;
    }
    for (const auto& entry : patterns) {
        if (entry.pattern.matches(name)) {
            std::copy_if(entry.apps->begin(), entry.apps->end(), std::back_inserter(apps),
                         [](const App* app) { return app->is_enabled(); });
        }
    }
    return !apps.empty();
}

std::shared_ptr<ProxyRule> WinpkFilterThread::match_rule(const App& app, const ProxyConn& connection,
                                                         std::u16string_view name) const {
    return match_rule_to(app, connection, effective_destination(connection), name);
}

std::shared_ptr<ProxyRule> WinpkFilterThread::match_rule_to(const App& app, const ProxyConn& connection,
                                                            const address& destination,
                                                            std::u16string_view name) const {
    const GatedRules& deciding = app.deciding_rules();
    if (!deciding.rules) {
        return nullptr;
    }
    const ProxyRules& rules = *deciding.rules;
    const bool unspecified = destination.is_v4() && destination.to_v4().is_unspecified();
    const bool ipv4_destination = destination.is_v4() && !unspecified;
    const bool remote_is_v4 = connection.remote_address.is_v4();

    const std::size_t gated = std::min(rules.size(), deciding.gates.size());
    for (std::size_t index = 0; index < rules.size(); ++index) {
        if (index < gated && !deciding.gates.may_match(index, connection.protocol, remote_is_v4,
                                                       connection.local_port, connection.remote_port)) {
            continue;
        }
        // Only the few rules past their gate get here: checking again what it checked is cheap.
        const std::shared_ptr<ProxyRule>& rule = rules[index];
        if (!rule || rule->type == ProxyRule::Type::log_error) {
            continue;
        }
        if ((rule->flags & ProxyRule::flag_transport) != 0 && rule->transport != connection.protocol) {
            continue;
        }
        if ((rule->flags & (remote_is_v4 ? ProxyRule::flag_ipv4 : ProxyRule::flag_ipv6)) == 0) {
            continue;
        }
        if ((rule->attributes & ProxyRule::attribute_launcher) != 0 && !app.proxify_launcher()) {
            continue;
        }
        if (rule->local_ports && !rule->local_ports->empty() &&
            !rule->local_ports->admits(connection.local_port)) {
            continue;
        }
        if (!rule->remote_ports.empty() && !rule->remote_ports.admits(connection.remote_port)) {
            continue;
        }
        if (rule->remote_ips && !rule->remote_ips->is_empty() && !unspecified &&
            !rule->remote_ips->lookup(destination)) {
            continue;
        }
        if (rule->domain_names && !rule->domain_names->empty() &&
            !domain_contains(app, *rule->domain_names, destination)) {
            continue;
        }
        if (!rule->files.empty() &&
            std::none_of(rule->files.begin(), rule->files.end(),
                         [name](const PathPattern& pattern) { return pattern.matches(name); })) {
            continue;
        }
        if (!ipv4_destination) {
            return rule;
        }
        const auto ip = destination.to_v4().to_uint();
        const bool all_groups = (rule->flags & ProxyRule::flag_all_ip_groups) != 0;
        if (all_groups || !rule->ip_groups.empty()) {
            if (logging_enabled()) {
                log_debug("[Proxy] Check IpGroup match");
            }
            bool owned = false;
            if (all_groups) {
                if (environment.ip_groups) {
                    owned = std::any_of(
                        environment.ip_groups->begin(), environment.ip_groups->end(),
                        [ip](const auto& group) { return group.second && group.second->owns_ipv4(ip); });
                }
            } else {
                owned = std::any_of(rule->ip_groups.begin(), rule->ip_groups.end(),
                                    [ip](const auto& group) { return group && group->owns_ipv4(ip); });
            }
            if (owned) {
                return rule;
            }
            continue;
        }
        if ((rule->flags & ProxyRule::flag_all_datacenters) == 0) {
            if (rule->datacenters.empty() || any_datacenter_contains(rule->datacenters, ip)) {
                return rule;
            }
            continue;
        }
        if (any_datacenter_contains(rule->datacenters, ip)) {
            return rule;
        }
        for (const auto& datacenter : app.game_datacenters()) {
            if (std::find(rule->datacenters.begin(), rule->datacenters.end(), datacenter) ==
                    rule->datacenters.end() &&
                datacenter && datacenter_contains(*datacenter, ip)) {
                return rule;
            }
        }
    }
    return nullptr;
}

bool WinpkFilterThread::can_proxify_ipv6(const App& app) const {
    const auto choice = app.fs_choice();
    if (choice->dynamic) {
        return app.dynamic_choice_can_use_ipv6();
    }
    if (!choice->static_fs) {
        return true;
    }
    return std::binary_search(ipv6_final_servers.begin(), ipv6_final_servers.end(),
                              static_cast<std::uint32_t>(choice->static_fs->value));
}

} // namespace quorvel

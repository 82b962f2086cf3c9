/*
 * Gives the rule tests their lookup tables and turns outcomes into text. Tests parse against one
 * known datacenter and one known IP group, catch a failure as a string, and render a record's
 * values as one line. Comparing strings lets a table row state a whole expected record and makes a
 * mismatch readable. The functions are inline, so several test programs can include them.
 */
#pragma once

#include "client/apps/datacenter.h"
#include "client/rules/ip_groups.h"
#include "client/rules/proxy_rule.h"
#include "libquorvel/schema/ip_group.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace rules_test {

// The login's tables of the tests: datacenter 5 and IP group 1.
inline std::shared_ptr<const quorvel::Datacenters> datacenters() {
    auto table = std::make_shared<quorvel::Datacenters>();
    auto datacenter = std::make_shared<quorvel::Datacenter>();
    datacenter->id = libquorvel::DatacenterID(5);
    table->emplace(datacenter->id, datacenter);
    return table;
}

inline std::shared_ptr<const quorvel::IpGroups> ip_groups() {
    auto table = std::make_shared<quorvel::IpGroups>();
    auto group = std::make_shared<libquorvel::IpGroup>();
    group->id = libquorvel::IpGroupID(1);
    table->emplace(group->id, group);
    return table;
}

// The failure's type and text, "" when the call succeeds.
inline QString failure_of(const std::function<void()>& call) {
    // The handler order matters: invalid_argument derives from logic_error, so it must be caught
    // first or its failures would be labelled logic_error. The plain exception handler comes last
    // for the same reason.
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return QString("invalid_argument: ") + error.what();
    } catch (const std::logic_error& error) {
        return QString("logic_error: ") + error.what();
    } catch (const std::runtime_error& error) {
        return QString("runtime_error: ") + error.what();
    } catch (const std::exception& error) {
        return QString("exception: ") + error.what();
    }
    return {};
}

// Each excluded port follows its range after an exclamation mark: 80 to 90 without 85 and 87 gives
// "80-90!85!87". A single port shows both ends, as in "80-80".
inline QString ranges_text(const std::vector<quorvel::PortRangeSpec>& ranges) {
    QStringList texts;
    for (const quorvel::PortRangeSpec& range : ranges) {
        QString text = QString("%1-%2").arg(range.from).arg(range.to);
        for (const std::uint16_t port : range.except) {
            text += '!' + QString::number(port);
        }
        texts << text;
    }
    return texts.join(',');
}

inline QString texts(const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) {
        texts << QString::fromStdString(item);
    }
    return texts.join('|');
}

// What the values of a record's keys wrote, space-separated, only what differs from a fresh record.
// Remote addresses show only whether they are there; their content is tested by lookups.
inline QString describe_values(const quorvel::ProxyRule& rule) {
    QStringList parts;
    if (!rule.files.empty()) {
        QStringList files;
        for (const quorvel::PathPattern& pattern : rule.files) {
            files << QString::fromStdU16String(pattern.text());
        }
        parts << "files=" + files.join('|');
    }
    // The test is for presence, not content: a list that is there but empty still prints
    // "domains=", which tells it apart from a record without one.
    if (rule.domain_names) {
        parts << "domains=" + texts(*rule.domain_names);
    }
    if (rule.remote_ips) {
        // An address set that is present but matches nothing differs from an absent one, hence the
        // separate word.
        parts << (rule.remote_ips->is_empty() ? "ips=none" : "ips");
    }
    if (!rule.datacenters.empty()) {
        QStringList ids;
        for (const auto& datacenter : rule.datacenters) {
            ids << QString::number(datacenter->id.value);
        }
        parts << "dcs=" + ids.join(',');
    }
    if (!rule.ip_groups.empty()) {
        QStringList ids;
        for (const auto& group : rule.ip_groups) {
            ids << QString::number(group->id.value);
        }
        parts << "groups=" + ids.join(',');
    }
    if (!rule.remote_ports.empty()) {
        parts << "remote=" + ranges_text(rule.remote_ports.ranges());
    }
    // Local ports may be absent altogether, unlike remote ports, so an empty set that is present
    // prints "local=".
    if (rule.local_ports) {
        parts << "local=" + ranges_text(rule.local_ports->ranges());
    }
    if (rule.duration) {
        parts << "duration=" + QString::number(rule.duration->count());
    }
    if (rule.ds_name) {
        parts << "name=" + QString::fromStdString(*rule.ds_name);
    }
    if (rule.ds_alias) {
        parts << "alias=" + QString::fromStdString(*rule.ds_alias);
    }
    // Chained arg calls fill the lowest placeholder left, so their order must follow the format. A
    // dash marks an optional value that was not set, keeping it distinct from 0 and "false".
    if (const quorvel::RuleSettings* settings = rule.settings.get()) {
        // set bits / bridges tcp,udp / routes of TCP connections tcp,udp / of UDP ones / icmp / semi
        parts << QString("settings=%1/%2,%3/%4,%5/%6,%7/%8/%9")
                     .arg(settings->set)
                     .arg(settings->tcp_bridges)
                     .arg(settings->udp_bridges)
                     .arg(settings->tcp_routes_for_tcp_connection)
                     .arg(settings->udp_routes_for_tcp_connection)
                     .arg(settings->tcp_routes_for_udp_connection)
                     .arg(settings->udp_routes_for_udp_connection)
                     .arg(settings->icmp_bridges ? QString::number(*settings->icmp_bridges) : "-")
                     .arg(settings->semi_auto_fs ? (*settings->semi_auto_fs ? "true" : "false") : "-");
    }
    if (rule.problems) {
        parts << "problems=" + texts(*rule.problems);
    }
    // The parts come in the fixed order of the checks above, not in the order of the keys in the
    // text, so expected strings must follow it.
    return parts.join(' ');
}

} // namespace rules_test

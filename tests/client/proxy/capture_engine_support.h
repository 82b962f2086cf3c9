#pragma once

#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/proxy/domain_name_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/app_rules.h"
#include "client/rules/ip_groups.h"
#include "client/rules/proxy_rule.h"
#include "libquorvel/schema/ip_group.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace capture_test {

inline std::shared_ptr<quorvel::ProxyRule> rule(quorvel::ProxyRule::Type type) {
    auto record = std::make_shared<quorvel::ProxyRule>();
    record->type = type;
    return record;
}

inline std::shared_ptr<quorvel::ProxyRule> port_rule(quorvel::ProxyRule::Type type,
                                                     std::vector<quorvel::PortRangeSpec> ports) {
    auto record = rule(type);
    record->remote_ports = std::move(ports);
    return record;
}

// An app of the given executable names and rules; its final server is static unless told
// otherwise, and it is switched on when asked.
struct AppSpec {
    std::uint32_t id = 1;
    std::vector<std::u16string> executables;
    std::vector<std::shared_ptr<quorvel::ProxyRule>> rules;
    bool enabled = true;
    // Absent: a dynamic choice.
    std::optional<std::int32_t> static_fs = 7;
    // Domain names of the rules, whose records the name server keeps.
    std::vector<std::string> domain_names;
    std::shared_ptr<quorvel::DomainNameServer> name_server;
};

template <class AppClass = quorvel::App>
std::unique_ptr<AppClass> make_app(const AppSpec& spec) {
    quorvel::AppDefinition definition;
    definition.id = libquorvel::AppID(spec.id);
    definition.name = QStringLiteral("App %1").arg(spec.id);
    definition.final_servers = {libquorvel::FinalServerID(7), libquorvel::FinalServerID(8)};
    quorvel::AppRules rules;
    rules.rules = std::make_shared<quorvel::ProxyRules>(spec.rules);
    rules.file_patterns.insert(spec.executables.begin(), spec.executables.end());
    rules.domain_names.insert(spec.domain_names.begin(), spec.domain_names.end());
    auto app = std::make_unique<AppClass>(definition, nullptr, std::move(rules),
                                          quorvel::App::Services{.domain_name_server = spec.name_server});
    if (spec.static_fs) {
        app->set_static_fs(libquorvel::FinalServerID(*spec.static_fs));
    } else {
        app->set_dynamic_fs_continent(4);
    }
    if (spec.enabled) {
        app->enable();
    }
    return app;
}

// An environment without the application: the given apps form the registry, final server 8
// carries IPv6, errors go to `dialogs`.
inline quorvel::WinpkFilterThread::Environment environment(const std::vector<quorvel::App*>& apps,
                                                           std::vector<QString>* dialogs = nullptr) {
    quorvel::WinpkFilterThread::Environment result;
    result.has_apps_registry = true;
    result.apps = apps;
    result.ipv6_capable_final_servers = {8};
    result.show_error = [dialogs](const QString& title, const QString& text) {
        if (dialogs != nullptr) {
            dialogs->push_back(title + QStringLiteral(": ") + text);
        }
    };
    return result;
}

inline quorvel::ProxyConn connection(std::uint8_t protocol, const std::string& remote,
                                     std::uint16_t remote_port, std::uint16_t local_port = 50000) {
    const auto remote_address = boost::asio::ip::make_address(remote);
    const auto local_address = remote_address.is_v4() ? boost::asio::ip::make_address("192.0.2.10")
                                                      : boost::asio::ip::make_address("2a00:1::10");
    return quorvel::ProxyConn::fromEndpoints(protocol, local_port, remote_port, local_address,
                                             remote_address);
}

} // namespace capture_test

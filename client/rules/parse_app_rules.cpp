#include "client/rules/parse_app_rules.h"

#include "client/app/command_line.h"
#include "client/app/gui_thread.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/rules/parse_proxy_rules.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace quorvel {

namespace {

constexpr std::uint8_t ip_protocol_udp = 17;

void take_default_settings(AppRules& app, ProxyRule& rule) {
    // A default statement without bridges, routes or "semi_auto_fs" does not count.
    if (!rule.settings) {
        return;
    }
    if (app.default_settings) {
        throw std::logic_error("Allow only one default rule");
    }
    app.default_settings = std::move(rule.settings);
    if (app.default_settings->semi_auto_fs) {
        app.semi_auto_fs = app.default_settings->semi_auto_fs;
    }
}

void add_dns_redirection(std::int32_t app_id, const ProxyRule& rule, AppRules& app) {
    if (!(rule.attributes & ProxyRule::attribute_dns) || !rule.redirect) {
        return;
    }
    const RedirectPair& redirect = *rule.redirect;
    bool ok = false;
    const quint32 address = QHostAddress(QString::fromStdString(redirect.destination)).toIPv4Address(&ok);
    if (!ok) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[App #%1%] Cannot parse DNS redirection rule: %2%") % app_id %
                          redirect.destination);
        }
        return;
    }
    app.dns_redirections.push_back({redirect.source, qToBigEndian(address)});
    if (logging_enabled()) {
        log_debug_fmt(log_format("[App #%1%] DNS redirection rule: %2% -> %3%") % app_id % redirect.source %
                      QHostAddress(address).toString().toStdString());
    }
}

// Hands the problems of a record to the report, once: the list is gone afterwards.
void report_problems(std::int32_t app_id, ProxyRule& rule, std::string& report) {
    for (const std::string& problem : *rule.problems) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[App #%1%] Rule was not parsed or parsed incompletely: %2%") % app_id %
                          problem);
        }
        report += problem + "\r\n";
    }
    rule.problems.reset();
}

void collect_names(const ProxyRule& rule, AppRules& app) {
    for (const PathPattern& pattern : rule.files) {
        app.file_patterns.insert(pattern.text());
    }
    if (rule.domain_names) {
        app.domain_names.insert(rule.domain_names->begin(), rule.domain_names->end());
    }
}

// Rules are compiled on the network-map task's pool thread, and dialogs belong to the GUI thread.
void show_report(std::int32_t app_id, const std::string& report) {
    const QString title = QStringLiteral("Verify proxy rules from WS");
    const QString text = QStringLiteral("Error\r\nApp #") + QString::number(app_id) + QStringLiteral("\r\n") +
                         QString::fromStdString(report);
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        show_error(title, text);
    } else {
        post_to_gui_thread(application, [title, text] { show_error(title, text); });
    }
}

// What the capture engine matches connections against: not the statements that only configure
// the app, nor those switched off.
bool matches_connections(const std::shared_ptr<ProxyRule>& rule) {
    switch (rule->type) {
    case ProxyRule::Type::default_rule:
    case ProxyRule::Type::define:
    case ProxyRule::Type::unknown:
        return false;
    default:
        return !(rule->attributes & ProxyRule::attribute_off);
    }
}

} // namespace

AppRules parse_app_rules(std::int32_t app_id, const QString& text,
                         std::shared_ptr<const Datacenters> datacenters,
                         std::shared_ptr<const IpGroups> ip_groups) {
    AppRules app;
    const bool verifying = has_cli_option(cli_option::verify_proxy_rules_from_ws);
    app.rules = parse_proxy_rules(text, std::move(datacenters), std::move(ip_groups));

    std::string report;
    for (const std::shared_ptr<ProxyRule>& record : *app.rules) {
        ProxyRule& rule = *record;
        switch (rule.type) {
        case ProxyRule::Type::default_rule:
            take_default_settings(app, rule);
            break;
        case ProxyRule::Type::proxify:
            if (!(rule.flags & ProxyRule::flag_transport) || rule.transport == ip_protocol_udp) {
                app.has_udp_proxify = true;
            }
            break;
        case ProxyRule::Type::redirect:
            add_dns_redirection(app_id, rule, app);
            break;
        case ProxyRule::Type::log_connection:
            app.has_log_conn = true;
            break;
        case ProxyRule::Type::log_error:
            app.has_log_err = true;
            break;
        default:
            break;
        }
        if (rule.problems && verifying) {
            report_problems(app_id, rule, report);
        }
        if (rule.attributes & ProxyRule::attribute_launcher) {
            app.launcher_supported = true;
            app.launcher_default = (rule.attributes & ProxyRule::attribute_launcher_enabled) != 0;
        }
        collect_names(rule, app);
    }
    if (!report.empty()) {
        show_report(app_id, report);
    }

    std::erase_if(*app.rules,
                  [](const std::shared_ptr<ProxyRule>& rule) { return !matches_connections(rule); });
    return app;
}

} // namespace quorvel

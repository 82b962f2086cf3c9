// An app's content-delivery redirections, its quality-measurement ports and its share of the
// routing library's background pinging.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/game_redirector_control.h"
#include "libquorvel/api/api.h"

namespace quorvel {
namespace {

constexpr int tcp_kind = 2;
constexpr int udp_kind = 4;

bool applies(const QualityMeasurementRule& rule, int protocol_kind) {
    if (rule.protocol == QualityMeasurementRule::tcp) {
        return protocol_kind == tcp_kind;
    }
    if (rule.protocol == QualityMeasurementRule::udp) {
        return protocol_kind == udp_kind;
    }
    return true;
}

void count(const std::shared_ptr<libquorvel::BackgroundPingSmartOptimizationFilter>& filter,
           const libquorvel::ContinentFlags& continents, std::int64_t change) {
    for (std::size_t i = 0; i < continents.size(); ++i) {
        if (continents[i]) {
            filter->continents[i].fetch_add(change);
        }
    }
}

} // namespace

void App::create_game_redirectors(const std::shared_ptr<DomainNameServer>& name_server) {
    if (!rules_) {
        return;
    }
    game_redirectors.clear();
    if (!services.make_game_redirector) {
        return;
    }
    const std::string app_name = name_.toStdString();
    for (const auto& rule : *rules_) {
        if (!rule || rule->type != ProxyRule::Type::redirect ||
            (rule->attributes & ProxyRule::attribute_cdn) == 0 || !rule->redirect) {
            continue;
        }
        std::shared_ptr<GameRedirectorControl> redirector =
            services.make_game_redirector(app_name, rule->redirect->source, rule->redirect->destination);
        if (!redirector) {
            continue;
        }
        // The connections keep the redirector alive for as long as the app lives.
        connect(this, &App::enabled, this, [name_server, redirector] { redirector->start(name_server); });
        connect(this, &App::disabled, this, [redirector] { redirector->stop(); });
        if (is_enabled()) {
            redirector->start(name_server);
        }
        game_redirectors.push_back(std::move(redirector));
    }
}

bool App::matches_quality_measurement_rule(int protocol_kind, std::uint16_t port) const {
    if (!has_quality_rules) {
        return false;
    }
    for (const auto& rule : quality_rules) {
        if (!applies(rule, protocol_kind)) {
            continue;
        }
        for (const auto& range : rule.port_ranges) {
            if (range.first <= port && port <= range.last) {
                return true;
            }
        }
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[QualityMeasurement] No rules matching app #%1% (%2%)") % app_id.value %
                      name_.toStdString());
    }
    return false;
}

void App::update_smart_optimization_registration() {
    std::shared_ptr<libquorvel::BackgroundPingSmartOptimizationFilter> filter;
    if (services.background_ping_filter) {
        filter = services.background_ping_filter();
    } else if (QuorvelApp* application = QuorvelApp::instance()) {
        if (const auto api = application->api()) {
            filter = api->get_background_ping_smart_optimization_filter__threadsafe();
        }
    }
    // Without a routing session there is nothing to register with, nor to withdraw from.
    if (!filter) {
        return;
    }
    if (is_enabled()) {
        const auto continents = continents_to_ping();
        withdraw_smart_optimization_registration();
        smart_registration = SmartOptimizationRegistration{filter, continents};
        count(filter, continents, 1);
    } else {
        withdraw_smart_optimization_registration();
    }
}

void App::withdraw_smart_optimization_registration() {
    if (smart_registration) {
        count(smart_registration->filter, smart_registration->continents, -1);
        smart_registration.reset();
    }
}

} // namespace quorvel

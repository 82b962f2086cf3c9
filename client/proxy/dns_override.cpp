#include "client/proxy/dns_override.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"

#include <boost/asio/ip/address_v4.hpp>

#include <cstring>
#include <system_error>
#include <utility>

namespace quorvel {

DnsOverride::DnsOverride(Sources sources_, QObject* parent) : QObject(parent), sources(std::move(sources_)) {
    load_server();
    update();
    if (QuorvelApp* application = QuorvelApp::instance()) {
        connect(application, &QuorvelApp::dnsOptimizerInUseChanged, this, &DnsOverride::update);
    }
}

void DnsOverride::load_server() {
    if (!sources.override_server) {
        log_error("[DnsOverride] Remote config is null");
        return;
    }
    const auto text = sources.override_server();
    if (!text || text->isEmpty()) {
        log_info("[DnsOverride] Disabled by country");
        return;
    }
    const std::string dotted = text->toStdString();
    boost::system::error_code error;
    const auto parsed = boost::asio::ip::make_address_v4(dotted, error);
    if (error) {
        log_error_fmt(log_format("[DnsOverride] Invalid IPv4: %1%") % dotted);
        return;
    }
    const auto bytes = parsed.to_bytes();
    std::memcpy(&address, bytes.data(), sizeof(address));
    log_info_fmt(log_format("[DnsOverride] Redirect to %1%") % dotted);
}

void DnsOverride::update() {
    bool value = false;
    if (address != 0) {
        if (sources.optimizer && sources.optimizer->optimizedServerInUse()) {
            log_debug("[DnsOverride] Disabled because DnsOptimizer is in use");
        } else {
            log_debug("[DnsOverride] Enabled");
            value = true;
        }
    }
    if (value != enabled_) {
        enabled_ = value;
        emit enabledChanged(value);
    }
}

} // namespace quorvel

#include "moc_dns_override.cpp"

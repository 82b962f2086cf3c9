#include "client/ping/ping_rule_monitor.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_changes.h"
#include "client/ping/ping_protocols.h"
#include "client/services/ws_network_access_manager.h"
#include "libquorvel/networkmap/ping_protocols.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <string>

namespace quorvel {

using libquorvel::LowerPingProtocols;
using libquorvel::UpperPingProtocols;

namespace {

// The rule's place on the web service, put together on first use rather than kept as one literal.
const QString& ping_rule_path() {
    static const QString path =
        QStringList{QString(), QStringLiteral("v1"), QStringLiteral("client"), QStringLiteral("ping-rule")}
            .join(QLatin1Char('/'));
    return path;
}

// The code the service's operating-system field gives this client.
constexpr int os_code = 1;

bool wanted(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

} // namespace

PingRuleMonitor::NetworkSource PingRuleMonitor::platformNetwork() {
    return [](QuorvelApp& app, QObject* parent) -> NetworkChanges* {
        QNetworkInformation* information = app.networkInformation();
        return information != nullptr ? NetworkChanges::forward(*information, parent) : nullptr;
    };
}

PingRuleMonitor::PingRuleMonitor(std::optional<PingRuleRecord> initial_rule, QObject* parent)
    : PingRuleMonitor(std::move(initial_rule), platformNetwork(), parent) {
}

PingRuleMonitor::PingRuleMonitor(std::optional<PingRuleRecord> initial_rule, const NetworkSource& source,
                                 QObject* parent)
    : QObject(parent) {
    QuorvelApp* app = QuorvelApp::instance();
    if (app != nullptr && source) {
        network = source(*app, this);
    }
    if (network == nullptr) {
        log_error("Ping rules will not be updated because network information is not available");
        return;
    }
    connect(network, &NetworkChanges::reachabilityChanged, this, &PingRuleMonitor::onReachabilityChanged);
    if (initial_rule) {
        if (!applyRule(*initial_rule)) {
            log_error("Cannot apply initial ping rule");
        }
    } else {
        log_debug("Initial ping rule is not defined");
    }
}

void PingRuleMonitor::onReachabilityChanged(QNetworkInformation::Reachability reachability) {
    if (reachability != QNetworkInformation::Reachability::Online) {
        return;
    }
    if (!requestRule()) {
        log_error("Cannot request new ping rule");
    }
}

bool PingRuleMonitor::requestRule() {
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        log_error("Global app context is not created");
        return false;
    }
    if (network == nullptr) {
        log_error("Network information is not available");
        return false;
    }
    const bool metered = network->isMetered();
    log_debug(std::string("Load ping rule for ") + (metered ? "metered" : "unlimited") + " connection...");
    const auto account = app->account();
    if (!account) {
        log_error("Account is not defined");
        return false;
    }

    const QJsonObject body{
        {QStringLiteral("authentication_token"), account->token},
        {QStringLiteral("os"), os_code},
        {QStringLiteral("is_mobile_isp"), metered},
    };
    QNetworkRequest request;
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");

    auto* manager = new WsNetworkAccessManager(QStringLiteral("Ping rules"), this);
    connect(manager, &WsNetworkAccessManager::finished, this, [this, manager](QNetworkReply* reply) {
        manager->deleteLater();
        onRuleReply(reply);
    });
    manager->post(request, ping_rule_path(), QJsonDocument(body).toJson(QJsonDocument::Compact));
    return true;
}

void PingRuleMonitor::onRuleReply(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        log_error("Cannot get ping rule: " + reply->errorString().toStdString());
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (!document.isObject()) {
        log_error("Cannot parse received ping rule from JSON");
        return;
    }
    const QJsonObject answer = document.object();
    const auto rule = answer.constFind(QStringLiteral("pingRule"));
    if (rule == answer.constEnd()) {
        log_debug("Response does not contain a ping rule");
        return;
    }
    if (!applyRule(ping_rule_from_json(rule->toObject()))) {
        log_error("Cannot apply ping rule");
    }
}

bool PingRuleMonitor::applyRule(const PingRuleRecord& rule) {
    UpperPingProtocols::Code upper = UpperPingProtocols::automatic;
    if (rule.useIcmp || rule.useTcp || rule.useUdp) {
        const bool icmp = wanted(rule.useIcmp);
        const bool tcp = wanted(rule.useTcp);
        const bool udp = wanted(rule.useUdp);
        if (icmp && (tcp || udp)) {
            log_error("Bad combination of upper layer ping protocols");
            return false;
        }
        if (icmp) {
            upper = UpperPingProtocols::icmp;
        } else if (tcp && udp) {
            upper = UpperPingProtocols::tcp_and_udp;
        } else if (tcp) {
            upper = UpperPingProtocols::tcp;
        } else if (udp) {
            upper = UpperPingProtocols::udp;
        }
    }
    UpperPingProtocols::m_remote_protocols.exchange(upper);

    LowerPingProtocols::Code lower = LowerPingProtocols::automatic;
    if (rule.useIpv4 || rule.useIpv6) {
        const bool ipv4 = wanted(rule.useIpv4);
        const bool ipv6 = wanted(rule.useIpv6);
        if (ipv6 && !ipv4) {
            log_error("Bad combination of lower layer ping protocols.");
            return false;
        }
        if (ipv4) {
            lower = ipv6 ? LowerPingProtocols::ipv4_and_ipv6 : LowerPingProtocols::ipv4_only;
        }
    }
    LowerPingProtocols::m_remote_protocols.exchange(lower);

    pingOnlyBridgesInFsContinent = wanted(rule.pingOnlyBridgesInFsContinent);
    if (pingOnlyBridgesInFsContinent) {
        log_warning(
            "Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements");
    }
    rateLimit = rule.rateLimit;
    threadsMin = rule.threadsMin;
    threadsMax = rule.threadsMax;

    std::string line = "Applied new ping rule: " + ping_protocols_label(upper, lower);
    if (rateLimit) {
        line += ", rate limit is " + std::to_string(*rateLimit) + "%";
    }
    if (threadsMin && threadsMax) {
        line += ", threads is " + std::to_string(*threadsMin) + ".." + std::to_string(*threadsMax);
    }
    if (pingOnlyBridgesInFsContinent) {
        line += ", ping bridges only in FS continent";
    }
    log_debug(line);
    return true;
}

} // namespace quorvel

#include "moc_ping_rule_monitor.cpp"

#pragma once

#include "client/ping/ping_rule_record.h"

#include <QNetworkInformation>
#include <QObject>

#include <functional>
#include <optional>

class QNetworkReply;

namespace quorvel {

class NetworkChanges;
class QuorvelApp;

// Keeps the routing library's remote ping-protocol choice on the service's ping rule: applies the
// login's rule, and fetches a fresh one each time the network comes online, since the rule depends
// on the network the client is on. GUI thread.
class PingRuleMonitor : public QObject {
    Q_OBJECT

public:
    // The platform's network changes as a child of `parent`; null when the platform has none.
    using NetworkSource = std::function<NetworkChanges*(QuorvelApp& app, QObject* parent)>;

    // The application object's network information.
    [[nodiscard]] static NetworkSource platformNetwork();

    PingRuleMonitor(std::optional<PingRuleRecord> initial_rule, QObject* parent);
    PingRuleMonitor(std::optional<PingRuleRecord> initial_rule, const NetworkSource& network,
                    QObject* parent);

    // Online starts a request; other values are ignored.
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);
    // Whether a request was sent.
    bool requestRule();
    // Takes the reply over and schedules its deletion.
    void onRuleReply(QNetworkReply* reply);
    // Whether the rule was applied; a rejected rule leaves the earlier choices, except that an
    // IP-version combination is judged after the transport has been stored.
    bool applyRule(const PingRuleRecord& rule);

    // Of the last rule applied; read by the route-ping task.
    bool pingOnlyBridgesInFsContinent = false;
    std::optional<int> rateLimit;
    std::optional<int> threadsMin;
    std::optional<int> threadsMax;

private:
    NetworkChanges* network = nullptr;
};

} // namespace quorvel

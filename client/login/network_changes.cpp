#include "client/login/network_changes.h"

namespace quorvel {

NetworkChanges* NetworkChanges::forward(QNetworkInformation& information, QObject* parent) {
    auto* changes = new NetworkChanges(parent);
    connect(&information, &QNetworkInformation::reachabilityChanged, changes,
            &NetworkChanges::reachabilityChanged);
    connect(&information, &QNetworkInformation::transportMediumChanged, changes,
            &NetworkChanges::transportMediumChanged);
    return changes;
}

} // namespace quorvel

#include "client/login/network_changes.h"

namespace quorvel {

NetworkChanges* NetworkChanges::forward(QNetworkInformation& information, QObject* parent) {
    auto* changes = new NetworkChanges(parent);
    changes->information = &information;
    connect(&information, &QNetworkInformation::reachabilityChanged, changes,
            &NetworkChanges::reachabilityChanged);
    connect(&information, &QNetworkInformation::transportMediumChanged, changes,
            &NetworkChanges::transportMediumChanged);
    return changes;
}

bool NetworkChanges::isMetered() const {
    return information != nullptr ? information->isMetered() : metered_;
}

} // namespace quorvel

#include "moc_network_changes.cpp"

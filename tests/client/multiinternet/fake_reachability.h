#pragma once

#include "client/multiinternet/reachability_source.h"

namespace multiinternet_test {

// The system's reachability as the test says it is.
class FakeReachability : public quorvel::ReachabilitySource {
public:
    explicit FakeReachability(
        QNetworkInformation::Reachability initial = QNetworkInformation::Reachability::Online)
        : value(initial) {}
    [[nodiscard]] QNetworkInformation::Reachability reachability() const override { return value; }
    void set(QNetworkInformation::Reachability reachability) {
        value = reachability;
        emit reachabilityChanged(reachability);
    }

private:
    QNetworkInformation::Reachability value;
};

} // namespace multiinternet_test

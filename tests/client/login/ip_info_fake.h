#pragma once

#include "client/services/ip_info.h"

#include <QString>

namespace client_test {

// A public-IP lookup that never goes out: the test makes it finish with the answer it chooses.
class FakeIpInfo : public quorvel::IpInfo {
public:
    using Result = quorvel::IpInfo::Result;

    explicit FakeIpInfo(QObject* parent = nullptr) : IpInfo(parent) {}

    void finish(bool success, Result answer = {}) {
        result = std::move(answer);
        emit finished(success);
    }
};

} // namespace client_test

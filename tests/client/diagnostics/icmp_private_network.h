#pragma once

#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"

#include <QtTest>

#include <functional>
#include <string>

namespace client_test {

// Runs a case's `body` in a private network where every user may send ICMP echo requests and
// fails the case with what `body` returns unless that is empty; skips where the system makes no
// namespace. Call it last.
inline void run_with_icmp_in_private_network(const std::function<std::string()>& body) {
    const auto failure =
        testing_support::run_in_private_network(client_test::current_test(), [&]() -> std::string {
            if (auto refused =
                    testing_support::set_private_network_sysctl("net/ipv4/ping_group_range", "0 2147483647");
                !refused.empty()) {
                return refused;
            }
            return body();
        });
    if (!failure) {
        QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
    }
    QCOMPARE(QString::fromStdString(*failure), QString());
}

} // namespace client_test

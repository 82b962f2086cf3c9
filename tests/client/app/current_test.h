#pragma once

#include "testing/private_network.h"

#include <QtTest>

#include <cstdlib>
#include <string>

namespace client_test {

// The arguments that make this test program run only the test function (and data row) now
// running; in a batch of test programs, the entry that runs it first.
inline testing_support::TestCommand current_test() {
    testing_support::TestCommand command;
    if (const char* entry = std::getenv("QUORVEL_TEST_BATCH_ENTRY")) {
        command.emplace_back(entry);
    }
    std::string function = QTest::currentTestFunction() != nullptr ? QTest::currentTestFunction() : "";
    if (const char* tag = QTest::currentDataTag(); tag != nullptr && *tag != '\0') {
        function += std::string(":") + tag;
    }
    command.push_back(std::move(function));
    return command;
}

} // namespace client_test

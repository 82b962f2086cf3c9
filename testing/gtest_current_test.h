#pragma once

#include "testing/private_network.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// The arguments that make this GoogleTest program run only the test now running.
inline TestCommand current_gtest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr) {
        return {};
    }
    return {std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
}

} // namespace testing_support

#pragma once

#include "testing/capability_rule.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

// Ends the test because the machine lacks what it needs: a skip on a developer's machine, a
// failure naming what was missing where capabilities are required. Stream the reason after it,
// as after GTEST_SKIP(): QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no network namespace";
#define QUORVEL_SKIP_WITHOUT_CAPABILITY()                                                                    \
    return GTEST_MESSAGE_AT_(                                                                                \
        __FILE__, __LINE__,                                                                                  \
        ::testing_support::capabilities_required() ? ::testing_support::missing_capability_prefix            \
                                                   : ::testing_support::missing_capability_skip,             \
        ::testing_support::capabilities_required() ? ::testing::TestPartResult::kFatalFailure                \
                                                   : ::testing::TestPartResult::kSkip)

namespace testing_support {

// For a part of a test left out on a machine without what it needs while the rest runs: a note
// on a developer's machine, a failure naming what was missing where capabilities are required.
inline void leave_out_without_capability(const std::string& what) {
    if (capabilities_required()) {
        ADD_FAILURE() << missing_capability_prefix << what;
        return;
    }
    std::cout << "[ SKIPPED  ] " << missing_capability_skip << what << '\n';
}

} // namespace testing_support

#pragma once

#include "testing/capability_rule.h"

#include <QtTest>

#include <string>

namespace client_test {

// A skip on a developer's machine, a failure naming what was missing where capabilities are
// required; QSKIP_WITHOUT_CAPABILITY below returns after it.
inline void skip_without_capability(const std::string& what, const char* file, int line) {
    if (testing_support::capabilities_required()) {
        QTest::qFail((testing_support::missing_capability_prefix + what).c_str(), file, line);
    } else {
        QTest::qSkip((testing_support::missing_capability_skip + what).c_str(), file, line);
    }
}

// A skip in a build where the case cannot run; QSKIP_IN_THIS_BUILD below returns after it.
inline void skip_in_this_build(const char* why, const char* file, int line) {
    std::string message = testing_support::other_build_skip;
    message += why;
    QTest::qSkip(message.c_str(), file, line);
}

} // namespace client_test

// Ends the test function because the machine lacks what it needs (a network namespace of its
// own, root, a tool, the IPv6 loopback, a display): QSKIP on a developer's machine, QFAIL where
// capabilities are required.
#define QSKIP_WITHOUT_CAPABILITY(what)                                                                       \
    do {                                                                                                     \
        ::client_test::skip_without_capability(what, __FILE__, __LINE__);                                    \
        return;                                                                                              \
    } while (false)

// Ends the test function in a build where it cannot run (a sanitizer's runtime forbids what it
// does, a check compiled into debug builds only): the full run's other build runs it, and the
// test step checks that it passed there (tests/check_skips.sh).
#define QSKIP_IN_THIS_BUILD(why)                                                                             \
    do {                                                                                                     \
        ::client_test::skip_in_this_build(why, __FILE__, __LINE__);                                          \
        return;                                                                                              \
    } while (false)

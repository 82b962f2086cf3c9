#pragma once

#include "tests/client/app/test_support.h"

#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace client_test {

// After a failed case, writes the last `count` recorded log lines to the test output: what the
// code under test said on its way is what explains a failure seen only on another machine.
inline void show_log_if_failed(const CapturedLog& log,
                               std::size_t count = std::numeric_limits<std::size_t>::max()) {
    if (!QTest::currentTestFailed()) {
        return;
    }
    const auto lines = log.lines();
    const std::size_t shown = std::min(lines.size(), count);
    for (auto line = lines.end() - static_cast<std::ptrdiff_t>(shown); line != lines.end(); ++line) {
        qInfo("log: %s", line->second.c_str());
    }
}

// After a failed case, writes the recorded warnings and errors (at most `count`, the first ones),
// then the last `tail` lines: a run whose last lines are all traffic still shows what went wrong
// on its way there.
inline void show_log_problems_if_failed(const CapturedLog& log, std::size_t count, std::size_t tail) {
    if (!QTest::currentTestFailed()) {
        return;
    }
    std::size_t shown = 0;
    for (const auto& [level, text] : log.lines()) {
        if (level <= quorvel::LogLevel::warning && shown++ < count) {
            qInfo("log problem: %s", text.c_str());
        }
    }
    show_log_if_failed(log, tail);
}

} // namespace client_test

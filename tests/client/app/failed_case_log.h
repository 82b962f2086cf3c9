#pragma once

#include "tests/client/app/test_support.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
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
    const auto times = log.times();
    const std::size_t shown = std::min(lines.size(), count);
    for (std::size_t index = lines.size() - shown; index < lines.size(); ++index) {
        const auto ms = index < times.size()
                            ? std::chrono::duration_cast<std::chrono::milliseconds>(times[index]).count()
                            : 0;
        qInfo("log (+%lld.%03lld s): %s", static_cast<long long>(ms / 1000),
              static_cast<long long>(ms % 1000), lines[index].second.c_str());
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

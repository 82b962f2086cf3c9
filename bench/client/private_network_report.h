#pragma once

#include "testing/private_network.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace client_bench {

// Runs `measure` in a private network and gives its report. A report that starts with '!' gives
// the reason the measure could not be made; then, as when the system refuses the namespace or the
// report is empty, the benchmark is marked skipped with the reason and nothing is given.
inline std::optional<std::string> report_from_private_network(benchmark::State& state,
                                                              const std::function<std::string()>& measure) {
    const auto report = testing_support::run_in_private_network(measure);
    if (!report) {
        state.SkipWithError("this system does not let the benchmark make a network namespace");
        return std::nullopt;
    }
    if (report->empty() || report->front() == '!') {
        state.SkipWithError(report->empty() ? "no report" : report->c_str() + 1);
        return std::nullopt;
    }
    return report;
}

} // namespace client_bench

#pragma once

#include "testing/private_network.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace client_bench {

// Runs `measure` inside a private network and answers its report; nothing, with the benchmark
// skipped and why, when there is no namespace, no report or one starting with '!' (its reason).
inline std::optional<std::string> private_network_report(benchmark::State& state,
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

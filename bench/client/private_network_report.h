#pragma once

#include "bench/smoke.h"
#include "testing/private_network.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace client_bench {

// The arguments that make this benchmark program run only the benchmark `name`: its family's name
// with the arguments its name shows ("CapturePathForward/20000",
// "SpeedtestOnPacedLine/mbps:20/tbf:0/iperf3:0"), without what the framework appends
// ("/iterations:1/real_time"). The new process of run_in_private_network runs that one again up to
// the same call, so each benchmark that uses it makes one such call per run.
inline testing_support::TestCommand only_benchmark(const std::string& name) {
    return {"--benchmark_filter=^" + name + "(/|$)"};
}

// Runs `measure` in a private network for the benchmark `name` (see only_benchmark) and gives its
// report. A report that starts with '!' gives the reason the measure cannot be made on this
// machine; then, as when the system refuses the namespace, the benchmark is marked skipped with the
// reason and nothing is given. An empty report, one that starts with "error: " and a process that
// ended without one mark it failed.
inline std::optional<std::string> report_from_private_network(benchmark::State& state,
                                                              const std::string& name,
                                                              const std::function<std::string()>& measure) {
    // Tells the measure's report from what the private network says of a process that died.
    constexpr std::string_view answered = "answer:";
    const auto outcome = testing_support::run_in_private_network(
        only_benchmark(name), [&] { return std::string(answered) + measure(); });
    if (!outcome) {
        bench_smoke::skip(state, "this system does not let the benchmark make a network namespace");
        return std::nullopt;
    }
    if (!outcome->starts_with(answered)) {
        state.SkipWithError(("error: " + *outcome).c_str());
        return std::nullopt;
    }
    auto report = outcome->substr(answered.size());
    if (report.empty()) {
        state.SkipWithError("the measure in the private network gave no report");
        return std::nullopt;
    }
    if (report.front() == '!') {
        bench_smoke::skip(state, report.substr(1));
        return std::nullopt;
    }
    if (report.starts_with("error: ")) {
        state.SkipWithError(report.c_str());
        return std::nullopt;
    }
    return report;
}

} // namespace client_bench

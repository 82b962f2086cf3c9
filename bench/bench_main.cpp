// The benchmark programs' main: Google Benchmark's own, and in a smoke run (bench/smoke.h) a
// report that fails the program when a benchmark erred, ran no iteration or skipped where
// capabilities are required (testing/capability_rule.h).
// A benchmark that moved nothing (no datagram sent, no echo) reports an error of its own. A program
// that needs something alive around every benchmark (views_bench: the application object) defines
// QUORVEL_BENCH_OWN_MAIN and calls run_benchmarks from a main of its own.
#include "bench/smoke.h"
#include "testing/capability_rule.h"
#include "testing/test_program.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SmokeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            check(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // What failed, one line each; true when nothing did.
    bool summarise() const {
        for (const auto& line : skipped) {
            std::cerr << "[ SKIPPED  ] " << testing_support::missing_capability_skip << line << '\n';
        }
        for (const auto& line : failures) {
            std::cerr << "FAILED: " << line << '\n';
        }
        return failures.empty();
    }

private:
    void check(const Run& run) {
        const std::string name = run.benchmark_name();
        if (run.error_occurred) {
            const std::string_view message = run.error_message;
            if (!message.starts_with(bench_smoke::skipped_prefix)) {
                failures.push_back(name + ": " + run.error_message);
            } else if (testing_support::capabilities_required()) {
                failures.push_back(name + ": " + testing_support::missing_capability_prefix +
                                   std::string(message.substr(bench_smoke::skipped_prefix.size())));
            } else {
                skipped.push_back(name + ": " +
                                  std::string(message.substr(bench_smoke::skipped_prefix.size())));
            }
            return;
        }
        // The fitted complexity of a family is computed, not run.
        if (run.iterations == 0 && run.run_type != Run::RT_Aggregate) {
            failures.push_back(name + ": no iteration ran");
            return;
        }
    }

    std::vector<std::string> failures;
    std::vector<std::string> skipped;
};

} // namespace

int bench_smoke::run_benchmarks(int argc, char** argv) {
    // Once each: the least time a benchmark may take before the framework reports it.
    std::vector<char*> arguments(argv, argv + argc);
    std::string once = "--benchmark_min_time=0";
    if (bench_smoke::smoke_run()) {
        arguments.insert(arguments.begin() + 1, once.data());
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    if (!bench_smoke::smoke_run()) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    SmokeReporter reporter;
    const auto ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::cerr << "FAILED: no benchmark matched\n";
        return 1;
    }
    return reporter.summarise() ? 0 : 1;
}

#ifndef QUORVEL_BENCH_OWN_MAIN
int main(int argc, char** argv) {
    // A benchmark that starts stand-ins or the capture helper's service leaves none of them running,
    // however it ends.
    testing_support::start_test_program();
    return bench_smoke::run_benchmarks(argc, argv);
}
#endif

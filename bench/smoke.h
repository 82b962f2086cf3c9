#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bench_smoke {

// True in a smoke run (QUORVEL_BENCH_SMOKE=1, as `./dev test` makes one): every benchmark runs
// once at its smallest size, to show that it still builds, runs and counts; none of its figures
// means anything.
inline bool smoke_run() {
    const char* value = std::getenv("QUORVEL_BENCH_SMOKE");
    return value != nullptr && std::string_view(value) == "1";
}

// The sizes a family of benchmarks runs at, smallest first: only the smallest in a smoke run.
inline std::vector<std::int64_t> sizes(std::initializer_list<std::int64_t> all) {
    if (smoke_run() && all.size() > 1) {
        return {*all.begin()};
    }
    return all;
}

// `full`, or `smallest` in a smoke run: a workload's count, a run's length.
template <class T>
T smoke_or(T smallest, T full) {
    return smoke_run() ? smallest : full;
}

// Google Benchmark 1.7 knows errors only: a benchmark that cannot be measured on this machine
// (no network namespaces, a baseline tool not installed) reports an error that starts so, and a
// smoke run tells it from a failure by that start.
inline constexpr std::string_view skipped_prefix = "skipped: ";

inline void skip(benchmark::State& state, const std::string& reason) {
    state.SkipWithError((std::string(skipped_prefix) + reason).c_str());
}

// Google Benchmark's main with the smoke run's report (bench_main.cpp): what a program's main
// returns.
int run_benchmarks(int argc, char** argv);

} // namespace bench_smoke

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"

#include <benchmark/benchmark.h>

namespace {

// Debug lines are everywhere on the relay path; while logging is off or the level has no
// handler, a line must cost no more than a load and a branch.
void BM_DebugLineWithoutHandler(benchmark::State& state) {
    quorvel_log_set_debug_handler(nullptr);
    for (auto _ : state) {
        libquorvel::log_debug("[BridgePool #{}] Constructed (total: {})", 17, 4);
    }
}
BENCHMARK(BM_DebugLineWithoutHandler);

void BM_DebugLineDelivered(benchmark::State& state) {
    quorvel_log_set_debug_handler([](const char* text) { benchmark::DoNotOptimize(text); });
    for (auto _ : state) {
        libquorvel::log_debug("[BridgePool #{}] Constructed (total: {})", 17, 4);
    }
    quorvel_log_set_debug_handler(nullptr);
}
BENCHMARK(BM_DebugLineDelivered);

void BM_MakeError(benchmark::State& state) {
    const std::string context = "Cannot connect to bridge #123";
    for (auto _ : state) {
        auto e = libquorvel::make_code_error(context, libquorvel::connection_refused);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_MakeError);

} // namespace

// Unpacking a ~30 MB initial-data body into records against the generated parser alone reading
// the same bytes. The unpacking runs that parser once itself (the message is kept for the
// community servers and the first remote pings), so it costs that parse plus the record walk.
#include "bench/smoke.h"
#include "libquorvel/schema/initial_data.h"
#include "testing/initial_data_sample.h"

#include <benchmark/benchmark.h>

#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

// A smoke run unpacks a tenth of it.
const std::string& body() {
    static const std::string bytes =
        testing_support::large_initial_data(bench_smoke::smoke_or<std::size_t>(3, 30)).SerializeAsString();
    return bytes;
}

void BM_ParseInitialData(benchmark::State& state) {
    const std::string& bytes = body();
    for (auto _ : state) {
        QUORVEL_INITIAL_DATA data;
        data.buffer = bytes;
        if (parse_initial_data(data, 'D' | 'E' << 8) != success) {
            state.SkipWithError("unpacking failed");
            break;
        }
        benchmark::DoNotOptimize(data.apps.size());
        state.PauseTiming();
        data = QUORVEL_INITIAL_DATA();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseInitialData)->Unit(benchmark::kMillisecond);

void BM_GeneratedParseFromString(benchmark::State& state) {
    const std::string& bytes = body();
    for (auto _ : state) {
        pb::InitialData2 message;
        if (!message.ParseFromString(bytes)) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(message.sorted_apps_size());
        state.PauseTiming();
        message.Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_GeneratedParseFromString)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace libquorvel

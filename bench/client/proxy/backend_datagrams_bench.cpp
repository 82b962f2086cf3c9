// How many of a game's UDP datagrams a capture backend carries: the stand-in game sends 1,400-byte
// datagrams to the echo destination and reads each echo back, keeping a window of them in flight,
// on the three paths of backend_paths.h (direct, then through the running capture as a process no
// app names and as the game, whose datagrams the backend takes from its socket and the engine
// relays through the local relay server), on the netfilter backend and on the TUN pair side by
// side in one run. Each echoed datagram crossed the backend twice: out and back in.
//
// Counters: `<path>_echoes_per_s` for the paths `direct`, `other` and `game`, echoed round trips
// a second (lost ones not counted), `<path>_lost` the datagrams whose echo did not come, and
// `game_of_direct_pct` / `other_of_direct_pct`, each path's rate against the direct one.
// Needs root and network namespaces; skipped with the reason otherwise.
#include "bench/client/proxy/backend_paths.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr unsigned long datagram_size = 1400;
// A smoke run's few hundred still cross each backend both ways on every path; under the sanitizers
// each echo through the capture costs about a millisecond of CPU.
const unsigned long echoes_per_path = bench_smoke::smoke_or(300UL, 20'000UL);
// A game's frame of datagrams: enough to keep every leg busy, few enough for no queue to fill.
constexpr unsigned long in_flight = 16;

std::string echo_datagrams(const char* program) {
    return client_bench::echo_window(program, datagram_size, echoes_per_path, in_flight);
}

void BackendDatagrams(benchmark::State& state, const char* name, client_bench::Backend backend) {
    for (auto _ : state) {
        auto paths = client_bench::measure_paths(state, name, backend, "udp_echoes", echo_datagrams);
        if (!paths) {
            return;
        }
        for (const char* path : {"direct", "other", "game"}) {
            const auto& figures = (*paths)[path];
            if (figures.size() != 3 || figures[2] <= 0) {
                state.SkipWithError((std::string(path) + ": no echo rate").c_str());
                return;
            }
            state.counters[std::string(path) + "_echoes_per_s"] = figures[0] * 1e6 / figures[2];
            state.counters[std::string(path) + "_lost"] = figures[1];
        }
        const double direct = state.counters["direct_echoes_per_s"];
        state.counters["other_of_direct_pct"] = 100 * state.counters["other_echoes_per_s"] / direct;
        state.counters["game_of_direct_pct"] = 100 * state.counters["game_echoes_per_s"] / direct;
    }
}

void BackendDatagramsNetfilter(benchmark::State& state) {
    BackendDatagrams(state, "BackendDatagramsNetfilter", client_bench::Backend::netfilter);
}
void BackendDatagramsTunPair(benchmark::State& state) {
    BackendDatagrams(state, "BackendDatagramsTunPair", client_bench::Backend::tun_pair);
}

BENCHMARK(BackendDatagramsNetfilter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BackendDatagramsTunPair)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

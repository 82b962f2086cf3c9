// What a held connect adds to a game's connect: the stand-in game opens connection after
// connection to the echo destination and times each connect() itself, on the three paths of
// backend_paths.h (direct, then through the running capture as a process no app names and as the
// game, held and steered to the local relay server), on the netfilter backend and on the TUN pair
// side by side in one run.
//
// Counters, in microseconds: `<path>_p50_us` and `<path>_p99_us` for the paths `direct`, `other`
// and `game`, and `added_p50_us` / `added_p99_us`, the game's over the direct connect's.
// Needs root and network namespaces; skipped with the reason otherwise.
#include "bench/client/proxy/backend_paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const unsigned long connects_per_path = bench_smoke::smoke_or(50UL, 300UL);

// The game's "connect_us ..." line for its connects, or what went wrong.
std::string time_connects(const char* program) {
    return client_bench::program_line({program, "tcp-connects", testing_support::capture_echo_ipv4,
                                       std::to_string(testing_support::capture_echo_port),
                                       std::to_string(connects_per_path)},
                                      "connect_us");
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(share * double(samples.size() - 1) + 0.5);
    return samples[index];
}

void HeldConnect(benchmark::State& state, const char* name, client_bench::Backend backend) {
    for (auto _ : state) {
        auto paths = client_bench::measure_paths(state, name, backend, "connect_us", time_connects);
        if (!paths) {
            return;
        }
        std::map<std::string, double> figures;
        for (const char* path : {"direct", "other", "game"}) {
            const auto& samples = (*paths)[path];
            if (samples.size() != connects_per_path) {
                state.SkipWithError((std::string(path) + ": " + std::to_string(samples.size()) + " of " +
                                     std::to_string(connects_per_path) + " connects timed")
                                        .c_str());
                return;
            }
            figures[std::string(path) + "_p50_us"] = percentile(samples, 0.5);
            figures[std::string(path) + "_p99_us"] = percentile(samples, 0.99);
        }
        figures["added_p50_us"] = figures["game_p50_us"] - figures["direct_p50_us"];
        figures["added_p99_us"] = figures["game_p99_us"] - figures["direct_p99_us"];
        for (const auto& [name, value] : figures) {
            state.counters[name] = value;
        }
    }
}

void HeldConnectNetfilter(benchmark::State& state) {
    HeldConnect(state, "HeldConnectNetfilter", client_bench::Backend::netfilter);
}
void HeldConnectTunPair(benchmark::State& state) {
    HeldConnect(state, "HeldConnectTunPair", client_bench::Backend::tun_pair);
}

BENCHMARK(HeldConnectNetfilter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeldConnectTunPair)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#include "bench/libquorvel/allocation_count.h"
#include "bench/libquorvel/counting_operator_new.h"
#include "client/ping/spike_detector.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

// Goal: under 200 ns per call and no allocation once the detector holds its first value; it
// runs for every RTT of every redirected connection.
void SpikeDetectorAddSample(benchmark::State& state) {
    // RTTs around 40 ms with jitter and an occasional spike, cycled.
    std::mt19937 random(10107);
    std::normal_distribution<double> jitter(40.0, 4.0);
    std::vector<int> rtts(4096);
    for (std::size_t i = 0; i < rtts.size(); ++i) {
        rtts[i] = i % 97 == 0 ? 400 : int(jitter(random));
    }
    // Counted from the detector's construction on, its first values included.
    const std::size_t allocations_before = bench_allocations::allocation_count.load();
    bench_allocations::counting_allocations = true;
    quorvel::SpikeDetector detector;
    std::size_t next = 0;
    std::size_t spikes = 0;
    for (auto _ : state) {
        spikes += detector.addSample(rtts[next]) ? 1 : 0;
        next = (next + 1) % rtts.size();
    }
    bench_allocations::counting_allocations = false;
    benchmark::DoNotOptimize(spikes);
    state.counters["allocations"] = double(bench_allocations::allocation_count.load() - allocations_before);
    state.counters["spikes"] = double(spikes);
}
BENCHMARK(SpikeDetectorAddSample);

} // namespace

#include "bench/libquorvel/allocation_count.h"
#include "client/ping/spike_detector.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>
#include <vector>

// Counts the heap allocations made while a thread's flag is set. The client benchmark program
// replaces the global operators once, here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (bench_allocations::counting_allocations) {
        bench_allocations::allocation_count.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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

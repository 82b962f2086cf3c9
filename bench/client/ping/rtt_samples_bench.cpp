#include "client/ping/rtt_samples_generator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

using quorvel::RTT_Sample;
using quorvel::RTT_SamplesGenerator;
using time_point = RTT_Sample::time_point;
using ticks = RTT_Sample::ticks;

// An hour of a relay socket's series: one RTT every half second.
constexpr int rtt_samples_hour_of_samples = 7'200;
constexpr time_point rtt_samples_start{ticks(17'000'000'000'000'000)};
constexpr ticks rtt_samples_half_second{5'000'000};

// Seconds per call, printed inverted ("350n" = 350 ns).
benchmark::Counter per_call(double calls_per_iteration) {
    return benchmark::Counter(calls_per_iteration,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Adds `count` samples a half second apart, 100 ms into each bucket, so that every call closes
// the previous bucket and stores it: the store's full path (bucket, ring, signal re-emitted by
// the generator) on every call.
void add_hour(RTT_SamplesGenerator& generator, time_point from, int count) {
    for (int i = 0; i < count; ++i) {
        std::optional<time_point> at = from + i * rtt_samples_half_second + ticks(1'000'000);
        benchmark::DoNotOptimize(generator.samples().addSample(std::uint16_t(20 + i % 50), at));
    }
}

// Goal: under 1 µs per call. A new series: the ring grows through its first hour.
void RttSamplesAddGrowing(benchmark::State& state) {
    for (auto _ : state) {
        RTT_SamplesGenerator generator(nullptr, 2, true);
        add_hour(generator, rtt_samples_start, rtt_samples_hour_of_samples);
    }
    state.counters["per_call"] = per_call(rtt_samples_hour_of_samples);
}
BENCHMARK(RttSamplesAddGrowing);

// The steady state of a long session: the ring is full and each stored bucket overwrites the
// oldest.
void RttSamplesAddOverwriting(benchmark::State& state) {
    RTT_SamplesGenerator generator(nullptr, 0, true);
    add_hour(generator, rtt_samples_start, rtt_samples_hour_of_samples);
    time_point from = rtt_samples_start + rtt_samples_hour_of_samples * rtt_samples_half_second;
    for (auto _ : state) {
        add_hour(generator, from, rtt_samples_hour_of_samples);
        from += rtt_samples_hour_of_samples * rtt_samples_half_second;
    }
    state.counters["per_call"] = per_call(rtt_samples_hour_of_samples);
}
BENCHMARK(RttSamplesAddOverwriting);

// Goal: under 1 ms. An hour of samples in a ring that has wrapped, so the copy is rotated.
void RttSamplesSnapshot(benchmark::State& state) {
    RTT_SamplesGenerator generator(nullptr, 0, false);
    for (int i = 0; i < rtt_samples_hour_of_samples + rtt_samples_hour_of_samples / 3; ++i) {
        std::optional<time_point> at = rtt_samples_start + i * rtt_samples_half_second;
        generator.samples().addSample(20, at);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.samples().snapshot());
    }
    state.counters["samples"] = double(generator.samples().snapshot().size());
}
BENCHMARK(RttSamplesSnapshot);

} // namespace

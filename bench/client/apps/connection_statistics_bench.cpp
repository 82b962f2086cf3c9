#include "bench/libquorvel/allocation_count.h"
#include "client/apps/connection.h"
#include "client/apps/throughput_meter.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// Seconds per call, printed inverted ("20n" = 20 ns).
benchmark::Counter per_call() {
    return benchmark::Counter(1.0,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Goal: at most 50 ns per call and no allocation; it runs for every payload in either direction.
void ThroughputMeterAdd(benchmark::State& state) {
    quorvel::ThroughputMeter meter;
    const std::size_t allocations_before = bench_allocations::allocation_count.load();
    bench_allocations::counting_allocations = true;
    std::int32_t bytes = 1200;
    for (auto _ : state) {
        meter.add(bytes);
        bytes ^= 64;
    }
    bench_allocations::counting_allocations = false;
    benchmark::DoNotOptimize(meter.bytes_per_second());
    state.counters["allocations"] = double(bench_allocations::allocation_count.load() - allocations_before);
    state.counters["per_call"] = per_call();
}
BENCHMARK(ThroughputMeterAdd);

// One RTT report of the routing library: the connection's locked statistics update.
void ConnectionAddRttSample(benchmark::State& state) {
    libquorvel::CreateConnectionArgs args;
    args.protocol = libquorvel::connection_protocol_udp;
    quorvel::Connection connection(args, std::make_shared<proxy_test::InertRelayPool>(), nullptr, nullptr,
                                   false, false, {});
    const std::size_t allocations_before = bench_allocations::allocation_count.load();
    bench_allocations::counting_allocations = true;
    std::int32_t rtt = 40;
    for (auto _ : state) {
        connection.add_rtt_sample(rtt);
        rtt = rtt == 40 ? 47 : 40;
    }
    bench_allocations::counting_allocations = false;
    benchmark::DoNotOptimize(connection.ping_stats());
    state.counters["allocations"] = double(bench_allocations::allocation_count.load() - allocations_before);
    state.counters["per_call"] = per_call();
}
BENCHMARK(ConnectionAddRttSample);

} // namespace

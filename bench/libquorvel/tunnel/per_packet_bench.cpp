// What one data packet costs the pool's thread in steady state, on each path of the relay tunnel:
// heap allocations, counted by the program's allocation count only inside a measured section of
// the measuring thread, and the thread's CPU time over the same sections.
//
// Upstream: the game's payload goes into the pool, out on the relay socket, and the relay's
// confirmation releases it. Downstream: the destination's payload comes in from the relay, goes
// to the game's callback, and the pool's confirmation goes out. The relay stand-in runs on a
// thread of its own, so neither it nor the destination socket is counted.
//
// Under callgrind (--separate-threads=yes --collect-atstart=no) the same sections are the only
// ones collected, which gives instruction counts where the machine has no counters for perf.

#include "bench/libquorvel/allocation_count.h"
#include "bench/libquorvel/tunnel/relay_route.h"
#include "bench/smoke.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>
#include <valgrind/callgrind.h>

// Asio takes the memory of its pending operations with aligned_alloc, which the program's
// operator new never sees; counted here too, in the same sections (under AddressSanitizer the
// allocation hook of counting_operator_new.h sees it already).
#ifndef QUORVEL_BENCH_ASAN_ALLOCATOR
extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    if (bench_allocations::counting_allocations) {
        bench_allocations::allocation_count.fetch_add(1, std::memory_order_relaxed);
    }
    return memalign(alignment, size);
}
#endif

namespace {

using namespace std::chrono_literals;
using bench_allocations::allocation_count;
using bench_allocations::counting_allocations;
using bench_tunnel::RelayRoute;

std::uint64_t thread_cpu_ns() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
}

// The measured sections of one benchmark run and what they cost together.
class Sections {
public:
    void begin() {
        CALLGRIND_TOGGLE_COLLECT;
        counting_allocations = true;
        started = thread_cpu_ns();
    }
    void end() {
        cpu_ns += thread_cpu_ns() - started;
        counting_allocations = false;
        CALLGRIND_TOGGLE_COLLECT;
        ++packets;
    }
    ~Sections() { counting_allocations = false; }

    void report(benchmark::State& state) const {
        const auto per_packet = [&](double total) { return packets == 0 ? 0.0 : total / double(packets); };
        state.counters["allocs/packet"] = per_packet(double(allocation_count.load() - allocations_before));
        state.counters["cpu_ns/packet"] = per_packet(double(cpu_ns));
    }

private:
    std::size_t allocations_before = allocation_count.load();
    std::uint64_t started = 0;
    std::uint64_t cpu_ns = 0;
    std::uint64_t packets = 0;
};

// A smoke run only checks that every path still carries its packets.
const std::size_t warm_up_packets = bench_smoke::smoke_or<std::size_t>(50, 2000);

// One packet per iteration after a warm-up, on a route given by range(0) (0: a UDP game on a UDP
// route, 1: a TCP game on a TCP route, 2: a TCP game on a UDP route, whose pieces are confirmed
// one by one) with range(1) payload bytes. `carry` is the pool's part
// and says whether the packet got through; `prepare` and `finish` do the destination's part
// outside the measured section.
template <typename Prepare, typename Carry, typename Finish>
void per_packet(benchmark::State& state, const char* failure, Prepare prepare, Carry carry, Finish finish) {
    RelayRoute route(state.range(0) != 0, state.range(0) == 2);
    if (const auto not_open = route.open(); !not_open.empty()) {
        state.SkipWithError(not_open.c_str());
        return;
    }
    const std::string payload(static_cast<std::size_t>(state.range(1)), 'p');
    const auto one = [&](Sections* sections) {
        prepare(route, payload);
        if (sections != nullptr) {
            sections->begin();
        }
        const bool through = carry(route, payload);
        if (sections != nullptr) {
            sections->end();
        }
        finish(route);
        if (!through) {
            state.SkipWithError(failure);
        }
        return through;
    };
    for (std::size_t i = 0; i < warm_up_packets; ++i) {
        if (!one(nullptr)) {
            return;
        }
    }
    Sections sections;
    for (auto _ : state) {
        if (!one(&sections)) {
            return;
        }
    }
    sections.report(state);
}

void per_packet_cases(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"tcp", "bytes"})
        ->Args({0, 64})
        ->Args({0, 1200})
        ->Args({1, 64})
        ->Args({1, 1200})
        ->Args({2, 444})
        ->Iterations(bench_smoke::smoke_or(200, 20000))
        ->Unit(benchmark::kMicrosecond);
}

// The game's payload out to the relay, until the relay's confirmation has released it.
void PerPacketUpstream(benchmark::State& state) {
    per_packet(
        state, "the relay stopped confirming", [](RelayRoute&, const std::string&) {},
        [](RelayRoute& route, const std::string& payload) {
            route.send(payload);
            return route.run_until([&] { return route.upstream_settled(); });
        },
        [](RelayRoute& route) { route.drain_destination(); });
}
BENCHMARK(PerPacketUpstream)->Apply(per_packet_cases);

// The destination's payload in from the relay, to the game, and the pool's confirmation out.
void PerPacketDownstream(benchmark::State& state) {
    per_packet(
        state, "the payload did not come down",
        [](RelayRoute& route, const std::string& payload) { route.answer(payload); },
        [](RelayRoute& route, const std::string& payload) {
            const auto expected = route.delivered_bytes() + payload.size();
            return route.run_until(
                [&] { return route.delivered_bytes() >= expected && route.sockets_idle(); });
        },
        [](RelayRoute&) {});
}
BENCHMARK(PerPacketDownstream)->Apply(per_packet_cases);

} // namespace

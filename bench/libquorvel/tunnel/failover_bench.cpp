// How long a game's traffic stops when its bridge fails: a UDP game sends 64 bytes every
// millisecond through bridge 1, the bridge then fails, and the time runs until the destination
// gets data again through a replacement socket of the pool.
//
// A broken bridge closes its connections and refuses new ones; a silent one keeps its sockets
// open but neither answers nor passes anything on, so only the pool's silence rule (six seconds
// without a packet from the socket) notices it. Each iteration is one failover.

#include "bench/libquorvel/tunnel/relay_route.h"
#include "bench/smoke.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

namespace {

using namespace std::chrono_literals;
using bench_tunnel::RelayRoute;
using Clock = std::chrono::steady_clock;

enum Fault : std::int64_t { broken = 0, silent = 1 };

void Failover(benchmark::State& state) {
    const bool tcp_route = state.range(0) != 0;
    const auto fault = static_cast<Fault>(state.range(1));
    const std::string payload(64, 'g');
    double total_ms = 0;
    double worst_ms = 0;
    for (auto _ : state) {
        // A route of its own per iteration: the fault ends the first bridge for good.
        state.PauseTiming();
        std::optional<RelayRoute> holder;
        auto& route = holder.emplace(tcp_route);
        if (const auto failure = route.open(); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        auto next_send = Clock::now();
        const auto game_step = [&] {
            if (Clock::now() >= next_send) {
                route.send(payload);
                next_send += 1ms;
            }
            route.drain_destination();
        };
        // Traffic flows for a while before the fault.
        const auto flowing_until = Clock::now() + 200ms;
        route.run_until([&] { return Clock::now() >= flowing_until; }, game_step);
        // Held, so that a replacement cannot take its address.
        const auto before = route.working_socket();
        state.ResumeTiming();

        const auto fault_time = Clock::now();
        if (fault == broken) {
            route.relay_server().kill(bench_tunnel::first_bridge);
        } else {
            route.relay_server().mute(bench_tunnel::first_bridge);
        }
        route.drain_destination();
        const auto at_fault = route.destination_total();
        const bool recovered = route.run_until(
            [&] {
                const auto now_working = route.working_socket();
                return route.destination_total() > at_fault && now_working != nullptr &&
                       now_working != before;
            },
            game_step, 30s);
        const auto recovery = std::chrono::duration<double, std::milli>(Clock::now() - fault_time).count();

        state.PauseTiming();
        if (!recovered) {
            state.SkipWithError("no data flowed through a replacement socket within 30 s");
            return;
        }
        total_ms += recovery;
        worst_ms = std::max(worst_ms, recovery);
        holder.reset();
        state.ResumeTiming();
    }
    state.counters["recovery_ms"] = total_ms / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst_ms;
}
BENCHMARK(Failover)
    ->ArgNames({"tcp_route", "silent"})
    ->Args({1, broken})
    ->Args({0, broken})
    ->Args({1, silent})
    ->Args({0, silent})
    ->Iterations(bench_smoke::smoke_or(1, 3))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

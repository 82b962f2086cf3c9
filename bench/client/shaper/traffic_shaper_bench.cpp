// A flow's whole life in the shaper as the flow-filter driver's threads bring it: bind (the
// process's classid from the cache), shape (attached to the class's rule handle) and unbind,
// against the simulated driver's flow control. Run on one and on eight threads in the same run:
// the goal is a per-flow cost on eight threads within twice that of one.
#include "bench/client/bench_application.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/processes.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace {

constexpr int protocol_tcp = 1;

// One engine for all threads, enabled and set up, whose class is kept alive by an anchor flow.
quorvel::TrafficShaper& engine() {
    static platform::SimFlowDriver driver;
    static const auto shaper = [] {
        client_bench::ensure_application();
        auto made = std::make_unique<quorvel::TrafficShaper>(quorvel::TrafficShaperEnvironment{});
        made->setEnabled(true);
        made->setDownloadLimit(8000);
        made->initFlowControl(driver.flow_control());
        const auto anchor = made->bindEndpoint(1, protocol_tcp, platform::current_process_id());
        made->shapeConnection(1, protocol_tcp, anchor, true, false, nullptr);
        return made;
    }();
    return *shaper;
}

std::atomic<std::uint64_t> next_id{2};

void TrafficShaperFlowLife(benchmark::State& state) {
    auto& shaper = engine();
    const auto pid = platform::current_process_id();
    for (auto _ : state) {
        const auto id = next_id.fetch_add(1, std::memory_order_relaxed);
        const auto shaping_class = shaper.bindEndpoint(id, protocol_tcp, pid);
        benchmark::DoNotOptimize(
            shaper.shapeConnection(id, protocol_tcp, shaping_class, true, false, nullptr));
        shaper.unbindEndpoint(id, protocol_tcp);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TrafficShaperFlowLife)->Threads(1)->UseRealTime();
BENCHMARK(TrafficShaperFlowLife)->Threads(8)->UseRealTime();

} // namespace

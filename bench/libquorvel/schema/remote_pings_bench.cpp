#include "bench/smoke.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/schema/remote_pings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

const std::uint32_t bridges = bench_smoke::smoke_or(200U, 2000U);

// A bridge-to-bridge message of 2,000 sources with 2,000 targets each, the targets in ascending
// order (as the service sends them) or shuffled.
pb::RemotePings3 make_message(bool shuffled) {
    std::mt19937 random(11);
    std::vector<std::uint32_t> targets(bridges);
    std::iota(targets.begin(), targets.end(), 1u);
    pb::RemotePings3 message;
    for (std::uint32_t source = 1; source <= bridges; ++source) {
        auto* entry = message.add_from_bridges();
        entry->set_id(source);
        if (shuffled) {
            std::shuffle(targets.begin(), targets.end(), random);
        }
        for (const std::uint32_t target : targets) {
            entry->add_to_bridges__bridge_id(target);
            entry->add_to_bridges__ping(random() % 300);
        }
    }
    return message;
}

void BM_BuildRemotePings(benchmark::State& state) {
    const pb::RemotePings3 message = make_message(state.range(0) != 0);
    for (auto _ : state) {
        const RemotePings pings(message);
        benchmark::DoNotOptimize(&pings);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * bridges * bridges);
}
BENCHMARK(BM_BuildRemotePings)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace libquorvel

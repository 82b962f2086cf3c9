// Initial route selection over a large network: 1,000 bridges measured over two interfaces, every
// bridge measured from the final server, each bridge with 20 bridge-to-bridge pings, and dual-bridge
// routes searched (a game with the multi-bridge setting on). Reported per call, both interfaces.
#include "libquorvel/networkmap/route_selection.h"
#include "tests/libquorvel/networkmap/route_world.h"

#include <benchmark/benchmark.h>

#include <random>

namespace libquorvel {
namespace {

test::RouteWorld large_world() {
    test::RouteWorld world;
    auto second = std::make_shared<NetworkInterface>();
    second->id = NetworkInterfaceID{1};
    world.interfaces.push_back(second);

    std::mt19937 random(42);
    std::uniform_int_distribution<Ping> client(5, 300);
    std::uniform_int_distribution<Ping> remote(1, 250);
    std::uniform_int_distribution<std::int32_t> neighbour(1, 1000);
    for (std::int32_t id = 1; id <= 1000; ++id) {
        auto& bridge = world.add_bridge(id, client(random), client(random));
        bridge.pings[second->id] = DualStackPing{client(random), std::nullopt};
        bridge.in_user_country = id % 10 == 0;
        bridge.tier_id = id % 7 == 0 ? 2 : 0;
        world.fs_to_bridge(1, id, remote(random));
        for (int n = 0; n < 20; ++n) {
            world.bridge_to_bridge(id, neighbour(random), remote(random));
        }
    }
    return world;
}

void BM_InitialRoutes1000BridgesTwoInterfaces(benchmark::State& state) {
    const test::RouteWorld world = large_world();
    const auto app = test::AppSpec().build();
    const InitialRoutesRequest request{*app, FinalServerID{1}, Port{27015}, {false, true, true}, true, 2, 4};
    InitialRoutesByInterface out;
    for (auto _ : state) {
        const auto error = select_initial_routes(world.sources(), request, out);
        if (error.failed()) {
            state.SkipWithError("no routes");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_InitialRoutes1000BridgesTwoInterfaces)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace libquorvel

#include "tests/client/proxy/capture_engine_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using quorvel::ProxyRule;

// Seconds per call, printed inverted ("20n" = 20 ns).
benchmark::Counter connection_verdict_per_call() {
    return benchmark::Counter(1.0,
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 50 switched-on apps of one executable with 20 port rules each; only the last rule of the last
// app admits port 9999.
struct World {
    std::vector<std::unique_ptr<quorvel::App>> apps;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;

    World() {
        std::vector<quorvel::App*> pointers;
        for (std::uint32_t a = 0; a < 50; ++a) {
            capture_test::AppSpec spec{.id = a + 1, .executables = {u"game.exe"}};
            for (std::uint16_t r = 0; r < 20; ++r) {
                const bool last = a == 49 && r == 19;
                const auto port = static_cast<std::uint16_t>(last ? 9999 : 1000 + r);
                spec.rules.push_back(capture_test::port_rule(ProxyRule::Type::proxify, {{port, port, {}}}));
            }
            apps.push_back(capture_test::make_app(spec));
            pointers.push_back(apps.back().get());
        }
        engine = std::make_shared<quorvel::WinpkFilterThread>(quorvel::WinpkFilterThread::mode_flow_filter,
                                                              nullptr, capture_test::environment(pointers));
    }
};

void run(benchmark::State& state, const quorvel::ProxyConn& connection, ProxyRule::Type expected) {
    static World world;
    const quorvel::ProxyConnOwner owner(1234, u"game.exe");
    for (auto _ : state) {
        quorvel::App* app = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool special = false;
        const auto verdict = world.engine->decide(connection, owner, app, rule, special);
        if (verdict != expected) {
            state.SkipWithError("unexpected verdict");
            break;
        }
        benchmark::DoNotOptimize(rule);
    }
    state.counters["per_call"] = connection_verdict_per_call();
}

// Goal: under 2 us per call.
void DecideLastRuleOfLastApp(benchmark::State& state) {
    run(state, capture_test::connection(17, "45.10.20.30", 9999), ProxyRule::Type::proxify);
}
BENCHMARK(DecideLastRuleOfLastApp);

// Goal: under 100 ns per call.
void DecideSpecialPurposeDestination(benchmark::State& state) {
    run(state, capture_test::connection(17, "10.0.0.1", 9999), ProxyRule::Type::pass);
}
BENCHMARK(DecideSpecialPurposeDestination);

} // namespace

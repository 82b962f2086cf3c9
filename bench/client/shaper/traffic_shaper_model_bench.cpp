// One tick of the traffic shaper page's process monitor over 500 running processes of 200
// programs, each program's class carrying traffic, against a process table and the driver's
// flow control of the benchmark's own. Goal: under 5 ms per refresh on CI. Beside it, the process
// table's snapshot alone, which every refresh reads first.
#include "bench/client/bench_application.h"
#include "bench/smoke.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_model.h"
#include "platform/fakes/sim_flow_control.h"
#include "platform/processes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int traffic_shaper_model_protocol_tcp = 1;
// A smoke run, which only shows that a refresh still lists and counts, takes a tenth of them.
const std::uint32_t modelled_processes = bench_smoke::smoke_or(50u, 500u);
const std::uint32_t program_count = bench_smoke::smoke_or(20u, 200u);

// The process table: 500 processes below one parent, each running one of 200 programs.
struct Desktop {
    Desktop() {
        for (std::uint32_t pid = 100; pid < 100 + modelled_processes; ++pid) {
            const auto folder = root / std::to_string(pid);
            std::filesystem::create_directories(folder);
            const std::string program = "/opt/program" + std::to_string(pid % program_count) + "/app";
            std::ofstream(folder / "stat") << pid << " (app) S 1 0 0\n";
            std::filesystem::create_symlink(program, folder / "exe");
        }
    }

    QTemporaryDir dir;
    std::filesystem::path root = dir.path().toStdString();
};

void TrafficShaperModelRefresh(benchmark::State& state) {
    client_bench::ensure_application();
    Desktop desktop;
    platform::SimFlowControl control;
    quorvel::TrafficShaperEnvironment environment;
    environment.processes = std::make_shared<const platform::ProcessTable>(desktop.root);
    auto engine = std::make_shared<quorvel::TrafficShaper>(std::move(environment));
    engine->setEnabled(true);
    engine->initFlowControl(&control);
    // One flow per program: 200 classes, each counted on its monitor handle.
    std::vector<platform::SimFlowControl::Offer> offers;
    for (std::uint32_t program = 0; program < program_count; ++program) {
        const std::uint64_t endpoint = program + 1;
        const auto shaping_class =
            engine->bindEndpoint(endpoint, traffic_shaper_model_protocol_tcp, 100 + program);
        engine->shapeConnection(endpoint, traffic_shaper_model_protocol_tcp, shaping_class, false, false,
                                nullptr);
        offers.push_back({endpoint, true, 10'000, 2'000});
    }
    quorvel::TrafficShaperHost host;
    host.engine = [engine] { return engine; };
    quorvel::TrafficShaperModel model(host);
    // The rows, then the first sample of each class: every timed refresh measures rates.
    model.refresh();
    model.refresh();
    for (auto _ : state) {
        state.PauseTiming();
        control.tick(std::chrono::seconds(1), offers);
        state.ResumeTiming();
        model.refresh();
    }
    if (model.rowCount() != static_cast<int>(program_count) || model.totDownloadSpeed() == 0) {
        state.SkipWithError(("the refresh listed " + std::to_string(model.rowCount()) + " programs with " +
                             std::to_string(model.totDownloadSpeed()) + " kbit/s")
                                .c_str());
    }
}
BENCHMARK(TrafficShaperModelRefresh)->Unit(benchmark::kMillisecond);

// The part of a refresh that is the process table's: the snapshot of the same 500 processes.
void TrafficShaperProcessSnapshot(benchmark::State& state) {
    Desktop desktop;
    quorvel::TrafficShaperEnvironment environment;
    environment.processes = std::make_shared<const platform::ProcessTable>(desktop.root);
    const quorvel::TrafficShaper engine(std::move(environment));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.processSnapshot());
    }
}
BENCHMARK(TrafficShaperProcessSnapshot)->Unit(benchmark::kMillisecond);

} // namespace

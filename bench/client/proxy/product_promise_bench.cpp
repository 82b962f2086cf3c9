// What the program is for, measured: a game's round trips to a far echo on a slow, lossy direct
// line (40 ms each way, 1 % loss each way) beside the same game through the program, on the bridge
// the library chose from its own pings (bridge 1's line 60 ms each way, bridge 2's 20 ms), in
// the delay network of the end-to-end run. One row per protocol: 2,000 UDP echoes at 100 a second,
// or a 200-echo TCP ping-pong, each way once.
//
// Counters: `direct_p50_ms`, `quorvel_p50_ms`, `direct_p95_ms`, `quorvel_p95_ms`, `direct_loss_pct`,
// `quorvel_loss_pct`. Goal: p50 through the program at least 40 % below the direct one, its loss at
// most 0.1 %. Needs root and network namespaces; skipped with the reason otherwise.
#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/client/proxy/relayed_game.h"
#include "bench/client/proxy/shared_service_state.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "testing/delay_network.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using testing_support::DelayNetwork;

struct Tally {
    double p50 = 0;
    double p95 = 0;
    double loss_pct = 0;
};

// The number after "KEY": in the game's report; 0 when absent or null.
double reported(const std::string& report, const std::string& key) {
    const auto at = report.find("\"" + key + "\":");
    return at == std::string::npos ? 0 : std::strtod(report.c_str() + at + key.size() + 3, nullptr);
}

// One probe run of the stand-in game; its tally, or nullopt with `failure` set.
std::optional<Tally> probe(const char* protocol, int count, int rate, std::string& failure) {
    const std::string command = std::string(QV_TEST_GAME_PROGRAM) + " probe " + protocol + " " +
                                testing_support::far_echo_ipv4 + " " +
                                std::to_string(testing_support::far_echo_port) + " " + std::to_string(count) +
                                " " + std::to_string(rate);
    std::string output = client_bench::while_serving_events([&command] {
        std::string text;
        if (FILE* game = ::popen(command.c_str(), "r")) {
            std::array<char, 4096> chunk{};
            while (std::fgets(chunk.data(), chunk.size(), game) != nullptr) {
                text += chunk.data();
            }
            ::pclose(game);
        }
        return text;
    });
    const auto line = output.rfind("{\"sent\":");
    if (line == std::string::npos) {
        failure = "the probe reported nothing: " + output;
        return std::nullopt;
    }
    const std::string report = output.substr(line);
    const double sent = reported(report, "sent");
    return Tally{reported(report, "p50"), reported(report, "p95"),
                 sent > 0 ? 100 * reported(report, "lost") / sent : 100};
}

// Inside the capture namespace: "direct quorvel" tallies, or "error: ...".
std::string measure(const char* protocol, int count, int rate) {
    auto driver = std::make_shared<platform::TunPairPacketDriver>(
        platform::TunPairConfig{testing_support::capture_stack_device, testing_support::capture_wire_device});
    if (!driver->is_driver_loaded()) {
        return "error: " + driver->open_error();
    }
    auto built = testing_support::CaptureNetwork::build(testing_support::capture_stack_device,
                                                        testing_support::capture_wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    const auto edge = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
    auto delays = DelayNetwork::build(*edge, testing_support::capture_wire_device, QUORVEL_RELAY_PROGRAM);
    if (auto* error = std::get_if<std::string>(&delays)) {
        return "error: " + *error;
    }
    const auto network = std::move(std::get<std::unique_ptr<DelayNetwork>>(delays));
    network->configure_promise_lines();

    std::string failure;
    const auto direct = probe(protocol, count, rate, failure);
    if (!direct) {
        return "error: " + failure;
    }

    QStringList arguments;
    for (std::size_t i = 0; i < testing_support::delay_bridge_ipv4.size(); ++i) {
        arguments << QStringLiteral("--bridge-address")
                  << QStringLiteral("%1=%2").arg(i + 1).arg(
                         QString::fromLatin1(testing_support::delay_bridge_ipv4[i]));
    }
    client_bench::RelayedGame game;
    if (auto refused = game.start(driver, arguments, client_bench::RelayedGame::Pings::measured);
        !refused.empty()) {
        return "error: " + refused;
    }
    // The library's own choice: once both bridges are measured, the nearer one.
    const auto measured = [&game] {
        bool both = true;
        game.library().on_library_map([&both](libquorvel::NetworkMap& map) {
            for (const auto& [id, bridge] : map.bridges) {
                both = both && !bridge->pings.empty();
            }
        });
        return both;
    };
    if (!client_bench::wait_serving_events(measured, 120s)) {
        return "error: the library measured no ping to the bridges";
    }
    const auto relayed = probe(protocol, count, rate, failure);
    if (!relayed) {
        return "error: " + failure;
    }
    std::ostringstream tallies;
    tallies << direct->p50 << ' ' << direct->p95 << ' ' << direct->loss_pct << ' ' << relayed->p50 << ' '
            << relayed->p95 << ' ' << relayed->loss_pct;
    return tallies.str();
}

void ProductPromise(benchmark::State& state, const char* protocol, int count, int rate) {
    // The engine's thread runs an event loop, as in the program, which needs the application.
    client_bench::ensure_application();
    (void)client_bench::shared_service_state();
    for (auto _ : state) {
        std::string skip;
        // BENCHMARK_CAPTURE names each by its protocol.
        const auto outcome = testing_support::run_in_capture_namespace(
            client_bench::only_benchmark(std::string("ProductPromise/") + protocol),
            [&] { return measure(protocol, bench_smoke::smoke_or(count / 20, count), rate); }, skip);
        if (!outcome) {
            bench_smoke::skip(state, skip);
            return;
        }
        std::istringstream fields(*outcome);
        std::array<double, 6> figures{};
        for (double& figure : figures) {
            fields >> figure;
        }
        if (!fields) {
            state.SkipWithError(outcome->c_str());
            return;
        }
        state.counters["direct_p50_ms"] = figures[0];
        state.counters["direct_p95_ms"] = figures[1];
        state.counters["direct_loss_pct"] = figures[2];
        state.counters["quorvel_p50_ms"] = figures[3];
        state.counters["quorvel_p95_ms"] = figures[4];
        state.counters["quorvel_loss_pct"] = figures[5];
    }
}

BENCHMARK_CAPTURE(ProductPromise, udp, "udp", 2000, 100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ProductPromise, tcp, "tcp", 200, 50)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

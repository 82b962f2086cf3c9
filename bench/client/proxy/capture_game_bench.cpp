// A game's UDP through each capture as the game itself sends it, the two capture backends side by
// side in one run, on the paths of backend_paths.h: on the flow filter's netfilter backend (through
// the capture helper) `direct` before the capture starts, `let_go` a process no app names and
// `relayed` the game through the local relay server and the relay stand-in; on the packet filter's
// TUN pair `tun_forward` before the capture starts (the pair's plain forward of everything),
// `tun_let_go` and `tun_relayed`.
//
// CaptureGameRate: the stand-in game's echoes at a game's own rate (datagrams a second, bytes
// each), every one timed. Counters in microseconds: `<path>_p50_us` and `<path>_p99_us`;
// `let_go_added_*` is what a program the netfilter capture lets go pays over direct,
// `relayed_over_tun_relayed_*` the netfilter method's relayed round trip against the TUN pair's
// (above 0: slower), `relayed_over_tun_forward_*` against the plain TUN forward; `lost` the
// echoes that never came, over all paths, and `<path>_lost` where some did not.
//
// CaptureGameSaturation: 200-byte echoes with 16 in flight as fast as each path carries them.
// Counters: `<path>_echoes_per_s`; `<path>_packets_per_cpu_s`, the datagrams carried (each echo
// is two: out and back) per CPU-second of the processes that carry them (this one, which also
// runs the echo destination; the capture helper; the relay stand-in, whose share the relayed
// paths' `_program_` figure leaves out); and the relayed netfilter path's share of the TUN pair's
// and of the plain forward's.
// Needs root, network namespaces and the flow filter's kernel parts; skipped with the reason
// otherwise.
#include "bench/client/proxy/backend_paths.h"
#include "bench/client/proxy/path_costs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The counters' names of the backends' paths.
const std::vector<std::pair<client_bench::Backend, std::vector<std::pair<const char*, const char*>>>>
    named_paths{
        {client_bench::Backend::netfilter, {{"direct", "direct"}, {"other", "let_go"}, {"game", "relayed"}}},
        {client_bench::Backend::tun_pair,
         {{"direct", "tun_forward"}, {"other", "tun_let_go"}, {"game", "tun_relayed"}}},
    };

// Each counter's path's figures, or nothing after the benchmark was marked skipped or failed.
std::optional<std::map<std::string, std::vector<double>>>
measure_both(benchmark::State& state, const std::string& name, const std::string& tag,
             const client_bench::PathMeasure& measure) {
    // The TUN pair first: its network goes with its devices when they close, while the veth pair's
    // route stays until the kernel has cleaned the peer's namespace up, some time later.
    auto figures = client_bench::measure_paths(
        state, name, {client_bench::Backend::tun_pair, client_bench::Backend::netfilter}, tag, measure);
    if (!figures) {
        return std::nullopt;
    }
    std::map<std::string, std::vector<double>> named;
    for (const auto& [backend, paths] : named_paths) {
        for (const auto& [path, counter] : paths) {
            named[counter] = (*figures)[backend][path];
        }
    }
    return named;
}

// The number after "KEY": in the game's report; nothing when absent or null.
std::optional<double> probe_report_value(const std::string& report, const std::string& key) {
    const auto at = report.find("\"" + key + "\":");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const char* value = report.c_str() + at + key.size() + 3;
    char* end = nullptr;
    const double number = std::strtod(value, &end);
    return end == value ? std::nullopt : std::optional(number);
}

// Long enough for a p99 of several hundred round trips at each rate; a smoke run's second still
// times a few dozen on every path.
const unsigned long seconds_per_path = bench_smoke::smoke_or(1UL, 9UL);

// "round_trips P50_US P99_US LOST" for the program's probe, or what went wrong.
std::string time_round_trips(const char* program, unsigned long rate, unsigned long size) {
    const std::string line = client_bench::program_line(
        {program, "probe", "udp", testing_support::capture_echo_ipv4,
         std::to_string(testing_support::capture_echo_port), std::to_string(rate * seconds_per_path),
         std::to_string(rate), std::to_string(size)},
        "{\"sent\":");
    const auto sent = probe_report_value(line, "sent");
    const auto lost = probe_report_value(line, "lost");
    const auto p50 = probe_report_value(line, "p50");
    const auto p99 = probe_report_value(line, "p99");
    if (!sent || !lost || !p50 || !p99) {
        return line.rfind("error: ", 0) == 0 ? line : "error: no echo came: " + line;
    }
    return "round_trips " + std::to_string(*p50 * 1000) + " " + std::to_string(*p99 * 1000) + " " +
           std::to_string(*lost);
}

void CaptureGameRate(benchmark::State& state) {
    const auto rate = static_cast<unsigned long>(state.range(0));
    const auto size = static_cast<unsigned long>(state.range(1));
    const std::string name =
        "CaptureGameRate/rate:" + std::to_string(rate) + "/bytes:" + std::to_string(size);
    for (auto _ : state) {
        const auto paths = measure_both(state, name, "round_trips", [rate, size](const char* program) {
            return time_round_trips(program, rate, size);
        });
        if (!paths) {
            return;
        }
        double lost = 0;
        for (const auto& [path, figures] : *paths) {
            state.counters[path + "_p50_us"] = figures.at(0);
            state.counters[path + "_p99_us"] = figures.at(1);
            lost += figures.at(2);
            if (figures.at(2) > 0) {
                state.counters[path + "_lost"] = figures.at(2);
            }
        }
        state.counters["lost"] = lost;
        const auto over = [&state](const std::string& counter, const std::string& path,
                                   const std::string& base) {
            for (const char* rank : {"_p50_us", "_p99_us"}) {
                state.counters[counter + rank] = state.counters[path + rank] - state.counters[base + rank];
            }
        };
        over("let_go_added", "let_go", "direct");
        over("relayed_over_tun_relayed", "relayed", "tun_relayed");
        over("relayed_over_tun_forward", "relayed", "tun_forward");
    }
}

constexpr unsigned long saturation_size = 200;
constexpr unsigned long saturation_in_flight = 16;
// A few seconds on the slowest path; a smoke run's few hundred still cross every path.
const unsigned long saturation_echoes = bench_smoke::smoke_or(300UL, 20'000UL);

// "udp_echoes ECHOED LOST MICROSECONDS CPU_SECONDS RELAY_CPU_SECONDS DESTINATION_CPU_SECONDS" for
// the program's run, or what went wrong.
std::string echo_saturated(const char* program) {
    const auto carriers = capture_bench::path_processes();
    const auto relays = capture_bench::children_named({capture_bench::relay_command});
    const double cpu_before = capture_bench::cpu_seconds(carriers);
    const double relay_before = capture_bench::cpu_seconds(relays);
    const std::vector<std::uint32_t> self{std::uint32_t(::getpid())};
    const double destination_before =
        capture_bench::cpu_seconds(self, testing_support::destination_thread_name);
    const std::string line =
        client_bench::echo_window(program, saturation_size, saturation_echoes, saturation_in_flight);
    const double cpu = capture_bench::cpu_seconds(carriers) - cpu_before;
    const double relay_cpu = capture_bench::cpu_seconds(relays) - relay_before;
    const double destination_cpu =
        capture_bench::cpu_seconds(self, testing_support::destination_thread_name) - destination_before;
    if (line.rfind("error: ", 0) == 0) {
        return line;
    }
    return line + " " + std::to_string(cpu) + " " + std::to_string(relay_cpu) + " " +
           std::to_string(destination_cpu);
}

void CaptureGameSaturation(benchmark::State& state) {
    for (auto _ : state) {
        const auto paths = measure_both(state, "CaptureGameSaturation", "udp_echoes", echo_saturated);
        if (!paths) {
            return;
        }
        for (const auto& [path, figures] : *paths) {
            const double echoed = figures.at(0);
            const double seconds = figures.at(2) / 1e6;
            const double cpu = figures.at(3);
            const double program_cpu = cpu - figures.at(4);
            // The user's machine: without the relay stand-in and the destination's thread.
            const double machine_cpu = program_cpu - figures.at(5);
            if (echoed <= 0 || seconds <= 0 || cpu <= 0) {
                state.SkipWithError((path + ": nothing echoed, or no time taken").c_str());
                return;
            }
            state.counters[path + "_echoes_per_s"] = echoed / seconds;
            state.counters[path + "_packets_per_cpu_s"] = 2 * echoed / cpu;
            if (machine_cpu > 0) {
                state.counters[path + "_machine_packets_per_cpu_s"] = 2 * echoed / machine_cpu;
            }
            if (path.ends_with("relayed") && program_cpu > 0) {
                state.counters[path + "_program_packets_per_cpu_s"] = 2 * echoed / program_cpu;
            }
        }
        const auto share = [&state](const std::string& counter, const std::string& path,
                                    const std::string& base) {
            state.counters[counter] = state.counters[path] / state.counters[base];
        };
        share("relayed_echoes_of_tun_relayed", "relayed_echoes_per_s", "tun_relayed_echoes_per_s");
        share("relayed_echoes_of_tun_forward", "relayed_echoes_per_s", "tun_forward_echoes_per_s");
        share("relayed_packets_per_cpu_of_tun_forward", "relayed_packets_per_cpu_s",
              "tun_forward_packets_per_cpu_s");
        share("relayed_machine_packets_per_cpu_of_tun_forward", "relayed_machine_packets_per_cpu_s",
              "tun_forward_machine_packets_per_cpu_s");
    }
}

// A game's rates: a 64-tick game's small datagrams, a 128-tick game's larger ones; a smoke run the
// first alone.
void game_rates(benchmark::internal::Benchmark* family) {
    family->ArgNames({"rate", "bytes"})->Args({64, 100});
    if (!bench_smoke::smoke_run()) {
        family->Args({128, 300});
    }
}

BENCHMARK(CaptureGameRate)->Apply(game_rates)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CaptureGameSaturation)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// What a held connect adds to a game's connect: the stand-in game opens connection after
// connection to the echo destination and times each connect() itself, first with nothing
// capturing, then through the running capture as a process no app names (looked at and let go)
// and as the game (held and steered to the local relay server). On the flow filter's netfilter
// backend (a veth pair; nothing captures before the proxy starts) and on the packet filter's TUN
// pair (where the pair's plain forward is the uncaptured line), side by side in one run.
//
// Counters, in microseconds: `<path>_p50_us` and `<path>_p99_us` for the paths `direct`, `other`
// and `game`, and `added_p50_us` / `added_p99_us`, the game's over the direct connect's.
// Datagrams per second through the netfilter backend join here once that backend carries UDP.
// Needs root and network namespaces; skipped with the reason otherwise.
#include "bench/client/bench_application.h"
#include "bench/client/proxy/relayed_game.h"
#include "client/proxy/winpk_filter_thread.h"
#include "platform/netfilter_probe.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "testing/requested_relay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned long connects_per_path = 300;
const platform::TunPairConfig tun_devices{"qvs0", "qvw0"};
constexpr const char* veth_stack_device = "qfs0";
constexpr const char* veth_wire_device = "qfw0";
// What a measurement answers when it cannot be had here: the reason follows.
constexpr const char* skip_prefix = "skip: ";

// The game's "connect_us ..." line for `count` connects of `program`: that line, or what went wrong.
std::string time_connects(const char* program, unsigned long count) {
    const std::string command = std::string(program) + " tcp-connects " + testing_support::capture_echo_ipv4 +
                                " " + std::to_string(testing_support::capture_echo_port) + " " +
                                std::to_string(count);
    FILE* output = ::popen(command.c_str(), "r");
    if (output == nullptr) {
        return "error: the game did not start";
    }
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) {
        text.append(buffer, got);
    }
    ::pclose(output);
    const auto line = text.find("connect_us");
    if (line == std::string::npos) {
        return "error: " + text;
    }
    return text.substr(line, text.find('\n', line) - line);
}

// Runs the game's connects while the main thread serves the capture's events; the lines
// "PATH connect_us N ...", each named by its path.
std::string timed(const char* path, const char* program) {
    const std::string line =
        client_bench::while_serving_events([program] { return time_connects(program, connects_per_path); });
    return line.rfind("error: ", 0) == 0 ? line + "\n" : std::string(path) + " " + line + "\n";
}

std::string measure_netfilter() {
    if (const auto refusal = platform::netfilter_flow_refusal(); !refusal.empty()) {
        return skip_prefix + refusal;
    }
    auto built = testing_support::CaptureNetwork::build_on_veth(veth_stack_device, veth_wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    auto started_relay = testing_support::start_requested_relay(
        testing_support::capture_relay(QUORVEL_RELAY_PROGRAM, veth_stack_device, false));
    if (auto* failure = std::get_if<std::string>(&started_relay)) {
        return "error: " + *failure;
    }
    std::string lines = timed("direct", QV_OTHER_PROGRAM);
    client_bench::RelayedGame game;
    if (auto failure = game.start_flow_filter(quorvel::open_default_flow_driver); !failure.empty()) {
        return "error: " + failure;
    }
    lines += timed("other", QV_OTHER_PROGRAM);
    lines += timed("game", QV_TEST_GAME_PROGRAM);
    return lines;
}

std::string measure_tun_pair() {
    auto driver = std::make_shared<platform::TunPairPacketDriver>(tun_devices);
    if (!driver->is_driver_loaded()) {
        return "error: " + driver->open_error();
    }
    auto built = testing_support::CaptureNetwork::build(tun_devices.stack_device, tun_devices.wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    auto started_relay = testing_support::start_requested_relay(
        testing_support::capture_relay(QUORVEL_RELAY_PROGRAM, tun_devices.stack_device, false));
    if (auto* failure = std::get_if<std::string>(&started_relay)) {
        return "error: " + *failure;
    }
    // Before the capture: the pair forwards everything as it comes.
    const platform::PacketFilter pass_all{.direction = platform::packet_sent_by_stack |
                                                       platform::packet_received_from_adapter,
                                          .action = platform::filter_action_pass};
    driver->set_filter_table({&pass_all, 1});
    driver->set_adapter_mode(platform::TunPairPacketDriver::adapter_handle,
                             platform::adapter_mode_divert_both);
    std::string lines = timed("direct", QV_OTHER_PROGRAM);
    client_bench::RelayedGame game;
    if (auto failure = game.start(driver); !failure.empty()) {
        return "error: " + failure;
    }
    lines += timed("other", QV_OTHER_PROGRAM);
    lines += timed("game", QV_TEST_GAME_PROGRAM);
    return lines;
}

double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(share * double(samples.size() - 1) + 0.5);
    return samples[index];
}

void HeldConnect(benchmark::State& state, bool netfilter) {
    // The engine's thread runs an event loop, as in the program, which needs the application.
    client_bench::ensure_application();
    for (auto _ : state) {
        std::string skip;
        const auto outcome = testing_support::run_in_capture_namespace(
            [netfilter] { return netfilter ? measure_netfilter() : measure_tun_pair(); }, skip);
        if (!outcome || outcome->rfind(skip_prefix, 0) == 0) {
            state.SkipWithError(
                ("skipped: " + (outcome ? outcome->substr(std::string(skip_prefix).size()) : skip)).c_str());
            return;
        }
        std::map<std::string, std::vector<double>> paths;
        std::istringstream lines(*outcome);
        for (std::string path, tag; lines >> path >> tag && tag == "connect_us";) {
            std::string rest;
            std::getline(lines, rest);
            std::istringstream values(rest);
            for (double value = 0; values >> value;) {
                paths[path].push_back(value);
            }
        }
        std::map<std::string, double> figures;
        for (const char* path : {"direct", "other", "game"}) {
            if (paths[path].size() != connects_per_path) {
                state.SkipWithError(outcome->c_str());
                return;
            }
            figures[std::string(path) + "_p50_us"] = percentile(paths[path], 0.5);
            figures[std::string(path) + "_p99_us"] = percentile(paths[path], 0.99);
        }
        figures["added_p50_us"] = figures["game_p50_us"] - figures["direct_p50_us"];
        figures["added_p99_us"] = figures["game_p99_us"] - figures["direct_p99_us"];
        for (const auto& [name, value] : figures) {
            state.counters[name] = value;
        }
    }
}

void HeldConnectNetfilter(benchmark::State& state) {
    HeldConnect(state, true);
}
void HeldConnectTunPair(benchmark::State& state) {
    HeldConnect(state, false);
}

BENCHMARK(HeldConnectNetfilter)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HeldConnectTunPair)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#pragma once

#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/client/proxy/program_line.h"
#include "bench/client/proxy/relayed_game.h"
#include "bench/client/proxy/shared_service_state.h"
#include "client/proxy/winpk_filter_thread.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/requested_relay.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The two capture backends side by side: the flow filter's netfilter backend on a veth pair
// (nothing captures before the proxy starts) and the packet filter's TUN pair (where the pair's
// plain forward is the uncaptured line). On each, a stand-in game program is measured against the
// echo destination on three paths: `direct` before the capture starts, then through the running
// capture as `other`, a process no app names (looked at and let go), and as `game`, held and
// steered to the local relay server, relayed through the relay stand-in beyond the line.
namespace client_bench {

enum class Backend : std::uint8_t { netfilter, tun_pair };

// What a measurement answers when it cannot be had here: the reason follows.
inline constexpr const char* skip_prefix = "skip: ";

// One path's figure: the program's line for `program` ("error: ..." when it failed).
using PathMeasure = std::function<std::string(const char* program)>;

// The stand-in game `program` echoing COUNT datagrams of SIZE bytes with up to IN_FLIGHT of them
// under way: "udp_echoes ECHOED LOST MICROSECONDS", or what went wrong.
inline std::string echo_window(const char* program, unsigned long size, unsigned long count,
                               unsigned long in_flight) {
    const std::string line =
        program_line({program, "udp-window", testing_support::capture_echo_ipv4,
                      std::to_string(testing_support::capture_echo_port), std::to_string(size),
                      std::to_string(count), std::to_string(in_flight)},
                     "echoed");
    unsigned long echoed = 0;
    unsigned long lost = 0;
    unsigned long long took_us = 0;
    if (std::sscanf(line.c_str(), "echoed %lu lost %lu us %llu", &echoed, &lost, &took_us) != 3) {
        return line.rfind("error: ", 0) == 0 ? line : "error: " + line;
    }
    return "udp_echoes " + std::to_string(echoed) + " " + std::to_string(lost) + " " +
           std::to_string(took_us);
}

namespace detail {

inline const platform::TunPairConfig tun_devices{"qvs0", "qvw0"};
inline constexpr const char* veth_stack_device = "qfs0";
inline constexpr const char* veth_wire_device = "qfw0";

// Runs the measure while the main thread serves the capture's events; "PATH LINE\n", or
// "error: PATH: WHAT\n" on one line (what the program printed joined by " | ") so that a failure
// names the path it came on.
inline std::string measured(const char* path, const char* program, const PathMeasure& measure) {
    const std::string line = while_serving_events([&] { return measure(program); });
    constexpr std::string_view error = "error: ";
    if (!line.starts_with(error)) {
        return std::string(path) + " " + line + "\n";
    }
    std::string what = line.substr(error.size());
    while (!what.empty() && what.back() == '\n') {
        what.pop_back();
    }
    for (std::size_t end; (end = what.find('\n')) != std::string::npos;) {
        what.replace(end, 1, " | ");
    }
    return std::string(error) + path + ": " + what + "\n";
}

// `start` starts the capture: empty once it runs, otherwise why not.
inline std::string three_paths(const std::function<std::string()>& start, const PathMeasure& measure) {
    std::string lines = measured("direct", QV_OTHER_PROGRAM, measure);
    if (auto failure = start(); !failure.empty()) {
        return "error: " + failure;
    }
    lines += measured("other", QV_OTHER_PROGRAM, measure);
    lines += measured("game", QV_TEST_GAME_PROGRAM, measure);
    return lines;
}

inline std::string on_netfilter(const PathMeasure& measure) {
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    if (const auto refusal = platform::capture_helper_refusal(); !refusal.empty()) {
        return skip_prefix + refusal;
    }
    auto built = testing_support::CaptureNetwork::build_on_veth(veth_stack_device, veth_wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    auto started_relay = testing_support::start_capture_relay_beyond_line(
        *std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built), QUORVEL_RELAY_PROGRAM,
        veth_wire_device);
    if (auto* failure = std::get_if<std::string>(&started_relay)) {
        return "error: " + *failure;
    }
    RelayedGame game;
    return three_paths(
        [&game] {
            return game.start_flow_filter(quorvel::open_default_flow_driver, relay_beyond_line_arguments(),
                                          RelayedGame::Pings::set_ipv4);
        },
        measure);
}

inline std::string on_tun_pair(const PathMeasure& measure) {
    auto driver = std::make_shared<platform::TunPairPacketDriver>(tun_devices);
    if (!driver->is_driver_loaded()) {
        return "error: " + driver->open_error();
    }
    auto built = testing_support::CaptureNetwork::build(tun_devices.stack_device, tun_devices.wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    auto started_relay = testing_support::start_capture_relay_beyond_line(
        *std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built), QUORVEL_RELAY_PROGRAM,
        tun_devices.wire_device);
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
    RelayedGame game;
    return three_paths(
        [&game, &driver] {
            return game.start(driver, relay_beyond_line_arguments(), RelayedGame::Pings::set_ipv4);
        },
        measure);
}

} // namespace detail

// Each path's numbers after `tag`, by path ("direct", "other", "game").
using PathFigures = std::map<std::string, std::vector<double>>;

// The numbers after `tag` on each path's line, each measured by `measure` on each of the backends
// in turn, in one capture namespace for the benchmark `name` (see only_benchmark): the backends'
// figures side by side from one run. Nothing when the benchmark was marked skipped (with the
// reason: any backend that cannot run here skips it) or failed (with what the run printed).
inline std::optional<std::map<Backend, PathFigures>>
measure_paths(benchmark::State& state, const std::string& name, const std::vector<Backend>& backends,
              const std::string& tag, const PathMeasure& measure) {
    // The engine's thread runs an event loop, as in the program, which needs the application.
    ensure_application();
    (void)shared_service_state();
    std::string skip;
    // Each backend's lines follow a line "backend N"; each backend's network is taken down before
    // the next one's is built.
    const auto outcome = testing_support::run_in_capture_namespace(
        only_benchmark(name),
        [&] {
            std::string lines;
            for (const Backend backend : backends) {
                const std::string measured = backend == Backend::netfilter ? detail::on_netfilter(measure)
                                                                           : detail::on_tun_pair(measure);
                if (measured.rfind(skip_prefix, 0) == 0) {
                    return measured;
                }
                lines += "backend " + std::to_string(int(backend)) + "\n" + measured;
            }
            return lines;
        },
        skip);
    if (!outcome || outcome->rfind(skip_prefix, 0) == 0) {
        bench_smoke::skip(state, outcome ? outcome->substr(std::string(skip_prefix).size()) : skip);
        return std::nullopt;
    }
    std::map<Backend, PathFigures> figures;
    // The paths that failed, each with its own error line, are what the error says.
    std::string errors;
    std::istringstream lines(*outcome);
    PathFigures* paths = nullptr;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string path;
        std::string word;
        int backend = 0;
        if (line.starts_with("backend ") && words >> word >> backend) {
            paths = &figures[Backend(backend)];
        } else if (line.starts_with("error: ")) {
            errors += (errors.empty() ? "" : "; ") + line;
        } else if (paths != nullptr && words >> path >> word && word == tag) {
            for (double value = 0; words >> value;) {
                (*paths)[path].push_back(value);
            }
        }
    }
    for (const Backend backend : backends) {
        for (const char* path : {"direct", "other", "game"}) {
            if (figures[backend][path].empty()) {
                state.SkipWithError((errors.empty() ? *outcome : errors).c_str());
                return std::nullopt;
            }
        }
    }
    return figures;
}

// The same on one backend.
inline std::optional<PathFigures> measure_paths(benchmark::State& state, const std::string& name,
                                                Backend backend, const std::string& tag,
                                                const PathMeasure& measure) {
    auto figures = measure_paths(state, name, std::vector<Backend>{backend}, tag, measure);
    if (!figures) {
        return std::nullopt;
    }
    return std::move((*figures)[backend]);
}

} // namespace client_bench

// The whole relayed UDP path, as a game's datagrams take it: game -> capture backend -> capture
// engine -> local relay server -> library tunnel -> relay stand-in -> destination, counted where
// they arrive (the destination's discard port), on the packet filter's TUN pair and on the flow
// filter's netfilter backend, beside the plain TUN forward of the same pair with a table that
// passes everything, in the same run.
//
// Counters: `packets_per_cpu_s` — datagrams that arrived per CPU-second of the processes that
// carry them (this one: the driver's threads, the engine, the local relay server and the library;
// on netfilter also the capture helper, which runs the driver; plus the relay stand-in on the
// relayed path, whose share `program_packets_per_cpu_s` leaves out: the service's relays do not
// run on the game's machine). The game is left out: it paces by spinning, so its CPU time is its
// wall time. `syscalls_per_packet` (where perf may count them; required where every capability
// is) and `switches_per_packet` are those processes' system calls and context switches, every
// thread of each, over the time the game sends, per datagram that arrived. `loss_pct` at
// the rate given; the `HighestRate` runs step the rate up until the loss reaches 0.1 % or the
// path holds the game back (its sending takes a tenth longer than at its rate: a backend that
// keeps the game's datagrams in its socket buffer slows the game rather than dropping them), and
// report the last rate carried, and the share of its rate the game kept at the first step not.
// Needs root and network namespaces (the netfilter rows also the flow filter's kernel parts);
// skipped with the reason otherwise.
#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/client/proxy/capture_sender.h"
#include "bench/client/proxy/path_costs.h"
#include "bench/client/proxy/relayed_game.h"
#include "bench/client/proxy/shared_service_state.h"
#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/rules/app_rules.h"
#include "client/rules/proxy_rule.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/capture_backends.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capability_rule.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/requested_relay.h"
#include "testing/snmp_counters.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

const platform::TunPairConfig devices{"qvs0", "qvw0"};
constexpr const char* veth_stack_device = "qfs0";
constexpr const char* veth_wire_device = "qfw0";
// What a measurement answers when it cannot be had here: the reason follows.
constexpr std::string_view skip_prefix = "skip: ";

enum class Backend : std::uint8_t { tun_pair, netfilter };
constexpr unsigned long capture_path_datagram_size = 200;
// Two seconds of traffic at each rate: long enough for a queue to fill, short enough to step. A
// smoke run sends a tenth of a second at the lowest rate: every datagram costs the sanitizers'
// build most of a millisecond of CPU on the relayed path, and a few thousand still arrive.
const std::chrono::milliseconds time_per_rate = bench_smoke::smoke_or(100ms, 2000ms);
constexpr unsigned long lowest_rate = 10'000;
constexpr unsigned long rate_step = 10'000;
const unsigned long highest_rate = bench_smoke::smoke_or(lowest_rate, 200'000UL);
constexpr double loss_goal_pct = 0.1;

capture_bench::Sent run_sender(unsigned long rate) {
    const auto count = rate * static_cast<unsigned long>(time_per_rate.count()) / 1000;
    return capture_bench::send_datagrams(capture_path_datagram_size, count, rate);
}

// Waits until the count stops growing. A count still at `from` waits longer for its first
// arrival: a game's first datagrams wait for its route to the relay, which a loaded machine may
// open only after a short run of them has been sent.
std::uint64_t settled(const std::function<std::uint64_t()>& count, std::uint64_t from) {
    const auto patience = std::chrono::steady_clock::now() + 10s;
    std::uint64_t last = count();
    for (int quiet = 0; quiet < 5;) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(100ms);
        const std::uint64_t now = count();
        const bool first_awaited = now == from && std::chrono::steady_clock::now() < patience;
        quiet = now == last && !first_awaited ? quiet + 1 : 0;
        last = now;
    }
    return last;
}

// Datagrams this namespace's UDP sockets dropped for a full receive buffer, both families: where
// the path overflows when a reader falls behind.
std::uint64_t socket_drops() {
    std::uint64_t drops = testing_support::snmp_counter("Udp", "RcvbufErrors");
    std::ifstream v6("/proc/net/snmp6");
    std::string name;
    std::uint64_t value = 0;
    while (v6 >> name >> value) {
        if (name == "Udp6RcvbufErrors") {
            drops += value;
        }
    }
    return drops;
}

struct Step {
    unsigned long rate = 0;
    unsigned long sent = 0;
    std::uint64_t received = 0;
    double cpu = 0;
    // The same without the relay stand-in's share.
    double program_cpu = 0;
    // The user's machine's: the program and the capture helper, without the relay stand-in and the
    // destination's thread.
    double machine_cpu = 0;
    // -1: not measured.
    double syscalls = -1;
    std::uint64_t switches = 0;
    // Dropped by the capture backend's queue (the engine fell behind) and by sockets on the way.
    std::uint64_t queue_drops = 0;
    std::uint64_t socket_drops = 0;
    // The time from the game's first datagram to its last.
    double send_seconds = 0;

    [[nodiscard]] double loss_pct() const {
        return sent == 0 ? 100.0
                         : 100.0 * double(sent - std::min<std::uint64_t>(sent, received)) / double(sent);
    }
    // A path that holds the game's datagrams in its socket buffer slows the game down instead of
    // dropping them: a tenth longer than its time, and the game no longer sent at the rate.
    [[nodiscard]] bool held_back() const {
        return send_seconds > 1.1 * std::chrono::duration<double>(time_per_rate).count();
    }
    [[nodiscard]] bool carried() const { return loss_pct() < loss_goal_pct && !held_back(); }
};

// One path, built inside the capture namespace: `received` reads the destination's count,
// `queue_drops` the backend's drops; `carriers` are the processes that carry the datagrams, the
// relay stand-in's among them (0: none).
struct Path {
    std::function<std::uint64_t()> received;
    std::function<std::uint64_t()> queue_drops;
    std::vector<std::uint32_t> carriers;
    std::uint32_t relay = 0;
};

Step run_step(const Path& path, unsigned long rate, std::string& uncounted) {
    Step step{.rate = rate};
    const auto relay_cpu = [&path] {
        return path.relay == 0 ? 0.0 : capture_bench::cpu_seconds({path.relay});
    };
    const auto destination_cpu = [] {
        return capture_bench::cpu_seconds({std::uint32_t(::getpid())},
                                          testing_support::destination_thread_name);
    };
    const std::uint64_t before_received = path.received();
    const double before_cpu = capture_bench::cpu_seconds(path.carriers);
    const double before_relay_cpu = relay_cpu();
    const double before_destination_cpu = destination_cpu();
    const std::uint64_t before_queue = path.queue_drops();
    const std::uint64_t before_sockets = socket_drops();
    // The calls and switches are counted while the game sends, however long it takes (a capture
    // that holds the game's socket buffer makes the game send slower than its rate); the tail that
    // settles afterwards is left out. The game runs from a thread made before perf attaches, so
    // that perf counts it with the game on a line of its own, which is left out as the thread's
    // switches are, while this thread serves the capture's events.
    std::promise<std::uint32_t> sender_made;
    std::promise<void> go;
    QEventLoop serving;
    capture_bench::Sent sent;
    std::exception_ptr send_failure;
    std::thread sender([&, started = go.get_future()] {
        sender_made.set_value(std::uint32_t(::gettid()));
        started.wait();
        try {
            sent = run_sender(rate);
        } catch (...) {
            send_failure = std::current_exception();
        }
        // Queued: the loop ends when it takes the call, also when the game ended before it started.
        QMetaObject::invokeMethod(&serving, &QEventLoop::quit, Qt::QueuedConnection);
    });
    const std::uint32_t sender_id = sender_made.get_future().get();
    const auto sender_switches = [sender_id] {
        return capture_bench::thread_context_switches("/proc/self/task/" + std::to_string(sender_id));
    };
    capture_bench::SystemCallCounter syscalls(path.carriers, sender_id);
    const bool counting = syscalls.start();
    const std::uint64_t before_switches = capture_bench::context_switches(path.carriers) - sender_switches();
    go.set_value();
    serving.exec();
    step.switches = capture_bench::context_switches(path.carriers) - sender_switches() - before_switches;
    sender.join();
    if (send_failure) {
        std::rethrow_exception(send_failure);
    }
    step.sent = sent.datagrams;
    step.send_seconds = sent.seconds;
    step.syscalls = counting ? syscalls.stop() : -1;
    if (step.syscalls < 0) {
        uncounted = syscalls.failure();
    }
    step.received = settled(path.received, before_received) - before_received;
    step.cpu = capture_bench::cpu_seconds(path.carriers) - before_cpu;
    step.program_cpu = step.cpu - (relay_cpu() - before_relay_cpu);
    step.machine_cpu = step.program_cpu - (destination_cpu() - before_destination_cpu);
    step.queue_drops = path.queue_drops() - before_queue;
    step.socket_drops = socket_drops() - before_sockets;
    return step;
}

// The steps as lines "rate sent received cpu queue-drops socket-drops program-cpu syscalls
// switches send-seconds machine-cpu", then "# " and why perf counted no system call where it did not; or the
// reason nothing could be measured.
std::string run_steps(const Path& path, const std::vector<unsigned long>& rates, bool until_loss) {
    std::ostringstream lines;
    std::string uncounted;
    for (const unsigned long rate : rates) {
        const Step step = run_step(path, rate, uncounted);
        lines << step.rate << ' ' << step.sent << ' ' << step.received << ' ' << step.cpu << ' '
              << step.queue_drops << ' ' << step.socket_drops << ' ' << step.program_cpu << ' '
              << step.syscalls << ' ' << step.switches << ' ' << step.send_seconds << ' ' << step.machine_cpu
              << '\n';
        if (until_loss && !step.carried()) {
            break;
        }
    }
    if (!uncounted.empty()) {
        lines << "# " << uncounted << '\n';
    }
    return lines.str();
}

std::string measure_forward(const std::vector<unsigned long>& rates, bool until_loss) {
    platform::TunPairPacketDriver driver(devices);
    if (!driver.is_driver_loaded()) {
        return "error: " + driver.open_error();
    }
    auto built = testing_support::CaptureNetwork::build(devices.stack_device, devices.wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return "error: " + *error;
    }
    auto& network = *std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built);
    const platform::PacketFilter pass_all{.direction = platform::packet_sent_by_stack |
                                                       platform::packet_received_from_adapter,
                                          .action = platform::filter_action_pass};
    driver.set_filter_table({&pass_all, 1});
    driver.set_adapter_mode(platform::TunPairPacketDriver::adapter_handle,
                            platform::adapter_mode_divert_both);
    return run_steps({[&network] { return network.discarded(); },
                      [&driver] { return driver.counters().dropped_queue_full; },
                      capture_bench::path_processes()},
                     rates, until_loss);
}

// The relay stand-in beyond the capture network's line, and the program's own pieces on it.
class RelayedPath {
public:
    explicit RelayedPath(Backend backend) : backend(backend) {}
    RelayedPath(const RelayedPath&) = delete;
    RelayedPath& operator=(const RelayedPath&) = delete;

    // Empty when the path carries traffic, otherwise why not ("skip: " and the reason when the
    // backend is not available here).
    std::string build() { return backend == Backend::tun_pair ? build_on_tun_pair() : build_on_netfilter(); }

    // The processes it carries on: this one, the relay stand-in, and on netfilter every process of
    // the capture helper's service in its namespace.
    [[nodiscard]] Path path() const {
        return {[this] { return network->discarded(); },
                [this] {
                    return driver ? driver->counters().dropped_queue_full
                                  : capture_bench::netfilter_queue_drops();
                },
                capture_bench::path_processes(), relay->id()};
    }

private:
    std::string build_on_tun_pair() {
        driver = std::make_shared<platform::TunPairPacketDriver>(devices);
        if (!driver->is_driver_loaded()) {
            return driver->open_error();
        }
        auto built = testing_support::CaptureNetwork::build(devices.stack_device, devices.wire_device);
        if (auto* error = std::get_if<std::string>(&built)) {
            return *error;
        }
        network = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
        if (auto failure = start_relay(devices.wire_device); !failure.empty()) {
            return failure;
        }
        return game.start(driver, client_bench::relay_beyond_line_arguments(),
                          client_bench::RelayedGame::Pings::set_ipv4);
    }

    std::string build_on_netfilter() {
        helper_service.emplace(QUORVEL_CAPTURE_HELPER_PROGRAM);
        if (const auto refusal = platform::capture_helper_refusal(); !refusal.empty()) {
            return std::string(skip_prefix) + refusal;
        }
        auto built = testing_support::CaptureNetwork::build_on_veth(veth_stack_device, veth_wire_device);
        if (auto* error = std::get_if<std::string>(&built)) {
            return *error;
        }
        network = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
        if (auto failure = start_relay(veth_wire_device); !failure.empty()) {
            return failure;
        }
        return game.start_flow_filter(quorvel::open_default_flow_driver,
                                      client_bench::relay_beyond_line_arguments(),
                                      client_bench::RelayedGame::Pings::set_ipv4);
    }

    std::string start_relay(const std::string& wire_device) {
        auto started_relay =
            testing_support::start_capture_relay_beyond_line(*network, QUORVEL_RELAY_PROGRAM, wire_device);
        if (auto* failure = std::get_if<std::string>(&started_relay)) {
            return *failure;
        }
        relay = std::move(std::get<std::unique_ptr<testing_support::ChildProcess>>(started_relay));
        return {};
    }

    const Backend backend;
    // First: it outlives the capture that talks to it.
    std::optional<testing_support::HelperServiceHere> helper_service;
    std::shared_ptr<platform::TunPairPacketDriver> driver;
    std::unique_ptr<testing_support::CaptureNetwork> network;
    std::unique_ptr<testing_support::ChildProcess> relay;
    // Last: stopped first, before the network it runs on.
    client_bench::RelayedGame game;
};

std::string measure_relayed(Backend backend, const std::vector<unsigned long>& rates, bool until_loss) {
    RelayedPath relayed(backend);
    if (auto failure = relayed.build(); !failure.empty()) {
        return failure.rfind(skip_prefix, 0) == 0 ? failure : "error: " + failure;
    }
    return run_steps(relayed.path(), rates, until_loss);
}

// The steps of run_steps's lines; `uncounted` gets why perf counted no system call.
std::vector<Step> parse_steps(const std::string& text, std::string& uncounted) {
    std::vector<Step> steps;
    std::istringstream lines(text);
    Step step;
    while (lines >> step.rate >> step.sent >> step.received >> step.cpu >> step.queue_drops >>
           step.socket_drops >> step.program_cpu >> step.syscalls >> step.switches >> step.send_seconds >>
           step.machine_cpu) {
        steps.push_back(step);
    }
    if (const auto mark = text.find("\n# "); mark != std::string::npos) {
        uncounted = text.substr(mark + 3, text.find('\n', mark + 3) - mark - 3);
    }
    return steps;
}

// Runs the measurement in the capture namespace for the benchmark `name` (see only_benchmark); the
// steps, or none after the benchmark was skipped. Without a backend: the plain forward.
std::vector<Step> measured(benchmark::State& state, const std::string& name, std::optional<Backend> relayed,
                           const std::vector<unsigned long>& rates, bool until_loss) {
    // The engine's thread runs an event loop, as in the program, which needs the application.
    client_bench::ensure_application();
    (void)client_bench::shared_service_state();
    std::string skip;
    const auto outcome = testing_support::run_in_capture_namespace(
        client_bench::only_benchmark(name),
        [&] {
            return relayed ? measure_relayed(*relayed, rates, until_loss)
                           : measure_forward(rates, until_loss);
        },
        skip);
    if (!outcome || outcome->rfind(skip_prefix, 0) == 0) {
        bench_smoke::skip(state, outcome ? outcome->substr(skip_prefix.size()) : skip);
        return {};
    }
    // A path that carried nothing at its first rate is broken, not slow.
    std::string uncounted;
    auto steps = parse_steps(*outcome, uncounted);
    if (steps.empty() || steps.front().sent == 0 || steps.front().received == 0 || steps.front().cpu <= 0) {
        state.SkipWithError(outcome->c_str());
        return {};
    }
    // Without perf the other figures still stand; where every capability is required, the system
    // calls are one of them.
    if (!uncounted.empty()) {
        if (testing_support::capabilities_required()) {
            bench_smoke::skip(state, "perf cannot count the path's system calls: " + uncounted);
            return {};
        }
        state.SetLabel("system calls not counted: " + uncounted);
    }
    return steps;
}

void AtRate(benchmark::State& state, const char* name, std::optional<Backend> relayed) {
    const auto rate = static_cast<unsigned long>(state.range(0));
    for (auto _ : state) {
        const auto steps =
            measured(state, std::string(name) + "/" + std::to_string(rate), relayed, {rate}, false);
        if (steps.empty()) {
            return;
        }
        const Step& step = steps.front();
        const double received = double(std::max<std::uint64_t>(step.received, 1));
        state.counters["packets_per_cpu_s"] = double(step.received) / step.cpu;
        if (step.program_cpu > 0) {
            state.counters["program_packets_per_cpu_s"] = double(step.received) / step.program_cpu;
        }
        if (step.machine_cpu > 0) {
            state.counters["machine_packets_per_cpu_s"] = double(step.received) / step.machine_cpu;
        }
        if (step.syscalls >= 0) {
            state.counters["syscalls_per_packet"] = step.syscalls / received;
        }
        state.counters["switches_per_packet"] = double(step.switches) / received;
        state.counters["received"] = double(step.received);
        state.counters["loss_pct"] = step.loss_pct();
        state.counters["queue_drops"] = double(step.queue_drops);
        state.counters["socket_drops"] = double(step.socket_drops);
    }
}

void HighestRate(benchmark::State& state, const char* name, std::optional<Backend> relayed) {
    std::vector<unsigned long> rates;
    for (unsigned long rate = lowest_rate; rate <= highest_rate; rate += rate_step) {
        rates.push_back(rate);
    }
    for (auto _ : state) {
        const auto steps = measured(state, name, relayed, rates, true);
        if (steps.empty()) {
            return;
        }
        double clean = 0;
        for (const Step& step : steps) {
            if (step.carried()) {
                clean = double(step.rate);
            }
        }
        state.counters["rate_below_0.1pct_loss"] = clean;
        // The first step the path did not carry: the game held back to this share of its rate.
        state.counters["rate_held_pct_above"] =
            steps.back().carried() || steps.back().send_seconds <= 0
                ? 100
                : 100 * std::min(1.0, std::chrono::duration<double>(time_per_rate).count() /
                                          steps.back().send_seconds);
        // Where the first step over the goal lost its datagrams.
        const Step& over = steps.back();
        state.counters["loss_pct_above"] = over.loss_pct() >= loss_goal_pct ? over.loss_pct() : 0;
        state.counters["queue_drops_above"] = double(over.queue_drops);
        state.counters["socket_drops_above"] = double(over.socket_drops);
    }
}

void CapturePathForward(benchmark::State& state) {
    AtRate(state, "CapturePathForward", std::nullopt);
}
void CapturePathRelayed(benchmark::State& state) {
    AtRate(state, "CapturePathRelayed", Backend::tun_pair);
}
void CapturePathRelayedNetfilter(benchmark::State& state) {
    AtRate(state, "CapturePathRelayedNetfilter", Backend::netfilter);
}
void CapturePathForwardHighestRate(benchmark::State& state) {
    HighestRate(state, "CapturePathForwardHighestRate", std::nullopt);
}
void CapturePathRelayedHighestRate(benchmark::State& state) {
    HighestRate(state, "CapturePathRelayedHighestRate", Backend::tun_pair);
}
void CapturePathRelayedNetfilterHighestRate(benchmark::State& state) {
    HighestRate(state, "CapturePathRelayedNetfilterHighestRate", Backend::netfilter);
}

BENCHMARK(CapturePathForward)
    ->ArgsProduct({bench_smoke::sizes({20'000, 50'000})})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(CapturePathRelayed)
    ->ArgsProduct({bench_smoke::sizes({20'000, 50'000})})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(CapturePathRelayedNetfilter)
    ->ArgsProduct({bench_smoke::sizes({20'000, 50'000})})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(CapturePathForwardHighestRate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CapturePathRelayedHighestRate)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CapturePathRelayedNetfilterHighestRate)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

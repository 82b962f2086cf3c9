// Latency the relay tunnel adds to a game's datagrams: a UDP "game" sends one datagram a
// millisecond to an echo server and times each echo, directly, through the plain user-space
// forwarder, through shadowsocks-libev when installed, and through a bridge pool and the relay
// stand-in. Each path reports its p50 and p99 round trip and what it adds to the direct one.
// QUORVEL_BENCH_SAMPLES sets the number of samples (10,000 by default).

#include "bench/libquorvel/tunnel/tunnel_harness.h"
#include "testing/relay_raw_client.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

namespace {

using namespace quorvel_bench;

constexpr auto send_period = 1ms;
constexpr auto echo_timeout = 500ms;
constexpr std::uint64_t warm_up_samples = 100;

std::uint64_t sample_count() {
    return env_count("QUORVEL_BENCH_SAMPLES", bench_smoke::smoke_or(100, 10'000));
}

struct RoundTrips {
    double p50_us = 0;
    double p99_us = 0;
};

// The paths measured so far in this run, by name and datagram size, so that later paths report
// against earlier ones.
std::map<std::pair<std::string, std::int64_t>, RoundTrips>& results() {
    static std::map<std::pair<std::string, std::int64_t>, RoundTrips> measured;
    return measured;
}

double percentile(std::vector<double>& samples, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

// One datagram a millisecond through `round_trip`, which sends it, waits for its echo and returns
// whether it came back. Returns the round trips in microseconds, without the warm-up.
template <typename RoundTrip, typename Wait>
std::vector<double> paced_round_trips(std::uint64_t count, std::uint64_t& lost, RoundTrip round_trip,
                                      Wait wait) {
    std::vector<double> samples;
    samples.reserve(count);
    auto next = Clock::now();
    for (std::uint64_t i = 0; i < count + warm_up_samples; ++i) {
        next += send_period;
        wait(next);
        const auto sent = Clock::now();
        if (!round_trip()) {
            ++lost;
            continue;
        }
        if (i >= warm_up_samples) {
            samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
    }
    return samples;
}

void report(benchmark::State& state, const std::string& path, std::vector<double> samples,
            std::uint64_t lost) {
    if (samples.empty()) {
        state.SkipWithError("no echo came back");
        return;
    }
    const RoundTrips trips{percentile(samples, 0.50), percentile(samples, 0.99)};
    const auto size = state.range(0);
    results()[{path, size}] = trips;
    state.counters["p50_us"] = trips.p50_us;
    state.counters["p99_us"] = trips.p99_us;
    state.counters["lost"] = static_cast<double>(lost);
    const auto direct = results().find({"direct", size});
    if (direct == results().end() || path == "direct") {
        return;
    }
    const auto added_p50 = trips.p50_us - direct->second.p50_us;
    state.counters["added_p50_us"] = added_p50;
    state.counters["added_p99_us"] = trips.p99_us - direct->second.p99_us;
    // The goals compare the tunnel's added latency with the plain forwarder's.
    const auto forwarder = results().find({"forwarder", size});
    if (path != "forwarder" && forwarder != results().end()) {
        const auto forwarder_added = forwarder->second.p50_us - direct->second.p50_us;
        if (forwarder_added > 0) {
            state.counters["added_p50_vs_forwarder"] = added_p50 / forwarder_added;
        }
    }
}

// A game's socket to `port` and back, with the benchmark's thread sleeping between datagrams.
void measure_socket(benchmark::State& state, const std::string& path, std::uint16_t port) {
    const LoopbackSocket socket(false, port);
    const std::string payload(static_cast<std::size_t>(state.range(0)), 'q');
    std::vector<char> answer(65536);
    for (auto _ : state) {
        std::uint64_t lost = 0;
        auto samples = paced_round_trips(
            sample_count(), lost,
            [&] {
                if (::send(socket.handle(), payload.data(), payload.size(), 0) < 0) {
                    return false;
                }
                // A datagram lost on the way is not waited for forever; a late one is dropped
                // here rather than taken for the next one's echo.
                while (socket.readable(echo_timeout)) {
                    if (::recv(socket.handle(), answer.data(), answer.size(), 0) ==
                        static_cast<ssize_t>(payload.size())) {
                        return true;
                    }
                }
                return false;
            },
            [](Clock::time_point at) { std::this_thread::sleep_until(at); });
        report(state, path, std::move(samples), lost);
    }
}

void LatencyDirect(benchmark::State& state) {
    testing_support::IoThread thread;
    const testing_support::EchoServer echo(thread.io_context());
    measure_socket(state, "direct", echo.udp_port());
}

void LatencyPlainForwarder(benchmark::State& state) {
    const ForwardedEcho path;
    measure_socket(state, "forwarder", path.forwarder.udp_port());
}

void LatencyShadowsocks(benchmark::State& state) {
    const auto baseline = start_shadowsocks(state);
    if (!baseline) {
        return;
    }
    measure_socket(state, "shadowsocks", baseline->tunnel.udp_port());
}

// The relay stand-in alone, spoken to by a bare client that numbers and confirms as a pool does:
// the share of the tunnel's added latency that is the stand-in's rather than the pool's.
void LatencyRelayStandIn(benchmark::State& state) {
    using namespace testing_support::raw_relay;
    testing_support::IoThread echo_thread;
    const testing_support::EchoServer echo(echo_thread.io_context());
    testing_support::RelayServer::Options options;
    options.bridges.front().ipv6 = false;
    testing_support::IoThread relay_thread;
    const testing_support::RelayServer relay(relay_thread.io_context(), options);
    SetupFields setup;
    setup.session.fill(0x42);
    setup.flags = 0x09; // a UDP connection over a UDP route
    setup.port = echo.udp_port();
    const auto& bridge = relay.bridge(1);
    RawLink link(false, bridge.ipv4, bridge.udp_port);
    link.send(setup_request(setup));
    link.expect(pp::message::setup_response);
    const std::string payload(static_cast<std::size_t>(state.range(0)), 'q');
    std::uint64_t number = 0;
    for (auto _ : state) {
        std::uint64_t lost = 0;
        auto samples = paced_round_trips(
            sample_count(), lost,
            [&] {
                link.send(data(setup.session, ++number, payload));
                for (;;) {
                    const auto packet = link.receive(echo_timeout);
                    if (!packet) {
                        return false;
                    }
                    if (message_of(*packet) == pp::message::data) {
                        link.send(with_numbers(pp::message::confirmation, setup.session,
                                               {{pp::field::confirmed_packet_number,
                                                 field_of(*packet, pp::field::packet_number)}}));
                        return true;
                    }
                }
            },
            [](Clock::time_point at) { std::this_thread::sleep_until(at); });
        report(state, "relay", std::move(samples), lost);
    }
}

// The game's datagrams through a pool with one UDP route. The pool runs on the benchmark's
// thread, which serves it while it waits for the next send.
void LatencyTunnel(benchmark::State& state) {
    TunnelNetwork network;
    const auto pool =
        network.start_pool(libquorvel::connection_protocol_udp, libquorvel::DesiredRoutes{0, 1});
    if (!pool || !network.run_until([&] { return TunnelNetwork::routes_ready(*pool, 1); })) {
        state.SkipWithError("the pool did not open its route");
        return;
    }
    const std::string payload(static_cast<std::size_t>(state.range(0)), 'q');
    auto& sink = pool_sink();
    for (auto _ : state) {
        std::uint64_t lost = 0;
        auto samples = paced_round_trips(
            sample_count(), lost,
            [&] {
                const auto before = sink.datagrams;
                if (pool->send_payload(payload.data(), payload.size()) != 0) {
                    return false;
                }
                return network.run_until([&] { return sink.datagrams != before; }, echo_timeout);
            },
            [&](Clock::time_point at) {
                network.context->restart();
                while (Clock::now() < at) {
                    network.context->run_one_until(at);
                }
            });
        report(state, "tunnel", std::move(samples), lost);
    }
    pool->close("benchmark over");
}

// In this order, so that each path reports against the direct echo and the plain forwarder.
BENCHMARK(LatencyDirect)->ArgName("bytes")->Arg(64)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LatencyPlainForwarder)
    ->ArgName("bytes")
    ->Arg(64)
    ->Arg(1200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LatencyShadowsocks)
    ->ArgName("bytes")
    ->Arg(64)
    ->Arg(1200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LatencyRelayStandIn)
    ->ArgName("bytes")
    ->Arg(64)
    ->Arg(1200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LatencyTunnel)->ArgName("bytes")->Arg(64)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

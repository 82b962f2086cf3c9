// TCP throughput of the relay tunnel: a game connection pushes its bytes to an echo server and
// reads them back, through a pool with one or two TCP routes, through one UDP route with and
// without 1 % loss on the bridge, and, on the same harness, directly, through the plain
// user-space forwarder and through shadowsocks-libev when installed. The pool runs on the
// benchmark's thread alone (its CPU time is that thread's); the relay stand-in and the echo
// server run on threads of their own. QUORVEL_BENCH_MIB sets the amount (256 MiB by default).

#include "bench/libquorvel/tunnel/tunnel_harness.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using namespace quorvel_bench;

constexpr std::size_t chunk_size = 16 * 1024;
// Bytes the game has written that have not come back yet: what its TCP windows would hold.
constexpr std::uint64_t echo_window = 4 * 1024 * 1024;
constexpr auto transfer_bound = 300s;

std::uint64_t transfer_bytes() {
    constexpr std::uint64_t mib = 1024 * 1024;
    // A smoke run's quarter MiB still crosses each route and comes back in many segments.
    const std::uint64_t chosen = env_count("QUORVEL_BENCH_MIB", 0) * mib;
    return chosen > 0 ? chosen : bench_smoke::smoke_or<std::uint64_t>(mib / 4, 256 * mib);
}

void report(benchmark::State& state, std::uint64_t bytes, Clock::duration elapsed) {
    const auto seconds = std::chrono::duration<double>(elapsed).count();
    state.SetIterationTime(seconds);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["Gbit_per_s"] = static_cast<double>(bytes) * 8 / seconds / 1e9;
}

// The game's TCP connection to `port`: one thread writes, the benchmark's thread reads the echo.
void measure_socket(benchmark::State& state, std::uint16_t port) {
    const auto total = transfer_bytes();
    for (auto _ : state) {
        const LoopbackSocket socket(true, port);
        const auto start = Clock::now();
        std::thread writer([&] {
            const std::string chunk(chunk_size, 'q');
            for (std::uint64_t sent = 0; sent < total;) {
                const auto length = std::min<std::uint64_t>(chunk.size(), total - sent);
                const auto written = ::send(socket.handle(), chunk.data(), length, MSG_NOSIGNAL);
                if (written <= 0) {
                    return;
                }
                sent += static_cast<std::uint64_t>(written);
            }
        });
        std::vector<char> buffer(256 * 1024);
        std::uint64_t received = 0;
        while (received < total && socket.readable(5000ms)) {
            const auto read = ::recv(socket.handle(), buffer.data(), buffer.size(), 0);
            if (read <= 0) {
                break;
            }
            received += static_cast<std::uint64_t>(read);
        }
        const auto elapsed = Clock::now() - start;
        ::shutdown(socket.handle(), SHUT_RDWR);
        writer.join();
        if (received < total) {
            state.SkipWithError(("the echo stopped after " + std::to_string(received) + " bytes").c_str());
            return;
        }
        report(state, total, elapsed);
    }
}

void ThroughputDirect(benchmark::State& state) {
    testing_support::IoThread thread;
    const testing_support::EchoServer echo(thread.io_context());
    measure_socket(state, echo.tcp_port());
}

void ThroughputPlainForwarder(benchmark::State& state) {
    const ForwardedEcho path;
    measure_socket(state, path.forwarder.tcp_port());
}

void ThroughputShadowsocks(benchmark::State& state) {
    const auto baseline = start_shadowsocks(state);
    if (!baseline) {
        return;
    }
    measure_socket(state, baseline->tunnel.tcp_port());
}

// The game's bytes through a pool: written in 16 KiB segments as the capture hands them over,
// while fewer than the window are on their way and the pool has not asked to hold them.
void measure_pool(benchmark::State& state, std::uint32_t bridges, libquorvel::DesiredRoutes routes,
                  double loss) {
    const auto total = transfer_bytes();
    const std::string chunk(chunk_size, 'q');
    for (auto _ : state) {
        TunnelNetwork network(bridges);
        const std::size_t route_count = routes.tcp_routes + routes.udp_routes;
        const auto pool = network.start_pool(libquorvel::connection_protocol_tcp, routes);
        if (!pool || !network.run_until([&] { return TunnelNetwork::routes_ready(*pool, route_count); })) {
            state.SkipWithError("the pool did not open its routes");
            return;
        }
        if (loss > 0) {
            testing_support::ImpairmentSettings settings;
            settings.drop = loss;
            for (const auto& bridge : network.relay.bridges()) {
                network.relay.impair(bridge.id, settings);
            }
        }
        auto& sink = pool_sink();
        std::uint64_t sent = 0;
        int error = 0;
        const auto start = Clock::now();
        const bool done = network.run_until(
            [&] {
                while (error == 0 && sent < total && sent - sink.bytes < echo_window &&
                       !sink.upstream_paused) {
                    const auto length = std::min<std::uint64_t>(chunk.size(), total - sent);
                    error = pool->send_payload(chunk.data(), length);
                    sent += length;
                }
                return error != 0 || sink.bytes >= total;
            },
            transfer_bound);
        const auto elapsed = Clock::now() - start;
        pool->close("benchmark over");
        if (error != 0) {
            state.SkipWithError(("the pool refused data: error " + std::to_string(error)).c_str());
            return;
        }
        if (!done) {
            state.SkipWithError(
                ("the transfer stalled after " + std::to_string(sink.bytes) + " bytes").c_str());
            return;
        }
        report(state, total, elapsed);
    }
}

void ThroughputTunnelTcpRoutes(benchmark::State& state) {
    const auto routes = static_cast<std::uint8_t>(state.range(0));
    measure_pool(state, routes, libquorvel::DesiredRoutes{routes, 0}, 0);
}

void ThroughputTunnelUdpRoute(benchmark::State& state) {
    measure_pool(state, 1, libquorvel::DesiredRoutes{0, 1}, static_cast<double>(state.range(0)) / 100);
}

BENCHMARK(ThroughputDirect)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughputPlainForwarder)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughputShadowsocks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughputTunnelTcpRoutes)
    ->ArgName("routes")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughputTunnelUdpRoute)
    ->ArgName("loss_percent")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

#include "bench/smoke.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/ping_io_thread.h"

#include <benchmark/benchmark.h>
#include <boost/asio/post.hpp>

#include <future>
#include <string>

namespace {

// Goal: the 500 calls return in under 50 ms in all; owners start one ping per server in one
// event-loop turn. The answers are not timed (nor delivered: no event loop runs here).
void IcmpPingerPing500(benchmark::State& state) {
    constexpr int calls = 500;
    std::vector<QHostAddress> targets;
    for (int i = 0; i < calls; ++i) {
        targets.emplace_back(QString("127.0.%1.%2").arg(1 + i / 250).arg(1 + i % 250));
    }
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pinger = std::make_unique<quorvel::IcmpPinger>();
        QObject::connect(pinger.get(), &quorvel::Pinger::failed, [&](auto) { ++failures; });
        state.ResumeTiming();
        for (const auto& target : targets) {
            pinger->ping(target, std::chrono::milliseconds(1000));
        }
        state.PauseTiming();
        pinger.reset();
        // The echoes' sockets close on the ping thread; wait for them before the next round.
        std::promise<void> drained;
        boost::asio::post(quorvel::ping_executor(), [&] { drained.set_value(); });
        drained.get_future().wait();
        state.ResumeTiming();
    }
    if (failures != 0) {
        state.SkipWithError((std::to_string(failures) + " calls failed (ICMP sockets refused?)").c_str());
    }
}
BENCHMARK(IcmpPingerPing500)->Unit(benchmark::kMillisecond)->Iterations(bench_smoke::smoke_or(1, 20));

} // namespace

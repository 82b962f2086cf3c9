#include "client/apps/overwatch.h"
#include "client/rules/parse_app_rules.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <boost/asio/ip/address_v4.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int servers = 50;
constexpr int prefixes_per_server = 20;

// Server s holds 10.s.p.0/24 for p < 20.
QString rules_text() {
    QString text;
    for (int s = 0; s < servers; ++s) {
        text += QStringLiteral("forceregion { name: s%1; alias: a%1; remote_ip: ").arg(s);
        for (int p = 0; p < prefixes_per_server; ++p) {
            text += QStringLiteral("%1 10.%2.%3.0/24").arg(p == 0 ? "" : ",").arg(s).arg(p);
        }
        text += QStringLiteral("; }\n");
    }
    return text;
}

// Goal: p99 at most 5 us per call while another thread re-pins every millisecond; it runs for
// each outbound datagram of the game.
void OverwatchShouldDropWhileRepinning(benchmark::State& state) {
    quorvel::Overwatch app(quorvel::AppDefinition{}, nullptr,
                           quorvel::parse_app_rules(33, rules_text(), nullptr, nullptr), {});
    app.select_game_server(0);
    std::atomic<bool> stop{false};
    std::thread repinner([&] {
        for (int k = 0; !stop.load(); ++k) {
            app.select_game_server(k % servers);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    std::vector<boost::asio::ip::address> addresses;
    for (int s = 0; s < servers; ++s) {
        addresses.emplace_back(boost::asio::ip::address_v4((10U << 24) |
                                                           (static_cast<std::uint32_t>(s) << 16) |
                                                           (static_cast<std::uint32_t>(s % 25) << 8) | 7U));
    }
    std::vector<double> samples_ns;
    samples_ns.reserve(1U << 20);
    std::size_t k = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(app.should_drop_connection(addresses[k++ % addresses.size()], 17));
        const auto took = std::chrono::steady_clock::now() - start;
        if (samples_ns.size() < samples_ns.capacity()) {
            samples_ns.push_back(std::chrono::duration<double, std::nano>(took).count());
        }
    }
    stop.store(true);
    repinner.join();
    if (!samples_ns.empty()) {
        const auto p99 = samples_ns.begin() + static_cast<std::ptrdiff_t>(samples_ns.size() * 99 / 100);
        std::nth_element(samples_ns.begin(), p99, samples_ns.end());
        state.counters["p99_ns"] = *p99;
    }
}
BENCHMARK(OverwatchShouldDropWhileRepinning)->UseRealTime();

} // namespace

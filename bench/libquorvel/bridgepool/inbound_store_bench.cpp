// Ordering received data packets: the cost per packet of a reliable stream and of a datagram flow
// when about one packet in twenty arrives late, as on a lossy route that a second route covers.

#include "libquorvel/bridgepool/inbound_store.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace libquorvel::downstream {
namespace {

constexpr std::size_t packet_count = 100'000;

// 1..packet_count, with every twentieth packet moved a few places back.
std::vector<std::uint64_t> arrival_order() {
    std::vector<std::uint64_t> numbers(packet_count);
    for (std::size_t i = 0; i < packet_count; ++i) {
        numbers[i] = i + 1;
    }
    std::mt19937 random(5);
    for (std::size_t i = 0; i + 8 < packet_count; i += 20) {
        std::swap(numbers[i], numbers[i + 1 + random() % 7]);
    }
    return numbers;
}

void BM_InboundStreamReorder(benchmark::State& state) {
    const auto order = arrival_order();
    std::array<std::uint8_t, 444> payload{};
    std::uint64_t delivered = 0;
    for (auto _ : state) {
        InboundStream stream;
        for (const auto number : order) {
            if (stream.accept(number, BufferView(payload)) == InboundStream::Arrival::deliver) {
                ++delivered;
                while (auto ready = stream.take_ready()) {
                    ++delivered;
                }
            }
        }
        benchmark::DoNotOptimize(delivered);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * packet_count));
}
BENCHMARK(BM_InboundStreamReorder);

void BM_InboundDatagramsReorder(benchmark::State& state) {
    const auto order = arrival_order();
    for (auto _ : state) {
        InboundDatagrams flow;
        auto time = std::chrono::steady_clock::time_point{std::chrono::hours(1)};
        for (const auto number : order) {
            time += std::chrono::microseconds(100);
            auto arrival = flow.accept(number, time);
            benchmark::DoNotOptimize(arrival);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * packet_count));
}
BENCHMARK(BM_InboundDatagramsReorder);

// A relay numbering every datagram a window past the last one, so that each arrival leaves a
// window of numbers missing: the cost of one such datagram.
void BM_InboundDatagramsFarJumps(benchmark::State& state) {
    InboundDatagrams flow;
    auto time = std::chrono::steady_clock::time_point{std::chrono::hours(1)};
    std::uint64_t number = 1;
    for (auto _ : state) {
        number += accepted_window;
        time += std::chrono::microseconds(100);
        auto arrival = flow.accept(number, time);
        benchmark::DoNotOptimize(arrival);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_InboundDatagramsFarJumps);

} // namespace
} // namespace libquorvel::downstream

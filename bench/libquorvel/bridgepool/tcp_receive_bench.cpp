// The receive buffer of a TCP relay socket while one packet near the 1 MiB limit arrives in
// 16 KiB reads, as the system hands a large packet over: the time its growth costs and how many
// times it reallocates (each reallocation copies every byte held).
#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/bridge_connection_rules.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace libquorvel {
namespace {

void BM_TcpReceiveBuffer_PacketNearTheLimit(benchmark::State& state) {
    constexpr std::uint64_t packet = bridge_connection::tcp_receive_limit - 1024;
    constexpr std::uint64_t read_size = 16 * 1024;
    std::uint64_t reallocations = 0;
    for (auto _ : state) {
        Buffer buffer;
        buffer.reserve(bridge_connection::tcp_receive_block);
        reallocations = 0;
        while (buffer.size() < packet) {
            const auto held = buffer.size();
            const auto capacity = buffer.capacity();
            if (bridge_connection::make_tcp_receive_room(buffer) != success) {
                state.SkipWithError("the buffer refused to grow");
                return;
            }
            reallocations += buffer.capacity() != capacity ? 1 : 0;
            buffer.resize(held + std::min({read_size, buffer.size() - held, packet - held}));
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["reallocations"] = static_cast<double>(reallocations);
}
BENCHMARK(BM_TcpReceiveBuffer_PacketNearTheLimit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace libquorvel

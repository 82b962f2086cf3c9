#include "client/proxy/packet_checksum.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

std::vector<std::uint8_t> random_bytes(std::size_t size) {
    std::mt19937 random(1071);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) {
        byte = std::uint8_t(random());
    }
    return bytes;
}

// The baseline: RFC 1071 word by word, as a first version would write it.
std::uint16_t reference_checksum(const std::uint8_t* data, std::size_t length, std::uint32_t sum) {
    std::size_t i = 0;
    for (; i + 1 < length; i += 2) {
        sum += std::uint32_t(data[i]) << 8 | data[i + 1];
    }
    if (i < length) {
        sum += std::uint32_t(data[i]) << 8;
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint16_t(~sum);
}

// Goal: at least 3 times the reference's bytes per second at 1,500 bytes (a full Ethernet
// payload); every rewritten packet is summed once more on the capture thread.
void InternetChecksum(benchmark::State& state) {
    const auto bytes = random_bytes(std::size_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::internet_checksum(bytes.data(), bytes.size(), 0x1234));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(InternetChecksum)->Arg(64)->Arg(1500)->Arg(9000);

void ReferenceChecksum(benchmark::State& state) {
    const auto bytes = random_bytes(std::size_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference_checksum(bytes.data(), bytes.size(), 0x1234));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(ReferenceChecksum)->Arg(64)->Arg(1500)->Arg(9000);

} // namespace

// Inflating a download with the decompressor (growing buffer) against zlib alone writing into a
// buffer of the exact plain size, the best any inflater can do. Compare the bytes/s columns.
// BM_Decompressor_Bomb measures the memory a hostile body costs: the peak resident memory above
// the start while a body of about a thousandth of its plain size is inflated.
#include "bench/libquorvel/resident_memory.h"
#include "bench/smoke.h"
#include "libquorvel/webservice/decompressor.h"
#include "testing/gzip.h"
#include "testing/initial_data_sample.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

struct Download {
    std::string plain;
    std::string compressed;
};

const Download& download() {
    static const Download d = [] {
        Download made;
        made.plain = testing_support::large_initial_data(8).SerializeAsString();
        made.compressed = testing_support::gzip(made.plain);
        return made;
    }();
    return d;
}

void BM_Decompressor_InflateAll(benchmark::State& state) {
    const Download& d = download();
    for (auto _ : state) {
        void* buffer = nullptr;
        std::uint64_t length = 0;
        if (Decompressor::inflate_all(d.compressed.data(), d.compressed.size(), &buffer, &length) !=
            success) {
            state.SkipWithError("inflate failed");
            break;
        }
        benchmark::DoNotOptimize(buffer);
        std::free(buffer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.plain.size()));
    state.counters["ratio"] = static_cast<double>(d.plain.size()) / static_cast<double>(d.compressed.size());
}
BENCHMARK(BM_Decompressor_InflateAll)->Unit(benchmark::kMillisecond);

void BM_RawZlib_ExactBuffer(benchmark::State& state) {
    const Download& d = download();
    std::string out(d.plain.size(), '\0');
    for (auto _ : state) {
        z_stream stream{};
        inflateInit2(&stream, 15 + 16);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.compressed.data()));
        stream.avail_in = static_cast<uInt>(d.compressed.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END) {
            state.SkipWithError("inflate failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.plain.size()));
}
BENCHMARK(BM_RawZlib_ExactBuffer)->Unit(benchmark::kMillisecond);

// The same download inflated into the string that the start keeps, grown as it inflates (the size
// its gzip trailer states is not trusted).
void BM_Decompressor_Decompress(benchmark::State& state) {
    const Download& d = download();
    for (auto _ : state) {
        auto result = Decompressor::decompress_or_error(
            BufferView(reinterpret_cast<const std::uint8_t*>(d.compressed.data()), d.compressed.size()));
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.plain.size()));
}
BENCHMARK(BM_Decompressor_Decompress)->Unit(benchmark::kMillisecond);

// The argument is the plain size in MiB. Reported: the compressed size, the peak resident memory
// above the start (MiB), the plain bytes handed back (0 when the body was refused) and the time.
void BM_Decompressor_Bomb(benchmark::State& state) {
    const auto plain_size = static_cast<std::uint64_t>(state.range(0)) << 20;
    const std::string bomb = testing_support::gzip_zeros(plain_size);
    double peak_mib = 0;
    std::uint64_t inflated = 0;
    for (auto _ : state) {
        const auto before = bench_memory::resident();
        if (!bench_memory::reset_peak()) {
            bench_smoke::skip(state, "the peak resident memory cannot be reset here");
            break;
        }
        {
            auto result = Decompressor::decompress_or_error(
                BufferView(reinterpret_cast<const std::uint8_t*>(bomb.data()), bomb.size()));
            if (const auto* plain = std::get_if<std::string>(&result)) {
                inflated = plain->size();
            }
            peak_mib = static_cast<double>(bench_memory::peak() - before) / (1 << 20);
        }
    }
    state.counters["compressed_KiB"] = static_cast<double>(bomb.size()) / 1024;
    state.counters["peak_MiB"] = peak_mib;
    state.counters["inflated_MiB"] = static_cast<double>(inflated) / (1 << 20);
}
// A smoke run inflates a smaller bomb, below the limit as the 256 MiB one is.
BENCHMARK(BM_Decompressor_Bomb)
    ->ArgsProduct({bench_smoke::smoke_or<std::vector<std::int64_t>>({32}, {256, 1024})})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace libquorvel

// Inflating a download with the decompressor (growing buffer) against zlib alone writing into a
// buffer of the exact plain size, the best any inflater can do. Compare the bytes/s columns.
#include "libquorvel/webservice/decompressor.h"
#include "testing/gzip.h"
#include "testing/initial_data_sample.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <string>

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

} // namespace
} // namespace libquorvel

#include "bench/libquorvel/allocation_count.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// Counts every heap allocation of the process. Another benchmark of this program already
// replaces operator new; malloc lies beneath it and beneath everything else, so counting there
// sees all of them. The framework does not allocate inside a timed loop, so the count across
// the loop is the count of the code under test. Under AddressSanitizer, whose allocator a
// replaced malloc would bypass, its allocation hook counts instead.
namespace {
std::atomic<std::size_t> malloc_calls{0};
}
#ifdef QUORVEL_BENCH_ASAN_ALLOCATOR
#include <sanitizer/allocator_interface.h>
namespace {
void count_allocation(const volatile void*, std::size_t) {
    malloc_calls.fetch_add(1, std::memory_order_relaxed);
}
const bool allocation_hook_installed =
    __sanitizer_install_malloc_and_free_hooks(count_allocation, nullptr) != 0;
} // namespace
#else
extern "C" void* __libc_malloc(std::size_t size) noexcept;
extern "C" void* malloc(std::size_t size) noexcept {
    malloc_calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

constexpr int range_count = 5000;
constexpr std::uint32_t prefix_lengths[] = {8, 12, 16, 20, 22, 24, 28, 32};
constexpr std::size_t probe_count = 4096;

// 5,000 ranges spread evenly over eight prefix lengths, and addresses to look up: half inside a
// random range, half anywhere.
struct Fixture {
    Fixture() {
        std::mt19937 random(7);
        pb::IpGroup message;
        message.set_id(1);
        for (int i = 0; i < range_count; ++i) {
            const std::uint32_t length = prefix_lengths[i % std::size(prefix_lengths)];
            const std::uint32_t mask = mask_of_prefix_length(length);
            const std::uint32_t subnet = static_cast<std::uint32_t>(random()) & mask;
            message.add_ranges__subnet(subnet);
            message.add_ranges__mask(length);
            ranges.push_back({mask, subnet});
        }
        const std::string bytes = message.SerializeAsString();
        std::vector<QUORVEL_IP_RANGE> scratch;
        group = IpGroup(message, bytes.data(), bytes.size(), scratch);
        for (std::size_t i = 0; i < probe_count; ++i) {
            const QUORVEL_IP_RANGE& range = ranges[random() % ranges.size()];
            probes.push_back(i % 2 == 0 ? range.subnet | (static_cast<std::uint32_t>(random()) & ~range.mask)
                                        : static_cast<std::uint32_t>(random()));
        }
    }

    std::vector<QUORVEL_IP_RANGE> ranges;
    IpGroup group;
    std::vector<std::uint32_t> probes;
};

const Fixture& fixture() {
    static const Fixture built;
    return built;
}

bool scan(const std::vector<QUORVEL_IP_RANGE>& ranges, std::uint32_t address) {
    for (const QUORVEL_IP_RANGE& range : ranges) {
        if ((address & range.mask) == range.subnet) {
            return true;
        }
    }
    return false;
}

// Runs `lookup` once per iteration over the probes and reports allocations per lookup.
template <typename Lookup>
void run_lookups(benchmark::State& state, Lookup lookup) {
    const auto& probes = fixture().probes;
    std::size_t next = 0;
    const std::size_t mallocs_before = malloc_calls.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(probes[next]));
        next = (next + 1) % probes.size();
    }
    state.counters["allocs/lookup"] = benchmark::Counter(
        static_cast<double>(malloc_calls.load() - mallocs_before), benchmark::Counter::kAvgIterations);
}

// Grouped binary searches: a bounds test, then one search per distinct mask.
void BM_OwnsIpv4(benchmark::State& state) {
    const IpGroup& group = fixture().group;
    run_lookups(state, [&](std::uint32_t address) { return group.owns_ipv4(address); });
}
BENCHMARK(BM_OwnsIpv4);

// The same question answered by testing every range in turn, for comparison.
void BM_OwnsIpv4LinearScan(benchmark::State& state) {
    const auto& ranges = fixture().ranges;
    run_lookups(state, [&](std::uint32_t address) { return scan(ranges, address); });
}
BENCHMARK(BM_OwnsIpv4LinearScan);

} // namespace
} // namespace libquorvel

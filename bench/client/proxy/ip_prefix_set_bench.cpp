#include "bench/smoke.h"
#include "client/proxy/ip_prefix_set.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using boost::asio::ip::address;
using Bytes = std::array<unsigned char, 16>;

constexpr std::size_t lookup_count = 4096; // a power of two: the loops pick by mask, not division

// One prefix of the linear list: family and the masked bits to compare, IPv4 in the top 32.
struct Entry {
    bool ipv6 = false;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::uint64_t mask_high = 0;
    std::uint64_t mask_low = 0;
    unsigned length = 0;
    std::uint64_t value = 0;
};

struct Key {
    bool ipv6 = false;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

Key key_of(const Bytes& bytes, bool ipv6) {
    Key key{ipv6, 0, 0};
    for (std::size_t i = 0; i < 8; ++i) {
        key.high = key.high << 8 | bytes[i];
        key.low = key.low << 8 | bytes[i + 8];
    }
    return key;
}

address address_of(const Bytes& bytes, bool ipv6) {
    if (ipv6) {
        return boost::asio::ip::address_v6(bytes);
    }
    return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
}

// The longest prefix holding the key, looking at every entry of the list.
bool linear_scan(const std::vector<Entry>& list, const Key& key, std::uint64_t* value) {
    const Entry* best = nullptr;
    for (const Entry& entry : list) {
        if (entry.ipv6 == key.ipv6 && ((entry.high ^ key.high) & entry.mask_high) == 0 &&
            ((entry.low ^ key.low) & entry.mask_low) == 0 &&
            (best == nullptr || entry.length > best->length)) {
            best = &entry;
        }
    }
    if (best != nullptr) {
        *value = best->value;
    }
    return best != nullptr;
}

// 10,000 random IPv4 and 1,000 random IPv6 prefixes, in one set and in lists, and addresses of
// each family to look up, half of them inside some prefix. A smoke run, which only shows that the
// lookups still run, builds a tenth of them: the set's build and each linear scan dominate it.
struct Prefixes {
    quorvel::IpPrefixSet set;
    std::vector<Entry> all;
    std::vector<Entry> family[2];
    std::vector<address> lookups[2];
    std::vector<Key> lookup_keys[2];

    Prefixes() {
        std::mt19937_64 random(2024);
        for (const bool ipv6 : {false, true}) {
            const unsigned max_bits = ipv6 ? 128 : 32;
            const auto random_bytes = [&] {
                Bytes bytes{};
                for (std::size_t i = 0; i < (ipv6 ? 16u : 4u); ++i) {
                    bytes[i] = static_cast<unsigned char>(random());
                }
                return bytes;
            };
            std::vector<Bytes> stored;
            for (int i = 0; i < bench_smoke::smoke_or(ipv6 ? 100 : 1000, ipv6 ? 1000 : 10000); ++i) {
                const Bytes bytes = random_bytes();
                const unsigned length = max_bits / 4 + unsigned(random() % (max_bits * 3 / 4 + 1));
                set.add(address_of(bytes, ipv6).to_string() + "/" + std::to_string(length), std::uint64_t(i));
                const Key key = key_of(bytes, ipv6);
                // Lengths are at least 8 here; an IPv4 address fills the top of `high`.
                Entry entry{ipv6, key.high, key.low, 0, 0, length, std::uint64_t(i)};
                entry.mask_high = length >= 64 ? ~0ull : ~0ull << (64 - length);
                entry.mask_low = length <= 64 ? 0 : length == 128 ? ~0ull : ~0ull << (128 - length);
                all.push_back(entry);
                family[ipv6].push_back(entry);
                stored.push_back(bytes);
            }
            for (std::size_t i = 0; i < lookup_count; ++i) {
                Bytes bytes = random_bytes();
                if (i % 2 == 0) {
                    const Bytes& inside = stored[std::size_t(random() % stored.size())];
                    std::copy(inside.begin(), inside.begin() + (ipv6 ? 8 : 3), bytes.begin());
                }
                lookups[ipv6].push_back(address_of(bytes, ipv6));
                lookup_keys[ipv6].push_back(key_of(bytes, ipv6));
            }
        }
    }
};

const Prefixes& prefixes() {
    static const Prefixes built;
    return built;
}

// Goal: at least 50 times faster than a linear scan of the same prefixes (PrefixLinearScan).
void PrefixSetLookup(benchmark::State& state) {
    const auto& lookups = prefixes().lookups[state.range(0) == 6];
    const quorvel::IpPrefixSet& set = prefixes().set;
    std::size_t i = 0;
    std::uint64_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.lookup(lookups[i++ & (lookup_count - 1)], &value));
    }
}
BENCHMARK(PrefixSetLookup)->ArgName("ip")->Arg(4)->Arg(6);

// A list holding both families, as a set without the tries would keep them.
void PrefixLinearScan(benchmark::State& state) {
    const auto& keys = prefixes().lookup_keys[state.range(0) == 6];
    std::size_t i = 0;
    std::uint64_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(linear_scan(prefixes().all, keys[i++ & (lookup_count - 1)], &value));
    }
}
BENCHMARK(PrefixLinearScan)->ArgName("ip")->Arg(4)->Arg(6);

// A list per family: the stricter baseline, over only the 10,000 or 1,000 prefixes of the address's family.
void PrefixLinearScanOwnFamily(benchmark::State& state) {
    const bool ipv6 = state.range(0) == 6;
    const auto& keys = prefixes().lookup_keys[ipv6];
    std::size_t i = 0;
    std::uint64_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            linear_scan(prefixes().family[ipv6], keys[i++ & (lookup_count - 1)], &value));
    }
}
BENCHMARK(PrefixLinearScanOwnFamily)->ArgName("ip")->Arg(4)->Arg(6);

// Goal: under 100 ns per lookup; the verdict asks it for every new connection.
void SpecialPurposeLookup(benchmark::State& state) {
    quorvel::IpPrefixSet set;
    set.add_special_purpose_ranges(true);
    const std::vector<address> lookups{
        boost::asio::ip::make_address("203.0.113.9"),  boost::asio::ip::make_address("8.8.8.8"),
        boost::asio::ip::make_address("192.168.1.20"), boost::asio::ip::make_address("185.60.112.157"),
        boost::asio::ip::make_address("2a00:1450::1"), boost::asio::ip::make_address("fe80::1234"),
        boost::asio::ip::make_address("10.20.30.40"),  boost::asio::ip::make_address("2001:db8::7"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(set.lookup(lookups[i++ & 7]));
    }
}
BENCHMARK(SpecialPurposeLookup);

} // namespace

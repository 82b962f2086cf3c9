#include "libquorvel/bridgepool/outbound_packet_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace libquorvel {
namespace {

TEST(OutboundPacketCache, HandsOutAFreedPacketAgainInItsInitialState) {
    OutboundPacketCache cache;
    auto first = cache.take(100);
    first->created_time = std::chrono::steady_clock::now();
    first->packet_number = 7;
    first->bytes.assign(80, 0xAB);
    first->deliveries.push_back({});
    first->stored = true;
    const auto* address = first.get();
    first.reset();

    const auto again = cache.take(60);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->created_time, std::chrono::steady_clock::time_point{});
    EXPECT_FALSE(again->packet_number.has_value());
    EXPECT_EQ(again->bytes.size(), 60u);
    EXPECT_TRUE(again->deliveries.empty());
    EXPECT_FALSE(again->stored);
}

TEST(OutboundPacketCache, NeverHandsOutAPacketSomeoneStillHolds) {
    OutboundPacketCache cache;
    std::vector<std::shared_ptr<OutboundPacket>> held;
    for (int i = 0; i < 20; ++i) {
        held.push_back(cache.take(50));
        for (std::size_t j = 0; j + 1 < held.size(); ++j) {
            EXPECT_NE(held[j], held.back());
        }
    }
    const auto* freed = held.front().get();
    held.erase(held.begin());
    EXPECT_EQ(cache.take(50).get(), freed);
    EXPECT_EQ(cache.kept_packets(), 20u);
}

TEST(OutboundPacketCache, KeepsNoMoreThanItsBounds) {
    OutboundPacketCache cache;
    std::vector<std::shared_ptr<OutboundPacket>> held;
    for (std::size_t i = 0; i < OutboundPacketCache::max_packets + 10; ++i) {
        held.push_back(cache.take(64));
    }
    EXPECT_EQ(cache.kept_packets(), OutboundPacketCache::max_packets);
    held.clear();

    // A bulk transfer's large packets are made and freed as before once the byte budget is spent.
    OutboundPacketCache bulk;
    constexpr std::size_t large = 64 * 1024;
    for (std::size_t i = 0; i < OutboundPacketCache::max_kept_bytes / large + 4; ++i) {
        held.push_back(bulk.take(large));
    }
    EXPECT_LE(bulk.kept_bytes(), OutboundPacketCache::max_kept_bytes);
    EXPECT_EQ(bulk.kept_packets(), OutboundPacketCache::max_kept_bytes / large);
    held.clear();

    // A kept packet that must grow past the budget leaves the cache instead.
    const auto grown = bulk.take(OutboundPacketCache::max_kept_bytes);
    EXPECT_LE(bulk.kept_bytes(), OutboundPacketCache::max_kept_bytes);
    EXPECT_EQ(grown->bytes.size(), OutboundPacketCache::max_kept_bytes);
    EXPECT_EQ(bulk.kept_packets(), OutboundPacketCache::max_kept_bytes / large - 1);
}

} // namespace
} // namespace libquorvel

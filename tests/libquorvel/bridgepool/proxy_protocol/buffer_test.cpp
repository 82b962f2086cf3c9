#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace libquorvel {
namespace {

TEST(Buffer, OwnedBufferStartsWithoutStorage) {
    const Buffer buffer;
    EXPECT_EQ(buffer.data(), nullptr);
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(buffer.capacity(), 0u);
    EXPECT_TRUE(buffer.owns_data());
}

TEST(Buffer, OwnedBufferGrowsToExactlyTheNewSizeAndKeepsItsBytes) {
    Buffer buffer;
    buffer.resize(3);
    std::memcpy(buffer.data(), "abc", 3);
    buffer.resize(10);
    EXPECT_EQ(buffer.capacity(), 10u);
    EXPECT_EQ(std::memcmp(buffer.data(), "abc", 3), 0);
}

TEST(Buffer, ShrinkingKeepsCapacityAndRegrowingWithinItDoesNotReallocate) {
    Buffer buffer;
    buffer.resize(8);
    std::memcpy(buffer.data(), "abcdefgh", 8);
    const auto* storage = buffer.data();
    buffer.resize(2);
    EXPECT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer.capacity(), 8u);
    buffer.resize(8);
    EXPECT_EQ(buffer.data(), storage);
    EXPECT_EQ(std::memcmp(buffer.data(), "abcdefgh", 8), 0);
}

TEST(Buffer, ReserveGrowsCapacityOnly) {
    Buffer buffer;
    buffer.resize(2);
    buffer.reserve(512);
    EXPECT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer.capacity(), 512u);
    buffer.reserve(16);
    EXPECT_EQ(buffer.capacity(), 512u);
}

TEST(Buffer, BorrowedBufferStaysWithinItsArea) {
    std::array<std::uint8_t, 24> area{};
    Buffer buffer(area);
    EXPECT_FALSE(buffer.owns_data());
    EXPECT_EQ(buffer.data(), area.data());
    EXPECT_EQ(buffer.capacity(), 24u);
    EXPECT_NO_THROW(buffer.resize(24));
    EXPECT_NO_THROW(buffer.resize(0));
    EXPECT_NO_THROW(buffer.resize(13));
    try {
        buffer.resize(25);
        FAIL() << "grew past a borrowed area";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The buffer does not own data");
    }
    EXPECT_THROW(buffer.reserve(25), std::logic_error);
    EXPECT_EQ(buffer.size(), 13u);
    EXPECT_EQ(buffer.data(), area.data());
}

TEST(Buffer, MoveTransfersStorage) {
    Buffer source;
    source.resize(4);
    std::memcpy(source.data(), "wxyz", 4);
    Buffer target(std::move(source));
    EXPECT_EQ(source.data(), nullptr);
    EXPECT_EQ(source.size(), 0u);
    EXPECT_EQ(target.size(), 4u);
    EXPECT_EQ(std::memcmp(target.data(), "wxyz", 4), 0);

    std::array<std::uint8_t, 8> area{};
    Buffer borrowed(area);
    borrowed = std::move(target);
    EXPECT_TRUE(borrowed.owns_data());
    EXPECT_EQ(borrowed.size(), 4u);
}

TEST(BufferView, NullViewDiffersFromPresentButEmptyValue) {
    const std::uint8_t byte = 0;
    EXPECT_FALSE(BufferView().present());
    EXPECT_TRUE(BufferView(&byte, 0).present());
}

} // namespace
} // namespace libquorvel

#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/packet_detector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel::proxy_protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;
using State = PacketBuffer::State;

Bytes field_header(std::uint32_t body_length) {
    return {0x01, static_cast<std::uint8_t>(body_length), static_cast<std::uint8_t>(body_length >> 8),
            static_cast<std::uint8_t>(body_length >> 16)};
}

Bytes report_header(std::uint32_t body_length) {
    return {0x02,
            0x00,
            0x00,
            0x0F,
            static_cast<std::uint8_t>(body_length >> 24),
            static_cast<std::uint8_t>(body_length >> 16),
            static_cast<std::uint8_t>(body_length >> 8),
            static_cast<std::uint8_t>(body_length)};
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DetectionCase {
    const char* name;
    Bytes received;
    State state;
    std::uint8_t kind = 0;
    std::uint64_t size = 0;
    std::uint64_t remaining = 0;
};

TEST(PacketDetector, ClassifiesReceivedBytesAtTheBoundaries) {
    // 4 + 1,048,572 is exactly the limit; one byte more announces a packet above it.
    const std::vector<DetectionCase> cases = {
        {"nothing", {}, State::incomplete},
        {"one byte of a field packet", {0x01}, State::incomplete},
        {"three bytes of a field packet", {0x01, 0x04, 0x00}, State::incomplete},
        {"field header without its body", field_header(4), State::incomplete},
        {"field packet short by one byte", field_header(4) + Bytes{5, 1, 1}, State::incomplete},
        {"field packet at the limit without its body", field_header(1'048'572), State::incomplete},
        {"field packet one byte above the limit", field_header(1'048'573), State::corrupted},
        {"whole field packet", field_header(4) + Bytes{5, 1, 1, 2}, State::complete, 1, 8, 0},
        {"field packet and the start of the next", field_header(4) + Bytes{5, 1, 1, 2, 1, 4}, State::complete,
         1, 8, 2},
        {"header-only field packet", field_header(0) + Bytes{1}, State::complete, 1, 4, 1},
        {"report with an empty body", report_header(0), State::complete, 2, 8, 0},
        {"short report header", Bytes{0x02, 0, 0, 0x0F, 0, 0, 0}, State::incomplete},
        {"report without its body", report_header(3), State::incomplete},
        {"whole report", report_header(3) + Bytes{0x0A, 0x01, 0x78}, State::complete, 2, 11, 0},
        {"report and further bytes", report_header(3) + Bytes{0x0A, 0x01, 0x78, 0x01}, State::complete, 2, 11,
         1},
        {"report at the limit without its body", report_header(1'048'568), State::incomplete},
        {"report one byte above the limit", report_header(1'048'569), State::corrupted},
        {"report with a 32-bit length", report_header(0xFFFFFFFF), State::corrupted},
        {"first byte 0", {0x00, 0x04, 0x00, 0x00}, State::corrupted},
        {"first byte 3", {0x03}, State::corrupted},
    };
    for (const auto& c : cases) {
        const auto d = PacketBuffer::find_complete_packet(BufferView(c.received));
        EXPECT_EQ(d.state, c.state) << c.name;
        if (c.state == State::complete) {
            EXPECT_EQ(d.packet.kind, c.kind) << c.name;
            EXPECT_EQ(d.packet.size, c.size) << c.name;
            EXPECT_EQ(d.remaining, c.remaining) << c.name;
        }
    }
}

TEST(PacketDetector, LimitAppliesToAFieldPacketOnlyWhileItIsArriving) {
    const Bytes big = field_header(1'048'573) + Bytes(1'048'573, 0);
    const auto whole = PacketBuffer::find_complete_packet(BufferView(big));
    EXPECT_EQ(whole.state, State::complete);
    EXPECT_EQ(whole.packet.size, 1'048'577u);

    const Bytes report = report_header(1'048'569) + Bytes(1'048'569, 0);
    EXPECT_EQ(PacketBuffer::find_complete_packet(BufferView(report)).state, State::corrupted);
}

TEST(PacketDetector, ConsumeMovesTheTailToTheStart) {
    Buffer buffer;
    const Bytes stream = field_header(4) + Bytes{5, 1, 1, 2} + Bytes{1, 4, 0};
    buffer.resize(stream.size());
    std::memcpy(buffer.data(), stream.data(), stream.size());

    PacketBuffer::consume_packet(buffer, PacketBuffer::find_complete_packet(buffer.view()));
    EXPECT_EQ(Bytes(buffer.data(), buffer.data() + buffer.size()), (Bytes{1, 4, 0}));

    PacketBuffer::consume_packet(buffer, {State::complete, {1, 3}, 0});
    EXPECT_EQ(buffer.size(), 0u);
}

TEST(PacketDetector, ConsumeRefusesADetectionThatDoesNotFit) {
    Buffer buffer;
    buffer.resize(10);
    try {
        PacketBuffer::consume_packet(buffer, {State::complete, {1, 8}, 5});
        FAIL() << "consumed past the buffer";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Buffer contains only 10 bytes, but requested byte 12 (index from 0)");
    }
    try {
        PacketBuffer::consume_packet(buffer, {State::complete, {1, ~std::uint64_t{0}}, 5});
        FAIL() << "consumed with a wrapping size";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot detect size of the packet tail to copy due to out-of-range error.");
    }
    EXPECT_EQ(buffer.size(), 10u);
}

// A TCP receiver appends what it reads and cuts packets as they complete: whatever the read
// boundaries, the packets come out whole, in order, and nothing is left over.
TEST(PacketDetector, StreamSplitAnywhereYieldsThePacketsInOrder) {
    std::vector<Bytes> packets;
    {
        Buffer data;
        append_uint_field(data, 1, 9);
        append_uint64_field(data, 34, 300);
        append_string_field(data, 35, std::string(40, 'x'));
        packets.emplace_back(data.data(), data.data() + data.size());
    }
    packets.push_back(report_header(5) + Bytes{0x0A, 0x03, 'b', 'a', 'd'});
    packets.emplace_back(Bytes{1, 4, 0, 0, 5, 1, 1, 7});
    Bytes stream;
    for (const auto& p : packets) {
        stream = stream + p;
    }

    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        Buffer received;
        std::vector<Bytes> cut;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const auto n = std::min(chunk, stream.size() - at);
            const auto held = received.size();
            received.resize(held + n);
            std::memcpy(received.data() + held, stream.data() + at, n);
            for (auto d = PacketBuffer::find_complete_packet(received.view()); d.state == State::complete;
                 d = PacketBuffer::find_complete_packet(received.view())) {
                cut.emplace_back(received.data(), received.data() + d.packet.size);
                PacketBuffer::consume_packet(received, d);
            }
            ASSERT_NE(PacketBuffer::find_complete_packet(received.view()).state, State::corrupted);
        }
        EXPECT_EQ(cut, packets) << "reads of " << chunk << " bytes";
        EXPECT_EQ(received.size(), 0u);
    }
}

} // namespace
} // namespace libquorvel::proxy_protocol

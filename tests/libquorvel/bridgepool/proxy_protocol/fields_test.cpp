#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace libquorvel::proxy_protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes contents(const Buffer& buffer) {
    return {buffer.data(), buffer.data() + buffer.size()};
}

template <typename Exception>
std::string thrown_text(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

struct EncodingCase {
    const char* name;
    std::function<void(PacketBufferWriter&)> write;
    Bytes expected;
};

const std::vector<EncodingCase>& encoding_cases() {
    static const std::vector<EncodingCase> cases = {
        {"field 1 = 1",
         [](auto& w) { append_uint_field(w, 1, 1); },
         {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}},
        {"field 1 = 2",
         [](auto& w) { append_uint_field(w, 1, 2); },
         {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}},
        {"field 1 = 0 is an empty value",
         [](auto& w) { append_uint_field(w, 1, 0); },
         {0x01, 0x02, 0x00, 0x00, 0x01, 0x01}},
        {"field 30 = 0x012345",
         [](auto& w) { append_uint_field(w, 30, 0x012345); },
         {0x01, 0x06, 0x00, 0x00, 0x05, 0x1E, 0x03, 0x45, 0x23, 0x01}},
        {"field 1 = 1, then field 30 = 5",
         [](auto& w) {
             append_uint_field(w, 1, 1);
             append_uint_field(w, 30, 5);
         },
         {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x05}},
        {"field 0 with an empty value is one descriptor byte",
         [](auto& w) { append_field_header(w, 0, 0); },
         {0x01, 0x01, 0x00, 0x00, 0x00}},
        {"300 in field 34",
         [](auto& w) { append_uint64_field(w, 34, 300); },
         {0x01, 0x05, 0x00, 0x00, 0x05, 0x22, 0x02, 0x2C, 0x01}},
        {"192.168.1.10 in field 12",
         [](auto& w) { append_uint_field(w, 12, 0xC0A8010A); },
         {0x01, 0x07, 0x00, 0x00, 0x05, 0x0C, 0x04, 0x0A, 0x01, 0xA8, 0xC0}},
        {"port 443 in field 14",
         [](auto& w) { append_uint_field(w, 14, 443); },
         {0x01, 0x05, 0x00, 0x00, 0x05, 0x0E, 0x02, 0xBB, 0x01}},
        {"64-bit value takes all eight bytes",
         [](auto& w) { append_uint64_field(w, 43, 0x0102030405060708); },
         {0x01, 0x0B, 0x00, 0x00, 0x05, 0x2B, 0x08, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"one-byte 0 is an empty value",
         [](auto& w) { append_uint8_field(w, 37, 0); },
         {0x01, 0x02, 0x00, 0x00, 0x01, 0x25}},
        {"three-byte field ID and two-byte length",
         [](auto& w) { append_field_header(w, 0xABCDEF, 0x0100); },
         {0x01, 0x06, 0x01, 0x00, 0x0B, 0xEF, 0xCD, 0xAB, 0x00, 0x01}},
    };
    return cases;
}

TEST(ProxyProtocolFields, WritersProduceTheDocumentedBytes) {
    for (const auto& c : encoding_cases()) {
        Buffer buffer;
        c.write(buffer);
        EXPECT_EQ(contents(buffer), c.expected) << c.name;
    }
}

TEST(ProxyProtocolFields, VectorWritersProduceTheSameBytes) {
    const std::vector<std::function<void(PacketBufferWriter&, Bytes&)>> pairs = {
        [](auto& b, auto& v) {
            append_uint_field(b, 30, 0x012345);
            append_uint_field(v, 30, 0x012345);
        },
        [](auto& b, auto& v) {
            append_uint64_field(b, 34, 300);
            append_uint64_field(v, 34, 300);
        },
        [](auto& b, auto& v) {
            append_uint8_field(b, 10, 13);
            append_uint8_field(v, 10, 13);
            append_field_header(b, 0, 0);
            append_field_header(v, 0, 0);
        },
    };
    for (const auto& write_both : pairs) {
        Buffer buffer;
        Bytes vector;
        write_both(buffer, vector);
        EXPECT_EQ(contents(buffer), vector);
    }
}

TEST(ProxyProtocolFields, BytesAndStringFieldsCarryRawValues) {
    Buffer buffer;
    const std::array<std::uint8_t, 3> raw{0xDE, 0xAD, 0x00};
    append_bytes_field(buffer, 13, raw.data(), raw.size());
    append_string_field(buffer, 62, "game.exe");
    append_string_field(buffer, 11, "");
    const auto packet = buffer.view();
    EXPECT_EQ(Bytes(find_field(packet, 13).bytes().begin(), find_field(packet, 13).bytes().end()),
              Bytes(raw.begin(), raw.end()));
    EXPECT_EQ(find_field(packet, 62).text(), "game.exe");
    EXPECT_TRUE(find_field(packet, 11).present());
    EXPECT_EQ(find_field(packet, 11).size, 0u);
}

// Fields encoded once and appended as bytes make the same packet as writing them each time, first
// in the packet or after other fields.
TEST(ProxyProtocolFields, EncodedFieldsAppendAsIfWritten) {
    Buffer encoded;
    append_uint8_field(encoded, field::head_constant, 2);
    append_string_field(encoded, field::session_id, "0123456789abcdef");
    const BufferView head(encoded.data() + field_packet_header_size,
                          encoded.size() - field_packet_header_size);

    for (const bool after_message_id : {false, true}) {
        Buffer written;
        Buffer appended;
        if (after_message_id) {
            append_uint_field(written, field::message_id, 7);
            append_uint_field(appended, field::message_id, 7);
        }
        append_uint8_field(written, field::head_constant, 2);
        append_string_field(written, field::session_id, "0123456789abcdef");
        append_encoded_fields(appended, head);
        EXPECT_EQ(contents(appended), contents(written)) << after_message_id;
    }

    std::array<std::uint8_t, 8> small{};
    Buffer full(small);
    append_uint_field(full, field::message_id, 7);
    EXPECT_THROW(append_encoded_fields(full, head), std::logic_error);
}

TEST(ProxyProtocolFields, FixedPacketsAreSingleMessageIdFields) {
    EXPECT_EQ(pong, (FixedPacket{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}));
    EXPECT_EQ(routing_packet, (FixedPacket{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x05}));
    EXPECT_EQ(tcp_ping_request, (FixedPacket{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}));
    for (const auto& [packet, id] :
         {std::pair{pong, message::pong}, std::pair{routing_packet, message::routing_packet}}) {
        Buffer built;
        append_uint_field(built, field::message_id, id);
        EXPECT_EQ(contents(built), Bytes(packet.begin(), packet.end()));
        EXPECT_EQ(read_uint<std::uint32_t>(find_field(BufferView(packet), field::message_id)), id);
    }
}

TEST(ProxyProtocolFields, UdpProbeRequestFitsTheBorrowedArea) {
    std::array<std::uint8_t, 24> area{};
    Buffer buffer(area);
    append_uint_field(buffer, field::message_id, message::ping_request);
    append_uint_field(buffer, field::probe_number, 0xFFFFFFFF);
    EXPECT_EQ(buffer.size(), 15u);
    EXPECT_EQ(read_uint<std::uint32_t>(find_field(buffer.view(), field::probe_number)), 0xFFFFFFFFu);
    append_uint_field(buffer, 31, 0x1000);
    EXPECT_EQ(buffer.size(), 20u);
    // Seven more bytes do not fit in the four left.
    EXPECT_EQ(thrown_text<std::logic_error>([&] { append_uint_field(buffer, 32, 0xFFFFFFFF); }),
              "The buffer does not own data");
}

TEST(ProxyProtocolFields, OutOfRangeArgumentsThrowBeforeTouchingTheBuffer) {
    Buffer buffer;
    EXPECT_EQ(thrown_text<std::invalid_argument>([&] { append_field_header(buffer, 0x1000000, 0); }),
              "Bad FieldID");
    EXPECT_EQ(thrown_text<std::length_error>([&] { append_field_header(buffer, 1, 0x1000000); }),
              "Payload is too big");
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(buffer.data(), nullptr);

    Bytes vector;
    EXPECT_EQ(thrown_text<std::runtime_error>([&] { append_field_header(vector, 0x1000000, 0); }),
              "Field ID must fit in 3 bytes");
    EXPECT_EQ(thrown_text<std::runtime_error>([&] { append_field_header(vector, 1, 0x1000000); }),
              "Payload size must fit in 3 bytes");
    EXPECT_TRUE(vector.empty());
}

TEST(ProxyProtocolFields, BodyLongerThan24BitsIsRefused) {
    Buffer buffer;
    // 1 + 1 + 3 header bytes push a maximal value past the limit.
    EXPECT_EQ(thrown_text<std::length_error>([&] { append_field_header(buffer, 1, 0xFFFFFF); }),
              "QUORVEL_MESSAGE_TOO_LONG");

    Bytes vector;
    append_field_header(vector, 1, 0xFFFFF8);
    EXPECT_EQ(thrown_text<std::length_error>([&] { append_uint_field(vector, 2, 0xFFFFFFFF); }),
              "QUORVEL_MESSAGE_TOO_LONG");
}

TEST(ProxyProtocolFields, AddToPacketLengthLeavesHeaderUnchangedOnOverflow) {
    std::array<std::uint8_t, 4> header{0x01, 0xFE, 0xFF, 0xFF};
    add_to_packet_length(header.data(), 1);
    EXPECT_EQ(header, (std::array<std::uint8_t, 4>{0x01, 0xFF, 0xFF, 0xFF}));
    for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{0x100000000}, ~std::uint64_t{0}}) {
        EXPECT_THROW(add_to_packet_length(header.data(), n), std::length_error) << n;
        EXPECT_EQ(header, (std::array<std::uint8_t, 4>{0x01, 0xFF, 0xFF, 0xFF}));
    }
}

struct FindCase {
    const char* name;
    Bytes packet;
    std::uint32_t field_id;
};

TEST(ProxyProtocolFields, MalformedPacketsYieldTheNullView) {
    const std::vector<FindCase> cases = {
        {"three bytes", {0x01, 0x02, 0x00}, 1},
        {"kind 2", {0x02, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}, 1},
        {"body length beyond the view", {0x01, 0x05, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}, 1},
        {"body length 0", {0x01, 0x00, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}, 1},
        {"ID bytes past the body", {0x01, 0x02, 0x00, 0x00, 0x06, 0x01, 0x00}, 1},
        {"length bytes past the body", {0x01, 0x02, 0x00, 0x00, 0x05, 0x01, 0x01}, 1},
        {"value past the body", {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x02, 0x01, 0x01}, 1},
        {"value past the body hides a later match",
         {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x09, 0x01, 0x05, 0x1E, 0x01, 0x05},
         30},
        {"a match after the body is never examined",
         {0x01, 0x03, 0x00, 0x00, 0x05, 0x01, 0x00, 0x05, 0x1E, 0x01, 0x05},
         30},
        {"no such field", {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}, 30},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(find_field(BufferView(c.packet), c.field_id).present()) << c.name;
    }
}

TEST(ProxyProtocolFields, FindFieldReturnsTheFirstOfRepeatedFields) {
    Buffer buffer;
    append_uint_field(buffer, 30, 7);
    append_uint_field(buffer, 30, 8);
    EXPECT_EQ(read_uint<std::uint32_t>(find_field(buffer.view(), 30)), 7u);
}

TEST(ProxyProtocolFields, PresentEmptyValueDiffersFromAbsentField) {
    Buffer buffer;
    append_uint_field(buffer, 1, 2);
    append_uint_field(buffer, 57, 0);
    const auto empty = find_field(buffer.view(), 57);
    EXPECT_TRUE(empty.present());
    EXPECT_NE(empty.data, nullptr);
    EXPECT_EQ(empty.size, 0u);
    EXPECT_EQ(read_uint<std::uint16_t>(empty), 0u);
    EXPECT_FALSE(find_field(buffer.view(), 58).present());
}

TEST(ProxyProtocolFields, ReadUintTakesOnlyTheBytesItsTypeHolds) {
    const Bytes value{0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    EXPECT_EQ(read_uint<std::uint32_t>(BufferView(value)), 0x04030201u);
    EXPECT_EQ(read_uint<std::uint64_t>(BufferView(value)), 0x060504030201u);
    EXPECT_EQ(read_uint<std::uint16_t>(BufferView(value)), 0x0201u);
    EXPECT_EQ(read_uint<std::uint8_t>(BufferView(value)), 0x01u);
    EXPECT_EQ(read_uint<std::uint32_t>(BufferView()), 0u);
}

// Whatever the writers produce, the finder reads back: the first value of each ID, any width.
TEST(ProxyProtocolFields, RandomPacketsRoundTrip) {
    std::mt19937_64 random(20240611);
    for (int round = 0; round < 300; ++round) {
        Buffer buffer;
        std::map<std::uint32_t, std::uint64_t> first_values;
        const int fields = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < fields; ++i) {
            const auto id = static_cast<std::uint32_t>(random() >> (40 + random() % 24));
            const auto value = random() >> (random() % 64);
            append_uint64_field(buffer, id, value);
            first_values.try_emplace(id, value);
        }
        if (round % 3 == 0) {
            append_string_field(buffer, 0xFFFFFF, std::string(random() % 300, 'p'));
        }
        for (const auto& [id, value] : first_values) {
            const auto found = find_field(buffer.view(), id);
            ASSERT_TRUE(found.present()) << "round " << round << " field " << id;
            EXPECT_EQ(read_uint<std::uint64_t>(found), value);
        }
    }
}

} // namespace
} // namespace libquorvel::proxy_protocol

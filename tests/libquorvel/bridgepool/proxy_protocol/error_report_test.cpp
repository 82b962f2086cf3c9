#include "libquorvel/bridgepool/proxy_protocol/error_report.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel::proxy_protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ErrorReport, SplitsTypeAndBody) {
    const Bytes packet{0x02, 0xAA, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x02, 0x0A, 0x00, 0xFF};
    const auto report = read_report_packet(BufferView(packet));
    EXPECT_EQ(report.type, error_report_type);
    EXPECT_EQ(report.body.data, packet.data() + 8);
    EXPECT_EQ(report.body.size, 2u);
}

TEST(ErrorReport, ShortPacketsAreRefusedWithTheirTexts) {
    const Bytes header_only{0x02, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x01, 0x00};
    try {
        (void)read_report_packet(BufferView(header_only.data(), 7));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Buffer is too short to contain a packet header");
    }
    try {
        (void)read_report_packet(BufferView(header_only));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Buffer is too short to get specified message boundaries");
    }
}

std::vector<std::string> texts_of(const Bytes& body, std::string* failure = nullptr) {
    std::vector<std::string> texts;
    auto error = for_each_error_text(BufferView(body), [&](std::string_view t) { texts.emplace_back(t); });
    if (failure != nullptr) {
        *failure = std::string(error.text());
    }
    return texts;
}

TEST(ErrorReport, DeliversEveryErrorTextAndSkipsOtherFields) {
    const Bytes body{
        0x08, 0x96, 0x01,                         // field 1 as a varint: not a text, skipped
        0x0A, 0x04, 'f',  'u', 'l', 'l',          // field 1
        0x15, 1,    2,    3,   4,                 // field 2, fixed32
        0x19, 1,    2,    3,   4,   5,   6, 7, 8, // field 3, fixed64
        0x22, 0x01, 'x',                          // field 4, bytes
        0x0A, 0x00,                               // field 1, empty
        0x0A, 0x03, 'e',  'n', 'd',               // field 1
    };
    std::string failure;
    EXPECT_EQ(texts_of(body, &failure), (std::vector<std::string>{"full", "", "end"}));
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(texts_of({}).empty());
}

TEST(ErrorReport, MalformedBodiesEndTheWalkWithAFailure) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"field number 0", {0x0A, 0x01, 'a', 0x02, 0x00}},
        {"field number 19000", {0xC2, 0xA3, 0x09, 0x00}},
        {"field number 19999", {0xFA, 0xE1, 0x09, 0x00}},
        {"wire type 3", {0x0B}},
        {"wire type 7", {0x0F}},
        {"text past the end", {0x0A, 0x05, 'a'}},
        {"unterminated varint", {0x08, 0xFF}},
    };
    for (const auto& [name, body] : cases) {
        std::string failure;
        const auto texts = texts_of(body, &failure);
        EXPECT_NE(failure, "") << name;
        EXPECT_LE(texts.size(), 1u) << name;
    }
}

} // namespace
} // namespace libquorvel::proxy_protocol

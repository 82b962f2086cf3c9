#include "libquorvel/bridgepool/proxy_protocol/field_table.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace libquorvel::proxy_protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

void expect_same_answers(const Bytes& packet, const std::set<std::uint32_t>& ids, const std::string& what) {
    const FieldTable table{BufferView(packet)};
    for (const auto id : ids) {
        const auto expected = find_field(BufferView(packet), id);
        const auto found = table.find(id);
        ASSERT_EQ(found.data, expected.data) << what << ", field " << id;
        ASSERT_EQ(found.size, expected.size) << what << ", field " << id;
    }
}

// The table must answer exactly what a walk of the packet answers, for well-formed packets with
// repeated IDs and more fields than it holds, and for the same packets cut short or corrupted.
TEST(ProxyProtocolFieldTable, AnswersWhatFindFieldAnswers) {
    std::mt19937_64 random(20261228);
    for (int round = 0; round < 400; ++round) {
        Buffer buffer;
        std::set<std::uint32_t> ids{0, 1, 0xFFFFFF};
        const int fields = 1 + static_cast<int>(random() % (2 * FieldTable::capacity));
        for (int i = 0; i < fields; ++i) {
            // Few distinct IDs, so that repeats are common.
            const auto id = static_cast<std::uint32_t>(random() % 20);
            if (random() % 4 == 0) {
                append_string_field(buffer, id, std::string(random() % 500, 'p'));
            } else {
                append_uint64_field(buffer, id, random() >> (random() % 64));
            }
            ids.insert(id);
        }
        const Bytes whole(buffer.data(), buffer.data() + buffer.size());
        const auto name = "round " + std::to_string(round);
        expect_same_answers(whole, ids, name);

        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(random() % whole.size()));
        expect_same_answers(cut, ids, name + " cut");

        Bytes corrupted = whole;
        for (int flips = 0; flips < 3; ++flips) {
            corrupted[random() % corrupted.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
        }
        expect_same_answers(corrupted, ids, name + " corrupted");
    }
}

TEST(ProxyProtocolFieldTable, NotAFieldPacketHasNoFields) {
    for (const Bytes& packet :
         {Bytes{}, Bytes{0x01, 0x00, 0x00}, Bytes{0x02, 0x02, 0x00, 0x00, 0x04, 0x01}}) {
        EXPECT_FALSE(FieldTable(BufferView(packet)).find(1).present()) << packet.size();
    }
}

} // namespace
} // namespace libquorvel::proxy_protocol

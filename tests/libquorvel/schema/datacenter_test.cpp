/*
 * Checks how a Datacenter is built: its ids, its subnets grouped by mask, the optional game ping
 * and the refusals. Most tests alter a valid message and pass it to build; the test for an unknown
 * protocol feeds bytes straight to the constructor. A refusal is a std::runtime_error, and bad
 * game ping fields also leave an error line in the log, so those tests check both.
 */
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/schema/record_builders.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <boost/asio/ip/address_v4.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::ipv4;
using test::wire;

// Subnets and masks are two parallel lists in which entry i of one belongs to entry i of the
// other, so they have to be added in pairs. Two /24 ranges and a /16 give the grouping something
// to merge and something to keep apart.
pb::DataCenter valid_datacenter() {
    pb::DataCenter message;
    message.set_id(12);
    message.set_city_id(34);
    message.add_ranges__subnet(ipv4("198.51.100.0"));
    message.add_ranges__mask(24);
    message.add_ranges__subnet(ipv4("203.0.113.0"));
    message.add_ranges__mask(24);
    message.add_ranges__subnet(ipv4("203.0.0.0"));
    message.add_ranges__mask(16);
    return message;
}

// Returns a copy, so the tests can use a plain value without holding on to the helper's result.
Datacenter build(const pb::DataCenter& message) {
    return *test::make_datacenter(message);
}

TEST(Datacenter, ReadsItsFieldsFromTheBytes) {
    pb::DataCenter message = valid_datacenter();
    message.set_alias("fra-2");
    message.add_sorted_bridge_ids(3);
    // Equal neighbours are allowed and both are kept; only a decrease breaks the order.
    message.add_sorted_bridge_ids(3);
    message.add_sorted_bridge_ids(7);
    const Datacenter datacenter = build(message);

    EXPECT_EQ(datacenter.id, DatacenterID(12));
    EXPECT_EQ(datacenter.city_id, 34);
    EXPECT_EQ(datacenter.alias, "fra-2");
    EXPECT_EQ(datacenter.sorted_bridge_ids,
              (std::vector<BridgeServerID>{BridgeServerID(3), BridgeServerID(3), BridgeServerID(7)}));
    EXPECT_FALSE(datacenter.game_ping.has_value());
    // Three ranges become two groups because the two /24 networks share one.
    ASSERT_EQ(datacenter.subnets.groups().size(), 2u);
    EXPECT_EQ(datacenter.subnets.groups()[0].networks,
              (std::vector<std::uint32_t>{ipv4("198.51.100.0"), ipv4("203.0.113.0")}));
    EXPECT_TRUE(datacenter.owns_ipv4(ipv4("203.0.9.9")));
    EXPECT_TRUE(datacenter.owns_ipv4(ipv4("198.51.100.255")));
    EXPECT_FALSE(datacenter.owns_ipv4(ipv4("198.51.101.0")));
}

TEST(Datacenter, GamePingIsPresentWithAnyOfItsFields) {
    // What counts is that a field is present, not its value: port 0 and an empty payload each
    // bring the game ping into being.
    const std::function<void(pb::DataCenter&)> setters[] = {
        [](pb::DataCenter& m) { m.set_ipv4(0x0100007F); },
        [](pb::DataCenter& m) { m.set_protocol(pb::INTERNET_PROTOCOL_UDP); },
        [](pb::DataCenter& m) { m.set_port(0); },
        [](pb::DataCenter& m) { m.set_payload(""); },
    };
    for (const auto& set : setters) {
        pb::DataCenter message = valid_datacenter();
        set(message);
        EXPECT_TRUE(build(message).game_ping.has_value());
    }

    pb::DataCenter message = valid_datacenter();
    message.set_ipv4(0x0100007F); // 127.0.0.1 in network byte order
    message.set_protocol(pb::INTERNET_PROTOCOL_TCP);
    message.set_port(27015);
    // The explicit length keeps the zero byte and what follows it in the payload.
    message.set_payload(std::string("\xFF\x00\x01", 3));
    EXPECT_EQ(build(message).game_ping,
              (DatacenterGamePing{ipv4("127.0.0.1"), 2, 27015, std::vector<std::uint8_t>{0xFF, 0x00, 0x01}}));
}

TEST(Datacenter, RefusesBadData) {
    // A null error_line means that the refusal must log nothing. A mask of 40 exceeds the 32 bits
    // of an IPv4 address, and 70000 does not fit a 16-bit port. A city id of 0 is treated like a
    // missing id, whereas negative ids fail earlier, as an overflow.
    const struct {
        std::function<void(pb::DataCenter&)> change;
        const char* failure;
        const char* error_line;
    } cases[] = {
        {[](pb::DataCenter& m) { m.set_ranges__mask(1, 40); }, "Cannot parse datacenter: Bad IP mask length",
         nullptr},
        {[](pb::DataCenter& m) { m.set_port(70000); }, "Cannot parse datacenter: Bad narrowing conversion",
         "Bad datacenter game ping port"},
        {[](pb::DataCenter& m) {
             m.clear_sorted_bridge_ids(), m.add_sorted_bridge_ids(7), m.add_sorted_bridge_ids(3);
         },
         "Bridge IDs are not sorted.", nullptr},
        {[](pb::DataCenter& m) { m.clear_id(); }, "Datacenter ID or City ID is not defined", nullptr},
        {[](pb::DataCenter& m) { m.set_city_id(0); }, "Datacenter ID or City ID is not defined", nullptr},
        {[](pb::DataCenter& m) { m.set_id(-1); }, "Cannot parse datacenter: Numeric overflow", nullptr},
        {[](pb::DataCenter& m) { m.set_city_id(-5); }, "Cannot parse datacenter: Numeric overflow", nullptr},
    };
    testing_support::LogCapture capture;
    for (const auto& c : cases) {
        // Without this, an error line from one row would be counted against the next.
        capture.clear();
        pb::DataCenter message = valid_datacenter();
        c.change(message);
        try {
            build(message);
            ADD_FAILURE() << "built despite " << c.failure;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
        EXPECT_EQ(capture.texts('E'),
                  c.error_line ? std::vector<std::string>{c.error_line} : std::vector<std::string>{})
            << c.failure;
    }
}

TEST(Datacenter, GamePingProtocolMustBeKnown) {
    testing_support::LogCapture capture;
    // The schema's parser drops unknown enum values, so the bytes carry what the service sent:
    // id 1, city 1, protocol 4.
    const std::string bytes = wire({0x08, 0x01, 0x10, 0x01, 0x38, 0x04});
    // A tag is the field number times 8 plus the wire type, so 0x38 is field 7 as a varint.
    std::vector<QUORVEL_IP_RANGE> scratch;
    try {
        // The message argument is empty, so the bad protocol can only have come from the bytes.
        Datacenter(pb::DataCenter(), bytes.data(), bytes.size(), scratch);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot parse datacenter: Bad protocol");
    }
    EXPECT_EQ(capture.texts('E'), std::vector<std::string>{"Bad datacenter game ping protocol"});
}

} // namespace
} // namespace libquorvel

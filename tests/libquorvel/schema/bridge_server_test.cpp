/*
 * Turns protobuf bridge messages into BridgeServer records and checks the copied fields, the
 * refusals and the address text. The tests start from one message that builds and change only what
 * they study, so a failure can be traced to that change. Records come through
 * test::make_bridge_server, which also takes the user's country packed into 16 bits; one case
 * hands raw bytes to the constructor to reach its deserialization failure. Refusals are
 * exceptions: std::runtime_error with a fixed text for bad data, boost::system::system_error for
 * an address that does not parse.
 */
#include "libquorvel/schema/bridge_server.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

// Packs two letters with the first in the low byte: "NL" is 0x4E | 0x4C << 8 = 0x4C4E, while "LN"
// is 0x4E4C. The array reference takes exactly two letters and the terminator, so a literal of
// another length does not compile.
constexpr std::uint16_t country(const char (&code)[3]) {
    return static_cast<std::uint16_t>(code[0] | code[1] << 8);
}

// Holds just the fields a bridge needs in order to build, with IPv4 as its one address. The high
// UDP port, tier and IPv6 stay unset, so tests that use this message unchanged also cover their
// absence.
pb::BridgeServer valid_bridge_server() {
    pb::BridgeServer message;
    message.set_id(7);
    message.set_tcp_port(443);
    message.set_udp_port(3478);
    message.set_ipv4("192.0.2.10");
    message.set_country_code("NL");
    return message;
}

TEST(BridgeServer, CopiesItsFields) {
    pb::BridgeServer message = valid_bridge_server();
    message.set_ipv6("2001:db8::1");
    message.set_high_udp_port(50000);
    message.set_tier_id(2);
    message.set_name("Amsterdam 7");
    message.set_group_alias("ams");
    message.set_git_branch("dev");
    message.set_has_ddos_protection(true);
    const auto bridge = test::make_bridge_server(message, country("NL"));
    EXPECT_EQ(bridge->id, BridgeServerID(7));
    EXPECT_TRUE(bridge->in_user_country);
    // The first octet ends up in the top byte: 192, 0, 2, 10 gives C0 00 02 0A.
    EXPECT_EQ(bridge->ipv4, 0xC000020Au);
    // The 16 IPv6 bytes keep the order of the text, so 2001:db8::1 starts with 0x20 and ends with
    // 0x01.
    EXPECT_EQ(bridge->ipv6[0], 0x20);
    EXPECT_EQ(bridge->ipv6[15], 0x01);
    EXPECT_EQ(bridge->tcp_port, 443);
    EXPECT_EQ(bridge->udp_port, 3478);
    EXPECT_EQ(bridge->high_udp_port, 50000);
    EXPECT_EQ(std::string(bridge->country_code, 2), "NL");
    EXPECT_EQ(bridge->continent, continent::europe);
    EXPECT_TRUE(bridge->pings.empty());
    EXPECT_EQ(bridge->tier_id, 2u);
    EXPECT_EQ(bridge->name, "Amsterdam 7");
    EXPECT_EQ(bridge->group_alias, "ams");
    EXPECT_EQ(bridge->git_branch, "dev");
}

TEST(BridgeServer, UserCountryMatchesExactly) {
    EXPECT_TRUE(test::make_bridge_server(valid_bridge_server(), country("NL"))->in_user_country);
    // The packed values must be equal, so neither letter case nor letter order is forgiven, and 0
    // matches no real country.
    EXPECT_FALSE(test::make_bridge_server(valid_bridge_server(), country("nl"))->in_user_country);
    EXPECT_FALSE(test::make_bridge_server(valid_bridge_server(), country("LN"))->in_user_country);
    EXPECT_FALSE(test::make_bridge_server(valid_bridge_server(), 0)->in_user_country);
}

TEST(BridgeServer, RefusesBadData) {
    const struct {
        std::function<void(pb::BridgeServer&)> change;
        const char* failure;
    } cases[] = {
        {[](pb::BridgeServer& m) { m.clear_id(); }, "Bridge ID, TCP port, or/and UDP port is not specified"},
        {[](pb::BridgeServer& m) { m.clear_tcp_port(); },
         "Bridge ID, TCP port, or/and UDP port is not specified"},
        {[](pb::BridgeServer& m) { m.clear_udp_port(); },
         "Bridge ID, TCP port, or/and UDP port is not specified"},
        {[](pb::BridgeServer& m) { m.set_tcp_port(70000); }, "TCP port is out of range"},
        {[](pb::BridgeServer& m) { m.set_udp_port(65536); }, "UDP port is out of range"},
        {[](pb::BridgeServer& m) { m.set_high_udp_port(65536); }, "High UDP port is out of range"},
        {[](pb::BridgeServer& m) { m.clear_ipv4(); }, "No valid IP address assigned"},
        {[](pb::BridgeServer& m) { m.set_ipv4("0.0.0.0"); }, "No valid IP address assigned"},
        {[](pb::BridgeServer& m) { m.clear_ipv4(), m.set_ipv6("::"); }, "No valid IP address assigned"},
        {[](pb::BridgeServer& m) { m.set_country_code("USA"); }, "Bad bridge country code"},
        {[](pb::BridgeServer& m) { m.set_country_code("N"); }, "Bad bridge country code"},
        {[](pb::BridgeServer& m) { m.clear_country_code(); }, "Cannot detect continent by country code"},
        {[](pb::BridgeServer& m) { m.set_country_code("ZZ"); }, "Cannot detect continent by country code"},
    };
    for (const auto& c : cases) {
        pb::BridgeServer message = valid_bridge_server();
        c.change(message);
        try {
            test::make_bridge_server(message);
            // Reached only if nothing was thrown; it names the row and lets the remaining rows
            // run.
            ADD_FAILURE() << c.failure;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
    }
    // 0x08 is the tag of field 1 as a varint with no value after it, so the parser runs out of
    // input.
    const std::string junk = "\x08";
    try {
        BridgeServer(junk.data(), 1, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot deserialize bridge.");
    }
}

TEST(BridgeServer, UnparsableAddressesFailWithTheParsersError) {
    // An empty IPv4 string that was set is not the same as a cleared field: it goes to the address
    // parser and fails there, while a cleared one gives "No valid IP address assigned". In the
    // last row the valid IPv4 stays in place, so a good address does not excuse a bad IPv6.
    for (const auto& change :
         {std::function<void(pb::BridgeServer&)>([](auto& m) { m.set_ipv4("192.0.2"); }),
          std::function<void(pb::BridgeServer&)>([](auto& m) { m.set_ipv4(""); }),
          std::function<void(pb::BridgeServer&)>([](auto& m) { m.set_ipv6("2001:db8::g"); })}) {
        pb::BridgeServer message = valid_bridge_server();
        change(message);
        EXPECT_THROW(test::make_bridge_server(message), boost::system::system_error);
    }
}

TEST(BridgeServer, AcceptsAbsentOptionsAndPortLimits) {
    pb::BridgeServer message = valid_bridge_server();
    // Zero is a legal port as long as the field is present; the UDP port is refused only when it
    // is cleared.
    message.set_high_udp_port(0);
    message.set_tcp_port(65535);
    message.set_udp_port(0);
    const auto bridge = test::make_bridge_server(message);
    EXPECT_EQ(bridge->high_udp_port, 0);
    EXPECT_EQ(bridge->tcp_port, 65535);
    EXPECT_EQ(bridge->tier_id, 0u);

    // One address family is enough, and the missing IPv4 is then stored as 0.
    message.clear_ipv4();
    message.set_ipv6("2001:db8::1");
    EXPECT_EQ(test::make_bridge_server(message)->ipv4, 0u);
}

TEST(BridgeServer, AddressTextForms) {
    // A null pointer leaves that address unset. IPv6 is written without shortening, as eight
    // groups of four digits, so "12" becomes "0012"; when both addresses exist, " or " joins them.
    const struct {
        const char* ipv4;
        const char* ipv6;
        const char* text;
    } cases[] = {
        {"192.0.2.10", nullptr, "192.0.2.10"},
        {"255.0.128.1", nullptr, "255.0.128.1"},
        {nullptr, "2001:db8::1", "2001:0db8:0000:0000:0000:0000:0000:0001"},
        {"192.0.2.10", "fe80::abcd:12", "192.0.2.10 or fe80:0000:0000:0000:0000:0000:abcd:0012"},
    };
    for (const auto& c : cases) {
        pb::BridgeServer message = valid_bridge_server();
        message.clear_ipv4();
        if (c.ipv4 != nullptr) {
            message.set_ipv4(c.ipv4);
        }
        if (c.ipv6 != nullptr) {
            message.set_ipv6(c.ipv6);
        }
        EXPECT_EQ(test::make_bridge_server(message)->describe_address(), c.text);
    }
    const auto bridge = test::make_bridge_server(valid_bridge_server());
    // The constructor refuses a bridge with no address, so the field is zeroed afterwards to reach
    // the empty text.
    bridge->ipv4 = 0;
    EXPECT_EQ(bridge->describe_address(), "");
}

} // namespace
} // namespace libquorvel

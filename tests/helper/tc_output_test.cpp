/*
 * Feeds recorded and hand-written tc and ip listings to the parsers from tc_output.h and checks
 * what comes back. No command is run, so the tests need neither a device nor privileges. Class ids
 * are checked first because the class and filter tests state their expected results as packed ids.
 * Malformed class lists must give an error, while filters and marks that cannot be read are left
 * out or come back empty.
 */
#include "helper/tc_output.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Recorded from "tc -s class show dev qa" on an HTB tree (iproute2 6.1).
constexpr const char* recorded_classes =
    R"(class htb 51:100 root prio 0 rate 10Gbit ceil 10Gbit burst 0b cburst 0b 
 Sent 0 bytes 0 pkt (dropped 0, overlimits 0 requeues 0) 
 backlog 0b 0p requeues 0
 lended: 0 borrowed: 0 giants: 0
 tokens: 15 ctokens: 15

class htb 51:10 parent 51:1 prio 0 rate 8bit ceil 8Mbit burst 1600b cburst 1600b 
 Sent 18446744073709551615 bytes 3 pkt (dropped 0, overlimits 0 requeues 0) 
 backlog 0b 0p requeues 0

class htb 51:1 root rate 8Mbit ceil 8Mbit burst 1600b cburst 1600b 
 Sent 5123456 bytes 3544 pkt (dropped 0, overlimits 12 requeues 0) 
)";

// Recorded from "tc filter show dev qa parent 51:" with one IPv4 and one IPv6 rule.
constexpr const char* recorded_filters = R"(filter protocol ip pref 5 u32 chain 0 
filter protocol ip pref 5 u32 chain 0 fh 800: ht divisor 1 
filter protocol ip pref 5 u32 chain 0 fh 800::800 order 2048 key ht 800 bkt 0 *flowid 51:10 not_in_hw 
  match 00060000/00ff0000 at 8
  match 0a000001/ffffffff at 12
filter protocol ipv6 pref 6 u32 chain 0 
filter protocol ipv6 pref 6 u32 chain 0 fh 801: ht divisor 1 
filter protocol ipv6 pref 6 u32 chain 0 fh 801::800 order 2048 key ht 801 bkt 0 flowid 51:1a not_in_hw 
  match 00110000/00ff0000 at 4
filter protocol all pref 1 u32 chain 0 fh 802::800 order 2048 key ht 802 bkt 0 terminal flowid ??? not_in_hw 
  action order 1: mirred (Egress Redirect to device qvifb3) stolen
)";

TEST(TcOutput, ClassIdsReadAndPrintInHexadecimal) {
    const struct {
        const char* text;
        bool valid;
        // Major in the upper 16 bits, minor in the lower 16, both read as hexadecimal: "51:1a"
        // gives 0x51 << 16 | 0x1a = 0x51001a. Hence "10000:1" and "1:10000" fail, since either
        // half would need 17 bits.
        TcClassId id;
    } cases[] = {
        {"51:1a", true, 0x51001a}, {"1:", true, 0x10000}, {"ffff:ffff", true, 0xffffffff},
        {":1", false, 0},          {"1", false, 0},       {"10000:1", false, 0},
        {"1:10000", false, 0},     {"1:x", false, 0},     {"1:-1", false, 0},
    };
    for (const auto& [text, valid, id] : cases) {
        TcClassId parsed = 0;
        EXPECT_EQ(parse_tc_class_id(text, parsed), valid) << text;
        // Rejected rows compare no id, so the test promises nothing about the output argument
        // after a failure.
        if (valid) {
            EXPECT_EQ(parsed, id) << text;
        }
    }
    EXPECT_EQ(tc_class_id_text(0x51001a), "51:1a");
    // A zero minor is printed in full, although the parser also accepts the short form "1:".
    EXPECT_EQ(tc_class_id_text(0x510000), "51:0");
}

TEST(TcOutput, ClassCountersComeFromTheSentLineOfEachClass) {
    const auto parsed = parse_tc_class_bytes(recorded_classes);
    // Index 0 holds the map and index 1 the error text. The message operand is evaluated only when
    // the assertion fails, so std::get<std::string> does not throw on success.
    ASSERT_EQ(parsed.index(), 0U) << std::get<std::string>(parsed);
    // The second count is 2^64 - 1, the largest that fits, so reading it through a signed or
    // floating type would break this row.
    const std::map<TcClassId, std::uint64_t> expected{
        {0x510100, 0}, {0x510010, 18446744073709551615ULL}, {0x510001, 5123456}};
    EXPECT_EQ(std::get<0>(parsed), expected);
    // An empty listing means no classes and is a success, not an error.
    const auto nothing = parse_tc_class_bytes("");
    ASSERT_EQ(nothing.index(), 0U);
    EXPECT_TRUE(std::get<0>(nothing).empty());
}

TEST(TcOutput, BrokenClassListsAreErrorsThatSayWhere) {
    const struct {
        const char* text;
        const char* complaint;
    } cases[] = {
        {"class htb 51:1 root\nclass htb 51:2 root\n Sent 1 bytes\n", "line 1: class without a byte count"},
        {"class htb 51:1 root\n", "line 1: class without a byte count"},
        {" Sent 5 bytes 1 pkt\n", "line 1: byte count without a class"},
        {"class htb 51:1 root\n Sent 18446744073709551616 bytes\n", "line 2: unreadable byte count"},
        {"class htb 51:1 root\n Sent -4 bytes\n", "line 2: unreadable byte count"},
        {"class htb 51:1 root\n Sent 4 pkt\n", "line 2: unreadable byte count"},
        {"class htb\n", "line 1: unreadable class line"},
        {"class htb nope root\n", "line 1: unreadable class line"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto parsed = parse_tc_class_bytes(text);
        ASSERT_EQ(parsed.index(), 1U) << text;
        // Only a substring is required, so the parser may add context around the complaint.
        EXPECT_NE(std::get<1>(parsed).find(complaint), std::string::npos)
            << text << " -> " << std::get<1>(parsed);
    }
}

TEST(TcOutput, FilterListsNameEachRuleWithItsClass) {
    const std::vector<TcFilterRule> expected{{"ip", 5, 0x510010}, {"ipv6", 6, 0x51001a}, {"all", 1, 0}};
    EXPECT_EQ(parse_tc_filters(recorded_filters), expected);
    EXPECT_TRUE(parse_tc_filters("").empty());
    // Rules whose preference does not read are left out rather than guessed.
    EXPECT_TRUE(parse_tc_filters("filter protocol ip pref 70000 u32 fh 800::800 flowid 1:1\n"
                                 "filter protocol ip pref x u32 fh 800::800 flowid 1:1\n"
                                 "filter protocol ip u32 fh 800::800\n")
                    .empty());
}

// The marks the undo reads: an htb root's default class, an ingress qdisc's block, a device's
// hardware address, each from the line that names its object, and nothing where none stands.
TEST(TcOutput, AnObjectsMarkComesFromItsOwnLine) {
    const std::string qdiscs =
        "qdisc htb 1: dev qvs0 parent 51:10 default 0x9 \n"
        "qdisc htb 51: root refcnt 2 r2q 10 default 0xbeef direct_packets_stat 0 direct_qlen 1000\n"
        "qdisc ingress ffff: parent ffff:fff1 ingress_block 305419896 ---------------- \n";
    // The first line also has a default, 0x9, and mentions 51:10 as parent, so a looser match than
    // the full line prefix could return the wrong value. Values come back as text, with the 0x
    // kept.
    EXPECT_EQ(tc_qdisc_option(qdiscs, "qdisc htb 51: root", "default"), "0xbeef");
    EXPECT_EQ(tc_qdisc_option(qdiscs, "qdisc ingress ffff:", "ingress_block"), "305419896");
    // Here the object's line exists but lacks the option; in the next check the line itself is
    // absent. Both give an empty string, so a caller cannot tell them apart.
    EXPECT_EQ(tc_qdisc_option("qdisc ingress ffff: parent ffff:fff1 ----------------\n",
                              "qdisc ingress ffff:", "ingress_block"),
              "");
    EXPECT_EQ(tc_qdisc_option("qdisc noqueue 0: root refcnt 2\n", "qdisc htb 51: root", "default"), "");
    // The broadcast address on the same line must not be taken for the device's own.
    EXPECT_EQ(
        link_hardware_address("5: qvifb4: <BROADCAST,NOARP,UP,LOWER_UP> mtu 1500 qdisc htb state UNKNOWN\n"
                              "    link/ether 02:51:aa:bb:cc:dd brd ff:ff:ff:ff:ff:ff\n"),
        "02:51:aa:bb:cc:dd");
    EXPECT_EQ(link_hardware_address("1: lo: <LOOPBACK> mtu 65536\n    link/loopback 00:00:00:00:00:00\n"),
              "");
}

} // namespace
} // namespace platform

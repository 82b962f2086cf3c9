#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "tests/libquorvel/schema/record_builders.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <boost/asio/ip/address_v4.hpp>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using test::ipv4;
using test::wire;

struct Prefix {
    std::uint32_t subnet;
    std::uint32_t length;
};

pb::IpGroup group_message(std::uint32_t id, const std::vector<Prefix>& prefixes) {
    pb::IpGroup message;
    message.set_id(id);
    for (const Prefix& prefix : prefixes) {
        message.add_ranges__subnet(prefix.subnet);
        message.add_ranges__mask(prefix.length);
    }
    return message;
}

IpGroup build_group(const pb::IpGroup& message, std::vector<QUORVEL_IP_RANGE>& scratch) {
    const std::string bytes = message.SerializeAsString();
    return IpGroup(message, bytes.data(), bytes.size(), scratch);
}

IpGroup build_group(const std::vector<Prefix>& prefixes) {
    std::vector<QUORVEL_IP_RANGE> scratch;
    return build_group(group_message(1, prefixes), scratch);
}

std::string failure_of(const pb::IpGroup& message) {
    std::vector<QUORVEL_IP_RANGE> scratch;
    try {
        build_group(message, scratch);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "built";
}

TEST(IpGroup, GroupsRangesByMaskLongestFirst) {
    std::vector<QUORVEL_IP_RANGE> scratch{{1, 2}};
    const IpGroup group = build_group(group_message(9, {{ipv4("10.0.0.0"), 8}, {ipv4("10.1.0.0"), 16}}), scratch);
    EXPECT_EQ(group.id, IpGroupID(9));
    ASSERT_EQ(group.subnets.groups().size(), 2u);
    EXPECT_EQ(group.subnets.groups()[0], (SubnetSet::Group{0xFFFF0000u, {ipv4("10.1.0.0")}}));
    EXPECT_EQ(group.subnets.groups()[1], (SubnetSet::Group{0xFF000000u, {ipv4("10.0.0.0")}}));
    EXPECT_EQ(group.subnets.min_address(), ipv4("10.0.0.0"));
    EXPECT_EQ(group.subnets.max_address(), ipv4("10.255.255.255"));
    // The caller's scratch vector is refilled with this group's ranges, sorted.
    EXPECT_EQ(scratch, (std::vector<QUORVEL_IP_RANGE>{{0xFFFF0000u, ipv4("10.1.0.0")},
                                                      {0xFF000000u, ipv4("10.0.0.0")}}));
}

TEST(IpGroup, OwnsTheAddressesOfItsRanges) {
    const IpGroup group = build_group({{ipv4("10.0.0.0"), 8}, {ipv4("10.1.0.0"), 16}, {ipv4("192.168.7.9"), 32}});
    const struct {
        const char* address;
        bool owned;
    } cases[] = {
        {"10.1.2.3", true},      {"10.200.0.1", true},     {"10.0.0.0", true},    {"10.255.255.255", true},
        {"11.0.0.1", false},     {"9.255.255.255", false}, {"192.168.7.9", true}, {"192.168.7.8", false},
        {"192.168.7.10", false}, {"100.0.0.1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(group.owns_ipv4(ipv4(c.address)), c.owned) << c.address;
    }
}

TEST(IpGroup, EdgeShapesOfRangeLists) {
    // No ranges: bounds that admit nothing.
    const IpGroup empty = build_group({});
    EXPECT_EQ(empty.subnets.min_address(), 0xFFFFFFFFu);
    EXPECT_EQ(empty.subnets.max_address(), 0u);
    EXPECT_FALSE(empty.owns_ipv4(0));
    EXPECT_FALSE(empty.owns_ipv4(ipv4("255.255.255.255")));
    EXPECT_FALSE(IpGroup().owns_ipv4(ipv4("10.0.0.1")));

    // Length 0 gives mask 0: the range holds every address between the bounds.
    const IpGroup everything = build_group({{ipv4("0.0.0.0"), 0}});
    EXPECT_EQ(everything.subnets.groups()[0].mask, 0u);
    EXPECT_TRUE(everything.owns_ipv4(0));
    EXPECT_TRUE(everything.owns_ipv4(ipv4("203.0.113.5")));
    EXPECT_TRUE(everything.owns_ipv4(0xFFFFFFFFu));

    // A subnet sent with host bits set still stands for its whole network, even at the top of
    // the address space where subnet + ~mask would wrap around.
    const IpGroup top = build_group({{ipv4("255.255.0.1"), 16}});
    EXPECT_EQ(top.subnets.groups()[0].networks, std::vector<std::uint32_t>{ipv4("255.255.0.0")});
    EXPECT_TRUE(top.owns_ipv4(ipv4("255.255.255.255")));
    EXPECT_TRUE(top.owns_ipv4(ipv4("255.255.0.0")));
    EXPECT_FALSE(top.owns_ipv4(ipv4("255.254.255.255")));
}

TEST(IpGroup, UnpairedListsLeaveTheMissingHalfZero) {
    pb::IpGroup message;
    message.set_id(3);
    message.add_ranges__subnet(ipv4("10.0.0.0"));
    message.add_ranges__subnet(ipv4("172.16.0.0"));
    message.add_ranges__mask(8);
    std::vector<QUORVEL_IP_RANGE> scratch;
    const IpGroup group = build_group(message, scratch);
    // The second range has mask 0, so it owns everything within the bounds.
    EXPECT_EQ(scratch,
              (std::vector<QUORVEL_IP_RANGE>{{0xFF000000u, ipv4("10.0.0.0")}, {0u, ipv4("172.16.0.0")}}));
    EXPECT_TRUE(group.owns_ipv4(ipv4("11.0.0.1")));
}

TEST(IpGroup, RefusesBadMasksAndMissingId) {
    EXPECT_EQ(failure_of(group_message(1, {{ipv4("10.0.0.0"), 33}})),
              "Cannot parse ip_group: Bad IP mask length");
    EXPECT_EQ(failure_of(group_message(1, {{ipv4("10.0.0.0"), 40}})),
              "Cannot parse ip_group: Bad IP mask length");
    EXPECT_EQ(failure_of(group_message(1, {{ipv4("10.0.0.0"), 32}})), "built");
    EXPECT_EQ(failure_of(group_message(0, {{ipv4("10.0.0.0"), 8}})), "IpGroup ID is not defined");
}

TEST(IpGroup, ReadsOnlyPackedRangeLists) {
    // id 5; subnet 10.0.0.0 as a plain varint (skipped); then packed mask 8 and packed subnet 10.0.0.0.
    const std::string bytes = wire(
        {0x08, 0x05, 0x10, 0x80, 0x80, 0x80, 0x50, 0x1A, 0x01, 0x08, 0x12, 0x04, 0x80, 0x80, 0x80, 0x50});
    std::vector<QUORVEL_IP_RANGE> scratch;
    const IpGroup group(pb::IpGroup(), bytes.data(), bytes.size(), scratch);
    EXPECT_EQ(scratch, (std::vector<QUORVEL_IP_RANGE>{{0xFF000000u, ipv4("10.0.0.0")}}));

    const std::string cut = wire({0x08, 0x05, 0x12, 0x04, 0x80});
    try {
        IpGroup(pb::IpGroup(), cut.data(), cut.size(), scratch);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot parse ip_group: Bad array length");
    }
}

// The grouped binary searches must agree with a plain scan over the same ranges, for ranges of
// every length (host bits set or not) and for addresses on and next to every range edge.
TEST(IpGroup, AgreesWithABruteForceScan) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        std::vector<Prefix> prefixes;
        const int count = std::uniform_int_distribution<int>(1, 60)(random);
        for (int i = 0; i < count; ++i) {
            // Favour a few lengths so that groups hold several networks.
            const std::uint32_t length =
                i % 3 == 0 ? std::uniform_int_distribution<std::uint32_t>(0, 32)(random)
                           : 8u * std::uniform_int_distribution<std::uint32_t>(1, 4)(random);
            prefixes.push_back({static_cast<std::uint32_t>(random()), length});
        }
        const IpGroup group = build_group(prefixes);

        std::vector<std::uint32_t> probes;
        for (const Prefix& prefix : prefixes) {
            const std::uint32_t mask = mask_of_prefix_length(prefix.length);
            const std::uint32_t first = prefix.subnet & mask;
            const std::uint32_t last = prefix.subnet | ~mask;
            for (const std::uint32_t edge : {first, last}) {
                probes.insert(probes.end(), {edge - 1, edge, edge + 1});
            }
        }
        for (int i = 0; i < 200; ++i) {
            probes.push_back(static_cast<std::uint32_t>(random()));
        }
        for (const std::uint32_t address : probes) {
            bool expected = false;
            for (const Prefix& prefix : prefixes) {
                const std::uint32_t mask = mask_of_prefix_length(prefix.length);
                expected = expected || (address & mask) == (prefix.subnet & mask);
            }
            ASSERT_EQ(group.owns_ipv4(address), expected) << "round " << round << ", address " << address;
        }
    }
}

} // namespace
} // namespace libquorvel
